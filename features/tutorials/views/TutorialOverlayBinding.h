#pragma once

#include <functional>

#include "features/tutorials/overlay/ClickScreenWait.h"
#include "features/tutorials/views/GuideTargetViews.h"
#include "services/SceneLifecycle.h"

class MirelTutorialTargetControl;
class TutorialOverlayHooks;
class UITutorial;

// Puts the tutorial overlay on the play scene's tutorial canvas and plugs
// it, with the description bubbles, the guide's highlights and the
// tap-anywhere wait, into the tutorial manager's view hooks: the step
// machines then frame their targets, block the screen, explain the step
// beside its target and forward the target's tap. 3D targets the registry
// finds are framed by the overlay's 3D focus. Main thread only.
class TutorialOverlayBinding {
 public:
  // `hooks`, `targets` and `onCreated` (handed each overlay made, to wire
  // its touch area) belong to the tutorial manager, which outlives this
  // binding.
  TutorialOverlayBinding(TutorialOverlayHooks& hooks, MirelTutorialTargetControl& targets,
                         std::function<void(UITutorial&)> onCreated);
  ~TutorialOverlayBinding();
  TutorialOverlayBinding(const TutorialOverlayBinding&) = delete;
  TutorialOverlayBinding& operator=(const TutorialOverlayBinding&) = delete;

 private:
  // The overlay of this play scene, made from its template the first time
  // the tutorial canvas is there; none before.
  UITutorial* Overlay();
  void Bind();

  TutorialOverlayHooks& hooks_;
  MirelTutorialTargetControl& targets_;
  std::function<void(UITutorial&)> onCreated_;
  void BindGuideViews();

  ClickScreenWait clickScreenWait_;
  GuideTargetViews guideViews_;
  SceneLifecycle::Subscription playScene_;
};
