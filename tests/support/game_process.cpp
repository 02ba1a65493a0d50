/*
 * Puts the game binary ahead of the caller's arguments and leaves the process handling to
 * ChildProcess; in Run, a game that outlasts the time is killed when the local object is
 * destroyed.
 */
#include "support/game_process.h"

namespace {
std::vector<std::string> GameCommand(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{BRICKMERE_GAME_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}
}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::string& outputFile)
    : ChildProcess(GameCommand(arguments), outputFile, {}, Output::AllToFile)
{
}

int GameProcess::Run(const std::vector<std::string>& arguments, const std::string& outputFile, double seconds)
{
    GameProcess process(arguments, outputFile);
    return process.Wait(seconds);
}
