/*
 * Hashes a dialogue key and asks the table of GameStringData's current language for it, reading
 * that language anew on each call so that a change applies from the next lookup.
 */
#include "data/strings/ScenarioStringData.h"

#include "data/store/LegacyStringHash.h"
#include "data/strings/GameStringData.h"
#include "data/strings/ScenarioStringData_Brpt.h"
#include "data/strings/ScenarioStringData_Chn.h"
#include "data/strings/ScenarioStringData_Eng.h"
#include "data/strings/ScenarioStringData_Jpn.h"
#include "data/strings/ScenarioStringData_Kor.h"
#include "data/strings/ScenarioStringData_Twn.h"

bool ScenarioStringData::isLoad = false;

std::string ScenarioStringData::Find2(const NullableString& key) {
  // The tables see just this number and not the key's text, so an error line for a missing text
  // can name the hash alone.
  const std::int32_t hash = LegacyStringHash::Get(key.str());
  switch (GameStringData::_currentLanguage) {
    case LanguageType::ENG: return ScenarioStringData_Eng::Find(hash);
    case LanguageType::JPN: return ScenarioStringData_Jpn::Find(hash);
    case LanguageType::CHN: return ScenarioStringData_Chn::Find(hash);
    case LanguageType::TWN: return ScenarioStringData_Twn::Find(hash);
    case LanguageType::BRPT: return ScenarioStringData_Brpt::Find(hash);
    default: return ScenarioStringData_Kor::Find(hash);
  }
}
