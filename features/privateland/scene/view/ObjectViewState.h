#pragma once

#include <string>

namespace PrivateLand {

// What changed for an object view in the current data update. The ...Start
// and ...End flags hold for exactly one update.
struct ObjectViewState {
  bool Create = false;
  bool SelectStart = false;
  bool Select = false;
  bool SelectEnd = false;
  bool EditingStart = false;
  bool Editing = false;
  bool EditingEnd = false;
  bool Move = false;
  bool Rotate = false;
  bool ChangeParent = false;

  // "<type> => Create : True, ..., ChangeParent : False", for logs.
  std::string ToText(const std::string& typeName) const;
};

}  // namespace PrivateLand
