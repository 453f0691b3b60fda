#pragma once

#include <string>

#include "net/session/model/BaseNode.h"
#include "services/EMsgType.h"

namespace Shortcut::Message {

struct QuestProgressMessageAddParam : Core::Shortcut::IValue {
  std::string Message;
  EMsgType Type = EMsgType::eMsgQuest;
};

// Queues a quest progress message on the open progress view, opening it
// when none is open. The next use starts from the defaults.
class QuestProgressMessageAdd
    : public Core::Shortcut::BaseNode<QuestProgressMessageAdd, QuestProgressMessageAddParam> {
 public:
  using Param = QuestProgressMessageAddParam;
  QuestProgressMessageAdd& Set(std::string message, EMsgType type);
  // The localised text of the key.
  QuestProgressMessageAdd& SetByKey(const std::string& message_key, EMsgType type);

 protected:
  engine::Routine OnProcess() override;
  void OnEnd() override;
};

}  // namespace Shortcut::Message
