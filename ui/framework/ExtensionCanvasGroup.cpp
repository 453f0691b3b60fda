/*
 * Both fades run through FadeCanvasGroup with a fixed target, 1 for in and 0 for out, and hand
 * back the tween handle.
 */
#include "ui/framework/ExtensionCanvasGroup.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Core::UI {

engine::CanvasGroup* ExtensionCanvasGroup::SetAlpha(engine::CanvasGroup* group, float alpha) {
  if (group) group->SetAlpha(alpha);
  return group;
}

engine::TweenHandle ExtensionCanvasGroup::FadeIn(engine::CanvasGroup* group, float duration,
                                                 std::function<void()> on_complete, bool blocks_raycasts) {
  return FadeCanvasGroup(group, 1.0f, duration, blocks_raycasts, std::move(on_complete));
}

engine::TweenHandle ExtensionCanvasGroup::FadeOut(engine::CanvasGroup* group, float duration,
                                                  std::function<void()> on_complete, bool blocks_raycasts) {
  return FadeCanvasGroup(group, 0.0f, duration, blocks_raycasts, std::move(on_complete));
}

engine::TweenHandle ExtensionCanvasGroup::FadeCanvasGroup(engine::CanvasGroup* group, float target_alpha,
                                                          float duration, bool blocks_raycasts,
                                                          std::function<void()> on_complete) {
  if (!group) return {};
  group->SetBlocksRaycasts(blocks_raycasts);
  // The tween step goes through this reference and tests it, so a step that finds the group gone
  // does nothing.
  engine::Ref<engine::CanvasGroup> ref(group);
  // Starts from the current alpha, not from the opposite end: a fade-out begun at 0.4 runs from
  // 0.4 to 0 over the full duration, without a jump.
  engine::TweenHandle handle = engine::Tween::Value(group, group->alpha(), target_alpha, duration, [ref](float a) {
    if (engine::CanvasGroup* g = ref.Get()) g->SetAlpha(a);
  });
  if (on_complete) handle.SetOnComplete(std::move(on_complete));
  return handle;
}

}  // namespace Core::UI
