#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/store/LanguageType.h"
#include "data/store/NullableString.h"
#include "data/tables/GamePartyBoardDataFields.h"

// The contents of the party board, preloaded. The party screens list the
// contents by their localised names and map a chosen name back to its row.
class GamePartyBoardData : public GamePartyBoardDataFields {
 public:
  using ConstPtr = std::shared_ptr<const GamePartyBoardData>;
  using ConstList = RowCache<GamePartyBoardData>::List;

  static RowCache<GamePartyBoardData> _cachedData;

  static void ReadAll();
  static void Clear();
  static const ConstList& GetCache() { return _cachedData.Rows(); }

  // The localised type_1_text of every row in list order. Built on first use
  // and again after a change of language, so the names always read as
  // FindByName matches them.
  static const std::vector<std::string>& Type1Texts();
  static ConstPtr Find(std::int32_t key);
  // The first row whose type_1_text reads `name` in the current language.
  static ConstPtr FindByName(const NullableString& name);

 private:
  static std::optional<std::vector<std::string>> _type1Texts;
  static LanguageType _type1TextsLanguage;
};
