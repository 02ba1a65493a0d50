#pragma once
// The platform's game service: sign-in, sign-out, the signed-in user's id and achievements. On the desktop the
// account is local: signing in succeeds on a later frame with the player name from the build settings
// ("LocalPlayerName", default "Player") and the device's identifier as the user id.
#include <functional>
#include <map>
#include <string>

namespace engine {

class GameService {
public:
    static void Configure();  // default client configuration, initialised and made the active platform
    static bool IsConfigured();
    static void Authenticate(std::function<void(bool success)> done);
    static void SignOut();
    static bool IsAuthenticated();
    static std::string UserId();    // empty while signed out
    static std::string UserName();  // empty while signed out
    static void ReportProgress(const std::string& achievementId, double progress);
    static double Progress(const std::string& achievementId);  // 0 when never reported
};

}  // namespace engine
