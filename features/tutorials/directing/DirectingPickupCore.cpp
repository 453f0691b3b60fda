/*
 * Runs the short directings that close as soon as start has played. SetData keeps the request and
 * loads the model, Show places the view and begins the delayed start, and a finished start or a
 * click leads to CloseThenReport.
 */
#include "features/tutorials/directing/DirectingPickupCore.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/tutorials/directing/DirectingStateName.h"
#include "ui/framework/BaseUIView.h"

IDirectingUI* DirectingPickupCore::SetData(const DirectingData& data) {
  // Kept before the base loads the model, so both values are current when the load callbacks run.
  KeepRequest(data);
  return DirectingUICore::SetData(data);
}

IDirectingUI* DirectingPickupCore::Show(std::function<void()> onLoadCompleted) {
  KeepLoadCompleted(std::move(onLoadCompleted));
  MoveTo(0.0f);
  View().transform()->SetAsLastSibling();
  ShowSkipHint(_directingData.isShowSkipText);
  View().StartRoutine(StartAfter(kStartDelaySeconds));
  return this;
}

void DirectingPickupCore::OnFinishedAnimationEnd(const std::string& context) {
  // A name that is no phase parses as `none` and is ignored here too.
  if (DirectingStateName::Parse(context) != DirectingState::start) return;
  ShowRoot(false);
  MoveTo(kOutOfSight);
  CloseThenReport();
}

void DirectingPickupCore::OnClickClose() {
  if (_useTouchOpen && _curState == DirectingState::loop) {
    ShowTouchPrompt(false);
    Play(DirectingState::end);
    return;
  }
  CloseThenReport();
}

void DirectingPickupCore::CloseThenReport() {
  // Both are copied first: the callback may send the next request to this same view, which
  // replaces the stored data.
  auto closeEvent = _directingData.closeEvent;
  const std::string context = _directingData.context;
  DirectingUICore::Hide();
  if (closeEvent) closeEvent(context);
}

void DirectingPickupCore::SetRarityFx(engine::SceneObject& model) {
  const int rarity = _directingData.intParam;
  // With rarity 1 a picked item shows "fx_rare1" and a box "fx_rare3"; with 5 both show
  // "fx_rare5".
  const bool own = _directingData.context == PickContext() || rarity > 3;
  ShowOnly(model, "fx_rare", "fx_rare" + std::to_string(own ? rarity : 3), {});
}
