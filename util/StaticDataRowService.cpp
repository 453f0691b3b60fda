/*
 * Forwards each static lookup to the one installed service. The shared pointer is tested on every
 * call, so installing null brings back the empty answers.
 */
#include "util/StaticDataRowService.h"

// Without an installed service every row is missing.
std::string StaticDataRowService::ValueStringByKeystring(std::string_view keystr) {
  return installed_ ? installed_->GetValueStringByKeystring(keystr) : std::string();
}

int StaticDataRowService::ValueById(int id) { return installed_ ? installed_->GetValueById(id) : 0; }

std::optional<StaticDataRowService::NatureRow> StaticDataRowService::Nature(int nature_lv) {
  return installed_ ? installed_->FindNature(nature_lv) : std::nullopt;
}
