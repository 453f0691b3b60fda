/*
 * Keeps the app languages in one static list and answers questions by scanning it. ReadAll must
 * run first; before it, or after Clear, the searches find nothing.
 */
#include "data/strings/GameLanguageAppData.h"

#include <stdexcept>

#include "data/store/GameDB.h"

GameLanguageAppData::List GameLanguageAppData::lstLanguageData = [] {
  List list;
  list.reserve(10);
  return list;
}();

void GameLanguageAppData::ReadAll() {
  // Dropping the old rows first keeps a repeated ReadAll from mixing them with the new ones.
  lstLanguageData.clear();
  GameDB::FindAll(lstLanguageData);
}

void GameLanguageAppData::Clear() { lstLanguageData.clear(); }

GameLanguageAppData::List& GameLanguageAppData::GetLanguageAppDataList() { return lstLanguageData; }

// The first row with the key decides; an unknown key counts as inactive.
bool GameLanguageAppData::IsActiveLanguageApp(const NullableString& appStr) {
  for (const auto& row : lstLanguageData) {
    if (row && row->key == appStr) return row->active;
  }
  return false;
}

// With several active rows, the earliest in list order wins; null means that none is active.
std::shared_ptr<GameLanguageAppData> GameLanguageAppData::GetFirstActiveData() {
  for (const auto& row : lstLanguageData) {
    if (row && row->active) return row;
  }
  return nullptr;
}

NullableString GameLanguageAppData::GetLanguageStringByIndex(int arrayIndex) {
  // The negative test comes first, as the cast would turn -1 into a huge value.
  if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) >= lstLanguageData.size()) {
    throw std::out_of_range("GameLanguageAppData.GetLanguageStringByIndex: index outside the list");
  }
  const auto& row = lstLanguageData[static_cast<std::size_t>(arrayIndex)];
  return row ? row->key : NullableString();
}

std::string GameLanguageAppData::GetLanguageOptionByString(const NullableString& str) {
  for (const auto& row : lstLanguageData) {
    if (row && row->key == str) return row->name_option.str();
  }
  return {};
}

// The index counts inactive rows too, so it fits GetLanguageStringByIndex; the -1 for an unknown
// key does not and would throw there.
int GameLanguageAppData::GetLanguageIndexByString(const NullableString& str) {
  for (std::size_t i = 0; i < lstLanguageData.size(); ++i) {
    if (lstLanguageData[i] && lstLanguageData[i]->key == str) return static_cast<int>(i);
  }
  return -1;
}
