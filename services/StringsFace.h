#pragma once

#include <string>
#include <string_view>

#include "services/FaceSlot.h"

// The localised strings of the static data framework (GameStringData), for
// the layers below it: the text of a key in the current language. An empty
// key gives the empty text; a key missing from the table gives "W!"
// followed by the key. Main thread only.
class StringsFace {
 public:
  static constexpr std::string_view kFaceName = "strings";

  virtual ~StringsFace() = default;

  static StringsFace& Get() { return FaceSlot<StringsFace>::Get(); }

  // GameStringData.Find2(key, LanguageType.MAX).
  virtual std::string Find2(std::string_view key) = 0;
  // GameStringData.FindByCache(key): the same lookup.
  virtual std::string FindByCache(std::string_view key) { return Find2(key); }

  // The text of a key through the provided strings, or the missing-key text.
  static std::string Text(std::string_view key) { return key.empty() ? std::string() : Get().Find2(key); }
  static std::string TextByCache(std::string_view key) {
    return key.empty() ? std::string() : Get().FindByCache(key);
  }
};
