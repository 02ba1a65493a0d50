#include "engine/services/share_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "share/share_fixture.h"
#include "support/headless_engine.h"
#include "support/read_file.h"
#include "support/scoped_file_size_limit.h"

namespace fs = std::filesystem;

namespace {
const std::vector<uint8_t> PICTURE{0x89, 'P', 'N', 'G', 1, 2, 3, 4};

class ShareSheetTest : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        engine::Log::Clear();
        engine::Clock::SetFixedStart(engine::DateTime::Parse("2026/12/25 14:03:07", "yyyy/MM/dd HH:mm:ss"));
        std::ofstream(Picture(), std::ios::binary)
            .write(reinterpret_cast<const char*>(PICTURE.data()), static_cast<std::streamsize>(PICTURE.size()));
    }
    void TearDown() override
    {
        engine::Clock::SetFixedStart(std::nullopt);
        HeadlessEngine::TearDown();
    }
    std::string Picture() const { return (_desktop.data() / "TempScreenShot.png").string(); }

    ShareDesktop _desktop{"sheet"};
};

TEST_F(ShareSheetTest, KeepsATimestampedCopyPutsTheTextOnTheClipboardAndOpensTheCopy)
{
    _desktop.AnswerPictures(_desktop.root() / "My Pictures");
    _desktop.InstallViewer();
    const fs::path folder = _desktop.root() / "My Pictures" / "Brickmere World";

    const engine::ShareSheet::Record first = engine::ShareSheet::Share(Picture(), "#brickmere");
    EXPECT_TRUE(first.success) << first.reason;
    EXPECT_EQ(first.copy, (folder / "Brickmere World 2026-12-25 14-03-07.png").string());
    EXPECT_EQ(ReadFile(first.copy), ReadFile(Picture()));
    EXPECT_EQ(first.bytes, PICTURE.size());
    EXPECT_EQ(first.clipboard, "#brickmere");
    EXPECT_EQ(_platform.clipboardText(), "#brickmere");

    // The same second again: the first copy stays, the second is counted.
    const engine::ShareSheet::Record second = engine::ShareSheet::Share(Picture(), "");
    EXPECT_EQ(second.copy, (folder / "Brickmere World 2026-12-25 14-03-07 (2).png").string());
    EXPECT_TRUE(fs::exists(first.copy));
    EXPECT_EQ(second.clipboard, "");  // no text: the clipboard keeps what it had
    EXPECT_EQ(_platform.clipboardText(), "#brickmere");
    EXPECT_EQ(_desktop.Opened(), first.copy + "\n" + second.copy + "\n");
    // Nothing but the two copies: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// What goes wrong on a desktop, and what the share still does.
struct Trouble {
    const char* name;
    bool answerPictures;      // xdg-user-dir answers, else it is not installed
    bool picturesUnderAFile;  // ...with a folder that cannot exist
    bool viewer;
    bool pictureMissing;
    bool saved;
    const char* reason;      // a part of the reason, "" for none
    const char* copyFolder;  // under the test's root, when saved
};

class ShareSheetTrouble : public ShareSheetTest, public ::testing::WithParamInterface<Trouble> {};

TEST_P(ShareSheetTrouble, IsOneLogLineAndTheRestStillHappens)
{
    const Trouble& t = GetParam();
    const fs::path blocker = _desktop.root() / "a file";
    std::ofstream(blocker) << "not a folder";
    if (t.answerPictures) _desktop.AnswerPictures(t.picturesUnderAFile ? blocker / "Pictures" : _desktop.root() / "P");
    if (t.viewer) _desktop.InstallViewer();
    if (t.pictureMissing) fs::remove(Picture());

    const engine::ShareSheet::Record record = engine::ShareSheet::Share(Picture(), "#brickmere");
    EXPECT_EQ(record.success, t.saved) << record.reason;
    EXPECT_NE(record.reason.find(t.reason), std::string::npos) << record.reason;
    EXPECT_EQ(record.reason.empty(), std::string(t.reason).empty()) << record.reason;
    EXPECT_EQ(record.clipboard, "#brickmere");  // the text is worth having either way
    if (t.saved) {
        EXPECT_EQ(fs::path(record.copy).parent_path(), _desktop.root() / t.copyFolder / "Brickmere World");
        EXPECT_EQ(ReadFile(record.copy), std::string(PICTURE.begin(), PICTURE.end()));
    } else {
        EXPECT_TRUE(record.copy.empty());
        EXPECT_TRUE(engine::Log::Contains("the picture is not saved")) << "one clear line in the log";
    }
    EXPECT_EQ(engine::ShareSheet::LastShare().reason, record.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, ShareSheetTrouble,
    ::testing::Values(Trouble{"PicturesFolderUnderAFile", true, true, true, false, false, "cannot create", ""},
                      Trouble{"NoXdgUserDirFallsBackToHomePictures", false, false, true, false, true, "",
                              "home/Pictures"},
                      Trouble{"NoViewerStillSaves", true, false, false, false, true, "viewer", "P"},
                      Trouble{"PictureMissing", true, false, true, true, false, "missing", ""}),
    [](const ::testing::TestParamInfo<Trouble>& info) { return info.param.name; });

// An xdg-user-dir that never answers is stopped after its time, and the home folder's pictures serve.
TEST_F(ShareSheetTest, AHangingPicturesLookupIsStoppedAndTheHomePicturesServe)
{
    _desktop.HangPictures();
    const engine::ShareSheet::Record record = engine::ShareSheet::Share(Picture(), "#brickmere");
    EXPECT_TRUE(record.success) << record.reason;
    EXPECT_EQ(fs::path(record.copy).parent_path(), _desktop.root() / "home/Pictures" / "Brickmere World");
    EXPECT_TRUE(engine::Log::Contains("gave no answer in time"));
}

// A disk that fills up mid-write (a file size limit stands in for it): the old file is untouched and the
// half-written temporary one is gone.
TEST_F(ShareSheetTest, AFailedWriteLeavesThePreviousFileIntact)
{
    const std::string before = ReadFile(Picture());
    std::string error;
    bool written = true;
    {
        const ScopedFileSizeLimit full(64);
        written = engine::ShareSheet::WriteFileAtomically(Picture(), std::vector<uint8_t>(4096, 0xAB), error);
    }

    EXPECT_FALSE(written);
    EXPECT_NE(error.find("TempScreenShot.png"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(Picture()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(_desktop.data()), fs::directory_iterator()), 1);

    // The same write with room to spare replaces the file whole.
    ASSERT_TRUE(engine::ShareSheet::WriteFileAtomically(Picture(), std::vector<uint8_t>(4096, 0xAB), error));
    EXPECT_EQ(ReadFile(Picture()), std::string(4096, '\xAB'));
}
}  // namespace
