#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to quit: the frame loop sees the request, ends the frame and quits
// the way a closed window does (saving first). A second signal while quitting ends the process at once.
class QuitSignals {
public:
    static void Install();
    static int Received();  // the first signal received, 0 for none
    static const char* Name(int signal);
};
