#pragma once
// France's buildings, from the stone cottage to the Eiffel Tower.
#include "scenes/art/building_recipe.h"

class FranceBuildings {
public:
    static const CountryBuildings& Get();
};
