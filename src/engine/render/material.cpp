/*
 * Looks a colour up by property name without adding absent names to the map.
 */
#include "engine/render/material.h"

namespace engine {

glm::vec4 Material::GetColor(const std::string& property) const
{
    auto it = _colors.find(property);
    return it == _colors.end() ? glm::vec4(1.0f) : it->second;
}

}  // namespace engine
