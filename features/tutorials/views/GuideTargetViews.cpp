/*
 * Keeps a highlight and an optional bubble for each target and reuses them while they are open.
 * Show() looks up the kept view, opens one if needed, stores it and then updates it; CloseAll()
 * ends both sets.
 */
#include "features/tutorials/views/GuideTargetViews.h"

#include "features/tutorials/targets/TutorialTargetItem.h"
#include "features/tutorials/views/UIDescriptionBubble.h"
#include "features/tutorials/views/UIHighlight.h"

using UI::Tutorial::UIDescriptionBubble;
using UI::Tutorial::UIHighlight;

namespace {

// The kept view while it is still open; a view closed by itself or by the
// view layer is opened again.
template <class TView>
TView* StillOpen(const engine::Ref<TView>& view) {
  // A kept view can still exist after closing, so the pointer alone is not enough: without a
  // Context() it counts as closed.
  TView* v = view.Get();
  return v && v->Context() ? v : nullptr;
}

template <class TView, class Map>
TView* Find(const Map& views, const std::shared_ptr<TutorialTargetItem>& target) {
  auto it = views.find(target);
  return it == views.end() ? nullptr : StillOpen(it->second);
}

}  // namespace

GuideTargetViews::~GuideTargetViews() = default;

UIHighlight* GuideTargetViews::HighlightOf(const std::shared_ptr<TutorialTargetItem>& target) const {
  return Find<UIHighlight>(_uiHighlights, target);
}

UIDescriptionBubble* GuideTargetViews::BubbleOf(const std::shared_ptr<TutorialTargetItem>& target) const {
  return Find<UIDescriptionBubble>(_uiBubbles, target);
}

void GuideTargetViews::Show(const std::shared_ptr<TutorialTargetItem>& target, const std::string& side,
                            const std::string& bubbleKey) {
  if (!target) return;
  UIHighlight* highlight = HighlightOf(target);
  if (!highlight) highlight = UIHighlight::OpenAndGet(std::string());
  if (!highlight) return;
  // Stored before the bubble part, so CloseAll() finds the highlight even when Show() returns
  // early below.
  _uiHighlights[target] = highlight;
  highlight->UpdateTarget(target);
  if (bubbleKey.empty()) return;
  UIDescriptionBubble* bubble = BubbleOf(target);
  if (!bubble) bubble = UIDescriptionBubble::OpenAndGet(std::string());
  if (!bubble) return;
  _uiBubbles[target] = bubble;
  // The bubble points at the highlight's object, not the target's, so the highlight has to be open
  // first.
  bubble->SetTarget(highlight->sceneObject())->SetSort(side);
  bubble->SetDescriptionFormatByKey(bubbleKey, {});
}

void GuideTargetViews::CloseAll() {
  for (auto& [target, view] : _uiHighlights)
    if (UIHighlight* v = StillOpen(view)) v->Close();
  for (auto& [target, view] : _uiBubbles)
    if (UIDescriptionBubble* v = StillOpen(view)) v->Close();
  // The map keys are shared pointers, so clearing also lets go of the targets.
  _uiHighlights.clear();
  _uiBubbles.clear();
}

int GuideTargetViews::OpenHighlightCount() { return UIHighlight::OpenUICount(); }
