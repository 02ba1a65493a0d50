/*
 * Checks that a failing preferences store is reported to the player in a popup, once for each new
 * fault. The fixture installs a store whose error text the test can change, then creates the
 * notice with a data folder. Tests open the screen, change the text while frames run, and read the
 * result from the shared popup.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/label.h"
#include "play_ui/play_ui_scene.h"
#include "ui/popup_ui_controller.h"
#include "ui/save_error_notice.h"

namespace {
// A store whose health the test sets: what a disk that fills up or a file that is taken away looks like.
class FailingStore final : public engine::PrefsStore {
public:
    // Empty means healthy. Ok and Error both answer from this text, while reads and writes go on
    // working in memory, so a test changes the reported health and nothing else.
    std::string error;
    std::optional<engine::PrefValue> Get(std::string_view key) override { return _values.Get(key); }
    void Set(std::string_view key, const engine::PrefValue& value) override { _values.Set(key, value); }
    void Delete(std::string_view key) override { _values.Delete(key); }
    void DeleteAll() override { _values.DeleteAll(); }
    std::vector<engine::PrefEntry> All() override { return _values.All(); }
    bool Ok() const override { return error.empty(); }
    const std::string& Error() const override { return error; }

private:
    engine::MemoryPrefsStore _values;
};

class SaveErrorNoticeTest : public PlayUiTest {
protected:
    void SetUp() override
    {
        PlayUiTest::SetUp();
        auto store = std::make_unique<FailingStore>();
        // Taken before the move, because PlayerPrefs owns the store afterwards. The pointer is
        // good only while that store stays installed.
        _store = store.get();
        engine::PlayerPrefs::UseStore(std::move(store));
        SaveErrorNotice::Create("/home/player/.local/share/brickmere-world");
    }
    bool PopupShown() const { return PopupUIController::Instance && PopupUIController::Instance->isOpen(); }
    // Does not check Instance as PopupShown does, so ask that first.
    std::string PopupText() const { return PopupUIController::Instance->_scriptText->text; }

    FailingStore* _store = nullptr;
};
}  // namespace

TEST_F(SaveErrorNoticeTest, AStoreThatFailsIsShownOnceWithItsReasonAndTheDataFolder)
{
    Open();
    EXPECT_FALSE(PopupShown());  // a healthy store says nothing

    _store->error = "the disk is full";
    StepSeconds(0.5);
    ASSERT_TRUE(PopupShown());
    EXPECT_NE(PopupText().find("the disk is full"), std::string::npos) << PopupText();
    EXPECT_NE(PopupText().find("/home/player/.local/share/brickmere-world"), std::string::npos);
    EXPECT_EQ(PopupUIController::Instance->_titleText->text, "Progress not saved");

    Tap(PopupUIController::Instance->_okButton);
    StepSeconds(0.5);
    EXPECT_FALSE(PopupShown());  // the same fault is not shown again
    StepSeconds(1.0);
    EXPECT_FALSE(PopupShown());

    // A different text counts as a new fault.
    _store->error = "the file was taken away";  // a new fault is
    StepSeconds(0.5);
    EXPECT_TRUE(PopupShown());
    EXPECT_NE(PopupText().find("taken away"), std::string::npos);
}

TEST_F(SaveErrorNoticeTest, AStoreUnusableFromTheStartIsShownOnTheFirstScreen)
{
    // Set before Open, so the store is already failing when the screen appears.
    _store->error = "is locked by another process";
    Open();
    EXPECT_TRUE(PopupShown());
    _store->error.clear();  // freed later: the notice forgets it, and says so in the log
    Step();
    EXPECT_TRUE(engine::Log::Contains("Preferences file is usable again"));
}
