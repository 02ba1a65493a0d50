/*
 * Remembers the first quit signal in a flag for the frame loop to poll, because a signal handler
 * may do little more than store to a volatile sig_atomic_t.
 */
#include "app/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t g_received = 0;

void OnSignal(int signal)
{
    // A later signal of another kind does not replace the first one's number.
    if (g_received == 0) g_received = signal;
}
}  // namespace

void QuitSignals::Install()
{
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the next one takes the default way out, should the save hang
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return g_received; }

const char* QuitSignals::Name(int signal)
{
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}
