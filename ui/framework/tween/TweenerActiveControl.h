#pragma once

#include <vector>

#include "ui/framework/tween/ActiveToggleElement.h"
#include "ui/framework/tween/TweenerBase.h"

// Switches objects on and off for a span: after delay_ the active list goes
// on and the deactive list off; after duration_ more the elements with
// endRevert_ switch back. Reports no completion.
class TweenerActiveControl : public TweenerBase {
 public:
  std::vector<ActiveToggleElement> activeList_;
  std::vector<ActiveToggleElement> deactiveList_;

  void OnReset() override { HideActiveList(); }
  void OnStart(std::function<void()> startAction, std::function<void()> finishAction) override;
  void HideActiveList();

 private:
  void OnDelayCall();
  void OnFinishTween();
};
