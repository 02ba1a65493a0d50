/*
 * Builds the mission screen as a tree of interface objects and hands the pieces to controllers.
 * Build makes the panel, puts a screen controller on its root and fills that controller's row
 * slots through BuildRow, which lays every state of a row over the same card and stores the parts
 * in the row's own controller. Once all the rows exist, their matching labels and buttons are
 * fitted together, and the buttons and the hidden info bubble follow. Positions are offsets from
 * the parent's centre with y upwards, so the constants of one group have to be changed together.
 */
#include "scenes/progress_ui/mission_layout.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progress/mission_item_ui_controller.h"
#include "progress/mission_ui_controller.h"
#include "scenes/play_ui/small_screens_layout.h"
#include "ui/label_fitter.h"
#include "ui/sprite_change_controller.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using Style = UiTheme::ButtonStyle;
using Text = UiTheme::TextStyle;

namespace {
// --- the screen, from the box's centre
const glm::vec2 BOX_SIZE{690.0f, 1060.0f};
const glm::vec2 INFO_BUTTON_POSITION{282.0f, 460.0f};  // in the title band, at its right end
constexpr float INFO_BUTTON_DIAMETER = 64.0f;
constexpr float ROW_TOP = 392.0f;  // just under the title band
// Row height plus the gap: 238 + 20 = 258. A taller row needs a larger step, or the cards close
// up.
constexpr float ROW_STEP = 258.0f;
const glm::vec2 ROW_SIZE{630.0f, 238.0f};
constexpr float ROW_LIP = 6.0f;
constexpr float ROW_RADIUS = 28.0f;
// The button's top edge is at -440 + 46 = -394. The third row's card ends at -362 and its lip at
// -368, which leaves 26 units between them.
const glm::vec2 OK_POSITION{0.0f, -440.0f};
const glm::vec2 OK_SIZE{320.0f, 92.0f};
// Spans y 125 to 375, so it covers most of the first row (154 to 392) and only the top 9 units of
// the second.
const glm::vec2 BUBBLE_POSITION{0.0f, 250.0f};
const glm::vec2 BUBBLE_SIZE{600.0f, 250.0f};
const glm::vec2 BUBBLE_TEXT_SIZE{540.0f, 200.0f};

// --- a row, from its card's centre: a check column, the mission column and the reward column
const glm::vec2 CHECK_POSITION{-252.0f, 0.0f};
// A 64 icon in a 92 well leaves 14 units on each side.
constexpr float CHECK_WELL = 92.0f;
constexpr float CHECK_ICON = 64.0f;
// A two-word title wraps onto two lines of 28 rather than shrink the row (Russian); one line keeps its place.
const glm::vec2 NAME_POSITION{-10.0f, 70.0f};
const glm::vec2 NAME_SIZE{360.0f, LabelFitter::TwoLineHeight(28.0f)};
const glm::vec2 CONTENTS_POSITION{-10.0f, 14.0f};
const glm::vec2 CONTENTS_SIZE{360.0f, 66.0f};
const glm::vec2 BAR_POSITION{-10.0f, -54.0f};
const glm::vec2 BAR_SIZE{360.0f, 36.0f};
// The columns keep clear of each other in x: the well runs from -298 to -206, the mission texts
// and bar from -190 to 170, and the reward count, the widest part here, from 180 to 300. Widening
// one column eats into these gaps of 16 and 10.
const glm::vec2 REWARD_ICON_POSITION{240.0f, 18.0f};
constexpr float REWARD_ICON = 84.0f;
const glm::vec2 REWARD_COUNT_POSITION{240.0f, -46.0f};
const glm::vec2 REWARD_COUNT_SIZE{120.0f, 42.0f};
const glm::vec2 REMOVE_POSITION{286.0f, 90.0f};
constexpr float REMOVE_DIAMETER = 50.0f;
// Covers y -78 to 10, which is over the bar (-72 to -36) and part of the mission text, so the
// claim and the running mission are not meant to show together.
const glm::vec2 CLAIM_POSITION{-10.0f, -34.0f};
const glm::vec2 CLAIM_SIZE{330.0f, 88.0f};
const glm::vec2 COMPLETE_CAPTION_POSITION{0.0f, 86.0f};  // from the claim button
const glm::vec2 COMPLETE_CAPTION_SIZE{360.0f, 48.0f};
// The waiting state stacks downwards: this line at y 58 to 94, the time at -2 to 58, the refill
// button at -101 to -15. All three reach x 270, across the reward column, so they need the reward
// hidden.
const glm::vec2 NEXT_IN_POSITION{40.0f, 76.0f};
const glm::vec2 NEXT_IN_SIZE{460.0f, 36.0f};
const glm::vec2 REMAIN_TIME_POSITION{40.0f, 28.0f};
const glm::vec2 REMAIN_TIME_SIZE{460.0f, 60.0f};
constexpr float REMAIN_TIME_FONT_SIZE = 48.0f;
const glm::vec2 REFILL_POSITION{40.0f, -58.0f};
const glm::vec2 REFILL_SIZE{460.0f, 86.0f};

const glm::vec4 ROW_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 BAR_FILL{0.16f, 0.70f, 0.68f, 1.0f};  // the teal of the secondary buttons
const glm::vec4 COMPLETE_COLOR{0.08f, 0.48f, 0.50f, 1.0f};
const glm::vec4 BUBBLE_COLOR{0.10f, 0.30f, 0.40f, 0.96f};

// An empty group that fills its parent. Its centre is the card's centre, so children keep using
// card positions while the whole group can be switched on or off as one object.
RectTransform* Stretched(const std::string& name, Transform* parent)
{
    RectTransform* rect = UiKit::Rect(name, parent, {}, {});
    rect->Stretch();
    return rect;
}

// Relies on UiKit::Label having put a LabelFitter on the label's object: the component is used
// without a null check.
engine::Label* LeftLabel(const std::string& name, Transform* parent, Text style, glm::vec2 position, glm::vec2 size,
                         const std::string& textId, int maxLines)
{
    engine::Label* label = UiKit::Label(name, parent, style, position, size, textId);
    label->alignment = engine::Label::Alignment::Left;
    label->gameObject()->GetComponent<LabelFitter>()->_maxLines = maxLines;
    return label;
}

// The bar: a well with a teal fill that grows from its left edge (the fill's right anchor is the amount).
void BuildBar(MissionItemUIController* row, Transform* parent)
{
    // Half the height, 18 of 36, gives the track and the fill round ends.
    const float radius = 0.5f * BAR_SIZE.y;
    Transform* track =
        UiKit::Box("ProgressBar", parent, BAR_POSITION, BAR_SIZE, UiTheme::PANEL_INSET, radius)->transform();
    engine::Image* fill = UiKit::Box("_progressGaugeImage", track, {}, {}, BAR_FILL, radius);
    RectTransform* rect = UiKit::RectOf(fill);
    // Both anchors start at x 0, so the fill begins with no width. With the right anchor at 0.25
    // it would be 90 of the track's 360 units wide; the pivot on the left edge keeps that side in
    // place.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 0.5f};
    row->_progressGaugeImage = fill;
    // Added after the fill so that the number lies over it, and a child of the track so that it
    // stays centred whatever the fill's width.
    row->_progressText = SmallScreensLayout::NumberLabel("_progressText", track, {}, BAR_SIZE);
    row->_progressText->color = UiTheme::TEXT_ON_PANEL;
}

// One mission row with its three states: running, reward ready, and waiting for a refill.
MissionItemUIController* BuildRow(int32_t index, Transform* parent)
{
    // Turns the row's top edge into its centre. Row 0 is at 392 - 119 = 273, row 1 at 15 and row 2
    // at -243.
    const glm::vec2 position{0.0f, ROW_TOP - 0.5f * ROW_SIZE.y - static_cast<float>(index) * ROW_STEP};
    GameObject* root = UiKit::Rect("MissionItem" + std::to_string(index), parent, position, ROW_SIZE)->gameObject();
    Transform* card = &root->transform();
    // The same size as the card but 6 units lower and made first, so only a strip along the bottom
    // edge shows.
    UiKit::Box("Lip", card, {0.0f, -ROW_LIP}, ROW_SIZE, UiTheme::PANEL_INSET, ROW_RADIUS);
    UiKit::Box("Card", card, {}, ROW_SIZE, ROW_COLOR, ROW_RADIUS);
    auto* row = root->AddComponent<MissionItemUIController>();
    row->_itemIndex = index;

    Transform* well =
        UiKit::Box("CheckWell", card, CHECK_POSITION, glm::vec2(CHECK_WELL), UiTheme::PANEL_INSET, 0.5f * CHECK_WELL)
            ->transform();
    engine::Image* check = UiKit::Icon("_clearCheckImage", well, UiIcon::MISSION_FLAG, {}, CHECK_ICON);
    row->_clearCheckImage = check->gameObject()->AddComponent<SpriteChangeController>();
    // Index 0 is the check and index 1 the flag, and the icon itself starts on the flag.
    // Reordering the list changes what an index means.
    row->_clearCheckImage->_sprite = {UiIcon::CHECK, UiIcon::MISSION_FLAG};

    // In progress: title, text and bar.
    Transform* mission = Stretched("_missionObj", card)->transform();
    // The state groups are only built and handed over here; BuildRow switches none of them off.
    row->_missionObj = mission->gameObject();
    row->_missionNameText =
        LeftLabel("_missionNameText", mission, Text::Body, NAME_POSITION, NAME_SIZE, "Mission_Title00", 1);
    row->_missionNameText->color = COMPLETE_COLOR;
    row->_missionContentsText =
        LeftLabel("_missionContentsText", mission, Text::Caption, CONTENTS_POSITION, CONTENTS_SIZE, {}, 2);
    BuildBar(row, mission);

    // The reward: the item's picture and its count.
    Transform* reward = Stretched("_rewardObj", card)->transform();
    row->_rewardObj = reward->gameObject();
    engine::Image* icon = UiKit::Icon("_rewardIconImage", reward, UiIcon::UNDO, REWARD_ICON_POSITION, REWARD_ICON);
    row->_rewardIconImage = icon->gameObject()->AddComponent<SpriteChangeController>();
    // Indexed by position, from undo at 0 to the magic wand at 3, so a new reward picture belongs
    // at the end.
    row->_rewardIconImage->_sprite = {UiIcon::UNDO, UiIcon::HAMMER, UiIcon::BROOM, UiIcon::MAGIC_WAND};
    row->_rewardCountText =
        SmallScreensLayout::NumberLabel("_rewardCountText", reward, REWARD_COUNT_POSITION, REWARD_COUNT_SIZE);
    row->_rewardCountText->color = UiTheme::TEXT_ON_PANEL;

    // A child of the card itself, not of the mission or reward group, so hiding those groups does
    // not hide it. The claim button below is placed the same way.
    row->_removeMissionButton = UiKit::IconButton("_removeMissionButton", card, Style::Neutral, REMOVE_POSITION,
                                                  REMOVE_DIAMETER, UiIcon::CLOSE);

    // Complete: the claim, under a "Mission Complete!" line that shows with it.
    row->_collectRewardButton =
        UiKit::Button("_collectRewardButton", card, Style::Primary, CLAIM_POSITION, CLAIM_SIZE, "Mission_Claim");
    // As a child of the button it is placed from the button's centre: -34 + 86 puts it at y 52 on
    // the card.
    engine::Label* complete = UiKit::Label("CompleteText", row->_collectRewardButton->transform(), Text::Body,
                                           COMPLETE_CAPTION_POSITION, COMPLETE_CAPTION_SIZE, "Mission_Complete");
    complete->color = COMPLETE_COLOR;

    // Empty: the countdown and the video that fills the slot at once.
    Transform* remain = Stretched("_remainTimeObj", card)->transform();
    row->_remainTimeObj = remain->gameObject();
    UiKit::Label("NextInText", remain, Text::Caption, NEXT_IN_POSITION, NEXT_IN_SIZE, "Mission_NextIn")->color =
        COMPLETE_COLOR;
    row->_remainTimeText =
        SmallScreensLayout::NumberLabel("_remainTimeText", remain, REMAIN_TIME_POSITION, REMAIN_TIME_SIZE);
    row->_remainTimeText->color = UiTheme::TEXT_ON_PANEL;
    row->_remainTimeText->fontSize = REMAIN_TIME_FONT_SIZE;
    // The fitter's upper limit is raised along with the font size, so the two agree on 48.
    row->_remainTimeText->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = REMAIN_TIME_FONT_SIZE;
    row->_remainTimeText->text = "00:00:00";
    // A sibling of the countdown group rather than its child, so the refill button can be hidden
    // while the time stays visible.
    Transform* refill = Stretched("_refillObj", card)->transform();
    row->_refillObj = refill->gameObject();
    row->_refillButton =
        UiKit::Button("_refillButton", refill, Style::Secondary, REFILL_POSITION, REFILL_SIZE, "Mission_Refill");
    return row;
}
}  // namespace

// The mission screen: three rows and the info panel.
MissionUIController* MissionLayout::Build()
{
    const UiKit::PanelParts parts =
        UiKit::Panel("MissionUI", UiTheme::PANEL_ORDER, BOX_SIZE, std::string("Mission_Title"));
    Transform* box = &parts.popup->transform();
    // The controller sits on the panel's root, while everything it drives is built under the popup
    // box, where positions count from the box's centre.
    auto* screen = parts.root->AddComponent<MissionUIController>();

    // The count comes from the controller's own container, but the layout has room for three: a
    // fourth row would be centred at 273 - 774 = -501, over the OK button.
    for (int32_t i = 0; i < static_cast<int32_t>(screen->_missionItem.size()); ++i) {
        screen->_missionItem[static_cast<size_t>(i)] = BuildRow(i, box);
    }
    // The rows read as one list: their titles, texts and buttons each take one size.
    std::vector<engine::Component*> names, contents, claims, refills;
    // Runs after the loop above because it reads the parts BuildRow stored. The lists hold
    // Component pointers so that labels and buttons can go through the same fitting call.
    for (MissionItemUIController* row : screen->_missionItem) {
        names.push_back(row->_missionNameText);
        contents.push_back(row->_missionContentsText);
        claims.push_back(row->_collectRewardButton);
        refills.push_back(row->_refillButton);
    }
    // Loops over pointers to the four lists, which avoids copying them. Each list is fitted
    // separately, so titles share a size with titles but not with buttons.
    for (const auto* row : {&names, &contents, &claims, &refills}) LabelFitter::FitAsRow(*row);
    screen->_okButton = UiKit::Button("_okButton", box, Style::Primary, OK_POSITION, OK_SIZE, "Button_Ok");
    screen->_infoButton = UiKit::IconButton("_infoButton", box, Style::Secondary, INFO_BUTTON_POSITION,
                                            INFO_BUTTON_DIAMETER, UiIcon::QUESTION);

    // The explanation: a dark bubble over the first cards; the bubble itself is the button that closes it.
    GameObject* bubble = UiKit::Rect("_missionInfoObj", box, BUBBLE_POSITION, BUBBLE_SIZE)->gameObject();
    // The image and the button go on the same object, so the whole bubble face takes the press.
    engine::Image* face = bubble->AddComponent<engine::Image>();
    face->color = BUBBLE_COLOR;
    face->cornerRadius = UiTheme::BAND_RADIUS;
    screen->_missionInfoButton = bubble->AddComponent<engine::Button>();
    UiKit::Label("Text", &bubble->transform(), Text::Body, {}, BUBBLE_TEXT_SIZE, "Mission_Info")->color =
        UiTheme::TEXT_ON_COLOR;
    // Starts hidden, after its parts are in place. It is also created after the rows, so that it
    // lies over them when shown.
    bubble->SetActive(false);
    screen->_missionInfoObj = bubble;
    return screen;
}
