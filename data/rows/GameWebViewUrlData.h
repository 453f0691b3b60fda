#pragma once

#include <functional>
#include <memory>

#include "data/store/LanguageType.h"
#include "data/store/NullableString.h"
#include "data/tables/GameWebViewUrlDataFields.h"

// The web address of a page (notice, terms, privacy policy, refunds) for
// each client language.
class GameWebViewUrlData : public GameWebViewUrlDataFields {
 public:
  using Ptr = std::shared_ptr<GameWebViewUrlData>;

  static Ptr SingleData;

  // The language the app shows (MirelHelper::CurrentLanguageType); by
  // default the current language of the localised strings.
  static std::function<LanguageType()> CurrentLanguageType;

  // The page's address in the current language, as stored (none when the
  // column is none); "!" + key when no row has the key; "" for a language
  // outside ENG .. BRPT.
  static NullableString Find(const NullableString& key);
};
