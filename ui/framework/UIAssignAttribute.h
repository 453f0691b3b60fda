#pragma once

#include <string>

// Marks a field of a panel for binding to a child object by name. `name` is
// the child name to look for (the field's own name when empty); `field` is
// the field's name, filled in when the marks of a class are listed.
class UIAssignAttribute {
 public:
  UIAssignAttribute() = default;
  explicit UIAssignAttribute(std::string childName) : name(std::move(childName)) {}

  std::string name;
  std::string field;
};
