#pragma once
// The USA's buildings, from the log cabin to the Empire State Building.
#include "scenes/art/building_recipe.h"

class UsaBuildings {
public:
    static const CountryBuildings& Get();
};
