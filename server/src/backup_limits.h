#pragma once
// The sizes of a backup's members that the server accepts; each is a command-line option (the body's limit is
// the HTTP server's).
#include <cstddef>

struct BackupLimits {
    size_t maxUserName = 128;
    size_t maxData = 512 * 1024;
};
