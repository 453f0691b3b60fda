#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct NoticeParam : Core::Shortcut::IValue {
  bool OpenOrClose = false;
};

// Opens the rolling notice banner, or closes every one.
class Notice : public Core::Shortcut::BaseNode<Notice, NoticeParam> {
 public:
  using Param = NoticeParam;
  Notice& Open();
  Notice& Close();

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
