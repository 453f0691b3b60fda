#pragma once

#include <string>

#include "net/session/model/BaseNode.h"

namespace Shortcut::Message {

struct QuestTitleParam : Core::Shortcut::IValue {
  bool OpenOrClose = false;
  std::string QuestId;
};

// Opens the title of a quest as a quest presentation (2.5 seconds after a
// half-second delay, one at a time with the other presentations), or
// closes every quest title. Runs for one frame.
class QuestTitle : public Core::Shortcut::BaseNode<QuestTitle, QuestTitleParam> {
 public:
  using Param = QuestTitleParam;
  static constexpr float kShowSeconds = 2.5f;
  static constexpr float kDelaySeconds = 0.5f;

  QuestTitle& Set(std::string quest_id);
  QuestTitle& Open();
  QuestTitle& Close();

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
