#pragma once
// Parts that buildings and sceneries share, on top of the mesh toolkit: windows that light up at
// night, doors, columns, battlements, stairs, flags, pagoda storeys, and low-poly trees and rocks.
// Windows put a glass pane into the body and a lit pane over it into the light group.
#include <cstdint>

#include "scenes/art/mesh_builder.h"

class ArtKit : public MeshBuilder {
public:
    // Walls of a box, as a mask.
    enum Side : uint32_t { FRONT = 1, RIGHT = 2, BACK = 4, LEFT = 8, ALL_SIDES = 15 };  // -z, +x, +z, -x

    static constexpr glm::vec3 Hex(uint32_t rgb)
    {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f};
    }

    ArtKit& Paint(glm::vec3 color)
    {
        MeshBuilder::Paint(color);
        return *this;
    }

    // --- openings
    void SetGlass(glm::vec3 color) { _glass = color; }
    glm::vec3 glass() const { return _glass; }
    void Window(glm::vec3 center, glm::vec3 normal, glm::vec2 size);
    void Door(glm::vec3 bottomCenter, glm::vec3 normal, glm::vec2 size, glm::vec3 color);
    // Rows of windows on the walls of a box, as many to a wall as fit at the given spacing.
    void BoxWindows(glm::vec3 base, glm::vec3 size, int32_t rows, glm::vec2 pane, float spacing,
                    uint32_t sides = ALL_SIDES);
    // A lantern: its shade by day, a glowing box at night.
    void Lantern(glm::vec3 center, glm::vec3 size, glm::vec3 shade);
    void Lamp(glm::vec3 base, float height);  // a lantern on a post
    // Windows around a round or many-sided wall at height y.
    void RingWindows(glm::vec3 base, float radius, float y, int32_t count, glm::vec2 pane, float phaseDegrees = 0.0f);

    // --- building parts
    void Columns(glm::vec3 from, glm::vec3 to, int32_t count, float radius, float height, int32_t sides = 6);
    void Battlements(glm::vec3 base, glm::vec2 size, float merlon);  // around the edge of a rectangle at base.y
    void Railing(glm::vec3 base, glm::vec2 size, float height);      // a low wall round a rectangle's edge
    void Steps(glm::vec3 base, glm::vec2 size, float height, int32_t steps);  // climbing towards +z
    void Flag(glm::vec3 base, float height, glm::vec3 cloth);
    // Dark beams over the front and left walls of a box: posts, a rail and braces.
    void HalfTimber(glm::vec3 base, glm::vec3 size, uint32_t sides, glm::vec3 timber);
    // Storeys of walls under curved roofs, each narrower than the one below; returns the top height.
    float Pagoda(glm::vec3 base, float width, int32_t storeys, float storeyHeight, float shrink, glm::vec3 wall,
                 glm::vec3 roof, int32_t sides = 4);
    void Spire(glm::vec3 base, float radius, float height, int32_t rings);  // a finial of stacked rings

    // --- plants and stones
    void PalmTree(glm::vec3 base, float height);
    void RoundTree(glm::vec3 base, float height, glm::vec3 leaves);
    void Conifer(glm::vec3 base, float height, glm::vec3 leaves);
    void Cypress(glm::vec3 base, float height, glm::vec3 leaves);
    void BlossomTree(glm::vec3 base, float height, glm::vec3 blossom);
    void Pine(glm::vec3 base, float height);  // the flat-crowned pine of East Asian gardens
    void Bush(glm::vec3 base, float radius, glm::vec3 leaves);
    void Rock(glm::vec3 base, float radius, glm::vec3 stone);

private:
    void Leaf(glm::vec3 root, glm::vec3 tip, float width);  // a flat frond seen from both sides

    glm::vec3 _glass = Hex(0x3A4A5E);
    uint32_t _windowCount = 0;
};
