#include "engine/services/device.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
constexpr const char* APP_SALT = "brickmere-world/device";

// The systemd id first, the D-Bus one as its fallback; the device id is a hash of it, never the id itself.
std::string ReadMachineId()
{
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string id;
        if (file >> id && !id.empty()) return id;
    }
    return "unknown-machine";
}

// Two FNV-1a passes with different offsets give 128 bits of identifier; this is not a secret, only a name.
std::string Fingerprint(const std::string& text)
{
    uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
    for (unsigned char c : text) {
        a = (a ^ c) * 0x100000001b3ull;
        b = (b ^ c) * 0x100000001b3ull;
    }
    char out[33];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return out;
}
}  // namespace

const std::string& Device::UniqueIdentifier()
{
    static const std::string id = Fingerprint(std::string(APP_SALT) + ":" + ReadMachineId());
    return id;
}

}  // namespace engine
