#include "play_ui/ui_particle_effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/anchored_move.h"

// Sparks are made once, on first play, and reused by every later burst.
void UIParticleEffect::BuildSparks()
{
    for (int32_t i = static_cast<int32_t>(_sparks.size()); i < _sparkCount; ++i) {
        engine::GameObject* spark = engine::GameObject::Create("Spark_" + std::to_string(i), transform());
        spark->SetLayer("UI");
        spark->AddComponent<engine::RectTransform>()->sizeDelta = glm::vec2(_sparkSize);
        auto* image = spark->AddComponent<engine::Image>();
        image->cornerRadius = 0.5f * _sparkSize;
        image->raycastTarget = false;
        spark->SetActive(false);
        _sparks.push_back(image);
    }
}

void UIParticleEffect::Awake() { BuildSparks(); }

// A ring burst: the sparks fly out evenly spaced and fade, replaying from the start if asked again.
void UIParticleEffect::Play()
{
    Stop();
    BuildSparks();
    _isPlaying = true;
    const float step = 6.2831853f / static_cast<float>(std::max<size_t>(1, _sparks.size()));
    for (size_t i = 0; i < _sparks.size(); ++i) {
        engine::Image* image = _sparks[i];
        engine::GameObject* spark = image->gameObject();
        auto* rect = spark->GetComponent<engine::RectTransform>();
        spark->SetActive(true);
        rect->anchoredPosition = glm::vec2(0.0f);
        image->color = _color;
        // Every other spark flies a little shorter, so the ring does not look stamped.
        const float reach = _radius * (i % 2 == 0 ? 1.0f : 0.7f);
        const float angle = step * static_cast<float>(i);
        AnchoredMove::To(rect, reach * glm::vec2(std::cos(angle), std::sin(angle)), _duration, engine::Ease::OutQuad);
        engine::Tween::Value(
            spark, [image] { return image->color.a; }, 0.0f, _duration, engine::Ease::InQuad,
            [image](float a) { image->color.a = a; })
            .OnComplete([this, spark] {
                spark->SetActive(false);
                _isPlaying = false;
            });
    }
}

void UIParticleEffect::Stop()
{
    _isPlaying = false;
    for (engine::Image* image : _sparks) {
        engine::Tween::Kill(image->gameObject());
        image->gameObject()->SetActive(false);
    }
}
