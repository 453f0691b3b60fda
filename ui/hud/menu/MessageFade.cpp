/*
 * Fades a message view out after its duration and then closes it; the view pointer must stay valid
 * until then.
 */
#include "ui/hud/menu/MessageFade.h"

#include "core/MirelHelper.h"
#include "engine/core/Time.h"
#include "ui/framework/BaseUIView.h"

namespace UI::Message {

engine::Routine MessageFade::Run(engine::Ref<engine::CanvasGroup> target, float duration, float from,
                                 Core::UI::BaseUIView<void>* view) {
  if (engine::CanvasGroup* group = target.Get()) group->SetAlpha(1.0f);
  if (duration <= 0.0f) co_return;
  co_await MirelHelper::WaitForSeconds(duration);
  float t = from;
  while (t > 0.0f) {
    // Fetched anew after each wait, since the group may be gone by then.
    if (engine::CanvasGroup* group = target.Get()) group->SetAlpha(t);
    co_await engine::NextFrame();
    t -= engine::Time::deltaTime();
  }
  view->Close();
}

}  // namespace UI::Message
