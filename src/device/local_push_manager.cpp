#include "device/local_push_manager.h"

#include "engine/core/log.h"

LocalPushManager* LocalPushManager::GetSharedInstance()
{
    static LocalPushManager instance;
    return &instance;
}

// The arguments exactly as the phone plugin takes them; the desktop only logs and records the call.
void LocalPushManager::SetLocalNotification(const std::string& notificationId, const std::string& notificationKey,
                                            const std::string& title, const std::string& text,
                                            glm::vec4 lollipopPushIconColor, const engine::DateTime& date)
{
    // The plugin takes 0-255 channels cut to integers; it always gets a full alpha, whatever the colour's.
    const auto channel = [](float value) { return std::to_string(static_cast<int>(value * 255.0f)); };
    CallNative("RegistLocalNotification",
               {notificationId, notificationKey, title, text, DateText(date), "255", channel(lollipopPushIconColor.r),
                channel(lollipopPushIconColor.g), channel(lollipopPushIconColor.b)});
}

void LocalPushManager::RemoveLocalNotification(const std::string& pushId)
{
    CallNative("RemoveLocalNotification", {pushId});
}

void LocalPushManager::ClearLocalPush() { CallNative("CancelAll", {}); }

std::string LocalPushManager::DateText(const engine::DateTime& date)
{
    return std::to_string(date.year()) + "/" + std::to_string(date.month()) + "/" + std::to_string(date.day()) + "/" +
           std::to_string(date.hour()) + "/" + std::to_string(date.minute());
}

void LocalPushManager::CallNative(std::string method, std::vector<std::string> arguments)
{
    // No notification service on the desktop: keep the call as the plugin would get it.
    std::string line = "LocalPushManager: " + method + "(";
    for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + arguments[i];
    engine::Log::Info(line + ")");
    _calls.push_back({std::move(method), std::move(arguments)});
}
