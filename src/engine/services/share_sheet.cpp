/*
 * Saves a copy of a picture for the player, then offers the text and the copy to the desktop.
 * Share reads the picture into memory, PicturesFolder finds the target by running a helper through
 * FirstLineOf, FreeNameFor picks an unused name and WriteFileAtomically stores the bytes;
 * clipboard and viewer follow. The work is synchronous, so the caller waits for the helper and the
 * disk. The data folder and the last record live in two function-local statics without a lock, so
 * calls belong on one thread.
 */
#include "engine/services/share_sheet.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/services/url_opener.h"

// Declared outside the namespace so that it names the C library's variable; the helper inherits
// the game's environment through it.
extern char** environ;

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string& Folder()
{
    static std::string folder;
    return folder;
}

// The reference stays valid for the whole run, but the next Share or Reset changes what it shows.
ShareSheet::Record& Last()
{
    static ShareSheet::Record record;
    return record;
}

// Covers the helper's whole answer, not each read: a program that trickles out bytes gets no extra
// time.
constexpr std::chrono::milliseconds HELPER_TIME_LIMIT{2000};

// The first line a program prints, through posix_spawn with an argument vector; nullopt when it cannot start or
// fails.
std::optional<std::string> FirstLineOf(const char* program, const char* argument)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // An argument vector takes writable strings, hence the copies. No shell is involved, so
    // nothing needs quoting.
    std::string name = program;
    std::string arg = argument;
    char* argv[] = {name.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // The spawn call returns its error number directly instead of setting errno.
    const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before reading starts; while it is open, the read end never
    // reports end of file and every call would run into the time limit.
    close(pipeEnds[1]);
    if (error != 0) {
        close(pipeEnds[0]);
        Log::Warning(std::string("ShareSheet: cannot start ") + program + " (" + std::strerror(error) + ")");
        return std::nullopt;
    }
    std::string output;
    char buffer[512];
    // A helper that hangs must not hold the frame: past the limit it is stopped and the fallback used.
    const auto deadline = std::chrono::steady_clock::now() + HELPER_TIME_LIMIT;
    bool late = false;
    for (;;) {
        // Recomputed on each pass: after 1500 ms, poll gets at most 500. The check for zero or
        // less also keeps a negative value from poll, which would wait forever.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd ready{pipeEnds[0], POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) == 0) {
            late = true;
            break;
        }
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Tested before appending, so output stops at 4096 + 512 = 4608 bytes at most.
        if (n <= 0 || output.size() > 4096) break;  // a path, not a stream
        output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    // Killed before the wait below, which would otherwise block on a hung helper. The wait is
    // needed either way, or the child stays a zombie.
    if (late) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (late) {
        Log::Warning(std::string("ShareSheet: ") + program + " " + argument + " gave no answer in time");
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Warning(std::string("ShareSheet: ") + program + " " + argument + " failed");
        return std::nullopt;
    }
    // Without a newline find gives npos and the whole output is returned. No output gives an empty
    // string, not nullopt, so callers check for both.
    return output.substr(0, output.find('\n'));
}
}  // namespace

void ShareSheet::Open(const std::string& dataFolder) { Folder() = dataFolder; }

const std::string& ShareSheet::DataFolder() { return Folder(); }

const ShareSheet::Record& ShareSheet::LastShare() { return Last(); }

void ShareSheet::Reset() { Last() = Record{}; }

// Written whole and synced before the rename: a full disk or a crash leaves the old file, never half a new one.
bool ShareSheet::WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
    // Same folder, because a rename is atomic only within one file system. The process id keeps
    // two running games apart: "a.png" becomes "a.png.tmp4242" in process 4242.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot create ") + temporary + ": " + std::strerror(errno);
        return false;
    }
    size_t written = 0;
    // A write may take only part of the bytes; the next one continues at the offset reached.
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // From here the first failure is kept and later steps don't overwrite it. The descriptor is
    // closed in every case, but the rename runs only when all before it succeeded.
    int failure = written == bytes.size() ? 0 : (errno != 0 ? errno : EIO);
    if (failure == 0 && fsync(fd) != 0) failure = errno;
    if (close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) {
        unlink(temporary.c_str());
        error = "cannot write " + path + ": " + std::strerror(failure);
        return false;
    }
    return true;
}

std::string ShareSheet::PicturesFolder()
{
    if (const std::optional<std::string> answer = FirstLineOf(USER_DIR_PROGRAM, "PICTURES");
        answer && !answer->empty() && (*answer)[0] == '/') {
        return *answer;
    }
    // HOME unset and HOME empty both give an empty string, which Share reports as a failure.
    const char* home = std::getenv("HOME");
    return home && *home ? (fs::path(home) / "Pictures").string() : std::string();
}

std::string ShareSheet::FreeNameFor(const std::string& folder, const std::string& stamp)
{
    const std::string base = std::string(FOLDER_NAME) + " " + stamp;
    std::string name = base + ".png";
    std::error_code ec;
    // Counting starts at 2 because the plain name is the first: a second share within the same
    // second gets " (2)". When the lookup itself fails, exists returns false and the loop ends.
    for (int counter = 2; fs::exists(fs::path(folder) / name, ec); ++counter) {
        name = base + " (" + std::to_string(counter) + ").png";
    }
    return (fs::path(folder) / name).string();
}

// The copy first (it is what the player keeps), then the clipboard and the viewer; each failure is noted and
// the rest still happens.
const ShareSheet::Record& ShareSheet::Share(const std::string& filePath, const std::string& text)
{
    // Filled locally and published at the end, so LastShare shows the previous share until this
    // one is through.
    Record record;
    record.made = true;
    record.file = filePath;
    std::error_code ec;
    const uintmax_t size = fs::file_size(filePath, ec);
    std::vector<uint8_t> bytes;
    if (ec) {
        record.reason = "the picture " + filePath + " is missing";
    } else {
        record.bytes = size;
        bytes.resize(static_cast<size_t>(size));
        if (std::FILE* in = std::fopen(filePath.c_str(), "rb")) {
            if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size())
                record.reason = "cannot read " + filePath;
            std::fclose(in);
        } else {
            record.reason = "cannot read " + filePath;
        }
    }
    // An empty reason means that reading went well; from here on it decides whether a copy is
    // tried.
    if (record.reason.empty()) {
        const std::string pictures = PicturesFolder();
        const fs::path folder = fs::path(pictures) / FOLDER_NAME;
        std::string error;
        // Tested before the folder is created: an empty path joined with FOLDER_NAME would be
        // relative to the working directory.
        if (pictures.empty()) {
            record.reason = "no pictures folder (HOME is not set)";
        } else if (fs::create_directories(folder, ec); ec) {
            record.reason = "cannot create " + folder.string() + ": " + ec.message();
        } else {
            const std::string copy = FreeNameFor(folder.string(), Clock::Now().Format("yyyy-MM-dd HH-mm-ss"));
            if (WriteFileAtomically(copy, bytes, error)) {
                record.copy = copy;
                record.success = true;
            } else {
                record.reason = error;
            }
        }
    }
    if (!record.success) Log::Warning("ShareSheet: the picture is not saved: " + record.reason);
    Platform* platform = Engine::Instance().platform();
    if (!text.empty()) {
        if (platform && platform->SetClipboardText(text)) {
            record.clipboard = text;
        } else {
            Log::Warning("ShareSheet: the share text cannot be put on the clipboard");
        }
    }
    // Here reason can be set while success stays true, so callers must judge the save by success.
    if (record.success && !UrlOpener::Open(record.copy)) record.reason = "the picture viewer cannot be started";
    if (record.success) Log::Info("ShareSheet: picture saved to " + record.copy);
    Last() = record;
    return Last();
}

}  // namespace engine
