#pragma once

#include "features/tutorials/overlay/ClickScreenWait.h"
#include "services/SceneLifecycle.h"

class TutorialOverlayHooks;
class UITutorial;

// Puts the tutorial overlay on the play scene's tutorial canvas and plugs
// it, with the tap-anywhere wait, into the tutorial manager's view hooks:
// the step machines then frame their targets, block the screen and
// forward the target's tap through it. Main thread only.
class TutorialOverlayBinding {
 public:
  // `hooks` and `onTouchArea` (a tap on the focus's touch area) belong to
  // the tutorial manager, which outlives this binding.
  TutorialOverlayBinding(TutorialOverlayHooks& hooks, std::function<void()> onTouchArea);
  ~TutorialOverlayBinding();
  TutorialOverlayBinding(const TutorialOverlayBinding&) = delete;
  TutorialOverlayBinding& operator=(const TutorialOverlayBinding&) = delete;

 private:
  // The overlay of this play scene, made from its template the first time
  // the tutorial canvas is there; none before.
  UITutorial* Overlay();
  void Bind();

  TutorialOverlayHooks& hooks_;
  std::function<void()> onTouchArea_;
  ClickScreenWait clickScreenWait_;
  SceneLifecycle::Subscription playScene_;
};
