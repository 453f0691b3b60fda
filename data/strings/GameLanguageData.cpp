/*
 * Finds a language by tag, app key or content-language code. Lookups return a fresh row or go
 * through the shared SingleData; a failed one gives null or an empty string.
 */
#include "data/strings/GameLanguageData.h"

#include "data/store/GameDB.h"

std::shared_ptr<GameLanguageData> GameLanguageData::SingleData = std::make_shared<GameLanguageData>();

std::shared_ptr<GameLanguageData> GameLanguageData::GetLanguageData(const NullableString& tag) {
  std::shared_ptr<GameLanguageData> row;
  if (!GameDB::Find(tag, row)) return nullptr;
  return row;
}

std::shared_ptr<GameLanguageData> GameLanguageData::GetLanguageData_Single(const NullableString& tag) {
  if (!GameDB::Find(tag, SingleData)) return nullptr;
  return SingleData;
}

std::shared_ptr<GameLanguageData> GameLanguageData::GetLanguageDataByApp(const NullableString& app) {
  std::shared_ptr<GameLanguageData> row;
  if (!GameDB::FindByApp(app, row)) return nullptr;
  return row;
}

// This also reads into SingleData, so a row held from GetLanguageData_Single may change; the
// returned string is a copy.
std::string GameLanguageData::GetLanguageAppKeyByContentLanguage(const NullableString& contentLanguage) {
  if (!GameDB::FindByContentLanguage(contentLanguage, SingleData) || !SingleData) return {};
  return SingleData->app.str();
}
