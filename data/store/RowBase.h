#pragma once

#include <string>
#include <string_view>

// The base of every static-data row class. Rows are plain data; what they
// share is read access to a member by its member name, which tooltip
// templates use (a template column names the member to read). The names
// form a closed, generated table per class: an unknown name finds nothing.
class RowBase {
 public:
  virtual ~RowBase() = default;

  // The member's value in its plain text form (numbers in the shortest form
  // that reads back to the same value, bools "True"/"False", a text as it is;
  // collections as ""). False when the class has no member of that name and
  // when the member is a none text.
  virtual bool TryGetMemberText(std::string_view name, std::string& out) const = 0;

  // The member's value as a number: numbers and bools as they are, a text
  // read as a number (0 when it is not one). False for an unknown name and
  // for collections.
  virtual bool TryGetMemberNumber(std::string_view name, double& out) const = 0;
};
