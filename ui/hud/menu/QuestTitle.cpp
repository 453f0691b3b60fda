/*
 * Queues a quest title as a timed presentation, or closes the shown titles at once without going
 * through the queue. The view receives a callback that stops its own presentation.
 */
#include "ui/hud/menu/QuestTitle.h"

#include <utility>

#include "ui/framework/EventSquanceType.h"
#include "ui/framework/Manager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/hud/menu/UIMessageQuestTitle.h"

namespace Shortcut::Message {

QuestTitle& QuestTitle::Set(std::string quest_id) {
  value().QuestId = std::move(quest_id);
  return *this;
}

QuestTitle& QuestTitle::Open() {
  value().OpenOrClose = true;
  return *this;
}

QuestTitle& QuestTitle::Close() {
  value().OpenOrClose = false;
  return *this;
}

engine::Routine QuestTitle::OnProcess() {
  const Param p = value();
  if (p.OpenOrClose) {
    // The id is captured by value because the callback runs after the delay, when the node's
    // parameter may already hold another quest.
    const std::string questId = p.QuestId;
    MirelEventSequanceManager::Play(
        EventSquanceType::SEQ_KEY_QUEST, kShowSeconds,
        [questId](EventSquanceParam event) {
          if (!Core::UI::Manager::instance()) return;
          if (auto* view = UI::Message::UIMessageQuestTitle::OpenAndGet())
            view->Set(questId, [event] { MirelEventSequanceManager::Stop(event); });
        },
        nullptr, kDelaySeconds);
  } else {
    UI::Message::UIMessageQuestTitle::CloseAll(false);
  }
  co_await engine::NextFrame();
}

}  // namespace Shortcut::Message
