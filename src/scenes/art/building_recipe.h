#pragma once
// How a country's buildings are made: one recipe per tier, from tier 1, named as the game names the
// building. A recipe draws its building standing on the tier's plinth, its front towards -z.
#include <span>

#include <glm/glm.hpp>

#include "scenes/art/art_kit.h"

struct BuildingRecipe {
    const char* name;  // the English name of the building of that tier
    void (*build)(ArtKit& kit);
};

struct CountryBuildings {
    glm::vec3 plinth;                       // the stone of the plinth's side
    glm::vec3 ground;                       // its top: sand, grass, paving
    std::span<const BuildingRecipe> tiers;  // entry 0 is tier 1
};
