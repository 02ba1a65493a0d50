#include "scenes/play_ui/new_building_card_layout.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/block_view_backdrop.h"
#include "play_ui/new_building_card_ui_controller.h"
#include "scenes/art/mesh_builder.h"
#include "scenes/board_prefabs.h"
#include "ui/label_fitter.h"
#include "ui/ui_kit.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using Text = UiTheme::TextStyle;

namespace {
// Over the HUD (it covers the tier strip's lower edge at most), under the pad and every screen.
constexpr int CARD_SORTING_ORDER = UiTheme::HUD_ORDER + 2;

// --- the card, from the top edge's centre: just under the tier strip, over the board's top corner
constexpr float CARD_TOP = 392.0f;
const glm::vec2 CARD_SIZE{610.0f, 170.0f};
// The building stands on the card's 3D plate (the interface is drawn over every model); the texts sit in a
// well of the interface on its right, which also covers the board's numbers there.
const glm::vec2 STAGE_POSITION{-212.0f, 6.0f};
const glm::vec2 STAGE_SIZE{160.0f, 160.0f};
const glm::vec2 WELL_POSITION{88.0f, 0.0f};
const glm::vec2 WELL_SIZE{404.0f, 134.0f};
constexpr float WELL_RADIUS = 26.0f;
const glm::vec2 CAPTION_POSITION{0.0f, 30.0f};
const glm::vec2 CAPTION_SIZE{370.0f, 40.0f};
const glm::vec2 NAME_POSITION{0.0f, -20.0f};
const glm::vec2 NAME_SIZE{370.0f, 54.0f};
const glm::vec4 CAPTION_COLOR{0.84f, 0.41f, 0.05f, 1.0f};  // the landmark orange of the HUD's pills

// --- the 3D plate, in canvas units: a deep teal rim around a cream face
constexpr float PLATE_RADIUS = 40.0f;
constexpr float RIM_WIDTH = 7.0f;
constexpr float PLATE_DEPTH = 2.0f;
constexpr int CORNER_SEGMENTS = 8;
const glm::vec3 RIM_COLOR{0.10f, 0.30f, 0.40f};
const glm::vec3 FACE_COLOR{1.0f, 0.965f, 0.905f};

// A rounded rectangle's outline around the origin, counter-clockwise.
std::vector<glm::vec2> RoundedOutline(glm::vec2 size, float radius)
{
    const glm::vec2 inner = 0.5f * size - glm::vec2(radius);
    const glm::vec2 corners[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<glm::vec2> outline;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= CORNER_SEGMENTS; ++i) {
            const float a = glm::radians(90.0f * (static_cast<float>(c) + static_cast<float>(i) / CORNER_SEGMENTS));
            outline.push_back(corners[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    return outline;
}

// One flat rounded slab, lit by nothing: its colour is its own, by day and by night. Nearer (toward the
// camera, -z) slabs cover farther ones.
void AddSlab(Transform* parent, const char* name, glm::vec2 size, float radius, float z, glm::vec3 color)
{
    MeshBuilder builder;
    builder.Paint(color);
    const std::vector<glm::vec2> outline = RoundedOutline(size, radius);
    builder.Prism({0.0f, 0.0f, z}, outline, PLATE_DEPTH);
    GameObject* slab = GameObject::Create(name, parent);
    slab->SetLayer("UI");
    engine::Material material(glm::vec4(1.0f));
    material.SetColor("_Albedo", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    material.SetColor("_EmissionColor", glm::vec4(color, 1.0f));
    auto* renderer = slab->AddComponent<engine::MeshRenderer>(builder.Build(MeshBuilder::Group::Body), material);
    renderer->castShadows = false;
}

// The plate under the building and the texts, fitted to the card's rectangle every frame.
void BuildPlate(RectTransform* card)
{
    GameObject* plate = GameObject::Create("Plate", card->transform());
    plate->SetLayer("UI");
    auto* backdrop = plate->AddComponent<BlockViewBackdrop>();
    backdrop->_anchor = card;
    backdrop->_size = CARD_SIZE;
    AddSlab(&plate->transform(), "Rim", CARD_SIZE, PLATE_RADIUS, 0.0f, RIM_COLOR);
    AddSlab(&plate->transform(), "Face", CARD_SIZE - glm::vec2(2.0f * RIM_WIDTH), PLATE_RADIUS - RIM_WIDTH,
            -PLATE_DEPTH, FACE_COLOR);
}

// The card only shows: a press anywhere on it reaches the board under it.
void PassTouches(GameObject* object)
{
    if (auto* graphic = object->GetComponent<engine::Graphic>()) graphic->raycastTarget = false;
    for (Transform* child : object->transform().children()) PassTouches(child->gameObject());
}
}  // namespace

NewBuildingCardUIController* NewBuildingCardLayout::Build()
{
    GameObject* canvas = UiKit::Canvas("NewBuildingCardUI", CARD_SORTING_ORDER);
    auto* card = canvas->AddComponent<NewBuildingCardUIController>();
    for (int32_t c = 0; c < 8; ++c) {
        card->_blockPrefabs[static_cast<size_t>(c)] = BoardPrefabs::Block(static_cast<WorldManager::Country>(c));
    }

    RectTransform* area = UiKit::Pin(UiKit::Rect("CardArea", &canvas->transform(), {}, CARD_SIZE), {0.5f, 1.0f},
                                     {0.0f, -CARD_TOP - 0.5f * CARD_SIZE.y});
    RectTransform* root = UiKit::Rect("_card", area->transform(), {}, CARD_SIZE);
    Transform* t = root->transform();
    BuildPlate(root);
    card->_blockAnchor = UiKit::Rect("_blockAnchor", t, STAGE_POSITION, STAGE_SIZE);
    Transform* boxRoot = UiKit::Box("Well", t, WELL_POSITION, WELL_SIZE, UiTheme::PANEL, WELL_RADIUS)->transform();
    engine::Label* caption =
        UiKit::Label("Caption", boxRoot, Text::Caption, CAPTION_POSITION, CAPTION_SIZE, "Reward_Title");
    caption->color = CAPTION_COLOR;
    caption->gameObject()->GetComponent<LabelFitter>()->_maxLines = 1;
    engine::Label* name = UiKit::Label("_nameText", boxRoot, Text::Body, NAME_POSITION, NAME_SIZE);
    name->gameObject()->GetComponent<LabelFitter>()->_maxLines = 1;
    card->_nameText = name;
    card->_card = root;

    PassTouches(canvas);
    return card;
}
