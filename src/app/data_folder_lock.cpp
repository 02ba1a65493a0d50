#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {
// The holder's process id, written into the file for the message a second instance gives.
std::string ReadHolder(int fd)
{
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof(text) - 1, 0);
    if (n <= 0) return {};
    std::string holder(text, static_cast<size_t>(n));
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder.find_first_not_of("0123456789") == std::string::npos ? holder : std::string();
}
}  // namespace

DataFolderLock::~DataFolderLock()
{
    if (_fd >= 0) close(_fd);  // closing releases the lock; the file stays for the next run
}

bool DataFolderLock::Acquire(const std::string& folder, std::string& error)
{
    const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "Cannot create the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        const std::string holder = ReadHolder(fd);
        close(fd);
        if (why == EWOULDBLOCK) {
            error = "Brickmere World is already running with the data folder " + folder +
                    (holder.empty() ? std::string() : " (process " + holder + ")") + "; close it first";
        } else {
            error = "Cannot lock " + path + ": " + std::strerror(why);
        }
        return false;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // Only the message of a second instance would miss the number; the lock itself holds.
    }
    _fd = fd;
    return true;
}
