/*
 * Builds the world scene's screens as trees of UI objects and stores pointers to their working
 * parts in the controllers that run them. Three separate canvases come out of it: the country
 * select with its two bars, the opening logo, and the difficulty cards. Drag areas and the two
 * arrows are wired here through lambdas that forward to a controller, while the other buttons are
 * only handed over in fields. The bars start off screen, and the logo and the difficulty panel
 * start inactive. When the logo's clip nears its end, an event hides it and passes control to the
 * WorldCamAction given to BuildRoot.
 */
#include "scenes/world_ui/world_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/animation_player.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "locale/text_localization_controller.h"
#include "scenes/play_ui/small_screens_layout.h"
#include "ui/label_fitter.h"
#include "ui/sprite_change_controller.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"
#include "world/difficulty_select_item_controller.h"
#include "world/difficulty_select_ui_controller.h"
#include "world/world_cam_action.h"
#include "world/world_main_ui_controller.h"
#include "world/world_ui_controller.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using Style = UiTheme::ButtonStyle;
using Text = UiTheme::TextStyle;

namespace {
constexpr int WORLD_UI_ORDER = UiTheme::HUD_ORDER + 1;
// One step below the difficulty canvas, which takes PANEL_ORDER itself.
constexpr int LOGO_ORDER = UiTheme::PANEL_ORDER - 1;

// --- the bottom bar, from the screen's bottom edge; it rests at (0, 0) and hides below the screen
constexpr float BOTTOM_BAR_HEIGHT = 430.0f;
// The bar's pivot is its bottom edge, so at -520 its top edge lies at 430 - 520 = -90, below the
// screen. A taller bar needs a lower value here.
constexpr float BOTTOM_BAR_HIDDEN_Y = -520.0f;
const glm::vec2 NAME_PLATE_POSITION{0.0f, 330.0f};
const glm::vec2 NAME_PLATE_SIZE{420.0f, 96.0f};
const glm::vec2 NAME_TEXT_SIZE{380.0f, 80.0f};
constexpr float NAME_TEXT_PT = 52.0f;
constexpr float DOTS_Y = 256.0f;
constexpr float DOT_STEP = 34.0f;
constexpr float DOT_SIZE = 18.0f;
// Shared by the play and unlock buttons, which occupy the same spot; the arrows take their height
// from it as well.
const glm::vec2 PLAY_POSITION{0.0f, 140.0f};
const glm::vec2 PLAY_SIZE{340.0f, 120.0f};
const glm::vec2 UNLOCK_SIZE{400.0f, 120.0f};
const glm::vec2 UNLOCK_CAPTION_POSITION{0.0f, 28.0f};
const glm::vec2 UNLOCK_CAPTION_SIZE{360.0f, 40.0f};
constexpr float UNLOCK_CAPTION_PT = 30.0f;
const glm::vec2 UNLOCK_NAME_POSITION{0.0f, -16.0f};
const glm::vec2 UNLOCK_NAME_SIZE{360.0f, 52.0f};
constexpr float UNLOCK_NAME_PT = 40.0f;
constexpr float ARROW_X = 280.0f;
constexpr float ARROW_DIAMETER = 96.0f;
const glm::vec2 SWIPE_POSITION{0.0f, 44.0f};
const glm::vec2 SWIPE_SIZE{520.0f, 48.0f};

// --- the top bar, from the screen's top edge; it hides above the screen
constexpr float TOP_BAR_HEIGHT = 200.0f;
// A third-row button is centred at -290 and reaches down to -330, so raising the bar by 360 leaves
// it 30 units above the edge. The buttons hang below the bar's own 200 units, so its height alone
// is not enough to go by.
constexpr float TOP_BAR_HIDDEN_Y = 360.0f;  // clears the third row too
const glm::vec2 TITLE_POSITION{0.0f, -92.0f};
const glm::vec2 TITLE_SIZE{520.0f, 96.0f};
// the corner buttons: the settings and the missions beside the title, the shop and the gifts below them, and the
// free item under the shop while it is ready
constexpr float CORNER_X = 62.0f;
constexpr float CORNER_DIAMETER = 92.0f;
constexpr float SECOND_ROW_Y = -196.0f;
constexpr float THIRD_ROW_Y = -290.0f;
constexpr float SECOND_ROW_DIAMETER = 80.0f;
// The button's radius is 46 and this point is about 48 from its centre, so the badge sits on the
// upper right rim.
const glm::vec2 NOTICE_POSITION{34.0f, 34.0f};  // the mission badge, from the button's centre
constexpr float NOTICE_SIZE = 48.0f;

// --- the logo, from the screen's centre
const glm::vec2 LOGO_POSITION{0.0f, 260.0f};
const glm::vec2 LOGO_PLATE_SIZE{600.0f, 250.0f};
const glm::vec2 LOGO_TEXT_SIZE{540.0f, 120.0f};
constexpr float LOGO_LENGTH = 2.6f;  // the clip: pops in, holds, fades out, then hands over
constexpr float LOGO_IN = 0.6f;
// The fade runs from here to 0.05 s before the clip's end, so 2.0 to 2.55 s. Keep this value under
// LOGO_LENGTH - 0.05, as the fade divides by that difference.
constexpr float LOGO_OUT = 2.0f;

// --- the difficulty screen: a strip of three cards low on the screen
constexpr float CARD_STEP = 560.0f;
// With a step of 560, cards 470 wide stand 90 units apart.
const glm::vec2 CARD_SIZE{470.0f, 560.0f};
// The cards span -580 to -20 around this centre, which leaves the upper half of the screen to the
// island.
constexpr float STRIP_Y = -300.0f;
const glm::vec2 FOUND_POSITION{0.0f, 120.0f};
const glm::vec2 FOUND_SIZE{360.0f, 76.0f};
const glm::vec2 CLOSE_POSITION{70.0f, -70.0f};
constexpr float CLOSE_DIAMETER = 92.0f;
const glm::vec4 SCREEN_DIMMER{0.03f, 0.06f, 0.13f, 0.18f};  // light: the landmarks stay in view
const glm::vec4 DOT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 PLATE_COLOR{0.10f, 0.30f, 0.40f, 0.88f};
const glm::vec4 LOCKED_COLOR{0.35f, 0.38f, 0.45f, 0.92f};
const glm::vec4 CLEARED_COLOR{0.22f, 0.62f, 0.36f, 1.0f};

// A band across the screen on its bottom (or top) edge, resting at anchored (0, 0) and built at hiddenY.
RectTransform* Bar(const std::string& name, Transform* parent, bool top, float height, float hiddenY)
{
    // The width of 0 is added to the span of the anchors, which run from the left to the right
    // edge, so the bar is as wide as its parent. Anchors and pivot share one edge, which makes y =
    // 0 the resting place and lets the bar slide by its y alone.
    RectTransform* bar = UiKit::Rect(name, parent, {0.0f, hiddenY}, {0.0f, height});
    bar->anchorMin = {0.0f, top ? 1.0f : 0.0f};
    bar->anchorMax = {1.0f, top ? 1.0f : 0.0f};
    bar->pivot = {0.5f, top ? 1.0f : 0.0f};
    return bar;
}

// A label whose font size is capped at maxPt. It relies on UiKit::Label having put a LabelFitter
// on the object, since the component is used without a check. Callers that set the words
// themselves, or leave them to a controller, omit textId.
engine::Label* FittedLabel(const std::string& name, Transform* parent, Text style, glm::vec2 position, glm::vec2 size,
                           float maxPt, const std::string& textId = {})
{
    engine::Label* label = UiKit::Label(name, parent, style, position, size, textId);
    label->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = maxPt;
    return label;
}

// The unlock animation of the play button: a squash, a pop and a settle of its scale.
engine::AnimationPlayer* UnlockAnimation(GameObject* button)
{
    // The player is returned disabled, so the button keeps its normal scale until the clip is
    // wanted. Whoever plays it has to enable it first.
    auto* player = button->AddComponent<engine::AnimationPlayer>();
    engine::AnimationPlayer::Clip clip;
    clip.name = WorldMainUIController::UNLOCK_CLIP;
    clip.length = 2.0f;
    Transform* t = &button->transform();
    clip.sample = [t](float time) {
        const float u = std::clamp(time / 2.0f, 0.0f, 1.0f);
        // A sine of nearly three swings that dies away as u nears 1. At 0.175 s u is about 0.087,
        // the sine is at its peak and wobble is about 1.11.
        const float wobble = 1.0f + 0.12f * std::sin(u * 18.0f) * (1.0f - u);
        // Height mirrors width around 1: a wobble of 1.11 gives a height of 0.89, so the button
        // looks squashed rather than enlarged.
        t->SetLocalScale(glm::vec3(wobble, 2.0f - wobble, 1.0f));
    };
    // Fires just before the 2 s end, where the wobble has not quite reached zero. It sets the
    // scale to exactly 1 and disables the player, so the clip no longer writes the scale.
    clip.events = {{1.98f, [player, t] {
                        t->SetLocalScale(glm::vec3(1.0f));
                        player->SetEnabled(false);
                    }}};
    player->AddClip(std::move(clip));
    player->SetEnabled(false);
    return player;
}

// The bottom bar: the country name, the arrows, and play or unlock.
void BuildBottomBar(WorldMainUIController* ui, Transform* root)
{
    // Built at its hidden height; the controller gets the bar itself as the anchor to slide.
    // Everything below is a child of the bar and travels with it.
    RectTransform* bar = Bar("BottomUI", root, false, BOTTOM_BAR_HEIGHT, BOTTOM_BAR_HIDDEN_Y);
    ui->_bottomUIAnchor = bar;
    Transform* t = bar->transform();

    RectTransform* nameGroup =
        UiKit::Pin(UiKit::Rect("CountryNameGroup", t, {}, NAME_PLATE_SIZE), {0.5f, 0.0f}, NAME_PLATE_POSITION);
    // One group over the plate and the text lets both fade as a unit, apart from the rest of the
    // bar.
    ui->_countryNameUIGroup = nameGroup->gameObject()->AddComponent<engine::CanvasGroup>();
    // The name takes no touches, so a drag that begins on it reaches the drag area behind.
    ui->_countryNameUIGroup->blocksRaycasts = false;
    UiKit::Box("Plate", nameGroup->transform(), {}, NAME_PLATE_SIZE, PLATE_COLOR, 0.5f * NAME_PLATE_SIZE.y, true);
    ui->_countryNameText = FittedLabel("_countryNameText", nameGroup->transform(), Text::Title, {0.0f, 2.0f},
                                       NAME_TEXT_SIZE, NAME_TEXT_PT, "Country_0");

    for (int32_t i = 0; i < WorldManager::COUNTRY_COUNT; ++i) {
        // 3.5 is the middle of the indices 0 to 7, so the dots run from -119 to 119 around the
        // centre. It assumes eight countries and has to change along with COUNTRY_COUNT.
        const float x = (static_cast<float>(i) - 3.5f) * DOT_STEP;
        engine::Image* dot =
            UiKit::Box("Dot_" + std::to_string(i), t, {}, glm::vec2(DOT_SIZE), DOT_COLOR, 0.5f * DOT_SIZE);
        UiKit::Pin(UiKit::RectOf(dot), {0.5f, 0.0f}, {x, DOTS_Y});
        // Lets a drag that starts on a dot through to the drag area.
        dot->raycastTarget = false;
        ui->_countryIndexDotImage[static_cast<size_t>(i)] = dot;
    }

    // Play and unlock are built on the same spot and both are left active here. The controller
    // receives the objects as well as the buttons, so it can show one and hide the other.
    engine::Button* play =
        UiKit::Button("_countryPlayButton", t, Style::Primary, {}, PLAY_SIZE, "Button_Play", UiIcon::ARROW_RIGHT);
    UiKit::Pin(UiKit::RectOf(play), {0.5f, 0.0f}, PLAY_POSITION);
    ui->_countryPlayObject = play->gameObject();
    ui->_countryPlayButton = play;
    ui->_buttonUnlockAni = UnlockAnimation(play->gameObject());
    // A child of the play button, so the burst comes from wherever the button is while the bar
    // slides.
    GameObject* burst = GameObject::Create("_unlockParticle", play->transform());
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->burstCount = 40;
    particles->startColor = {1.0f, 0.9f, 0.4f, 1.0f};
    ui->_unlockParticle = particles;

    // Created without a caption of its own, because the two labels below replace the button's
    // built-in text.
    engine::Button* unlock = UiKit::Button("_countryUnlockButton", t, Style::Secondary, {}, UNLOCK_SIZE, "");
    UiKit::Pin(UiKit::RectOf(unlock), {0.5f, 0.0f}, PLAY_POSITION);
    ui->_countryUnlockObject = unlock->gameObject();
    ui->_countryUnlockButton = unlock;
    // The caption over the country's name, each across the whole face: side by side, a long caption ("Desbloquear :")
    // shrank to half the name's size.
    if (GameObject* text = unlock->gameObject()->FindChild("Text")) text->SetActive(false);
    ui->_countryUnlockText =
        FittedLabel("_countryUnlockText", unlock->transform(), Text::Button, UNLOCK_CAPTION_POSITION,
                    UNLOCK_CAPTION_SIZE, UNLOCK_CAPTION_PT, "Button_Unlock");
    ui->_countryUnlockNameText = FittedLabel("_countryUnlockNameText", unlock->transform(), Text::Button,
                                             UNLOCK_NAME_POSITION, UNLOCK_NAME_SIZE, UNLOCK_NAME_PT, "Country_1");
    // One line each: the caption's box is 40 units high and the name's 52, and a wrapped second
    // line would run into the other label.
    for (engine::Label* label : {ui->_countryUnlockText, ui->_countryUnlockNameText}) {
        label->gameObject()->GetComponent<LabelFitter>()->_maxLines = 1;
    }

    // The arrows flank the wider of the two buttons: their inner edges lie at 280 - 48 = 232, and
    // the unlock button ends at 200, which leaves 32 units between them.
    engine::Button* left = UiKit::IconButton("LeftArrow", t, Style::Neutral, {}, ARROW_DIAMETER, UiIcon::ARROW_LEFT);
    UiKit::Pin(UiKit::RectOf(left), {0.5f, 0.0f}, {-ARROW_X, PLAY_POSITION.y});
    // The raw ui pointer is good for the button's lifetime, since the controller sits on the
    // canvas that holds this bar.
    left->onClickAction = [ui] { ui->MoveLeftCountry(); };
    engine::Button* right = UiKit::IconButton("RightArrow", t, Style::Neutral, {}, ARROW_DIAMETER, UiIcon::ARROW_RIGHT);
    UiKit::Pin(UiKit::RectOf(right), {0.5f, 0.0f}, {ARROW_X, PLAY_POSITION.y});
    right->onClickAction = [ui] { ui->MoveRightCountry(); };

    engine::Label* swipe = FittedLabel("_swipeImage", t, Text::Caption, {}, SWIPE_SIZE, 28.0f, "Main_Swipe");
    UiKit::Pin(UiKit::RectOf(swipe), {0.5f, 0.0f}, SWIPE_POSITION);
    swipe->color = {1.0f, 1.0f, 1.0f, 0.9f};
    // The field takes the whole object, so a text label serves here even though the name says
    // image.
    ui->_swipeImage = swipe->gameObject();
}

// The button is created at the origin and then pinned, so position counts from the given corner of
// the bar. Buttons on the right therefore need a negative x.
engine::Button* CornerButton(const std::string& name, Transform* bar, Style style, glm::vec2 anchor, glm::vec2 position,
                             float diameter, const std::string& icon)
{
    engine::Button* button = UiKit::IconButton(name, bar, style, {}, diameter, icon);
    UiKit::Pin(UiKit::RectOf(button), anchor, position);
    return button;
}

// The top bar's settings, shop, free-item, mission and gift buttons with their badges.
void BuildTopBarButtons(WorldMainUIController* ui, Transform* bar)
{
    // The bar spans the screen, so pinning to its two upper corners keeps the buttons at the
    // screen's edges at any width.
    const glm::vec2 left{0.0f, 1.0f};
    const glm::vec2 right{1.0f, 1.0f};
    ui->_settingButton = CornerButton("_settingButton", bar, Style::Neutral, left, {CORNER_X, TITLE_POSITION.y},
                                      CORNER_DIAMETER, UiIcon::SETTINGS);
    ui->_shopButton = CornerButton("_shopButton", bar, Style::Primary, left, {CORNER_X, SECOND_ROW_Y},
                                   SECOND_ROW_DIAMETER, UiIcon::SHOP_BAG);
    ui->_shopButton2 = CornerButton("_shopButton2", bar, Style::Primary, left, {CORNER_X, THIRD_ROW_Y},
                                    SECOND_ROW_DIAMETER, UiIcon::GIFT);
    // Starts hidden, and since it is the lowest of the left column, no gap shows while it is away.
    ui->_shopButton2->gameObject()->SetActive(false);
    ui->_missionButton = CornerButton("_missionButton", bar, Style::Primary, right, {-CORNER_X, TITLE_POSITION.y},
                                      CORNER_DIAMETER, UiIcon::MISSION_FLAG);
    ui->_giftButton = CornerButton("_giftButton", bar, Style::Secondary, right, {-CORNER_X, SECOND_ROW_Y},
                                   SECOND_ROW_DIAMETER, UiIcon::GIFT);

    // A child of the mission button, so the badge moves and hides with it.
    GameObject* notice =
        UiKit::Rect("Notice", ui->_missionButton->transform(), NOTICE_POSITION, glm::vec2(NOTICE_SIZE))->gameObject();
    // The badge lies over part of the button and must not take the press itself.
    notice->AddComponent<engine::Image>()->raycastTarget = false;
    auto* sprites = notice->AddComponent<SpriteChangeController>();
    // The order matters to code that picks a sprite by index: 0 is the count, 1 is the check mark.
    sprites->_sprite = {UiIcon::BADGE_COUNT, UiIcon::BADGE_CHECK};
    ui->_notiImage = sprites;
    ui->_notiCountText = SmallScreensLayout::NumberLabel("_notiCountText", &notice->transform(), {0.0f, 1.0f},
                                                         glm::vec2(NOTICE_SIZE - 8.0f));
    notice->SetActive(false);
}

// The top bar: the game's title plate above the buttons.
void BuildTopBar(WorldMainUIController* ui, Transform* root)
{
    // Built above the screen, like the bottom bar below it; the controller slides it through
    // _topUIAnchor.
    RectTransform* bar = Bar("TopUI", root, true, TOP_BAR_HEIGHT, TOP_BAR_HIDDEN_Y);
    ui->_topUIAnchor = bar;
    RectTransform* plate =
        UiKit::Pin(UiKit::Rect("TitlePlate", bar->transform(), {}, TITLE_SIZE), {0.5f, 1.0f}, TITLE_POSITION);
    UiKit::Box("Plate", plate->transform(), {}, TITLE_SIZE, PLATE_COLOR, 0.5f * TITLE_SIZE.y, true);
    // The text box is 460 by 80 inside a plate of 520 by 96, which keeps the words clear of the
    // round ends. The name is written directly and has no text id.
    engine::Label* title =
        FittedLabel("Title", plate->transform(), Text::Title, {}, TITLE_SIZE - glm::vec2(60.0f, 16.0f), 44.0f);
    title->text = "Brickmere World";
    BuildTopBarButtons(ui, bar->transform());
}

// The logo pops in, holds and fades away, then the opening starts.
void BuildLogo(WorldUIController* root, WorldCamAction* startAction)
{
    // The player sits on the canvas while the clip drives the logo beneath it, so switching off
    // this one object stops both.
    GameObject* canvas = UiKit::Canvas("LogoUI", LOGO_ORDER);
    RectTransform* logo = UiKit::Rect("Logo", &canvas->transform(), LOGO_POSITION, LOGO_PLATE_SIZE);
    auto* group = logo->gameObject()->AddComponent<engine::CanvasGroup>();
    // The logo only shows; touches pass through it.
    group->blocksRaycasts = false;
    UiKit::Box("Plate", logo->transform(), {}, LOGO_PLATE_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);
    engine::Label* title = FittedLabel("Title", logo->transform(), Text::Title, {0.0f, 30.0f}, LOGO_TEXT_SIZE, 80.0f);
    title->text = "Brickmere";
    title->color = UiTheme::TITLE_BAND;
    engine::Label* subtitle =
        FittedLabel("Subtitle", logo->transform(), Text::Title, {0.0f, -62.0f}, {400.0f, 64.0f}, 48.0f);
    subtitle->text = "WORLD";
    subtitle->color = {0.93f, 0.45f, 0.15f, 1.0f};

    auto* player = canvas->AddComponent<engine::AnimationPlayer>();
    engine::AnimationPlayer::Clip clip;
    clip.name = WorldUIController::LOGO_CLIP;
    clip.length = LOGO_LENGTH;
    Transform* t = logo->transform();
    clip.sample = [t, group](float time) {
        // OutBack overshoots full size before settling. Past 0.6 s the clamp holds the input at 1,
        // so the logo stays at normal scale for the rest of the clip.
        const float in = engine::Evaluate(engine::Ease::OutBack, std::clamp(time / LOGO_IN, 0.0f, 1.0f));
        t->SetLocalScale(glm::vec3(in, in, 1.0f));
        // Stays at 1 until 2.0 s, then falls over 0.55 s: at 2.275 s it is 0.5, at 2.55 s it is 0.
        group->alpha = 1.0f - std::clamp((time - LOGO_OUT) / (LOGO_LENGTH - 0.05f - LOGO_OUT), 0.0f, 1.0f);
    };
    // At 2.58 s the logo is already invisible, so hiding the canvas causes no visible jump. The
    // player and canvas are put away before the scene's start action runs. startAction is used
    // unchecked and must still exist at that moment.
    clip.events = {{LOGO_LENGTH - 0.02f, [canvas, player, startAction] {
                        player->SetEnabled(false);
                        canvas->SetActive(false);
                        startAction->WorldSceneStartAction();
                    }}};
    player->AddClip(std::move(clip));
    player->SetEnabled(false);
    // Without this the logo could flash at full size when the canvas is activated before the
    // clip's first sample.
    t->SetLocalScale(glm::vec3(0.0f));
    canvas->SetActive(false);  // until the opening plays it
    // Only the canvas is handed over. Playing the logo takes both steps undone here: activating
    // the canvas and enabling its player.
    root->_logoUI = canvas;
}

// One difficulty card: its building, ribbons and play button.
DifficultySelectItemController* BuildCard(const std::string& name, Transform* strip, int32_t index)
{
    // Cards stand at x = 0, 560 and 1120 on the strip, so moving the strip to -CARD_STEP * index
    // centres the card of that index.
    RectTransform* card = UiKit::Rect(name, strip, {static_cast<float>(index) * CARD_STEP, 0.0f}, CARD_SIZE);
    auto* item = card->gameObject()->AddComponent<DifficultySelectItemController>();
    Transform* t = card->transform();
    // The frame lets touches through, so a swipe that begins on a card reaches the swipe area
    // behind it.
    UiKit::Box("Frame", t, {}, CARD_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true)->raycastTarget = false;
    // The card's upper edge, 280 from its centre. The parts below are placed by their distance
    // down from it.
    const float top = 0.5f * CARD_SIZE.y;
    item->_difficultyRibbonSprite = UiKit::Box("Ribbon", t, {0.0f, top - 56.0f}, {CARD_SIZE.x - 40.0f, 84.0f},
                                               UiTheme::TITLE_BAND, UiTheme::BAND_RADIUS);
    item->_difficultyRibbonSprite->raycastTarget = false;
    item->_difficultyText =
        FittedLabel("_difficultyText", t, Text::Title, {0.0f, top - 54.0f}, {CARD_SIZE.x - 80.0f, 70.0f}, 46.0f);
    // Navy reads on all three ribbons (white vanished on silver and gold), in the regular weight the other titles use.
    item->_difficultyText->color = UiTheme::TEXT_ON_PANEL;
    GameObject* difficultyText = item->_difficultyText->gameObject();
    auto* localized = difficultyText->GetComponent<TextLocalizationController>();
    // The label may already carry a localization controller; reusing it avoids two of them on one
    // text.
    if (!localized) localized = difficultyText->AddComponent<TextLocalizationController>();
    localized->_isRegular = true;
    item->_medalSprite =
        UiKit::Box("Medal", t, {0.0f, top - 170.0f}, glm::vec2(110.0f), UiTheme::TITLE_BAND, 55.0f, true);
    item->_medalSprite->raycastTarget = false;
    UiKit::Icon("Star", item->_medalSprite->transform(), UiIcon::REWARD_SPARK, {}, 70.0f)->raycastTarget = false;
    item->_maxTierText =
        FittedLabel("_maxTierText", t, Text::Body, {0.0f, top - 256.0f}, {CARD_SIZE.x - 60.0f, 48.0f}, 32.0f);
    // The lines stand at -32, -76 and -120. The last one ends at -140, 20 units above the play
    // button's top edge at -160.
    for (int32_t i = 0; i < 3; ++i) {
        engine::Label* reward =
            FittedLabel("_rewardText_" + std::to_string(i), t, Text::Caption,
                        {0.0f, top - 312.0f - 44.0f * static_cast<float>(i)}, {CARD_SIZE.x - 60.0f, 40.0f}, 26.0f);
        item->_rewardText[static_cast<size_t>(i)] = reward;
    }
    item->_playButton = UiKit::Button("_playButton", t, Style::Primary, {0.0f, -top + 70.0f}, {300.0f, 100.0f},
                                      "Button_Play", UiIcon::ARROW_RIGHT);
    // Placed at the medal's height and created after it, so the ribbon covers the middle of the
    // medal.
    engine::Image* locked =
        UiKit::Box("_lockedRibbon", t, {0.0f, top - 170.0f}, {CARD_SIZE.x - 20.0f, 64.0f}, LOCKED_COLOR, 20.0f);
    locked->raycastTarget = false;
    FittedLabel("Text", locked->transform(), Text::Button, {}, {300.0f, 54.0f}, 34.0f, "Main_Locked");
    item->_lockedRibbon = locked->gameObject();
    engine::Image* cleared =
        UiKit::Box("_clearedRibbon", t, {120.0f, top - 130.0f}, {170.0f, 56.0f}, CLEARED_COLOR, 28.0f);
    cleared->raycastTarget = false;
    FittedLabel("Text", cleared->transform(), Text::Button, {}, {150.0f, 46.0f}, 28.0f, "Difficulty_Cleared");
    // Neither ribbon is switched off here; the item holds both objects so that they can be shown
    // or hidden by state.
    item->_clearedRibbon = cleared->gameObject();
    return item;
}
}  // namespace

// The country select: a drag area under both bars turns the globe.
WorldMainUIController* WorldLayout::BuildCountrySelect()
{
    // The drag area is created before the bars. Later siblings lie on top, so buttons get their
    // presses first and the drag area takes what is left.
    GameObject* canvas = UiKit::Canvas("WorldMainUI", WORLD_UI_ORDER);
    Transform* root = &canvas->transform();
    // The drag area under the bars: the row follows the finger.
    RectTransform* drag = UiKit::Rect("DragArea", root, {}, {});
    drag->Stretch();
    // The fully transparent image is there to be hit: without a graphic the handler would have
    // nothing to receive touches on.
    drag->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    auto* handler = drag->gameObject()->AddComponent<engine::PointerHandler>();

    // The controller has to exist before the bars are built, because both builders write into its
    // fields and the arrows capture it.
    auto* ui = canvas->AddComponent<WorldMainUIController>();
    BuildTopBar(ui, root);
    BuildBottomBar(ui, root);
    // The three drag calls pass no event data on; they only tell the controller which phase the
    // drag is in.
    handler->onBeginDrag = [ui](const engine::PointerEventData&) {
        ui->OnBeginDrag();
        return true;
    };
    handler->onDrag = [ui](const engine::PointerEventData&) {
        ui->OnDrag();
        return true;
    };
    handler->onEndDrag = [ui](const engine::PointerEventData&) {
        ui->OnDragEnd();
        return true;
    };
    return ui;
}

WorldUIController* WorldLayout::BuildRoot(WorldCamAction* startAction)
{
    // The controller has an object of its own, apart from the logo's canvas, so it stays active
    // when the logo is switched off.
    GameObject* object = GameObject::Create("WorldUIController");
    auto* root = object->AddComponent<WorldUIController>();
    BuildLogo(root, startAction);
    return root;
}

// The difficulty select: three cards on a strip that swipes, over the island.
DifficultySelectUIController* WorldLayout::BuildDifficultySelect()
{
    GameObject* canvas = UiKit::Canvas("DifficultySelectUI", UiTheme::PANEL_ORDER);
    GameObject* bg = UiKit::Rect("bgImage", &canvas->transform(), {}, {})->gameObject();
    bg->GetComponent<RectTransform>()->Stretch();
    bg->AddComponent<engine::Image>()->color = SCREEN_DIMMER;
    // The closed state is set in full here: transparent background, popup at zero scale, position
    // off screen and the object inactive. Opening has to undo all four, so a new hidden property
    // here needs its counterpart there.
    bg->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    RectTransform* popup = UiKit::Rect("Popup", &bg->transform(), {}, {});
    popup->Stretch();
    popup->transform()->SetLocalScale(glm::vec3(0.0f));
    bg->GetComponent<RectTransform>()->anchoredPosition = {PanelPanelController::HIDDEN_X,
                                                           PanelPanelController::HIDDEN_Y};
    bg->SetActive(false);
    Transform* box = popup->transform();

    // The swipe area behind the cards; their play buttons take their own presses.
    RectTransform* swipeArea = UiKit::Rect("SwipeArea", box, {0.0f, STRIP_Y}, {750.0f, CARD_SIZE.y + 40.0f});
    swipeArea->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    auto* handler = swipeArea->gameObject()->AddComponent<engine::PointerHandler>();
    // The strip is a child of the swipe area, so the cards slide while the area that catches the
    // finger stays put. At 750 wide the area reaches 375 from its centre, and a neighbour's edge
    // begins at 560 - 235 = 325, so 50 units of it lie inside.
    RectTransform* strip = UiKit::Rect("_difficultyUIAnchor", swipeArea->transform(), {}, CARD_SIZE);

    // Put on the canvas and not on bgImage, which is inactive while the screen is closed.
    auto* screen = canvas->AddComponent<DifficultySelectUIController>();
    screen->_difficultyUIAnchor = strip;
    screen->_swipeArea = swipeArea;  // widened in a wide window, so the neighbours show whole
    // Object names, not display text. Their order sets both the card's place on the strip and its
    // index in _difficultyItemUI.
    const char* names[3] = {"Normal", "Expert", "Master"};
    for (int32_t i = 0; i < 3; ++i)
        screen->_difficultyItemUI[static_cast<size_t>(i)] = BuildCard(names[i], strip->transform(), i);
    handler->onBeginDrag = [screen](const engine::PointerEventData&) {
        screen->StartDrag();
        return true;
    };
    handler->onDrag = [screen](const engine::PointerEventData&) {
        screen->OnDrag();
        return true;
    };
    handler->onEndDrag = [screen](const engine::PointerEventData&) {
        screen->DragEnd();
        return true;
    };

    // The height works out to -300 + 280 + 120 - 60 = 40. The ribbon's lower edge is then at 2,
    // just above the cards' top at -20.
    RectTransform* found = UiKit::Rect("_foundRibbonObj", box,
                                       {0.0f, STRIP_Y + 0.5f * CARD_SIZE.y + FOUND_POSITION.y - 60.0f}, FOUND_SIZE);
    UiKit::Box("Plate", found->transform(), {}, FOUND_SIZE, PLATE_COLOR, 0.5f * FOUND_SIZE.y, true)->raycastTarget =
        false;
    screen->_findText =
        FittedLabel("_findText", found->transform(), Text::Button, {}, FOUND_SIZE - glm::vec2(40.0f, 12.0f), 36.0f);
    screen->_foundRibbonObj = found->gameObject();
    // Pinned to the popup's upper left corner, so it appears and scales with the popup.
    engine::Button* close = UiKit::IconButton("_closeButton", box, Style::Neutral, {}, CLOSE_DIAMETER, UiIcon::BACK);
    UiKit::Pin(UiKit::RectOf(close), {0.0f, 1.0f}, CLOSE_POSITION);
    screen->_closeButton = close;
    return screen;
}
