/*
 * Looks up members by exact name; an unknown name returns false with the out argument untouched.
 */
#include "services/testing/MemberRow.h"

MemberRow::MemberRow(std::initializer_list<std::pair<const std::string, std::string>> members) : members(members) {}

bool MemberRow::TryGetMemberText(std::string_view name, std::string& out) const {
  const auto it = members.find(std::string(name));
  if (it == members.end()) return false;
  out = it->second;
  return true;
}

bool MemberRow::TryGetMemberNumber(std::string_view name, double& out) const {
  std::string text;
  if (!TryGetMemberText(name, text)) return false;
  // Text without a leading number reads as 0, still with true.
  out = std::strtod(text.c_str(), nullptr);
  return true;
}
