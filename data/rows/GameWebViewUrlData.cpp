/*
 * Turns a page key into its web address by loading the row into SingleData and picking the column
 * of the current language.
 */
#include "data/rows/GameWebViewUrlData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "data/strings/GameStringData.h"

GameWebViewUrlData::Ptr GameWebViewUrlData::SingleData = std::make_shared<GameWebViewUrlData>();
// Reads the language at each call, so a language change applies from the next Find.
std::function<LanguageType()> GameWebViewUrlData::CurrentLanguageType = [] { return GameStringData::_currentLanguage; };

NullableString GameWebViewUrlData::Find(const NullableString& key) {
  const Ptr row = RowLookup::Shared(SingleData, [&](Ptr& r) { return GameDB::Find(key, r); });
  if (!row) return NullableString("!" + key.str());
  // With no function set, MAX leads to the default case and an empty text.
  const LanguageType language = CurrentLanguageType ? CurrentLanguageType() : LanguageType::MAX;
  switch (language) {
    case LanguageType::ENG:
      return row->eng;
    case LanguageType::KOR:
      return row->kor;
    case LanguageType::JPN:
      return row->jpn;
    case LanguageType::CHN:
      return row->chn;
    case LanguageType::TWN:
      return row->twn;
    case LanguageType::BRPT:
      return row->brpt;
    default:
      return NullableString("");
  }
}
