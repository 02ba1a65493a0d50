#pragma once
// Keeps a second instance of the game off a data folder: an exclusive lock on "brickmere-world.lock" in the
// folder, held for the life of the process (the kernel drops it however the process ends, kill -9 included).
#include <string>

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "brickmere-world.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process holds the folder or the lock file cannot be made; error says which.
    bool Acquire(const std::string& folder, std::string& error);

private:
    int _fd = -1;
};
