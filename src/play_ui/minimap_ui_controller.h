#pragma once
// The tier strip over the board: a row of numbered icons for the board's highest tier and the next ones, with a
// little builder standing on the first. When the board reaches a higher tier the builder hops onto the next
// icon, the row moves up by one and a new icon joins at the end.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class MinimapObject;

class MinimapUIController : public engine::Behaviour {
public:
    static constexpr float HOP_DURATION = 0.5f;    // the character's hop onto the next icon
    static constexpr float SHIFT_DURATION = 0.5f;  // the row moves up under it in the same time

    static MinimapUIController* Instance;

    // --- set in the scene
    engine::Prefab _iconPrefab;  // a MinimapObject
    engine::RectTransform* _iconParent = nullptr;
    std::vector<engine::Image*> _imageList;  // the picture per MINIMAP_OBJECT_TYPE value
    engine::RectTransform* _characterPos = nullptr;
    engine::GameObject* _character = nullptr;
    std::vector<engine::RectTransform*> _minimapPosList;  // slots, left to right

    // --- state
    std::vector<std::vector<glm::vec2>> _charTweenList;  // hop paths; only the first is used
    std::vector<MinimapObject*> _minimapList;            // icons in slot order
    int32_t _maxTier = 0;
    int32_t _currentTier = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const engine::Image* GetSprite(Enums::MINIMAP_OBJECT_TYPE type) const;
    void RefreshMinimap();  // after every move and restart
    void CrossMinimap();

private:
    void OnHopLanded();
    void OnWalkedBack();
    void FinishCross();
    void LayOut();
    engine::RectTransform* CharacterRect() const;

    bool _isCrossing = false;
};
