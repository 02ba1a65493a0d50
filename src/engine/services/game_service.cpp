/*
 * Keeps the local account's sign-in flags and achievement progress in one function-local static,
 * in memory only. Configure has to run before the answer posted by Authenticate does, because that
 * answer copies the configured flag into signedIn, which UserId and UserName check on each call.
 */
#include "engine/services/game_service.h"

#include "engine/core/build_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/device.h"

namespace engine {

namespace {
struct ServiceState {
    bool configured = false;
    bool signedIn = false;
    std::map<std::string, double> achievements;
};

ServiceState& S()
{
    static ServiceState state;
    return state;
}
}  // namespace

void GameService::Configure()
{
    S().configured = true;
    Log::Info("GameService configured: local account");
}

bool GameService::IsConfigured() { return S().configured; }

// Answered on a later frame like a platform's sign-in, so callers are written for the real asynchrony.
void GameService::Authenticate(std::function<void(bool)> done)
{
    // Answered on the frame loop, like a platform service's sign-in.
    Engine::Instance().Post([done = std::move(done)] {
        // Read when the posted task runs, not when Authenticate is called; signedIn is set before
        // done, so the callback can already ask for UserId.
        S().signedIn = S().configured;
        if (!S().configured) Log::Warning("GameService: sign-in before the service was configured");
        if (done) done(S().signedIn);
    });
}

// The configured flag and the achievements stay, so signing in again needs no second Configure.
void GameService::SignOut() { S().signedIn = false; }
bool GameService::IsAuthenticated() { return S().signedIn; }
std::string GameService::UserId() { return S().signedIn ? Device::UniqueIdentifier() : std::string(); }
std::string GameService::UserName()
{
    return S().signedIn ? BuildSettings::Get("LocalPlayerName", "Player") : std::string();
}
void GameService::ReportProgress(const std::string& achievementId, double progress)
{
    // The latest report wins, even a lower one: 50 and then 30 leaves 30.
    S().achievements[achievementId] = progress;
}

double GameService::Progress(const std::string& achievementId)
{
    // Uses find because operator[] would add an entry for an id that was only asked about.
    auto it = S().achievements.find(achievementId);
    return it == S().achievements.end() ? 0.0 : it->second;
}

}  // namespace engine
