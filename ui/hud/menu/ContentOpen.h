#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::ContentsUI {

struct ContentOpenParam : Core::Shortcut::IValue {
  std::string OpenType;
};

// Opens a content by its quick-menu key: the panels the key names (exactly,
// case included), else the view registered under that name.
class ContentOpen : public Core::Shortcut::BaseNode<ContentOpen, ContentOpenParam> {
 public:
  using Param = ContentOpenParam;
  ContentOpen& SetOpenType(std::string open_type);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::ContentsUI
