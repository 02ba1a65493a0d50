#pragma once
// A private desktop for sharing: HOME, the data folder and PATH in a temporary folder, with stand-ins for
// xdg-user-dir (answering a chosen pictures folder) and xdg-open (noting what it was asked to open), so that no
// test touches the real pictures folder or starts a real viewer.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/services/share_sheet.h"
#include "engine/services/url_opener.h"
#include "support/read_file.h"

class ShareDesktop {
public:
    explicit ShareDesktop(const std::string& tag)
        : _root(std::filesystem::temp_directory_path() / ("brickmere_share_" + tag + "_" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(bin());
        std::filesystem::create_directories(data());
        std::filesystem::create_directories(home());
        _oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        _oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("PATH", bin().c_str(), 1);
        setenv("HOME", home().c_str(), 1);
        engine::ShareSheet::Open(data().string());
        engine::ShareSheet::Reset();
    }
    ~ShareDesktop()
    {
        WaitForViewers();
        setenv("PATH", _oldPath.c_str(), 1);
        setenv("HOME", _oldHome.c_str(), 1);
        engine::ShareSheet::Open({});
        engine::ShareSheet::Reset();
        std::filesystem::remove_all(_root);
    }
    ShareDesktop(const ShareDesktop&) = delete;
    ShareDesktop& operator=(const ShareDesktop&) = delete;

    std::filesystem::path root() const { return _root; }
    std::filesystem::path bin() const { return _root / "bin"; }
    std::filesystem::path data() const { return _root / "data"; }
    std::filesystem::path home() const { return _root / "home"; }
    std::filesystem::path opened() const { return _root / "opened.txt"; }

    // xdg-user-dir answering folder for PICTURES.
    void AnswerPictures(const std::filesystem::path& folder) const
    {
        Script(engine::ShareSheet::USER_DIR_PROGRAM, "echo '" + folder.string() + "'\n");
    }
    void HangPictures() const { Script(engine::ShareSheet::USER_DIR_PROGRAM, "exec /bin/sleep 30\n"); }
    void InstallViewer() const
    {
        Script(engine::UrlOpener::PROGRAM, "printf '%s\\n' \"$1\" >> '" + opened().string() + "'\n");
    }
    // What the viewer was asked to open, once it has ended (the frames run on meanwhile).
    std::string Opened() const
    {
        WaitForViewers();
        return ReadFile(opened());
    }
    static void WaitForViewers()
    {
        for (int i = 0; i < 300 && engine::UrlOpener::RunningCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    void Script(const std::string& name, const std::string& body) const
    {
        const std::filesystem::path path = bin() / name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    std::filesystem::path _root;
    std::string _oldPath;
    std::string _oldHome;
};
