#pragma once
// Headers sent first with every protocol request; the one used is "Cookie". A plain object for the whole run.
#include <map>
#include <string>

class Cookie {
public:
    static constexpr const char* COOKIE_KEY = "Cookie";

    static Cookie* GetSharedInstance();  // created on first use

    bool IsSetCookie() const { return _cookie.count(COOKIE_KEY) > 0; }
    void SetCookie(const std::string& value) { _cookie[COOKIE_KEY] = value; }
    void ClearCookie() { _cookie.clear(); }
    const std::map<std::string, std::string>& GetCookie() const { return _cookie; }

private:
    std::map<std::string, std::string> _cookie;
};
