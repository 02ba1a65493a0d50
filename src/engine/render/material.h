#pragma once
// Named colour properties of a surface ("_Color", "_TintColor", "_EmissionColor").
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(glm::vec4 color) { SetColor("_Color", color); }

    void SetColor(const std::string& property, glm::vec4 color) { _colors[property] = color; }
    glm::vec4 GetColor(const std::string& property) const;  // white when absent
    bool HasProperty(const std::string& property) const { return _colors.count(property) > 0; }
    const std::map<std::string, glm::vec4>& colors() const { return _colors; }

private:
    std::map<std::string, glm::vec4> _colors;
};

}  // namespace engine
