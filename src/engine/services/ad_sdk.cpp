#include "engine/services/ad_sdk.h"

#include "engine/services/house_ad_sdk.h"

namespace engine {

namespace {
struct Slot {
    std::unique_ptr<AdSdk> current;
    // An SDK replaced by one of its own handlers lives until its delivery has returned.
    std::vector<std::unique_ptr<AdSdk>> retired;
    int delivering = 0;
};

Slot& S()
{
    static Slot slot;
    return slot;
}
}  // namespace

// The house SDK unless a test installed another, made on first use.
AdSdk& AdSdk::Instance()
{
    Slot& s = S();
    if (!s.current) s.current = std::make_unique<HouseAdSdk>();
    return *s.current;
}

AdSdk* AdSdk::Existing() { return S().current.get(); }

// An SDK replaced while it delivers events is kept until the delivery ends.
void AdSdk::SetInstance(std::unique_ptr<AdSdk> sdk)
{
    Slot& s = S();
    // Null forgets the current one; the default is made again on the next use, so a shut-down engine keeps no thread.
    std::unique_ptr<AdSdk> old = std::move(s.current);
    s.current = std::move(sdk);
    if (old && s.delivering > 0) s.retired.push_back(std::move(old));
}

// Events of the SDK's thread run here on the frame loop; an SDK replaced during delivery lives until it ends.
void AdSdk::DeliverEvents()
{
    Slot& s = S();
    if (!s.current) return;  // nobody has used ads yet: nothing to start a thread for
    ++s.delivering;
    s.current->Deliver();
    --s.delivering;
    if (s.delivering == 0) s.retired.clear();
}

void AdSdk::SetApplicationPause(bool paused)
{
    if (AdSdk* sdk = S().current.get()) sdk->OnApplicationPause(paused);
}

}  // namespace engine
