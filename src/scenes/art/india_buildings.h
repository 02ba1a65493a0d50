#pragma once
// India's buildings, from the mud hut to the Taj Mahal.
#include "scenes/art/building_recipe.h"

class IndiaBuildings {
public:
    static const CountryBuildings& Get();
};
