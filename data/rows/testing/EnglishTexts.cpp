/*
 * Turns key-text pairs into a GameStringData_Eng fixture table and selects English.
 */
#include "data/rows/testing/EnglishTexts.h"

#include <nlohmann/json.hpp>

#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"

namespace contentrows {

void UseEnglishTexts(tablebuilder::FixtureTables& tables,
                     const std::vector<std::pair<std::string, std::string>>& texts) {
  // Starts as an array so that no pairs give "[]" and not "null".
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& [key, text] : texts) rows.push_back({{"key", key}, {"text", text}});
  tables.Add("GameStringData_Eng", rows.dump());
  GameStringData::_currentLanguage = LanguageType::ENG;
}

}  // namespace contentrows
