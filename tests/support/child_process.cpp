/*
 * Starts a program with fork and execve, reads its stdout through a pipe and reaps it. The
 * constructor builds the argument and environment arrays first, ReadLine gathers pipe output in
 * _pending, and Wait stores the exit code in _code. A positive _pid with a negative _code means
 * the child is not yet reaped; Signal, Wait and the destructor check this, because the system may
 * reuse a reaped pid.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& stderrFile,
                           const std::map<std::string, std::optional<std::string>>& environment, Output output)
{
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Dropping inherited entries named in the map avoids duplicates: with A mapped to nothing,
        // "A=1" is left out here and not added below.
        if (!environment.contains(text.substr(0, text.find('=')))) variables.push_back(text);
    }
    for (const auto& [name, value] : environment) {
        if (value) variables.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    // Pointers are taken only once the vector has stopped growing, since a reallocation would
    // leave them dangling.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const int errors = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t parent = getpid();
    // fork and exec rather than posix_spawn: the child asks to be killed when the test dies, so that a crashed
    // test never leaves a server running. Only async-signal-safe calls between fork and exec.
    _pid = fork();
    if (_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had the parent died before prctl ran, no death signal would come; a changed parent pid
        // reveals that.
        if (getppid() != parent) _exit(127);
        dup2(output == Output::AllToFile && errors >= 0 ? errors : pipeEnds[1], STDOUT_FILENO);
        if (errors >= 0) dup2(errors, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held this write end, read would not report end of file after the child
    // exits.
    close(pipeEnds[1]);
    if (errors >= 0) close(errors);
    _stdout = pipeEnds[0];
    if (_pid < 0)
        throw std::runtime_error(std::string("cannot start ") + arguments.front() + ": " + std::strerror(errno));
}

ChildProcess::~ChildProcess()
{
    if (_pid > 0 && _code < 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    if (_stdout >= 0) close(_stdout);
}

std::optional<std::string> ChildProcess::ReadLine(double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const size_t end = _pending.find('\n');
        if (end != std::string::npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd wait{_stdout, POLLIN, 0};
        // On a timeout or an interrupted poll, the loop works out the remaining time again.
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[512];
        const ssize_t got = read(_stdout, buffer, sizeof buffer);
        if (got <= 0) return std::nullopt;
        _pending.append(buffer, static_cast<size_t>(got));
    }
}

void ChildProcess::Signal(int signal) const
{
    if (_pid > 0 && _code < 0) kill(_pid, signal);
}

int ChildProcess::Wait(double seconds)
{
    if (_pid <= 0 || _code >= 0) return _code;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            // An exit with 3 gives 3; death by SIGKILL, signal 9, gives 137.
            _code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return _code;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return -1;
}

int ChildProcess::Run(const std::vector<std::string>& arguments, const std::string& stderrFile, double seconds)
{
    // After a timeout Wait returns -1, and the destructor kills the child on the way out.
    ChildProcess process(arguments, stderrFile);
    return process.Wait(seconds);
}
