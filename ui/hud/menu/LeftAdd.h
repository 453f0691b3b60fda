#pragma once

#include <string>
#include <vector>

#include "net/session/model/BaseNode.h"
#include "util/CompositeFormat.h"

namespace Shortcut::Message {

struct LeftAddParam : Core::Shortcut::IValue {
  std::string Text;
  int ItemKey = 0;
  int ItemTier = 0;
};

// Adds a line (with an item icon and tier; 0 none) to the left gain list.
class LeftAdd : public Core::Shortcut::BaseNode<LeftAdd, LeftAddParam> {
 public:
  using Param = LeftAddParam;
  LeftAdd& Set(std::string text, int item_key = 0, int item_tier = 0);
  LeftAdd& SetByKey(const std::string& text_key, int item_key = 0);
  LeftAdd& SetFormatByKey(const std::string& text_key, const std::vector<CompositeFormat::Arg>& args);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
