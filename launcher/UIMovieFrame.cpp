#include "launcher/UIMovieFrame.h"

#include "services/PlatformFace.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "launcher/LauncherDevice.h"

namespace {
constexpr const char* kTag = "MirelLauncher";
}

void UIMovieFrame::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    VideoPlaying = false;
    SetScale({0.0f, 0.0f, 0.0f});
    if (engine::SceneObject* root = _root.Get()) root->SetActive(false);
    if (engine::SceneObject* close = _CloseButton.Get()) close->SetActive(false);
  });
}

void UIMovieFrame::SetScale(const engine::Vector3& scale) {
  if (engine::Transform* t = _MoveFrameTransform.Get()) t->SetLocalScale(scale);
}

void UIMovieFrame::SetVideoPlayURL(std::string url) {
  engine::Log::Info(kTag, "SetVideoPlayURL - {}", url);
  url_ = std::move(url);
}

bool UIMovieFrame::PlayVideo() {
  if (PlatformFace::Get().Platform() == RuntimePlatform::Android) {
    const auto& facts = LauncherDevice::facts();
    const bool problem = LauncherDevice::IsProblemMovieDevice();
    const bool lowVersion = facts.androidSdk < 31;
    engine::Log::Info(kTag, "[MOVIES] PlayVideo - isProblemDevice: {}, isLowAndroidVersion: {}, sdkVersion: {}",
                      problem, lowVersion, facts.androidSdk);
    if (problem || lowVersion) {
      engine::Log::Warning(kTag, "[MOVIES] no movie on SDK {} ({}, {})", facts.androidSdk, facts.model, facts.name);
      CloseMovie();
      return false;
    }
  }
  if (VideoPlaying) return false;
  VideoPlaying = true;
  if (engine::SceneObject* root = _root.Get()) root->SetActive(true);
  SetScale({1.0f, 1.0f, 1.0f});
  preparing_ = true;
  return true;
}

void UIMovieFrame::OnVideoPrepared() {
  if (!preparing_ || !isActiveAndEnabled()) return;
  preparing_ = false;
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    playerPlaying_ = true;
    StopRoutine(watch_);
    watch_ = StartRoutine(LoadAndPlayVideo());
  });
}

engine::Routine UIMovieFrame::LoadAndPlayVideo() {
  if (engine::SceneObject* close = _CloseButton.Get()) close->SetActive(true);
  const std::function<bool()> stillWaiting = [this] { return playerPlaying_; };
  co_await engine::While(stillWaiting);
  OnClickedCloseButton();
}

void UIMovieFrame::StopVideo() {
  if (!VideoPlaying) return;
  StopRoutine(watch_);
  watch_ = {};
  playerPlaying_ = false;
  preparing_ = false;
}

void UIMovieFrame::CloseMovie() {
  StopVideo();
  sceneObject()->SetActive(false);
}

void UIMovieFrame::OnClickedCloseButton() {
  if (!sceneObject()->activeInHierarchy() || Closing) return;
  Closing = true;
  SetScale({0.0f, 0.0f, 0.0f});
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    if (engine::SceneObject* close = _CloseButton.Get()) close->SetActive(false);
    VideoPlaying = false;
    Closing = false;
    CloseMovie();
  });
}
