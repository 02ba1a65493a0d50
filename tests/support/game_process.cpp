#include "support/game_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::string& outputFile)
{
    std::vector<std::string> words{BRICKMERE_GAME_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess()
{
    if (_pid > 0 && _code < 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
}

void GameProcess::Signal(int signal) const
{
    if (_pid > 0 && _code < 0) kill(_pid, signal);
}

int GameProcess::Wait(double seconds)
{
    if (_pid <= 0 || _code >= 0) return _code;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            _code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return _code;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

int GameProcess::Run(const std::vector<std::string>& arguments, const std::string& outputFile, double seconds)
{
    GameProcess process(arguments, outputFile);
    return process.Wait(seconds);
}
