#pragma once

#include <memory>
#include <string>

#include "data/store/NullableString.h"
#include "data/tables/GameLanguageDataFields.h"

// One language under its four codes: tag (the key), ISO code, app language
// key, translation code, and the content-language code with its name key.
class GameLanguageData : public GameLanguageDataFields {
 public:
  // The shared row of the _Single and content-language lookups.
  static std::shared_ptr<GameLanguageData> SingleData;

  static std::shared_ptr<GameLanguageData> GetLanguageData(const NullableString& tag);
  static std::shared_ptr<GameLanguageData> GetLanguageData_Single(const NullableString& tag);
  static std::shared_ptr<GameLanguageData> GetLanguageDataByApp(const NullableString& app);
  // The app key of the language with that content-language code; "" when none.
  static std::string GetLanguageAppKeyByContentLanguage(const NullableString& contentLanguage);
};
