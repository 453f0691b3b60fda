/*
 * Keeps the party board rows in memory together with a list of their names in the current
 * language. ReadAll must run first, as the lookups search only the cached rows.
 */
#include "data/rows/GamePartyBoardData.h"

#include "data/store/GameDB.h"
#include "data/strings/GameStringData.h"

RowCache<GamePartyBoardData> GamePartyBoardData::_cachedData;
std::optional<std::vector<std::string>> GamePartyBoardData::_type1Texts;
LanguageType GamePartyBoardData::_type1TextsLanguage = LanguageType::MAX;

void GamePartyBoardData::ReadAll() {
  // Drops the name list too: Type1Texts checks only its presence and language, so it would go on
  // returning names of the old rows.
  Clear();
  _cachedData.Fill([](std::vector<std::shared_ptr<GamePartyBoardData>>& rows) { GameDB::FindAll(rows); });
}

void GamePartyBoardData::Clear() {
  _cachedData.Clear();
  _type1Texts.reset();
}

// The reference is good until the next ReadAll, Clear or change of language. Entry i belongs to
// row i of GetCache.
const std::vector<std::string>& GamePartyBoardData::Type1Texts() {
  if (!_type1Texts || _type1TextsLanguage != GameStringData::_currentLanguage) {
    std::vector<std::string> texts;
    texts.reserve(_cachedData.Rows().size());
    for (const auto& row : _cachedData.Rows()) texts.push_back(GameStringData::Find2(row->type_1_text));
    _type1Texts = std::move(texts);
    _type1TextsLanguage = GameStringData::_currentLanguage;
  }
  return *_type1Texts;
}

GamePartyBoardData::ConstPtr GamePartyBoardData::Find(std::int32_t key) {
  return _cachedData.First([key](const GamePartyBoardData& r) { return r.key == key; });
}

GamePartyBoardData::ConstPtr GamePartyBoardData::FindByName(const NullableString& name) {
  if (name.IsNull()) return nullptr;
  // Translates each row as it compares, so it works without Type1Texts having been called.
  return _cachedData.First(
      [&](const GamePartyBoardData& r) { return GameStringData::Find2(r.type_1_text) == name.str(); });
}
