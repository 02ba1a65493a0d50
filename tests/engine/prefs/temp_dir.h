/*
 * Owns a uniquely named directory under the system's temporary path; File only joins a name to it
 * and creates nothing.
 */
#pragma once
// A fresh directory for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brickmere-prefs-XXXXXX").string();
        // mkdtemp replaces the trailing Xs in place, so it needs a writable buffer.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
        _path = pattern;
    }
    ~TempDir()
    {
        std::error_code error;
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, error);
    }
    // A copy would remove the same directory a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};
