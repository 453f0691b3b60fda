#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Core::UI {
template <class T>
class BaseUIView;
}

namespace UI::Message {

// The fade of the message views: alpha 1; with a duration above 0, after
// that many game seconds (frame by frame) the alpha falls from `from`
// by the frame time each frame, and the view closes on the first frame
// that finds it at 0 or below. A duration of 0 or less keeps the view.
class MessageFade {
 public:
  static engine::Routine Run(engine::Ref<engine::CanvasGroup> target, float duration, float from,
                             Core::UI::BaseUIView<void>* view);
};

}  // namespace UI::Message
