#pragma once
// The first-launch screens of the world scene: the sign-in panel ("LogInUI") and the agreement panel
// ("TermUI"), both built hidden under the given canvas.
namespace engine {
class Transform;
}

class SignInLayout {
public:
    static void Build(engine::Transform* canvas);
};
