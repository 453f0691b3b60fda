#pragma once

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "data/store/RowBase.h"

// A static data row for tests: its members by name, as text; numbers are
// read from the text.
class MemberRow : public RowBase {
 public:
  MemberRow() = default;
  MemberRow(std::initializer_list<std::pair<const std::string, std::string>> members);

  bool TryGetMemberText(std::string_view name, std::string& out) const override;
  bool TryGetMemberNumber(std::string_view name, double& out) const override;

  std::map<std::string, std::string> members;
};
