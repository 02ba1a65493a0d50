#include "play/item_target_marker.h"

#include <string>

#include "board/tile_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "ui/ui_theme.h"

namespace {
struct Bar {
    float inset;      // the bar's centre line from the tile's edge
    float thickness;  // across the bar
    float height;
    glm::vec4 color;
};
// The edge first, then the white line on it, a little higher so that it is never hidden inside the edge.
constexpr float TILE_HALF = 0.5f;
const Bar BARS[] = {{0.05f, 0.1f, 0.06f, UiTheme::FOCUS_RING_EDGE}, {0.05f, 0.04f, 0.08f, UiTheme::FOCUS_RING}};

// One side of the frame: a thin box along the tile's edge, unlit by shadows so that it never darkens the block.
void AddBar(engine::Transform* parent, const std::string& name, glm::vec3 position, glm::vec3 size, glm::vec4 color)
{
    engine::GameObject* bar = engine::GameObject::Create(name, parent);
    bar->transform().SetLocalPosition(position);
    bar->transform().SetLocalScale(size);
    engine::Material material(glm::vec4(1.0f));
    material.SetColor("_Albedo", color);
    bar->AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), material)->castShadows = false;
}
}  // namespace

ItemTargetMarker* ItemTargetMarker::Build(engine::Transform* parent)
{
    engine::GameObject* root = engine::GameObject::Create("ItemTargetMarker", parent);
    int32_t n = 0;
    for (const Bar& b : BARS) {
        const float offset = TILE_HALF - b.inset;
        const float length = 2.0f * offset + b.thickness;
        const float y = HEIGHT + 0.5f * b.height;
        for (float side : {-1.0f, 1.0f}) {
            AddBar(&root->transform(), "Bar" + std::to_string(n++), {side * offset, y, 0.0f},
                   {b.thickness, b.height, length}, b.color);
            AddBar(&root->transform(), "Bar" + std::to_string(n++), {0.0f, y, side * offset},
                   {length, b.height, b.thickness}, b.color);
        }
    }
    root->SetActive(false);
    return root->AddComponent<ItemTargetMarker>();
}

void ItemTargetMarker::Show(const TileController& tile)
{
    transform()->SetLocalPosition(tile.transform()->localPosition());
    gameObject()->SetActive(true);
}

void ItemTargetMarker::Hide() { gameObject()->SetActive(false); }
