#pragma once
// Korea's buildings, from the choga hut to N Seoul Tower.
#include "scenes/art/building_recipe.h"

class KoreaBuildings {
public:
    static const CountryBuildings& Get();
};
