#pragma once
// Facts about the running application that game code branches on.
namespace engine {

class Application {
public:
    enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);  // from the command line; desktop by default
};

}  // namespace engine
