#include "server_log.h"

#include <cstdio>
#include <string>

void LogLine(std::string_view line)
{
    std::string whole(line);
    whole.push_back('\n');
    std::fwrite(whole.data(), 1, whole.size(), stderr);  // stdio locks the stream for the one call
    std::fflush(stderr);
}
