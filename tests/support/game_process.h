#pragma once
// The built game program as a child process: started with arguments, its output (stdout and stderr) sent to a
// file, stopped by a signal or waited for, with its exit code.
#include <string>
#include <vector>

#include "support/child_process.h"

class GameProcess : public ChildProcess {
public:
    // Starts BRICKMERE_GAME_BINARY with the arguments.
    GameProcess(const std::vector<std::string>& arguments, const std::string& outputFile);

    // Runs to the end and returns the exit code (as Wait).
    static int Run(const std::vector<std::string>& arguments, const std::string& outputFile, double seconds = 30.0);
};
