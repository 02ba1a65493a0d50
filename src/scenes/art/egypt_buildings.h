#pragma once
// Egypt's buildings, from the mud-brick house to the Great Pyramid of Giza.
#include "scenes/art/building_recipe.h"

class EgyptBuildings {
public:
    static const CountryBuildings& Get();
};
