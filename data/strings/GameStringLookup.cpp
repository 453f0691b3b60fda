/*
 * Forwards to GameStringData after wrapping the key; passing MAX as the language selects the
 * current one.
 */
#include "data/strings/GameStringLookup.h"

#include "data/strings/GameStringData.h"

std::string GameStringLookup::Find2(std::string_view key) {
  return GameStringData::Find2(NullableString(key), LanguageType::MAX);
}

std::string GameStringLookup::FindByCache(std::string_view key) {
  return GameStringData::FindByCache(NullableString(key));
}
