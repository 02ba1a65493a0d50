#pragma once
// The server's log: whole lines on stderr, one write each so that lines from worker threads never interleave.
// Callers never pass a backup's data, a user name or a secret.
#include <string_view>

void LogLine(std::string_view line);
