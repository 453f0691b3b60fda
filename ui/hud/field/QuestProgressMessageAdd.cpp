/*
 * Fills a parameter with text and type, then hands it to the progress view when the node is
 * processed. Without a UI manager or a view the message is dropped.
 */
#include "ui/hud/field/QuestProgressMessageAdd.h"

#include <utility>

#include "services/StringsFace.h"
#include "ui/framework/Manager.h"
#include "ui/hud/field/UIMessageQuestProgress.h"

namespace Shortcut::Message {

QuestProgressMessageAdd& QuestProgressMessageAdd::Set(std::string message, EMsgType type) {
  value().Message = std::move(message);
  value().Type = type;
  return *this;
}

// The key is resolved to text here, when the node is set up, not when it runs.
QuestProgressMessageAdd& QuestProgressMessageAdd::SetByKey(const std::string& message_key, EMsgType type) {
  return Set(StringsFace::Text(message_key), type);
}

engine::Routine QuestProgressMessageAdd::OnProcess() {
  if (!Core::UI::Manager::instance()) return {};
  UIMessageQuestProgress* view = UIMessageQuestProgress::Get();
  if (!view) view = UIMessageQuestProgress::OpenAndGet();
  if (view) view->AddMessage(value().Message, value().Type);
  return {};
}

void QuestProgressMessageAdd::OnEnd() { _value.reset(); }

}  // namespace Shortcut::Message
