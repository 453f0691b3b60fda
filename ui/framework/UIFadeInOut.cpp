/*
 * Runs a fade as a coroutine that moves the alpha of one black image. _playStatus is 0 when idle,
 * 1 going to or staying at black, and 2 coming from black; with _running it tells a fade in
 * progress from a finished black screen. FadeOut keeps the canvas in use after it ends, and the
 * end of a fade-in or Stop gives it back.
 */
#include "ui/framework/UIFadeInOut.h"

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/InputCameraFace.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UiParts.h"

namespace {

void Run(std::function<void()> action) {
  if (action) engine::Guard::Run("fade callback", nullptr, action);
}

}  // namespace

UIFadeInOut* UIFadeInOut::Create(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIFadeInOut");
  // Built inactive, so that the controller wakes with its canvas set and
  // turns it off until a fade asks for it.
  root->SetActive(false);
  engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kSortingOrder);
  root->AddComponent<UICanvasControl>()->_Canvas = canvas;
  UIFadeInOut* fade = root->AddComponent<UIFadeInOut>();
  engine::SceneObject* back = UiParts::Rect(root->transform(), "BackImage");
  engine::RectTransform::Of(back)->SetStretch();
  fade->backImage = back->AddComponent<engine::Image>();
  fade->SetAlpha(0.0f);
  back->SetActive(false);
  root->SetActive(true);
  return fade;
}

float UIFadeInOut::Alpha() const {
  engine::Image* image = backImage.Get();
  return image ? image->color().a : 0.0f;
}

void UIFadeInOut::SetAlpha(float alpha) {
  if (engine::Image* image = backImage.Get()) image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, alpha));
}

void UIFadeInOut::FadeOut(std::function<void()> onFinish, float applyTime, bool isOnlyFadeout) {
  SetOnlyFadeOut(isOnlyFadeout);
  _applyTime = applyTime;
  if (_playStatus == 1) {
    if (_running) {
      onFinishAction = std::move(onFinish);
    } else {
      // Already black: nothing would ever call a stored callback.
      Run(std::move(onFinish));
    }
    // The routine goes on from its current alpha; only the callback, the duration and the
    // only-fade-out flag have changed.
    return;
  }
  UseCanvas();
  if (engine::Image* image = backImage.Get()) image->sceneObject()->SetActive(true);
  SetAlpha(0.0f);
  onFinishAction = std::move(onFinish);
  // A fade-in still in progress must end here, or both routines would write the alpha in turn.
  StopAllRoutines();
  _playStatus = 1;
  StartRoutine(FadeRoutine(true));
}

void UIFadeInOut::FadeIn(std::function<void()> onFinish, float alphaValueTime) {
  SetOnlyFadeOut(false);
  _applyTime = alphaValueTime;
  if (_playStatus == 2) {
    onFinishAction = std::move(onFinish);
    return;
  }
  UseCanvas();
  if (engine::Image* image = backImage.Get()) image->sceneObject()->SetActive(true);
  SetAlpha(1.0f);
  onFinishAction = std::move(onFinish);
  StopAllRoutines();
  _playStatus = 2;
  StartRoutine(FadeRoutine(false));
}

void UIFadeInOut::Stop() {
  _playStatus = 0;
  _applyTime = 1.0f;
  // Stop drops the fade's own callback, but a music check held by CheckPlayMainBGM is still
  // answered here.
  SetOnlyFadeOut(false);
  StopAllRoutines();
  _running = false;
  onFinishAction = nullptr;
  if (engine::Image* image = backImage.Get()) image->sceneObject()->SetActive(false);
  UnuseCanvas();
}

void UIFadeInOut::SetOnlyFadeOut(bool value) {
  if (!value && _onCheckOnlyFadeOutAction) {
    // Moved out and cleared before it runs, so a callback that comes back here cannot run it a
    // second time.
    std::function<void()> pending = std::move(_onCheckOnlyFadeOutAction);
    _onCheckOnlyFadeOutAction = nullptr;
    Run(std::move(pending));
  }
  _isOnlyFadeOut = value;
}

void UIFadeInOut::CheckPlayMainBGM(std::function<void(bool)> onAction) {
  if (!onAction) return;
  if (!_isOnlyFadeOut) {
    onAction(InputCameraFace::Get().IsPlaying());
    return;
  }
  _onCheckOnlyFadeOutAction = [onAction = std::move(onAction)] { onAction(true); };
}

void UIFadeInOut::OnDisable() { SetOnlyFadeOut(false); }

engine::Routine UIFadeInOut::FadeRoutine(bool towardsBlack) {
  _running = true;
  // A duration of 0 skips this wait and the loop below, so the end state is set without waiting
  // for a frame.
  if (_applyTime > 0.0f) co_await engine::NextFrame();
  if (towardsBlack) {
    float t = 0.0f;
    // _applyTime is read again on each pass, so a repeated FadeOut changes the running fade. With
    // 1 second and frames of 0.25 the alpha goes 0.25, 0.5, 0.75, 1.
    while (t < _applyTime) {
      t += engine::Time::deltaTime();
      SetAlpha(t / _applyTime);
      co_await engine::NextFrame();
    }
    SetAlpha(1.0f);
    _running = false;
    _applyTime = 1.0f;
    // Taken out of the member first, so that the callback can start the next fade and store its
    // own callback there.
    std::function<void()> finish = std::move(onFinishAction);
    onFinishAction = nullptr;
    Run(std::move(finish));
    co_return;
  }
  float t = _applyTime;
  while (t > 0.0f) {
    t -= engine::Time::deltaTime();
    SetAlpha(t / _applyTime);
    co_await engine::NextFrame();
  }
  SetAlpha(0.0f);
  _running = false;
  std::function<void()> finish = std::move(onFinishAction);
  onFinishAction = nullptr;
  Run(std::move(finish));
  // The callback may have called FadeOut, which sets the status to 1; the image and canvas then
  // belong to that fade and must stay.
  if (_playStatus == 2) {
    if (engine::Image* image = backImage.Get()) image->sceneObject()->SetActive(false);
    UnuseCanvas();
    _playStatus = 0;
    _applyTime = 1.0f;
  }
}
