#pragma once
// The bridge to the device's local notifications. The desktop has no notification service: every call is
// kept in memory, in the form the native plugin would receive it, and logged. No screen schedules one yet.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/date_time.h"

class LocalPushManager {
public:
    // One call as the native receiver would get it: the method name and its arguments as text.
    struct NativeCall {
        std::string method;
        std::vector<std::string> arguments;
    };

    static LocalPushManager* GetSharedInstance();

    void SetLocalNotification(const std::string& notificationId, const std::string& notificationKey,
                              const std::string& title, const std::string& text, glm::vec4 lollipopPushIconColor,
                              const engine::DateTime& date);
    void RemoveLocalNotification(const std::string& pushId);
    void ClearLocalPush();
    void iOS_LocalPushRegist() {}  // nothing on this platform

    const std::vector<NativeCall>& Calls() const { return _calls; }
    // "2024/3/5/9/7": no leading zeros.
    static std::string DateText(const engine::DateTime& date);

private:
    void CallNative(std::string method, std::vector<std::string> arguments);

    std::vector<NativeCall> _calls;
};
