#pragma once
// The UK's buildings, from the thatched cottage to Big Ben.
#include "scenes/art/building_recipe.h"

class UkBuildings {
public:
    static const CountryBuildings& Get();
};
