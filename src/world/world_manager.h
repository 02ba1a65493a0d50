#pragma once
// Driver of the world scene. The country enumeration is needed by the records long before the world
// scene is built, so it is declared here first.
#include <cstdint>

class WorldManager {
public:
    enum class Country : int32_t { Egypt = 0, USA = 1, China = 2, UK = 3, India = 4, Japan = 5, France = 6, Korea = 7, None = 8 };
};
