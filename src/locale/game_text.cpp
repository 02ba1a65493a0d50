#include "locale/game_text.h"

// AllClear shows the Master name: a fully cleared country is played on Master.
const std::array<std::string, 5> GameText::_difficultyKey = {"Main_Locked", "Difficulty_Beginner", "Difficulty_Expert",
                                                             "Difficulty_Master", "Difficulty_Master"};

// "Eygpt" is how the language files spell it.
const std::array<std::string, 8> GameText::_buildingKey = {"Bdg_Eygpt_", "Bdg_USA_",   "Bdg_China_",  "Bdg_UK_",
                                                           "Bdg_India_", "Bdg_Japan_", "Bdg_France_", "Bdg_Korea_"};

const std::array<std::string, 8> GameText::_analyticsCountryName = {"egypt", "usa",   "china",  "uk",
                                                                    "india", "japan", "france", "korea"};

const std::array<std::string, 5> GameText::_analyticsDifficultyName = {"none", "normal", "expert", "master",
                                                                       "allclear"};
