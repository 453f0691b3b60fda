#include "core/UILoadingScreen.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "services/PlatformFace.h"

UILoadingScreen* UILoadingScreen::Find() { return engine::SceneManager::FindObjectOfType<UILoadingScreen>(true); }

void UILoadingScreen::FadeOut(Result onResult, int contentStageKey, int movetype) {
  if (ChooseGuide && ShowGuide) ShowGuide(ChooseGuide(contentStageKey, movetype));
  if (onResult) coverCallbacks_.push_back(std::move(onResult));
  if (fadeState_ == FadeState::FADE_OUT) return;  // both callers are told at the cover
  sceneObject()->SetActive(true);
  fadeState_ = FadeState::FADE_OUT;
  alpha_ = 1.0f;
  isCompleted_ = false;
  gageSpeed_ = 0.1f;
  gauge_ = 0.0f;
  SetSound(false);
}

void UILoadingScreen::FadeIn(Result onResult) {
  if (!IsShow()) {
    if (onResult) onResult(true);
    return;
  }
  if (onResult) uncoverCallbacks_.push_back(std::move(onResult));
  isCompleted_ = true;
  gageSpeed_ = 2.0f;
  onFinishLoad.Invoke();
  SetSound(true);
}

void UILoadingScreen::SetSound(bool playing) {
  // While the screen covers the game no positioned sound starts and the
  // area ambience is silent.
  if (PlatformFace* audio = PlatformFace::AudioManager()) {
    audio->SetPlaySound(playing);
    audio->SetBGMLayerVolume(PlatformFace::MainSE, playing ? 1.0f : 0.0f);
  }
}

bool UILoadingScreen::IsShow() const { return sceneObject()->activeSelf(); }

void UILoadingScreen::OnEnable() { isEnabled_ = true; }

void UILoadingScreen::OnDisable() { isEnabled_ = false; }

void UILoadingScreen::OnDestroy() {
  coverCallbacks_.clear();
  uncoverCallbacks_.clear();
}

void UILoadingScreen::Update() {
  const float dt = engine::Time::deltaTime();
  switch (fadeState_) {
    case FadeState::FADE_OUT:
      alpha_ += dt;
      if (alpha_ >= 1.0f) {
        alpha_ = 1.0f;
        fadeState_ = FadeState::FADE_WAIT;
        OnFinishedFadeOut();
      }
      break;
    case FadeState::FADE_WAIT: {
      std::uniform_real_distribution<float> factor(0.5f, 1.0f);
      gauge_ = std::min(1.0f, gauge_ + gageSpeed_ * factor(random_) * dt);
      if (isCompleted_ && gauge_ >= 1.0f) fadeState_ = FadeState::FADE_IN;
      break;
    }
    case FadeState::FADE_IN:
      alpha_ -= dt;
      if (alpha_ <= 1.0f) {
        fadeState_ = FadeState::FADE_NONE;
        alpha_ = 0.0f;
        OnFinishedFadeIn();
        sceneObject()->SetActive(false);
      }
      break;
    case FadeState::FADE_NONE: break;
  }
}

void UILoadingScreen::RunAll(std::vector<Result>& callbacks) {
  std::vector<Result> now;
  now.swap(callbacks);
  for (auto& callback : now) callback(true);
}

void UILoadingScreen::OnFinishedFadeOut() { RunAll(coverCallbacks_); }

void UILoadingScreen::OnFinishedFadeIn() {
  RunAll(uncoverCallbacks_);
  if (HideGuide) HideGuide();
}
