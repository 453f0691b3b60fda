/*
 * Drives the full chat panel through its own widgets: it fills the input field, invokes the send
 * button and then looks for the text among the visible lines. Advance() is called repeatedly;
 * said_ keeps the line from being sent twice, and deadline_ bounds the wait that starts with the
 * sending.
 */
#include "features/chat/panel/PilotChatPanelStep.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/panel/UIChattingPanel.h"
#include "features/chat/view/ChattingMarkup.h"
#include "features/chat/view/UIMainChattingItem.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr auto kAnswerWait = std::chrono::seconds(10);
}  // namespace

PilotChatPanelStep::PilotChatPanelStep() : PilotStep("chatpanel") {}

bool PilotChatPanelStep::PanelShows(const std::string& text) {
  UIChattingPanel* panel = UIChattingPanel::Get();
  if (!panel || !panel->IsShow()) return false;
  // The search text gets the same no-break spaces as the labels; with plain spaces a text of
  // several words would not be found.
  const std::string wanted = ChattingMarkup::NoBreakSpaces(text);
  for (const engine::Ref<UIMainChattingItem>& line : panel->LinePool()) {
    // Views resting in the pool are inactive and may hold old text, so they do not count.
    if (!line.Get() || !line->sceneObject()->activeInHierarchy()) continue;
    for (const engine::Ref<engine::SceneObject>& piece : line->lstChildObject()) {
      const engine::Text* label = piece.Get() ? piece->GetComponent<engine::Text>() : nullptr;
      if (label && label->text().find(wanted) != std::string::npos) return true;
    }
  }
  return false;
}

PilotStep::Progress PilotChatPanelStep::Advance() {
  UIChattingPanel* panel = UIChattingPanel::Get();
  // Waits for the manager, the player's actor, the panel and its first pooled line view, without
  // which a returned line could not show.
  if (!UIChattingManager::Get() || !ActorsFace::Get().HasControlActor() || !panel || panel->LinePool().empty())
    return Progress::Going;
  if (!said_) {
    if (!panel->IsShow()) ChatFace::Get().ShowChattingPanel();
    engine::InputField* field = panel->_inputField.Get();
    engine::Button* send = panel->_sendBtn.Get();
    if (!field || !send) return Progress::Passed;
    engine::Log::Info(kTag, "writes \"{}\" in the chat panel", kLine);
    field->SetText(kLine);
    send->onClick.Invoke();
    said_ = true;
    deadline_ = std::chrono::steady_clock::now() + kAnswerWait;
  }
  if (PanelShows(kLine)) {
    engine::Log::Info(kTag, "the line shows in the chat panel");
    return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kTag, "the panel's line never came back");
  // Closed here on a timeout only; after Done the panel stays open until Leave() is called.
  Leave();
  return Progress::Passed;
}

// At once, so that the next step's touches reach the field.
void PilotChatPanelStep::Leave() {
  if (UIChattingPanel* panel = UIChattingPanel::Get()) panel->Hide(true);
}
