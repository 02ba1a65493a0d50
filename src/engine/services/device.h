#pragma once
// Facts about the device: a stable identifier for this machine and user of the game.
#include <string>

namespace engine {

class Device {
public:
    // Derived from the machine id with an application salt, so it is stable but says nothing about the machine.
    static const std::string& UniqueIdentifier();
};

}  // namespace engine
