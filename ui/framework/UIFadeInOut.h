#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "ui/framework/UICanvasChecker.h"

namespace engine {
class Transform;
}

// The client's one full-screen black fade. It lives in the persistent main
// scene and asks for its canvas only while a fade runs or the screen is
// black. A fade-out that is meant to stay ("only fade-out") holds back the
// field music until it is released.
class UIFadeInOut : public UICanvasChecker {
 public:
  // Drawn over every other canvas of the client, the cut scenes' own
  // included.
  static constexpr int kSortingOrder = 500;

  // The fade's own overlay canvas under `parent` (with the controller that
  // draws it only while the fade needs it) and its full-screen black image,
  // hidden.
  static UIFadeInOut* Create(engine::Transform* parent);

  engine::Ref<engine::Image> backImage;

  // To black. A fade-out already running only takes the new callback and
  // duration; on a screen that is already black the callback runs at once.
  void FadeOut(std::function<void()> onFinishAction, float applyTime, bool isOnlyFadeout);
  // From black. A fade-in already running only takes the new callback.
  void FadeIn(std::function<void()> onFinishAction, float alphaValueTime);
  // Back to idle at once; the stopped fade's callback is not called.
  void Stop();
  void SetOnlyFadeOut(bool value);
  // With no only-fade-out in force: onAction(cut scene playing) at once;
  // otherwise onAction(true) once the only-fade-out ends.
  void CheckPlayMainBGM(std::function<void(bool)> onAction);

  bool IsFadeOut() const { return _playStatus == 1; }
  bool IsFadeIn() const { return _playStatus == 2; }
  bool IsFade() const { return _playStatus != 0; }
  bool IsOnlyFadeOut() const { return _isOnlyFadeOut; }
  float Alpha() const;

 protected:
  void OnDisable() override;

 private:
  engine::Routine FadeRoutine(bool towardsBlack);
  void SetAlpha(float alpha);

  std::function<void()> onFinishAction;
  std::function<void()> _onCheckOnlyFadeOutAction;
  int _playStatus = 0;
  float _applyTime = 1.0f;
  bool _isOnlyFadeOut = false;
  bool _running = false;
};
