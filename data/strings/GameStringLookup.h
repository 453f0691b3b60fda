#pragma once

#include "services/StringsFace.h"

// The string table behind the strings face: GameStringData's lookups in the
// current language.
class GameStringLookup final : public StringsFace {
 public:
  std::string Find2(std::string_view key) override;
  std::string FindByCache(std::string_view key) override;
};
