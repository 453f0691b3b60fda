#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameLanguageAppDataFields.h"

// A language the player may choose for the client's texts (when active).
class GameLanguageAppData : public GameLanguageAppDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameLanguageAppData>>;

  // Every row of the app-language table in store order, once ReadAll ran.
  static List lstLanguageData;

  static void ReadAll();
  static void Clear();
  static List& GetLanguageAppDataList();
  static bool IsActiveLanguageApp(const NullableString& appStr);
  static std::shared_ptr<GameLanguageAppData> GetFirstActiveData();
  // The key of the row at that index of the whole list (inactive rows
  // included); the index must lie inside the list.
  static NullableString GetLanguageStringByIndex(int arrayIndex);
  static std::string GetLanguageOptionByString(const NullableString& str);
  static int GetLanguageIndexByString(const NullableString& str);
};
