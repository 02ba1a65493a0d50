#pragma once
// The built game program as a child process: started with arguments, its output sent to a file, stopped by a
// signal or waited for, with its exit code.
#include <string>
#include <vector>

#include <sys/types.h>

class GameProcess {
public:
    // Starts BRICKMERE_GAME_BINARY with the arguments; stdout and stderr go to outputFile.
    GameProcess(const std::vector<std::string>& arguments, const std::string& outputFile);
    ~GameProcess();  // a child still running is killed
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return _pid > 0; }
    void Signal(int signal) const;
    // The exit code, or 128 + the signal that ended it; -1 when it had not ended within the time.
    int Wait(double seconds = 30.0);

    // Runs to the end and returns the exit code (as Wait).
    static int Run(const std::vector<std::string>& arguments, const std::string& outputFile, double seconds = 30.0);

private:
    pid_t _pid = -1;
    int _code = -1;
};
