#pragma once

#include <string>
#include <vector>

// The notice kinds an action-center control serves: every control class
// carries one as its `Attribute`, and the control registry maps each kind
// it lists to that class.
struct NoticeKeysAttribute {
  std::vector<std::string> NoticeKeys;
};
