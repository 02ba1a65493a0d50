#pragma once
// Fixed text-id tables and the lower-case names that analytics events carry.
#include <array>
#include <string>

class GameText {
public:
    // --- text ids
    static const std::array<std::string, 5> _difficultyKey;  // by Enums::DifficultyState
    static const std::array<std::string, 8> _buildingKey;    // by WorldManager::Country; + tier as two digits

    // --- analytics names
    static const std::array<std::string, 8> _analyticsCountryName;     // by WorldManager::Country
    static const std::array<std::string, 5> _analyticsDifficultyName;  // by Enums::DifficultyState

    // Prefix of the version label.
    static constexpr const char* _versionString = "Ver ";
};
