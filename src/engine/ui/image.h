#pragma once
// A filled rectangle, optionally with rounded corners or a named sprite.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;      // a resource path, empty for a plain fill
    float cornerRadius = 0;  // canvas units
};

}  // namespace engine
