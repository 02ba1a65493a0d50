#include "scenes/play_ui/collection_layout.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "play_ui/block_info_ui_controller.h"
#include "play_ui/block_view_controller.h"
#include "play_ui/building_item.h"
#include "scenes/board_prefabs.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;

namespace {
// --- the frame, from the screen's centre (750 x 1334)
constexpr float SCREEN_HALF_WIDTH = 375.0f;
constexpr float SCREEN_HALF_HEIGHT = 667.0f;
const glm::vec2 WINDOW_POSITION{0.0f, -30.0f};
const glm::vec2 WINDOW_SIZE{670.0f, 1000.0f};
constexpr float WINDOW_BORDER = 6.0f;
const glm::vec2 TITLE_POSITION{0.0f, 606.0f};
const glm::vec2 TITLE_SIZE{690.0f, 92.0f};
const glm::vec2 TITLE_INSET{140.0f, 16.0f};
const glm::vec2 COUNTRY_POSITION{0.0f, 514.0f};
const glm::vec2 COUNTRY_SIZE{620.0f, 64.0f};
constexpr float COUNTRY_FONT_SIZE = 44.0f;
const glm::vec2 CLOSE_POSITION{0.0f, -600.0f};
const glm::vec2 CLOSE_SIZE{380.0f, 92.0f};

// --- the tower: rows hang from their lines, the first one from the content's floor up
constexpr float ITEM_GAP = 24.0f;
constexpr float DEFAULT_Y = -ITEM_GAP;
constexpr float FIRST_ROW_HEIGHT = 220.0f;
constexpr float ROW_GROWTH = 5.0f;  // per tier: higher tiers stand taller
constexpr int32_t HIGHEST_TIER = 16;
constexpr float GAUGE_X = -312.0f;
constexpr float GAUGE_WIDTH = 14.0f;
const glm::vec4 GAUGE_EMPTY{0.10f, 0.30f, 0.40f, 0.35f};
const glm::vec4 GAUGE_FILL{1.0f, 0.74f, 0.16f, 1.0f};

// "LEVEL 3", "8" and "???" in every language: the Latin font has the figures that some languages' fonts lack.
constexpr const char* DIGITS_FONT = "Fonts/Roboto-Regular_0";

// --- a row, from its bottom left (the content is as wide as the window)
constexpr float ROW_WIDTH = 670.0f;
constexpr float SLOT_CENTER_X = 172.0f;
constexpr float SLOT_WIDTH = 250.0f;
constexpr float SLOT_MARGIN = 10.0f;  // above and below the building
const glm::vec2 NOTCH_SIZE{26.0f, 26.0f};
// The card, from its centre; it stands on the row's floor at the right.
const glm::vec2 CARD_POSITION{-182.0f, 112.0f};  // from the row's bottom right
const glm::vec2 CARD_SIZE{340.0f, 150.0f};
constexpr float CARD_RADIUS = 26.0f;
const glm::vec2 LEVEL_POSITION{-62.0f, 42.0f};
const glm::vec2 LEVEL_SIZE{190.0f, 38.0f};
const glm::vec2 NUMBER_POSITION{100.0f, 42.0f};
const glm::vec2 NUMBER_SIZE{116.0f, 44.0f};
const glm::vec2 NUMBER_INSET{16.0f, 6.0f};
const glm::vec2 NAME_POSITION{0.0f, -18.0f};
const glm::vec2 NAME_SIZE{310.0f, 62.0f};
const glm::vec2 REWARD_POSITION{0.0f, -75.0f};  // on the card's lower edge
const glm::vec2 REWARD_SIZE{230.0f, 56.0f};

// --- the sky over the top row: clouds (parts of rounded boxes, from the content's top) and the sun
struct Puff {
    glm::vec2 position;
    glm::vec2 size;
};
const Puff CLOUD_PUFFS[] = {
    {{0.0f, 0.0f}, {170.0f, 52.0f}}, {{-30.0f, 22.0f}, {84.0f, 74.0f}}, {{34.0f, 14.0f}, {70.0f, 58.0f}}};
const glm::vec2 CLOUDS[] = {{-150.0f, -150.0f}, {160.0f, -330.0f}, {-40.0f, -520.0f}};
const glm::vec4 CLOUD_COLOR{0.97f, 0.99f, 1.0f, 1.0f};
const glm::vec2 SUN_POSITION{230.0f, -110.0f};
constexpr float SUN_SIZE = 96.0f;
constexpr float SUN_GLOW = 150.0f;
const glm::vec4 SUN_COLOR{1.0f, 0.86f, 0.36f, 1.0f};
const glm::vec4 SUN_GLOW_COLOR{1.0f, 0.93f, 0.60f, 0.35f};

// --- the 3D backdrop: a sky of bands behind the buildings, in front of the board
constexpr float UI_SPACE_SCALE = 0.02f;        // the 3D root's units: 600 of them are 12 units before the camera
const glm::vec2 BACKDROP_SIZE{420.0f, 14.0f};  // one band, 3D root units
constexpr int BACKDROP_BANDS = 30;
const glm::vec3 SKY_TOP{0.30f, 0.52f, 0.78f};
const glm::vec3 SKY_BOTTOM{0.62f, 0.78f, 0.90f};

std::vector<float> RowHeights()
{
    std::vector<float> heights;
    for (int32_t tier = 1; tier <= HIGHEST_TIER; ++tier) {
        heights.push_back(FIRST_ROW_HEIGHT + ROW_GROWTH * static_cast<float>(tier - 1));
    }
    return heights;
}

RectTransform* Anchored(RectTransform* rect, glm::vec2 anchor, glm::vec2 pivot)
{
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    return rect;
}

// An opaque piece of the frame, given by its edges in screen units from the centre.
void FramePiece(const std::string& name, Transform* parent, float left, float bottom, float right, float top,
                glm::vec4 color)
{
    UiKit::Box(name, parent, {0.5f * (left + right), 0.5f * (bottom + top)}, {right - left, top - bottom}, color, 0.0f);
}

// The collection's window onto its 3D tower.
void BuildFrame(Transform* root)
{
    const float left = WINDOW_POSITION.x - 0.5f * WINDOW_SIZE.x, right = WINDOW_POSITION.x + 0.5f * WINDOW_SIZE.x;
    const float bottom = WINDOW_POSITION.y - 0.5f * WINDOW_SIZE.y, top = WINDOW_POSITION.y + 0.5f * WINDOW_SIZE.y;
    const float w = SCREEN_HALF_WIDTH, h = SCREEN_HALF_HEIGHT;
    // Beyond the reference width too, for windows wider than 9:16.
    FramePiece("FrameTop", root, -2 * w, top, 2 * w, 2 * h, UiTheme::PANEL);
    FramePiece("FrameBottom", root, -2 * w, -2 * h, 2 * w, bottom, UiTheme::PANEL);
    FramePiece("FrameLeft", root, -2 * w, bottom, left, top, UiTheme::PANEL);
    FramePiece("FrameRight", root, right, bottom, 2 * w, top, UiTheme::PANEL);
    const float b = WINDOW_BORDER;
    FramePiece("BorderTop", root, left - b, top, right + b, top + b, UiTheme::TITLE_BAND);
    FramePiece("BorderBottom", root, left - b, bottom - b, right + b, bottom, UiTheme::TITLE_BAND);
    FramePiece("BorderLeft", root, left - b, bottom, left, top, UiTheme::TITLE_BAND);
    FramePiece("BorderRight", root, right, bottom, right + b, top, UiTheme::TITLE_BAND);
}

// The sky plane behind the buildings, on the interface layer so only the collection camera sees it.
void BuildBackdrop(Transform* uiTransform)
{
    for (int band = 0; band < BACKDROP_BANDS; ++band) {
        const float t = static_cast<float>(band) / static_cast<float>(BACKDROP_BANDS - 1);
        GameObject* quad = GameObject::Create("Sky" + std::to_string(band), uiTransform);
        quad->SetLayer("UI");
        const float y = (0.5f * static_cast<float>(BACKDROP_BANDS - 1) - static_cast<float>(band)) * BACKDROP_SIZE.y;
        quad->transform().SetLocalPosition({0.0f, y, 0.0f});
        quad->transform().SetLocalScale({BACKDROP_SIZE.x, BACKDROP_SIZE.y * 1.02f, 1.0f});
        engine::Material material(glm::vec4(1.0f));
        material.SetColor("_Albedo", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        material.SetColor("_EmissionColor", glm::vec4(glm::mix(SKY_TOP, SKY_BOTTOM, t), 1.0f));
        quad->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), material)->castShadows = false;
    }
}

// The sun and clouds over the tower, drawn on the interface like the rest of the backdrop.
void BuildSky(Transform* content)
{
    const auto fromTop = [](engine::Image* image) {
        Anchored(image->gameObject()->GetComponent<RectTransform>(), {0.5f, 1.0f}, {0.5f, 0.5f});
    };
    fromTop(UiKit::Box("SunGlow", content, SUN_POSITION, glm::vec2(SUN_GLOW), SUN_GLOW_COLOR, 0.5f * SUN_GLOW));
    fromTop(UiKit::Box("Sun", content, SUN_POSITION, glm::vec2(SUN_SIZE), SUN_COLOR, 0.5f * SUN_SIZE));
    for (size_t c = 0; c < std::size(CLOUDS); ++c) {
        for (const Puff& puff : CLOUD_PUFFS) {
            fromTop(UiKit::Box("Cloud" + std::to_string(c), content, CLOUDS[c] + puff.position, puff.size, CLOUD_COLOR,
                               0.5f * std::min(puff.size.x, puff.size.y)));
        }
    }
}

// One row: the building at the left; the card at the right tells what it is.
GameObject* BuildRow(Transform* content)
{
    RectTransform* row = Anchored(UiKit::Rect("BuildingItem", content, {0.0f, 0.0f}, {ROW_WIDTH, FIRST_ROW_HEIGHT}),
                                  {0.5f, 0.0f}, {0.5f, 1.0f});
    Transform* t = row->transform();
    auto* item = row->gameObject()->AddComponent<BuildingItem>();
    for (int32_t c = 0; c < 8; ++c) {
        item->_blockPrefabs[static_cast<size_t>(c)] = BoardPrefabs::Block(static_cast<WorldManager::Country>(c));
    }

    // The gauge's notch at the row's top, where the gauge's fill ends once this tier is found.
    Anchored(UiKit::Box("Notch", t, {GAUGE_X + 0.5f * ROW_WIDTH, 0.0f}, NOTCH_SIZE, UiTheme::PANEL, 0.5f * NOTCH_SIZE.x)
                 ->gameObject()
                 ->GetComponent<RectTransform>(),
             {0.0f, 1.0f}, {0.5f, 0.5f});
    // The building's rectangle: the row's height beside the gauge. The 3D view follows it every frame.
    RectTransform* slot = UiKit::Rect("BuildingSlot", t, {0.0f, 0.0f}, {SLOT_WIDTH, 0.0f});
    slot->anchorMin = {0.0f, 0.0f};
    slot->anchorMax = {0.0f, 1.0f};
    slot->anchoredPosition = {SLOT_CENTER_X, 0.0f};
    slot->sizeDelta = {SLOT_WIDTH, -2.0f * SLOT_MARGIN};
    GameObject* building = GameObject::Create("_buildingTransform", slot->transform());
    building->SetLayer("UI");
    auto* view = building->AddComponent<BlockViewController>();
    view->_anchor = slot;
    item->_buildingTransform = building;

    engine::Image* cardFace = UiKit::Box("Card", t, CARD_POSITION, CARD_SIZE, UiTheme::PANEL, CARD_RADIUS, true);
    Transform* card = cardFace->transform()->parent();
    Anchored(card->gameObject()->GetComponent<RectTransform>(), {1.0f, 0.0f}, {0.5f, 0.5f});
    item->_levelText = UiKit::Label("_levelText", card, UiTheme::TextStyle::Caption, LEVEL_POSITION, LEVEL_SIZE);
    item->_levelText->alignment = engine::Label::Alignment::Left;
    item->_levelText->font = DIGITS_FONT;
    Transform* pill =
        UiKit::Box("NumberPill", card, NUMBER_POSITION, NUMBER_SIZE, UiTheme::TITLE_BAND, 0.5f * NUMBER_SIZE.y)
            ->transform();
    item->_multipleText =
        UiKit::Label("_multipleText", pill, UiTheme::TextStyle::Count, {0.0f, 0.0f}, NUMBER_SIZE - NUMBER_INSET);
    item->_multipleText->font = DIGITS_FONT;
    item->_nameText = UiKit::Label("_nameText", card, UiTheme::TextStyle::Body, NAME_POSITION, NAME_SIZE);
    item->_rewardButton = UiKit::Button("_rewardButton", card, UiTheme::ButtonStyle::Primary, REWARD_POSITION,
                                        REWARD_SIZE, "BlockInfo_Reward", UiIcon::GIFT);
    return row->gameObject();
}
}  // namespace

// The collection screen: a 3D tower of the country's buildings seen by its own camera, scrolled by a drag.
BlockInfoUIController* CollectionLayout::Build(engine::Camera* camera)
{
    GameObject* root = UiKit::Canvas("BlockInfoUI", UiTheme::PANEL_ORDER);
    auto* collection = root->AddComponent<BlockInfoUIController>();
    Transform* r = &root->transform();

    // Takes every touch; the window itself is see-through onto the tower.
    RectTransform* bg = UiKit::Rect("bgImage", r, {0.0f, 0.0f}, {0.0f, 0.0f});
    bg->Stretch();
    bg->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;

    // The window: a vertical scroll area whose content holds the gauge and the rows.
    RectTransform* window = UiKit::Rect("_scrollView", bg->transform(), WINDOW_POSITION, WINDOW_SIZE);
    window->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    auto* scroll = window->gameObject()->AddComponent<engine::ScrollRect>();
    RectTransform* content =
        UiKit::Rect("_contentRectTransform", window->transform(), {0.0f, 0.0f}, {0.0f, WINDOW_SIZE.y});
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    scroll->content = content;
    scroll->vertical = true;
    collection->_scrollView = scroll;
    collection->_contentRectTransform = content;

    const auto gauge = [content](const char* name, glm::vec4 color) {
        engine::Image* bar =
            UiKit::Box(name, content->transform(), {GAUGE_X, 0.0f}, {GAUGE_WIDTH, 0.0f}, color, 0.5f * GAUGE_WIDTH);
        return Anchored(bar->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.0f}, {0.5f, 0.0f});
    };
    collection->_emptyGaugeRectTransform = gauge("_emptyGaugeRectTransform", GAUGE_EMPTY);
    collection->_fillGaugeRectTransform = gauge("_fillGaugeRectTransform", GAUGE_FILL);
    BuildSky(content->transform());
    collection->_buildingItemPrefab = &BuildRow;
    collection->_defaultY = DEFAULT_Y;
    collection->_itemGap = ITEM_GAP;
    const std::vector<float> heights = RowHeights();
    collection->EgyptHeight = collection->USAHeight = collection->ChinaHeight = collection->UKHeight = heights;
    collection->IndiaHeight = collection->JapanHeight = collection->FranceHeight = collection->KoreaHeight = heights;

    BuildFrame(bg->transform());
    Transform* band = UiKit::Box("TitleBand", bg->transform(), TITLE_POSITION, TITLE_SIZE, UiTheme::TITLE_BAND,
                                 UiTheme::BAND_RADIUS, true)
                          ->transform()
                          ->parent();
    UiKit::Label("Title", band, UiTheme::TextStyle::Title, {0.0f, 0.0f}, TITLE_SIZE - TITLE_INSET, "BlockInfo_Title");
    collection->_countryNameText = UiKit::Label("_countryNameText", bg->transform(), UiTheme::TextStyle::Body,
                                                COUNTRY_POSITION, COUNTRY_SIZE, "Country_0");
    collection->_countryNameText->fontSize = COUNTRY_FONT_SIZE;
    collection->_countryNameText->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = COUNTRY_FONT_SIZE;
    collection->_closeButton = UiKit::Button("_closeButton", bg->transform(), UiTheme::ButtonStyle::Secondary,
                                             CLOSE_POSITION, CLOSE_SIZE, "Button_Close", UiIcon::CLOSE);

    // The 3D root in front of the camera, in units small enough that the screen's (0, 0, 600) stands 12 units
    // away: behind the buildings, well before the board.
    GameObject* uiSpace = GameObject::Create("BlockInfoUISpace", camera ? camera->transform() : nullptr);
    uiSpace->transform().SetLocalScale(glm::vec3(UI_SPACE_SCALE));
    GameObject* uiTransform = GameObject::Create("_uiTransform", &uiSpace->transform());
    uiTransform->SetLayer("UI");
    uiTransform->transform().SetLocalPosition({0.0f, 0.0f, BlockInfoUIController::UI_DEPTH});
    BuildBackdrop(&uiTransform->transform());
    collection->_uiTransform = uiTransform;
    return collection;
}
