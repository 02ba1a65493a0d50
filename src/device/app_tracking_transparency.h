#pragma once
// The platform's tracking-authorization prompt. The desktop has none: a request is answered with
// notDetermined on the next frame, as a platform service's answer would arrive.
#include <cstdint>

class AppTrackingTransparency {
public:
    enum class AuthorizationStatus : int32_t { notDetermined = 0, restricted = 1, denied = 2, authorized = 3 };

    // Answers through AppTrackingAuthorization::Instance; dropped when there is none by then.
    static void RequestAppTrackingAuthorization();
    static AuthorizationStatus status();
    static AuthorizationStatus DoGetAppTrackingAuthorizationStatus();
};
