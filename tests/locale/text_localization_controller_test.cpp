/*
 * Checks the component that fills a label from its localization id, using the build's Korean file.
 * MakeLabel builds an object and sets the controller's fields, and Frame ticks the engine once,
 * when the controller fills its label unless code has already set a text. Later changes go through
 * the controller's setters and show at once, without another frame.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "locale/locale_fixture.h"
#include "locale/text_localization_controller.h"

using engine::Log;
using engine::SystemLanguage;

namespace {
class LocalizedLabel : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        StartUp(SystemLanguage::Korean);
    }

    // A label object as a scene sets it up: the label with its previous look, and the controller with its id.
    TextLocalizationController* MakeLabel(const std::string& id, bool isRegular, bool withLabel = true)
    {
        engine::GameObject* object = engine::GameObject::Create("Caption");
        if (withLabel) {
            _label = object->AddComponent<engine::Label>();
            _label->text = "before";
            _label->font = "Fonts/Before";
        }
        // The id and face are assigned after the component is added, which works because they are
        // not needed until the first frame.
        auto* controller = object->AddComponent<TextLocalizationController>();
        controller->_localizationId = id;
        controller->_isRegular = isRegular;
        return controller;
    }

    static void Frame() { engine::Engine::Instance().Tick(); }

    engine::Label* _label = nullptr;
};

TEST_F(LocalizedLabel, FirstFrameFillsTheLabelInTheLightOrRegularFont)
{
    MakeLabel("Button_Ok", false);
    // MakeLabel overwrites _label, so the first label must be kept before the second is made.
    engine::Label* light = _label;
    TextLocalizationController* regular = MakeLabel("Country_7", true);
    Frame();

    EXPECT_EQ(light->text, "확인");
    EXPECT_EQ(light->font, "Fonts/NanumSquareL");
    EXPECT_EQ(_label->text, "한국");
    EXPECT_EQ(_label->font, "Fonts/NanumSquareR");
    EXPECT_EQ(regular->_text, _label);
}

TEST_F(LocalizedLabel, TextSetByCodeBeforeTheFirstFrameIsKept)
{
    TextLocalizationController* controller = MakeLabel("Button_Ok", false);
    controller->SetLocalizationStringWithReplace("Graphic_Level", "*", "3");
    // Taken before the frame: if the first frame filled the label again, the "3" would be lost and
    // the raw "*" would return.
    const std::string set = _label->text;
    Frame();

    EXPECT_NE(set.find('3'), std::string::npos);
    EXPECT_EQ(set.find('*'), std::string::npos);
    EXPECT_EQ(_label->text, set);
    EXPECT_EQ(controller->_localizationId, "Graphic_Level");

    controller->SetLocalizationString("Button_Yes");
    EXPECT_EQ(controller->_localizationId, "Button_Yes");
    EXPECT_NE(_label->text, set);
    // The face still comes from _isRegular, which is false here; changing the id does not affect
    // it.
    EXPECT_EQ(_label->font, "Fonts/NanumSquareL");
}

TEST_F(LocalizedLabel, MissingIdKeepsTheLabelsTextAndFont)
{
    MakeLabel("Not_An_Id", true);
    Frame();

    EXPECT_EQ(_label->text, "before");
    EXPECT_EQ(_label->font, "Fonts/Before");
    EXPECT_TRUE(Logged(Log::Level::Error, "ID does not exist : Not_An_Id Caption"));
}

TEST_F(LocalizedLabel, ObjectWithoutALabelIsReportedNotFilled)
{
    TextLocalizationController* controller = MakeLabel("Button_Ok", true, false);
    // The frame reports the id set in MakeLabel, and the call after it reports its own, so both
    // ids must appear in the log.
    Frame();
    controller->SetLocalizationString("Button_No");

    EXPECT_EQ(controller->_text, nullptr);
    EXPECT_TRUE(Logged(Log::Level::Error, "no label for Button_Ok"));
    EXPECT_TRUE(Logged(Log::Level::Error, "no label for Button_No"));
}

}  // namespace
