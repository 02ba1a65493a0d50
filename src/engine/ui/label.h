#pragma once
// A line or block of text in an interface.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Label : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    Label() { raycastTarget = false; }

    std::string text;
    std::string font;  // a resource path such as "Fonts/Roboto-Thin_0"
    float fontSize = 32;
    Alignment alignment = Alignment::Center;
};

}  // namespace engine
