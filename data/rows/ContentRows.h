#pragma once

#include "services/ContentRowsFace.h"

// The content and system rows behind their face, read from the row tables.
class ContentRows final : public ContentRowsFace {
 public:
  std::string GetValueStringByKeystring(std::string_view keystr) override;
  int GetValueById(int id) override;
  std::optional<NatureRow> FindNature(int nature_lv) override;
};
