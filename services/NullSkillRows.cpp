/*
 * Answers row lookups with "not found", so code that holds a SkillRowsFace can run without row
 * data and without a special branch for it. SkillRowsFace::Null hands out one shared instance. The
 * lookups returning Row go through None, which notes the call in absent_ and gives a null row; the
 * others do the same with their own empty results. Arguments are not read and nothing is
 * remembered between lookups, so the calls may come in any order.
 */
#include "services/NullSkillRows.h"

SkillRowsFace& SkillRowsFace::Null() {
  // Built on the first call, with the thread-safe initialisation C++ gives local statics, and kept
  // until program exit; callers borrow the reference and must not delete it.
  static NullSkillRows instance;
  return instance;
}

SkillRowsFace::Row NullSkillRows::None() {
  // Notes the call on behalf of the method that returns None(); if that method also called Note,
  // one lookup would be noted twice.
  absent_.Note();
  return nullptr;
}

SkillRowsFace::Row NullSkillRows::FindBuff(std::int32_t /*key*/) { return None(); }

bool NullSkillRows::GetBuffTypeGroupValue(const RowBase& /*buff*/, std::string_view /*name*/, std::int32_t& out) {
  absent_.Note();
  // Written even though the result is false: a caller whose out held 7 sees 0 afterwards, so a
  // fallback value has to be applied after the call.
  out = 0;
  return false;
}

bool NullSkillRows::GetBuffEndConditionValue(const RowBase& /*buff*/, std::string_view /*name*/, std::int32_t& out) {
  absent_.Note();
  out = 0;
  return false;
}

SkillRowsFace::Row NullSkillRows::FindBuffAct(std::int32_t /*key*/) { return None(); }
SkillRowsFace::Row NullSkillRows::FindSkill_Single(std::int32_t /*key*/) { return None(); }

std::vector<SkillRowsFace::Row> NullSkillRows::FindAllCPControlLevel(std::int32_t /*skillBaseKey*/) {
  absent_.Note();
  // The list is empty rather than holding a null row, so a loop over it runs zero times.
  return {};
}

SkillRowsFace::Row NullSkillRows::FindCPControlLevel_Single(const std::string& /*key*/) { return None(); }
SkillRowsFace::Row NullSkillRows::FindSPControlLevel(std::int32_t /*skillBaseKey*/, std::int32_t /*skillLevel*/) {
  return None();
}

SkillRowsFace::Row NullSkillRows::FindSPControlLevel(std::int32_t /*skillBaseKey*/, std::int32_t /*skillLevel*/,
                                                     std::int32_t /*buffBaseKey01*/, std::int32_t /*buffBaseKey02*/,
                                                     const NullableString& /*spColumnName01*/,
                                                     const NullableString& /*spColumnName02*/) {
  return None();
}

// The row is not dereferenced, so the null row that FindSPControlLevel gives may be passed
// straight back here.
void NullSkillRows::ReleaseSPControlLevel(const Row& /*row*/) { absent_.Note(); }
SkillRowsFace::Row NullSkillRows::FindSPControlLvOrb_Single(const std::string& /*primaryKey*/) { return None(); }
SkillRowsFace::Row NullSkillRows::FindPMSControllLv_Single(std::int32_t /*skillBaseKey*/, std::int32_t /*skillLevel*/) {
  return None();
}

std::shared_ptr<RowBase> NullSkillRows::FindActor(std::int32_t /*key*/) {
  absent_.Note();
  return nullptr;
}

std::string NullSkillRows::GetModel(const RowBase& /*actorRow*/) {
  absent_.Note();
  return {};
}
