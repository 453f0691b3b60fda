#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct ProgressParam : Core::Shortcut::IValue {
  bool OpenOrClose = false;
  std::string Message;
  float Duration = 0.0f;
};

// Opens the progress message with its text and time, or closes every one.
class Progress : public Core::Shortcut::BaseNode<Progress, ProgressParam> {
 public:
  using Param = ProgressParam;
  Progress& Open();
  Progress& Close();
  Progress& Set(std::string message, float duration);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
