#pragma once
// One icon of the tier strip: a picture by type and the number of the tier it stands for.
#include <cstdint>

#include "data/enums.h"
#include "engine/core/behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class MinimapObject : public engine::Behaviour {
public:
    // --- set by the icon template
    engine::Image* _iconImage = nullptr;
    engine::Label* _iconText = nullptr;

    Enums::MINIMAP_OBJECT_TYPE _type = Enums::MINIMAP_OBJECT_TYPE::NORMAL;
    int32_t _level = 0;  // the number shown

    void SetType(Enums::MINIMAP_OBJECT_TYPE type, int32_t level);
};
