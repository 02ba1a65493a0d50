#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/state_dump.h"
#include "data/enums.h"
#include "data/game_data.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/result_ui_controller.h"
#include "progress/game_manager.h"
#include "share/png_file.h"
#include "share/share_fixture.h"
#include "share/share_ui_controller.h"
#include "share/share_while_playing_ui_controller.h"
#include "support/scoped_file_size_limit.h"
#include "ui/open_panel_list.h"

namespace fs = std::filesystem;

namespace {
// At 540 x 960 the photo spans the width less a fraction of a pixel, and the frame's picture is the photo's
// layout rectangle (557 x 900 units, 90 up) at 960 / 1334 pixels a unit (the canvas is 750.375 units wide).
constexpr int PHOTO_W = 539, PHOTO_H = 871;
constexpr int PICTURE_X = 70, PICTURE_Y = 221, PICTURE_W = 400, PICTURE_H = 647;

class SharePanels : public PlayUiTest {
protected:
    void SetUp() override
    {
        PlayUiTest::SetUp();
        _desktop.AnswerPictures(_desktop.root() / "Pictures");
        _desktop.InstallViewer();
        engine::Clock::SetFixedStart(engine::DateTime::Parse("2026/12/25 14:03:07", "yyyy/MM/dd HH:mm:ss"));
        GameManager::GetSharedInstance();
        Open();  // the panels compose their file's path as they are created, in the data folder set above
        GameData::SetMissionType(0, Enums::MissionType::Share);
        GameData::SetMissionProgress(0, 0);
    }
    void TearDown() override
    {
        engine::Clock::SetFixedStart(std::nullopt);
        PlayUiTest::TearDown();
    }
    std::string Picture() const { return (_desktop.data() / "TempScreenShot.png").string(); }
    static bool IsOpen(const SharePanel* panel) { return panel->gameObject()->activeSelf(); }
    // The pictures folder lies under a file: the copy cannot be made. Shares from the play screen's panel.
    ShareWhilePlayingUIController& ShareIntoAFolderThatCannotExist()
    {
        const fs::path blocker = _desktop.root() / "a file";
        std::ofstream(blocker) << "not a folder";
        _desktop.AnswerPictures(blocker / "Pictures");
        ShareWhilePlayingUIController& panel = *ShareWhilePlayingUIController::Instance;
        panel.SetOnUI();
        Step(2);
        Tap(panel._twitterButton);
        Step(2);
        return panel;
    }

    ShareDesktop _desktop{"panels"};
};

TEST_F(SharePanels, PlayScreenSharesTheFramedPhotoWithTheShareText)
{
    ShareWhilePlayingUIController& panel = *ShareWhilePlayingUIController::Instance;
    EXPECT_FALSE(IsOpen(&panel));
    EXPECT_FALSE(panel._twitterImage->gameObject()->activeSelf());  // no app to share to directly on a desktop

    Tap(Hud()._shareButton);
    Step(2);
    ASSERT_TRUE(IsOpen(&panel));
    // The photo: the scene camera's image, shown in the frame and kept in the data folder.
    EXPECT_EQ(panel._rawImage->sprite, SharePanel::PHOTO_SPRITE);
    EXPECT_EQ(_platform.spritePictures().at(SharePanel::PHOTO_SPRITE), glm::ivec2(PHOTO_W, PHOTO_H));
    PngFile photo = PngFile::Read(Picture());
    ASSERT_EQ(photo.error, "");
    EXPECT_EQ(glm::ivec2(photo.width, photo.height), glm::ivec2(PHOTO_W, PHOTO_H));
    EXPECT_TRUE(_desktop.Opened().empty());  // nothing is shared before the button

    EXPECT_EQ(panel.PictureRect(), glm::ivec4(PICTURE_X, PICTURE_Y, PICTURE_W, PICTURE_H));
    Tap(panel._twitterButton);
    Step(2);
    const PngFile picture = PngFile::Read(Picture());
    ASSERT_EQ(picture.error, "");
    EXPECT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(PICTURE_W, PICTURE_H));

    const engine::ShareSheet::Record& share = engine::ShareSheet::LastShare();
    const std::string copy =
        (_desktop.root() / "Pictures" / "Brickmere World" / "Brickmere World 2026-12-25 14-03-07.png").string();
    EXPECT_TRUE(share.success) << share.reason;
    EXPECT_EQ(share.copy, copy);
    EXPECT_EQ(ReadFile(copy), ReadFile(Picture()));
    EXPECT_EQ(_platform.clipboardText(), "\n#brickmere #BrickmereWorld");
    EXPECT_EQ(panel._toastLabel->text, "Saved to " + copy);
    EXPECT_TRUE(panel._toastLabel->gameObject()->activeSelf());
    EXPECT_EQ(_desktop.Opened(), copy + "\n");
    EXPECT_EQ(GameData::GetMissionProgress(0), 0);  // only the result screen's share counts

    // The dump says what happened.
    const auto dump = StateDump::Build()["share"];
    EXPECT_EQ(dump["file"], Picture());
    EXPECT_EQ(dump["bytes"], fs::file_size(Picture()));
    EXPECT_EQ(dump["copy"], copy);
    EXPECT_EQ(dump["success"], true);

    // The toast goes, the back key closes the panel, and the data folder holds the one file.
    StepSeconds(SharePanel::TOAST_SECONDS - 0.2);
    EXPECT_TRUE(panel._toastLabel->gameObject()->activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(panel._toastLabel->gameObject()->activeSelf());
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(&panel));
    EXPECT_EQ(std::distance(fs::directory_iterator(_desktop.data()), fs::directory_iterator()), 1);
}

TEST_F(SharePanels, ResultScreenAdvancesTheShareMissionOncePerPressAndSharesNoText)
{
    ResultUIController::Instance->SetOnUI();
    StepSeconds(1.0);
    Tap(ResultUIController::Instance->_shareButton);
    Step(2);
    ShareUIController& panel = *ShareUIController::Instance;
    ASSERT_TRUE(IsOpen(&panel));
    EXPECT_FALSE(IsOpen(ShareWhilePlayingUIController::Instance));
    EXPECT_EQ(GameData::GetMissionProgress(0), 0);  // opening is not sharing

    Tap(panel._instaButton);
    Step(2);
    EXPECT_EQ(GameData::GetMissionProgress(0), 1);
    const PngFile picture = PngFile::Read(Picture());
    ASSERT_EQ(picture.error, "");
    EXPECT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(PICTURE_W, PICTURE_H));
    EXPECT_EQ(engine::ShareSheet::LastShare().clipboard, "");
    const std::string first = engine::ShareSheet::LastShare().copy;
    Tap(panel._instaButton);
    Step(2);
    EXPECT_EQ(GameData::GetMissionProgress(0), 2);
    // Within the same second: a second copy beside the first, the data folder's file replaced.
    EXPECT_EQ(engine::ShareSheet::LastShare().copy, first.substr(0, first.size() - 4) + " (2).png");
    EXPECT_TRUE(fs::exists(first));
    EXPECT_EQ(std::distance(fs::directory_iterator(_desktop.data()), fs::directory_iterator()), 1);

    Tap(panel._closeButton);
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(&panel));
}

// A disk that fills while the picture is written: the photo already there stays whole and nothing is shared.
TEST_F(SharePanels, APictureThatCannotBeWrittenKeepsTheFileAndSharesNothing)
{
    ShareWhilePlayingUIController& panel = *ShareWhilePlayingUIController::Instance;
    panel.SetOnUI();
    Step(2);
    const std::string photo = ReadFile(Picture());
    ASSERT_FALSE(photo.empty());

    {
        const ScopedFileSizeLimit full(1024);
        Tap(panel._twitterButton);
        Step(2);
    }

    EXPECT_EQ(ReadFile(Picture()), photo);
    EXPECT_FALSE(engine::ShareSheet::LastShare().made);
    EXPECT_NE(panel._toastLabel->text.find("could not be saved"), std::string::npos) << panel._toastLabel->text;
    EXPECT_TRUE(IsOpen(&panel));  // the game plays on
}

// A pictures folder that cannot exist: the toast says so, and the picture is still kept in the data folder.
TEST_F(SharePanels, AnUnwritablePicturesFolderIsToldAndThePictureKept)
{
    ShareWhilePlayingUIController& panel = ShareIntoAFolderThatCannotExist();
    EXPECT_NE(panel._toastLabel->text.find("could not be saved: cannot create"), std::string::npos)
        << panel._toastLabel->text;
    EXPECT_EQ(PngFile::Read(Picture()).width, PICTURE_W);
    EXPECT_FALSE(StateDump::Build()["share"]["success"]);
    EXPECT_TRUE(_desktop.Opened().empty());
}

// The toasts speak the player's language; the system's own reason is passed on as it is.
TEST_F(SharePanels, TheToastsAreInThePlayersLanguage)
{
    LocalizationManager::GetSharedInstance()->LoadScript(engine::SystemLanguage::German);
    ShareWhilePlayingUIController& panel = ShareIntoAFolderThatCannotExist();
    EXPECT_EQ(panel._toastLabel->text.rfind("Das Bild konnte nicht gespeichert werden: cannot create", 0), 0u)
        << panel._toastLabel->text;

    _desktop.AnswerPictures(_desktop.root() / "Pictures");
    Tap(panel._twitterButton);
    Step(2);
    EXPECT_EQ(panel._toastLabel->text.rfind("Gespeichert unter ", 0), 0u) << panel._toastLabel->text;
}

// The photo's shape on screens either side of the 0.5622189 width-to-height ratio, a tablet, and a screen so
// wide that the side margins would leave no photo.
struct PhotoCase {
    glm::ivec2 screen;
    int x, width, height;
};
class PhotoRect : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoRect, KeepsThePolaroidShapeInsideTheScreen)
{
    const PhotoCase& c = GetParam();
    const SharePanel::PhotoRect rect = SharePanel::PhotoRectFor(c.screen);
    EXPECT_EQ(rect.x, c.x);
    EXPECT_EQ(rect.width, c.width);
    EXPECT_EQ(rect.height, c.height);
    EXPECT_LE(rect.x + rect.width, c.screen.x);
    EXPECT_LE(rect.height, c.screen.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, PhotoRect,
                         ::testing::Values(PhotoCase{{540, 961}, 0, 540, 872},     // narrower: the full width
                                           PhotoCase{{540, 960}, 0, 539, 871},     // 9:16, a fraction of a pixel
                                           PhotoCase{{768, 1024}, 115, 537, 867},  // 3:4, about 0.85 of the height
                                           PhotoCase{{2000, 1000}, 691, 618, 998}));
}  // namespace
