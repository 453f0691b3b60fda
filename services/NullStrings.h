#pragma once

#include "services/AbsentSubsystem.h"
#include "services/StringsFace.h"

// Strings without a string table: every key reads as missing.
class NullStrings final : public StringsFace {
 public:
  std::string Find2(std::string_view key) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
