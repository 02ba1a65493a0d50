#pragma once
// The desktop's share sheet. A desktop has no share intent, so a share keeps the picture where the player finds
// it: a copy under the pictures folder (`xdg-user-dir PICTURES`, else ~/Pictures) in "Brickmere World" with a
// timestamped name, the share text on the clipboard, and the copy opened in the system viewer (UrlOpener). Every
// file is written under a temporary name in its folder and renamed, so a failed write never leaves a broken file
// in place of a good one. Failures are one log line each and end up in the last share's record, never thrown.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ShareSheet {
public:
    static constexpr const char* FOLDER_NAME = "Brickmere World";
    static constexpr const char* USER_DIR_PROGRAM = "xdg-user-dir";  // looked up on PATH

    // What the last share did, for the state dump and the panel's toast.
    struct Record {
        bool made = false;      // no share yet in this run
        std::string file;       // the picture handed over
        uint64_t bytes = 0;     // its size
        std::string copy;       // where the copy under the pictures folder went; empty when it did not
        std::string clipboard;  // the text put on the clipboard; empty when none was
        bool success = false;   // the copy was saved
        std::string reason;     // why not, or what else went wrong (clipboard, viewer)
    };

    // The data folder, where the game keeps its own copy of the last picture.
    static void Open(const std::string& dataFolder);
    static const std::string& DataFolder();

    // Writes bytes to path through a temporary name in the same folder; on false (error says why) any file
    // that was at path is untouched.
    static bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

    // Hands the picture at filePath and the text over as described above; the record is also kept as LastShare.
    static const Record& Share(const std::string& filePath, const std::string& text);
    static const Record& LastShare();
    static void Reset();  // forgets the last share (tests)

    // xdg-user-dir PICTURES when it answers with an absolute path, else $HOME/Pictures.
    static std::string PicturesFolder();
    // "Brickmere World 2026-12-25 14-03-07.png" in folder, or with " (2)", " (3)" ... when that name is taken.
    static std::string FreeNameFor(const std::string& folder, const std::string& stamp);
};

}  // namespace engine
