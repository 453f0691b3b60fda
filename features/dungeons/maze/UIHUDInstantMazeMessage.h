#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One message line of the instant maze HUD: a fixed text, or a format that
// counts whole seconds down and then hides the line (its text stays).
class UIHUDInstantMazeMessage : public engine::Behaviour {
 public:
  static UIHUDInstantMazeMessage* Build(engine::Transform* parent, const char* name);

  engine::Ref<engine::RichTextLabel> _message;

  UIHUDInstantMazeMessage();

  UIHUDInstantMazeMessage* ShowMessage(const std::string& message);
  // A duration of 0 does nothing.
  UIHUDInstantMazeMessage* ShowMessageWithCountdown(const std::string& format, std::int64_t duration);
  // The header text is not used.
  void SetEventTimer(float startTime, float targetTime, const std::string& headerStr = {});
  void StopEventTimer();
  void Hide();
  std::string Text() const;

 protected:
  void OnDestroy() override;

 private:
  void WriteRemain(float seconds);

  std::string _formatStr;
  std::int64_t _remainTime = 0;
  std::string TIMER_HASH;
};
