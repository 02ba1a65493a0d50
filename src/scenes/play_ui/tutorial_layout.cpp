#include "scenes/play_ui/tutorial_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "play_ui/tutorial_board_view.h"
#include "play_ui/tutorial_ui_controller.h"
#include "scenes/board_prefabs.h"
#include "ui/label_fitter.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::Transform;

namespace {
// --- the box, from its centre
const glm::vec2 BOX_SIZE{640.0f, 1010.0f};
const glm::vec2 WINDOW_POSITION{0.0f, 62.0f};
const glm::vec2 WINDOW_SIZE{TutorialUIController::PAGE_WIDTH, 610.0f};
const glm::vec2 DOTS_POSITION{0.0f, -280.0f};
const glm::vec2 DOTS_SIZE{230.0f, 46.0f};
constexpr float DOT_SIZE = 20.0f;
constexpr float DOT_SPACING = 40.0f;
const glm::vec2 NEXT_POSITION{0.0f, -400.0f};
const glm::vec2 NEXT_SIZE{380.0f, 104.0f};
constexpr int32_t PAGE_COUNT = 5;

// --- a page, from its centre
const glm::vec2 CARD_SIZE{520.0f, 590.0f};
constexpr float CARD_RADIUS = 30.0f;
const glm::vec2 TEXT_POSITION{0.0f, -178.0f};
const glm::vec2 TEXT_SIZE{460.0f, 200.0f};
constexpr float PICTURE_Y = 120.0f;

// --- the pictures
const glm::vec4 BOARD_COLOR{0.22f, 0.46f, 0.50f, 1.0f};
const glm::vec4 TILE_COLOR{0.90f, 0.86f, 0.76f, 1.0f};
const glm::vec4 ARROW_COLOR{1.0f, 0.55f, 0.10f, 1.0f};
const glm::vec4 FINGER_COLOR{1.0f, 1.0f, 1.0f, 0.95f};
const glm::vec4 TRAIL_COLOR{1.0f, 1.0f, 1.0f, 0.55f};
const glm::vec4 GLOW_COLOR{1.0f, 0.85f, 0.30f, 0.55f};
const glm::vec4 GOLD{1.0f, 0.79f, 0.22f, 1.0f};
const glm::vec4 GOLD_DARK{0.80f, 0.55f, 0.08f, 1.0f};
const glm::vec4 PLINTH{0.55f, 0.60f, 0.66f, 1.0f};
const glm::vec4 BLOCK_COLORS[] = {
    {0.97f, 0.80f, 0.36f, 1.0f}, {0.98f, 0.61f, 0.30f, 1.0f}, {0.93f, 0.42f, 0.40f, 1.0f}, {0.80f, 0.42f, 0.72f, 1.0f},
    {0.42f, 0.56f, 0.92f, 1.0f}, {0.25f, 0.72f, 0.70f, 1.0f}, {0.46f, 0.78f, 0.40f, 1.0f}, {0.95f, 0.70f, 0.18f, 1.0f},
};
constexpr float BLOCK_LIP = 0.1f;  // of a block's size
constexpr float LIGHT_FACE = 0.7f;
constexpr const char* DIGITS_FONT = "Fonts/Roboto-Regular_0";  // figures in every language

// --- the live boards: a hole through the panel where the 3D board stands
constexpr float FAR = 5000.0f;  // the hole's surroundings reach past any window
constexpr float RIM = 6.0f;     // the hole's edge, drawn over the 3D
constexpr float RIM_OVERLAP = 2.0f;
constexpr float SEAM_OVERLAP = 2.0f;
const glm::vec4 RIM_COLOR{0.14f, 0.33f, 0.37f, 1.0f};
// Lit as the models are, so that the little board goes dark at night with its buildings, as the real one does.
const glm::vec4 PLATE_COLOR{0.18f, 0.40f, 0.44f, 1.0f};
const glm::vec4 SLAB_TILE_COLOR{0.88f, 0.84f, 0.72f, 1.0f};
constexpr float MODEL_SPAN = 1.35f;      // of a tile: a model seen corner-on fills its tile's diagonal
const glm::vec2 TAG_SIZE{30.0f, 20.0f};  // the small tier number at a live block's lower right
constexpr float TAG_FONT_SIZE = 15.0f;

// Where a live board's hole lies on its card, the page at rest.
struct Hole {
    glm::vec2 centre{0.0f};
    glm::vec2 size{0.0f};
};
struct LivePage {
    TutorialBoardView* view = nullptr;
    Hole hole;
};

// The four parts of a rectangle around a hole inside it, from their common centre: above, below, left, right.
// Without a rectangle, the whole plane. The sides reach overlap into the parts above and below: edges meeting
// inside a pixel would each cover it only in part and leave a seam.
std::array<Hole, 4> AroundHole(const Hole& hole, float overlap,
                               const Hole& bounds = {{0.0f, 0.0f}, glm::vec2(2.0f * FAR)})
{
    const glm::vec2 lo = hole.centre - 0.5f * hole.size, hi = hole.centre + 0.5f * hole.size;
    const glm::vec2 low = bounds.centre - 0.5f * bounds.size, high = bounds.centre + 0.5f * bounds.size;
    const auto part = [](glm::vec2 a, glm::vec2 b) { return Hole{0.5f * (a + b), b - a}; };
    return {part({low.x, hi.y}, high), part(low, {high.x, lo.y}), part({low.x, lo.y - overlap}, {lo.x, hi.y + overlap}),
            part({hi.x, lo.y - overlap}, {high.x, hi.y + overlap})};
}

glm::vec2 BackingSize() { return WINDOW_SIZE + glm::vec2(2.0f * SEAM_OVERLAP, 0.0f); }

// Only an opaque image may overlap itself: a see-through one would show the overlap as a darker line.
float SeamOverlap(glm::vec4 color) { return color.a >= 1.0f ? SEAM_OVERLAP : 0.0f; }

engine::Image* Fill(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, glm::vec4 color,
                    float radius)
{
    return UiKit::Box(name, parent, position, size, color, radius);
}

void Glyph(const std::string& name, Transform* parent, const char* icon, glm::vec2 position, float size,
           glm::vec4 color)
{
    UiKit::Icon(name, parent, icon, position, size)->color = color;
}

engine::Label* Text(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size,
                    const std::string& textId, UiTheme::TextStyle style = UiTheme::TextStyle::Body)
{
    return UiKit::Label(name, parent, style, position, size, textId);
}

// The finger with its trail behind it, shown while a live board plays.
engine::RectTransform* Hand(Transform* parent, glm::vec2 position)
{
    engine::RectTransform* hand = UiKit::Rect("Hand", parent, position, {120.0f, 60.0f});
    for (int i = 0; i < 3; ++i) {
        UiKit::Box("Trail" + std::to_string(i), hand->transform(), {58.0f - 18.0f * static_cast<float>(i), 0.0f},
                   glm::vec2(12.0f + 5.0f * static_cast<float>(i)), TRAIL_COLOR, 12.0f);
    }
    UiKit::Box("Finger", hand->transform(), {0.0f, 0.0f}, glm::vec2(48.0f), FINGER_COLOR, 24.0f, true);
    return hand;
}

// A camera-facing 3D slab behind an interface rectangle.
TutorialBoardView::Slab Slab(engine::RectTransform* rect, glm::vec4 color, float depth, float margin)
{
    GameObject* quad = GameObject::Create("Slab", rect->transform());
    quad->SetLayer("UI");
    engine::Material material(color);
    quad->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), material)->castShadows = false;
    return {rect, quad, depth, margin};
}

// Four copies of a full image, each clipped to one part around the hole: together the image with the hole cut
// out and its own rounded outline kept. Positions from host's centre; twin is the image's parent's rectangle, in
// which the copies stand by the image's anchors at their anchored position 0, as every image copied here does
// when shown (a closed panel moves its dimmer away).
GameObject* HoledCopy(Transform* host, const engine::Image& image, const Hole& twin, const Hole& hole)
{
    GameObject* group =
        UiKit::Rect(image.gameObject()->name() + "Holed", host, {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    const auto* source = image.gameObject()->GetComponent<engine::RectTransform>();
    for (const Hole& part : AroundHole(hole, SeamOverlap(image.color))) {
        engine::RectTransform* clip = UiKit::Rect("Part", &group->transform(), part.centre, part.size);
        clip->gameObject()->AddComponent<engine::ScrollRect>();
        engine::RectTransform* parent = UiKit::Rect("Twin", clip->transform(), twin.centre - part.centre, twin.size);
        engine::RectTransform* copy = UiKit::Rect(image.gameObject()->name(), parent->transform(), {}, {});
        copy->anchorMin = source->anchorMin;
        copy->anchorMax = source->anchorMax;
        copy->pivot = source->pivot;
        copy->sizeDelta = source->sizeDelta;
        auto* drawn = copy->gameObject()->AddComponent<engine::Image>();
        drawn->color = image.color;
        drawn->cornerRadius = image.cornerRadius;
        drawn->sprite = image.sprite;
        drawn->raycastTarget = false;
    }
    return group;
}

// A plain fill around a hole within its rectangle (a page's backing): four boxes, nothing rounded to keep.
GameObject* HoledFill(Transform* host, const std::string& name, glm::vec4 color, const Hole& hole, const Hole& bounds)
{
    GameObject* group = UiKit::Rect(name + "Holed", host, {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    for (const Hole& part : AroundHole(hole, SeamOverlap(color), bounds))
        UiKit::Box("Part", &group->transform(), part.centre, part.size, color, 0.0f);
    return group;
}

glm::vec2 PlateSize(float tile, glm::ivec2 tiles)
{
    return glm::vec2(tiles) * tile * (1.0f + TutorialLayout::TILE_GAP) + tile * TutorialLayout::TILE_GAP;
}

// A board of empty tiles seen from above, "Tile<n>" row by row from the top; returns what holds the tiles.
Transform* Plate(Transform* parent, glm::vec2 position, float tile, glm::ivec2 tiles)
{
    const float pitch = tile * (1.0f + TutorialLayout::TILE_GAP);
    Transform* board =
        UiKit::Box("Board", parent, position, PlateSize(tile, tiles), BOARD_COLOR, tile * 0.3f, true)->transform();
    const glm::vec2 centre = 0.5f * glm::vec2(tiles - 1);
    for (int row = 0; row < tiles.y; ++row) {
        for (int x = 0; x < tiles.x; ++x) {
            const glm::vec2 at((static_cast<float>(x) - centre.x) * pitch,
                               (centre.y - static_cast<float>(row)) * pitch);
            Fill("Tile" + std::to_string(row * tiles.x + x), board, at, glm::vec2(tile), TILE_COLOR, tile * 0.18f);
        }
    }
    return board;
}

// A later part of a parent paints first: every child after `after` that is not in `first` moves behind them.
void PaintAfter(Transform* parent, const Transform* after, const std::vector<GameObject*>& first)
{
    const std::vector<Transform*> children = parent->children();
    const auto it = std::find(children.begin(), children.end(), after);
    std::vector<Transform*> rest;
    for (auto c = it == children.end() ? children.begin() : it + 1; c != children.end(); ++c) {
        if (std::find(first.begin(), first.end(), (*c)->gameObject()) == first.end()) rest.push_back(*c);
    }
    Transform* aside = parent->parent();
    for (GameObject* object : first) {
        object->transform().SetParent(aside);
        object->transform().SetParent(parent);
    }
    for (Transform* child : rest) {
        child->SetParent(aside);
        child->SetParent(parent);
    }
}

// The blocks a script moves, on its board: one per piece, the newcomer, and the next tier of every piece that
// another joins. Each holds a model anchor for the live board; the flat faces clear while it is live.
TutorialBoardView* LiveBoard(Transform* board, float tile, glm::ivec2 tiles, const TutorialBoardView::Script& script,
                             engine::RectTransform* hand)
{
    auto* view = board->gameObject()->AddComponent<TutorialBoardView>();
    view->_tilePitch = tile * (1.0f + TutorialLayout::TILE_GAP);
    view->_tiles = tiles;
    view->_script = script;
    view->_hand = hand;
    for (int32_t c = 0; c < 8; ++c)
        view->_blockPrefabs[static_cast<size_t>(c)] = BoardPrefabs::Block(static_cast<WorldManager::Country>(c));
    const float size = tile * 0.86f;
    const auto block = [view, board, size](glm::ivec2 at, int32_t tier) {
        engine::RectTransform* rect = TutorialLayout::Block(board, view->TilePosition(at), size, tier);
        for (const char* face : {"Lip", "Face"})
            view->_seeThrough.push_back(rect->gameObject()->FindChild(face)->GetComponent<engine::Image>());
        view->_stillParts.push_back(rect->gameObject()->FindChild("Number"));
        engine::RectTransform* anchor =
            UiKit::Rect("Model", rect->transform(), {0.0f, 0.0f}, glm::vec2(size * MODEL_SPAN / 0.86f));
        // The number stays readable beside the model rather than over its roof, and hides with it.
        Transform* tag =
            UiKit::Box("Tag", anchor->transform(),
                       0.5f * (glm::vec2(size, -size) + glm::vec2(-TAG_SIZE.x, TAG_SIZE.y)) + glm::vec2(4.0f, -4.0f),
                       TAG_SIZE, UiTheme::TITLE_BAND, 0.5f * TAG_SIZE.y)
                ->transform();
        engine::Label* number =
            UiKit::Label("Number", tag, UiTheme::TextStyle::Count, {0.0f, 0.0f}, TAG_SIZE - glm::vec2(4.0f, 2.0f));
        number->text = std::to_string(1 << tier);
        number->font = DIGITS_FONT;
        number->fontSize = TAG_FONT_SIZE;
        number->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = TAG_FONT_SIZE;
        view->_modelAnchors.push_back(anchor);
        view->_modelTiers.push_back(tier);
        view->_liveParts.push_back(anchor->gameObject());
        return rect;
    };

    // The plate and tiles in 3D; the flat board and its shadow clear.
    auto* plate = board->gameObject()->GetComponent<engine::RectTransform>();
    view->_slabs.push_back(Slab(plate, PLATE_COLOR, TutorialBoardView::PLATE_DEPTH, TutorialBoardView::PLATE_MARGIN));
    view->_seeThrough.push_back(board->gameObject()->GetComponent<engine::Image>());
    if (board->gameObject()->name() == "Face") {
        for (Transform* shade : board->parent()->children()) {
            if (shade != board) view->_seeThrough.push_back(shade->gameObject()->GetComponent<engine::Image>());
        }
    }
    for (Transform* child : board->children()) {
        if (child->gameObject()->name().rfind("Tile", 0) != 0) continue;
        view->_seeThrough.push_back(child->gameObject()->GetComponent<engine::Image>());
        view->_slabs.push_back(Slab(child->gameObject()->GetComponent<engine::RectTransform>(), SLAB_TILE_COLOR,
                                    TutorialBoardView::TILE_DEPTH, 0.0f));
    }
    for (const TutorialBoardView::Slab& slab : view->_slabs) view->_liveParts.push_back(slab.quad);

    for (const TutorialBoardView::Piece& piece : script.pieces) {
        view->_blocks.push_back(block(piece.from, piece.tier));
        const bool joined = std::any_of(script.pieces.begin(), script.pieces.end(), [&piece](const auto& other) {
            return other.mergesAway && &other != &piece && other.to == piece.to;
        });
        view->_nextTier.push_back(joined && !piece.mergesAway ? block(piece.to, piece.tier + 1) : nullptr);
    }
    if (script.spawn.x >= 0) view->_blocks.push_back(block(script.spawn, script.spawnTier));
    return view;
}

// The hole's rim on the card, over the 3D board's edge.
void Rim(TutorialBoardView* view, Transform* card, const Hole& hole)
{
    // A little over the hole's edge too: the clipped copies around it may round a pixel into it.
    const glm::vec2 half = 0.5f * hole.size + glm::vec2(0.5f * RIM - RIM_OVERLAP);
    const glm::vec2 across(hole.size.x + 2.0f * RIM, RIM), along(RIM, hole.size.y);
    const std::pair<glm::vec2, glm::vec2> sides[] = {
        {{0.0f, half.y}, across}, {{0.0f, -half.y}, across}, {{-half.x, 0.0f}, along}, {{half.x, 0.0f}, along}};
    for (const auto& [offset, size] : sides) {
        engine::Image* side = UiKit::Box("Rim", card, hole.centre + offset, size, RIM_COLOR, 0.0f);
        side->gameObject()->SetActive(false);
        view->_liveParts.push_back(side->gameObject());
    }
}

// --- the five pages

// A board with buildings sliding left under a finger's stroke, again and again while the page is shown.
LivePage SwipePage(Transform* page)
{
    constexpr float tile = 72.0f;  // as large as the card allows: the buildings are small models
    const glm::vec2 at{-40.0f, PICTURE_Y - 22.0f};
    Transform* board = TutorialLayout::Board(page, at, tile, {});
    Glyph("Arrow", page, UiIcon::ARROW_LEFT, {185.0f, PICTURE_Y + 40.0f}, 84.0f, ARROW_COLOR);
    engine::RectTransform* hand = Hand(page, {0.0f, 0.0f});

    TutorialBoardView::Script script;
    script.pieces = {
        {{1, 0}, {0, 0}, 1}, {{3, 0}, {1, 0}, 2}, {{2, 1}, {0, 1}, 3}, {{0, 2}, {0, 2}, 2}, {{3, 2}, {1, 2}, 1}};
    script.spawn = {3, 3};
    script.spawnTier = 1;
    script.handFrom = at + glm::vec2(110.0f, -30.0f);
    script.handTo = at + glm::vec2(-110.0f, -30.0f);
    TutorialBoardView* view = LiveBoard(board, tile, {4, 4}, script, hand);
    Text("Text", page, TEXT_POSITION, TEXT_SIZE, "Tuto_Text01");
    return {view, {at, PlateSize(tile, {4, 4})}};
}

// Two equal buildings slide together and become one of the next level, beside two unequal ones that only slide;
// a newcomer appears after the move.
LivePage MergePage(Transform* page)
{
    constexpr float tile = 100.0f;                // two rows only: the buildings can be larger than on the swipe page
    const glm::vec2 at{0.0f, PICTURE_Y - 15.0f};  // midway between the card's top and the text
    Transform* board = Plate(page, at, tile, {4, 2});
    engine::RectTransform* hand = Hand(page, {0.0f, 0.0f});
    TutorialBoardView::Script script;
    script.pieces = {{{1, 0}, {0, 0}, 1}, {{3, 0}, {0, 0}, 1, true}, {{1, 1}, {0, 1}, 2}, {{3, 1}, {1, 1}, 3}};
    script.spawn = {3, 0};
    script.spawnTier = 1;
    script.handFrom = at + glm::vec2(120.0f, 0.0f);
    script.handTo = at + glm::vec2(-120.0f, 0.0f);
    TutorialBoardView* view = LiveBoard(board, tile, {4, 2}, script, hand);

    Text("Text", page, {0.0f, -140.0f}, {460.0f, 120.0f}, "Tuto_Text02");
    Text("Text2", page, {0.0f, -240.0f}, {460.0f, 80.0f}, "Tuto_Text03", UiTheme::TextStyle::Caption);
    return {view, {at, PlateSize(tile, {4, 2})}};
}

// The four items with their names.
LivePage ItemsPage(Transform* page)
{
    struct Item {
        const char* icon;
        const char* textId;
    };
    const Item items[] = {{UiIcon::UNDO, "Item_Undo"},
                          {UiIcon::HAMMER, "Item_Hammer"},
                          {UiIcon::BROOM, "Item_Broom"},
                          {UiIcon::MAGIC_WAND, "Item_Magic"}};
    std::vector<engine::Component*> names;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 at(i % 2 == 0 ? -115.0f : 115.0f, i < 2 ? PICTURE_Y + 65.0f : PICTURE_Y - 95.0f);
        UiKit::Box("Well" + std::to_string(i), page, at + glm::vec2(0.0f, 12.0f), {200.0f, 148.0f}, UiTheme::PANEL,
                   24.0f);
        UiKit::Icon("Icon" + std::to_string(i), page, items[i].icon, at + glm::vec2(0.0f, 40.0f), 80.0f);
        // Room for two lines under the icon: a long name wraps before the row shrinks.
        engine::Label* name = Text("Name" + std::to_string(i), page, at + glm::vec2(0.0f, -32.0f), {188.0f, 56.0f},
                                   items[i].textId, UiTheme::TextStyle::Caption);
        name->gameObject()->GetComponent<LabelFitter>()->_maxLines = 2;
        names.push_back(name);
    }
    LabelFitter::FitAsRow(names);
    Text("Text", page, TEXT_POSITION, TEXT_SIZE, "Tuto_Text04");
    return {};  // a still picture only
}

// Ever higher buildings lead to the golden landmark.
LivePage LandmarkPage(Transform* page)
{
    constexpr float ground = PICTURE_Y - 110.0f;
    const float sizes[] = {48.0f, 60.0f, 72.0f};
    float left = -232.0f;
    for (int i = 0; i < 3; ++i) {
        TutorialLayout::Block(page, {left + 0.5f * sizes[i], ground + 0.5f * sizes[i]}, sizes[i], i + 1);
        left += sizes[i] + 14.0f;
    }
    Glyph("Arrow", page, UiIcon::ARROW_RIGHT, {4.0f, ground + 36.0f}, 56.0f, ARROW_COLOR);

    // The landmark: a golden tower on a plinth, glowing.
    constexpr float cx = 132.0f;
    Fill("Glow", page, {cx, ground + 128.0f}, glm::vec2(216.0f), GLOW_COLOR, 108.0f);
    Fill("Plinth", page, {cx, ground + 12.0f}, {180.0f, 24.0f}, PLINTH, 8.0f);
    Fill("Base", page, {cx, ground + 52.0f}, {140.0f, 56.0f}, GOLD_DARK, 10.0f);
    Fill("Body", page, {cx, ground + 120.0f}, {96.0f, 86.0f}, GOLD, 10.0f);
    Fill("Top", page, {cx, ground + 184.0f}, {56.0f, 44.0f}, GOLD_DARK, 8.0f);
    Fill("Spire", page, {cx, ground + 228.0f}, {16.0f, 46.0f}, GOLD, 6.0f);
    for (int w = 0; w < 3; ++w) {
        Fill("Window" + std::to_string(w), page, {cx - 28.0f + 28.0f * static_cast<float>(w), ground + 124.0f},
             {14.0f, 36.0f}, GOLD_DARK, 6.0f);
    }
    Text("Text", page, TEXT_POSITION, TEXT_SIZE, "Tuto_Text05");
    return {};  // a still picture only
}

// The mission flag and what missions give.
LivePage MissionsPage(Transform* page)
{
    UiKit::Icon("Flag", page, UiIcon::MISSION_FLAG, {0.0f, PICTURE_Y + 60.0f}, 190.0f);
    engine::Label* title = Text("Title", page, {0.0f, PICTURE_Y - 75.0f}, {440.0f, 64.0f}, "Mission_Title");
    title->fontSize = 44.0f;
    title->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = 44.0f;
    Text("Text", page, {0.0f, -140.0f}, {460.0f, 220.0f}, "Mission_Info", UiTheme::TextStyle::Caption)
        ->gameObject()
        ->GetComponent<LabelFitter>()
        ->_maxLines = 0;
    return {};  // a still picture only
}

using PageBuilder = LivePage (*)(Transform*);
const PageBuilder PAGES[PAGE_COUNT] = {&SwipePage, &MergePage, &ItemsPage, &LandmarkPage, &MissionsPage};
}  // namespace

// A drawn block for the tutorial's pictures: the still pages, and a live board while it is not playing.
engine::RectTransform* TutorialLayout::Block(Transform* parent, glm::vec2 position, float size, int32_t tier)
{
    const glm::vec4 face = BLOCK_COLORS[static_cast<size_t>(std::clamp(tier, 1, 8) - 1)];
    const glm::vec4 lip(glm::vec3(face) * 0.72f, 1.0f);
    const float radius = 0.2f * size;
    engine::RectTransform* block = UiKit::Rect("Block" + std::to_string(tier), parent, position, glm::vec2(size));
    Transform* t = block->transform();
    Fill("Lip", t, {0.0f, -BLOCK_LIP * size * 0.5f}, {size, size * (1.0f - BLOCK_LIP * 0.5f)}, lip, radius);
    Fill("Face", t, {0.0f, BLOCK_LIP * size * 0.25f}, {size, size * (1.0f - BLOCK_LIP * 0.5f)}, face, radius);
    engine::Label* number = UiKit::Label("Number", t, UiTheme::TextStyle::Count, {0.0f, BLOCK_LIP * size * 0.25f},
                                         glm::vec2(size * 0.86f, size * 0.6f));
    number->text = std::to_string(1 << tier);
    number->font = DIGITS_FONT;
    // Dark figures on the light faces, white on the rest.
    const float luminance = glm::dot(glm::vec3(face), glm::vec3(0.299f, 0.587f, 0.114f));
    if (luminance > LIGHT_FACE) number->color = UiTheme::TEXT_ON_PANEL;
    number->fontSize = size * 0.42f;
    number->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = size * 0.42f;
    return block;
}

// A small drawn board of given tiers, the tutorial's picture of a move.
Transform* TutorialLayout::Board(Transform* parent, glm::vec2 position, float tile,
                                 const std::array<std::array<int32_t, 4>, 4>& rows)
{
    Transform* board = Plate(parent, position, tile, {4, 4});
    const float pitch = tile * (1.0f + TILE_GAP);
    for (int row = 0; row < 4; ++row) {
        for (int x = 0; x < 4; ++x) {
            const glm::vec2 at((static_cast<float>(x) - 1.5f) * pitch, (1.5f - static_cast<float>(row)) * pitch);
            const int32_t tier = rows[static_cast<size_t>(row)][static_cast<size_t>(x)];
            if (tier > 0) Block(board, at, tile * 0.86f, tier);
        }
    }
    return board;
}

namespace {
// A live board's hole through its card and its page's backing, which move with the page.
void CutHoles(const LivePage& live, engine::Image* pageImage, engine::Image* cardImage)
{
    Transform* page = pageImage->transform()->parent();
    TutorialBoardView* view = live.view;
    Transform* card = cardImage->transform();
    GameObject* cardCopy = HoledCopy(card, *cardImage, {{0.0f, 0.0f}, WINDOW_SIZE}, live.hole);
    PaintAfter(card, nullptr, {cardCopy});
    Rim(view, card, live.hole);
    view->_seeThrough.push_back(cardImage);
    view->_liveParts.push_back(cardCopy);

    GameObject* backing = HoledFill(page, "Backing", pageImage->color, live.hole, {{0.0f, 0.0f}, BackingSize()});
    PaintAfter(page, nullptr, {backing});
    view->_seeThrough.push_back(pageImage);
    view->_liveParts.push_back(backing);
    for (GameObject* part : view->_liveParts) part->SetActive(false);
}

// The box's shadow and frame and the dimmer, holed over the whole page window: within it the pages' backings
// cover all but their boards, wherever the strip stands.
void CutWindowHole(const UiKit::PanelParts& parts, TutorialUIController* tutorial)
{
    const Hole window{WINDOW_POSITION, WINDOW_SIZE};
    for (const char* name : {"ShadowSoft", "Shadow", "Frame"}) {
        auto* image = parts.popup->FindChild(name)->GetComponent<engine::Image>();
        tutorial->_windowLiveParts.push_back(
            HoledCopy(&parts.popup->transform(), *image, {{0.0f, 0.0f}, BOX_SIZE}, window));
        tutorial->_windowSeeThrough.push_back(image);
    }
    // Copies of the whole dimmer, not boxes around the hole: only a quad as wide as the screen dims the bars
    // beside the interface's column in a wide window.
    auto* dimmer = parts.bgImage->GetComponent<engine::Image>();
    GameObject* dimmed = HoledCopy(&parts.bgImage->transform(), *dimmer, {{0.0f, 0.0f}, glm::vec2(2.0f * FAR)}, window);
    for (Transform* part : dimmed->transform().children())
        tutorial->_pixelSnapped.push_back(part->gameObject()->GetComponent<engine::RectTransform>());
    tutorial->_windowLiveParts.push_back(dimmed);
    tutorial->_windowSeeThrough.push_back(dimmer);
    for (GameObject* part : tutorial->_windowLiveParts) part->SetActive(false);
    // The holed copies paint where their originals do: after the box's frame and before the rest of the box.
    PaintAfter(&parts.popup->transform(), &parts.popup->FindChild("Frame")->transform(),
               std::vector<GameObject*>(tutorial->_windowLiveParts.begin(), tutorial->_windowLiveParts.end() - 1));
    PaintAfter(&parts.bgImage->transform(), nullptr, {tutorial->_windowLiveParts.back()});
}
}  // namespace

// The tutorial: pages on a strip inside a clipping window, dots, and next and close buttons.
TutorialUIController* TutorialLayout::Build()
{
    const UiKit::PanelParts parts =
        UiKit::Panel("TutorialUI", UiTheme::PANEL_ORDER, BOX_SIZE, std::string("Tuto_Title"));
    Transform* box = &parts.popup->transform();
    auto* tutorial = parts.root->AddComponent<TutorialUIController>();

    // The window shows one page; its scroll area clips the strip to it.
    engine::RectTransform* window = UiKit::Rect("PageWindow", box, WINDOW_POSITION, WINDOW_SIZE);
    window->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* strip = UiKit::Rect("_tutorialImageAnchor", window->transform(), {0.0f, 0.0f}, WINDOW_SIZE);
    strip->gameObject()->AddComponent<engine::PointerHandler>();
    tutorial->_tutorialImageAnchor = strip;
    for (int32_t i = 0; i < PAGE_COUNT; ++i) {
        engine::RectTransform* page =
            UiKit::Rect("_tutorialRectTransform" + std::to_string(i), strip->transform(),
                        {static_cast<float>(i) * TutorialUIController::PAGE_WIDTH, 0.0f}, WINDOW_SIZE);
        // The whole page takes the drag, gaps and pictures alike.
        page->gameObject()->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
        // In the box's own colour, so that with the box holed for a live board the window still shows the box
        // between the cards; a little over the page's edges, where the next page's backing meets it.
        engine::Image* backing = Fill("Backing", page->transform(), {0.0f, 0.0f}, BackingSize(), UiTheme::PANEL, 0.0f);
        engine::Image* cardImage =
            UiKit::Box("Card", page->transform(), {0.0f, 0.0f}, CARD_SIZE, UiTheme::PANEL_INSET, CARD_RADIUS);
        Transform* card = cardImage->transform();
        const LivePage live = PAGES[i](card);
        tutorial->_boardViews.push_back(live.view);
        tutorial->_tutorialRectTransform.push_back(page);
        if (!live.view) continue;
        live.view->_clip = parts.popup->GetComponent<engine::RectTransform>();
        CutHoles(live, backing, cardImage);
    }
    // A strip dragged past its first or last page shows the box beyond them.
    const float beyond = 0.5f * (TutorialUIController::PAGE_WIDTH + FAR);
    for (const float x : {-beyond, static_cast<float>(PAGE_COUNT - 1) * TutorialUIController::PAGE_WIDTH + beyond})
        Fill("Beyond", strip->transform(), {x, 0.0f}, {FAR + 2.0f * SEAM_OVERLAP, WINDOW_SIZE.y}, UiTheme::PANEL, 0.0f);
    CutWindowHole(parts, tutorial);

    Transform* dots =
        UiKit::Box("Dots", box, DOTS_POSITION, DOTS_SIZE, UiTheme::TITLE_BAND, 0.5f * DOTS_SIZE.y)->transform();
    for (int32_t i = 0; i < PAGE_COUNT; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(PAGE_COUNT - 1)) * DOT_SPACING;
        tutorial->_dotImage.push_back(UiKit::Box("_dotImage" + std::to_string(i), dots, {x, 0.0f}, glm::vec2(DOT_SIZE),
                                                 glm::vec4(1.0f), 0.5f * DOT_SIZE));
    }

    tutorial->_nextButton =
        UiKit::Button("_nextButton", box, UiTheme::ButtonStyle::Primary, NEXT_POSITION, NEXT_SIZE, "Tuto_Next");
    tutorial->_nextButtonText = tutorial->_nextButton->gameObject()->FindChild("Text")->GetComponent<engine::Label>();
    tutorial->_closeButton = UiKit::CornerClose("_closeButton", box, BOX_SIZE);
    return tutorial;
}
