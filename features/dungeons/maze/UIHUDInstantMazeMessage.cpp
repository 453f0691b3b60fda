/*
 * Writes one label either directly or from a timer event whose key is a hash string made per
 * instance. ShowMessageWithCountdown stores the format and starts the timer, its updates pass the
 * seconds left to WriteRemain, and its finish switches the scene object off. Hide and OnDestroy
 * stop the timer through the same key.
 */
#include "features/dungeons/maze/UIHUDInstantMazeMessage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

UIHUDInstantMazeMessage* UIHUDInstantMazeMessage::Build(engine::Transform* parent, const char* name) {
  engine::RichTextLabel* label = UiParts::RichLabel(parent, name, {600, 36}, {0, 0}, 22);
  auto* line = label->sceneObject()->AddComponent<UIHUDInstantMazeMessage>();
  line->_message = label;
  return line;
}

UIHUDInstantMazeMessage::UIHUDInstantMazeMessage() : TIMER_HASH(MirelUtil::GetGuidHashString()) {}

UIHUDInstantMazeMessage* UIHUDInstantMazeMessage::ShowMessage(const std::string& message) {
  if (_message) _message->SetText(message);
  sceneObject()->SetActive(true);
  return this;
}

UIHUDInstantMazeMessage* UIHUDInstantMazeMessage::ShowMessageWithCountdown(const std::string& format,
                                                                          std::int64_t duration) {
  if (duration == 0) return this;
  sceneObject()->SetActive(true);
  // A countdown still running is stopped before the format changes, or its updates would write the
  // old remaining time into the new text.
  StopEventTimer();
  _formatStr = format;
  _remainTime = duration;
  SetEventTimer(0.0f, static_cast<float>(duration));
  return this;
}

void UIHUDInstantMazeMessage::SetEventTimer(float startTime, float targetTime, const std::string& /*headerStr*/) {
  if (targetTime < 0.0f) return;
  // The callbacks go through a Ref and test it, so a call that finds the line gone does nothing.
  engine::Ref<UIHUDInstantMazeMessage> self(this);
  MirelTimerEvent::Play(
      this, TIMER_HASH, startTime, targetTime,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        if (UIHUDInstantMazeMessage* line = self.Get()) line->WriteRemain(target - current);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (UIHUDInstantMazeMessage* line = self.Get()) line->sceneObject()->SetActive(false);
      }));
}

// The cast drops the fraction: 4.9 seconds left shows 4, and the last second before the line hides
// shows 0.
void UIHUDInstantMazeMessage::WriteRemain(float seconds) {
  if (_message) _message->SetText(UiParts::Format(_formatStr, {static_cast<std::int64_t>(seconds)}));
}

void UIHUDInstantMazeMessage::StopEventTimer() { MirelTimerEvent::Stop(TIMER_HASH, false); }

void UIHUDInstantMazeMessage::Hide() {
  StopEventTimer();
  sceneObject()->SetActive(false);
  if (_message) _message->SetText("");
}

std::string UIHUDInstantMazeMessage::Text() const { return _message ? _message->text() : std::string(); }

void UIHUDInstantMazeMessage::OnDestroy() { StopEventTimer(); }
