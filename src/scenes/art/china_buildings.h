#pragma once
// China's buildings, from the farm cottage to the Great Wall.
#include "scenes/art/building_recipe.h"

class ChinaBuildings {
public:
    static const CountryBuildings& Get();
};
