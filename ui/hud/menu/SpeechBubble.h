#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "net/session/model/BaseNode.h"

class MirelActor;

namespace Shortcut::HUD {

struct SpeechBubbleParam : Core::Shortcut::IValue {
  engine::Ref<MirelActor> Actor;
  std::string Text;
  float Duration = 0.0f;
  std::string Language;
  int State = 0;
};

// Shows, updates or closes the speech bubble over an actor; a line in
// another language than the player's is shown with its translation.
class SpeechBubble : public Core::Shortcut::BaseNode<SpeechBubble, SpeechBubbleParam> {
 public:
  using Param = SpeechBubbleParam;
  static constexpr int _addAndSet = 1;
  static constexpr int _close = 2;

  void AddAndSet(const std::string& text, MirelActor* actor, float duration, const std::string& language);
  void AddAndSetByKey(const std::string& textKey, MirelActor* actor, int duration, const std::string& language);
  void Close(MirelActor* actor);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::HUD
