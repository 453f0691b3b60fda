/*
 * Says one fixed line in chat and watches the HUD strip until it appears there. Advance is polled:
 * it keeps answering Going until manager, control actor and strip exist, sends once, then looks
 * for the text on later calls. The wait for those preconditions has no limit of its own.
 */
#include "features/chat/PilotChatStep.h"

#include "engine/core/Log.h"
#include "features/chat/MirelChat.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "services/ActorsFace.h"

namespace {
constexpr const char* kTag = "AutoPilot";
constexpr auto kAnswerWait = std::chrono::seconds(10);
}  // namespace

PilotChatStep::PilotChatStep() : PilotStep("chat") {}

PilotStep::Progress PilotChatStep::Advance() {
  auto* chat = dynamic_cast<MirelChat*>(&ChatFace::Get());
  UIChattingManager* manager = chat ? chat->Manager() : nullptr;
  if (!manager || !ActorsFace::Get().HasControlActor() || !UIChattingHUDPanel::IsOpened()) return Progress::Going;
  if (!said_) {
    const auto line = UIChattingManager::CreateChattingMessage(ChatCategoryType::COMMON, kLine);
    if (!line) return Progress::Going;
    engine::Log::Info(kTag, "says \"{}\"", kLine);
    manager->SendChattingMessage(&*line, std::string());
    said_ = true;
    // The clock starts with the send, so time spent waiting for the scene does not count.
    deadline_ = std::chrono::steady_clock::now() + kAnswerWait;
  }
  UIChattingHUDPanel* strip = UIChattingHUDPanel::Get();
  // Looked at before the deadline, so a line that is showing on a late call still counts as Done.
  if (strip && strip->IsStripShown() && strip->ShowsText(kLine)) {
    engine::Log::Info(kTag, "the line shows in the chat strip");
    return Progress::Done;
  }
  if (std::chrono::steady_clock::now() < deadline_) return Progress::Going;
  engine::Log::Info(kTag, "the line never came back");
  return Progress::GaveUp;
}
