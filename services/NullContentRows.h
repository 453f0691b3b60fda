#pragma once

#include "services/AbsentSubsystem.h"
#include "services/ContentRowsFace.h"

// Without the row tables every row is missing.
class NullContentRows final : public ContentRowsFace {
 public:
  std::string GetValueStringByKeystring(std::string_view keystr) override;
  int GetValueById(int id) override;
  std::optional<NatureRow> FindNature(int nature_lv) override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
