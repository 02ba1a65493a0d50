#pragma once
// Japan's buildings, from the minka farmhouse to the Tokyo Skytree.
#include "scenes/art/building_recipe.h"

class JapanBuildings {
public:
    static const CountryBuildings& Get();
};
