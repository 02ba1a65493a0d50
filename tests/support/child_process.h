#pragma once
// A program run by a test: started with an argument vector (never a shell) and a chosen environment, its stdout
// readable line by line through a pipe and its stderr in a file (or both in the file); ended by a signal or waited
// for, and killed by the kernel should the test itself die first.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

class ChildProcess {
public:
    enum class Output { StdoutPiped, AllToFile };

    // environment: variables to set (a value) or to remove (nothing) on top of the test's own environment.
    ChildProcess(const std::vector<std::string>& arguments, const std::string& stderrFile,
                 const std::map<std::string, std::optional<std::string>>& environment = {},
                 Output output = Output::StdoutPiped);
    ~ChildProcess();  // a child still running is killed
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return _pid > 0; }
    // The next line of stdout, or nothing when it ended or nothing came within the time.
    std::optional<std::string> ReadLine(double seconds);
    void Signal(int signal) const;
    // The exit code, or 128 + the signal that ended it; -1 when it had not ended within the time.
    int Wait(double seconds = 30.0);

    // Runs to the end; the exit code as Wait gives it.
    static int Run(const std::vector<std::string>& arguments, const std::string& stderrFile, double seconds = 30.0);

private:
    pid_t _pid = -1;
    int _stdout = -1;
    int _code = -1;
    std::string _pending;
};
