/*
 * Runs a movie from opening to closing as a chain of callbacks. PlayVideo shows the frame and asks
 * the player to prepare; OnVideoPrepared starts picture and sound a frame later and sets
 * LoadAndPlayVideo watching; when the player stops, that routine takes the same path as the close
 * button. VideoPlaying spans all of this, from PlayVideo to the end of the shrink, while Closing
 * covers the shrink alone. The URL has to be set before PlayVideo, as Prepare is called there.
 */
#include "launcher/UIMovieFrame.h"

#include "services/PlatformFace.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/AudioSource.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/video/VideoPlayer.h"
#include "launcher/LauncherDevice.h"
#include "ui/framework/tween/TweenerScale.h"

namespace {
constexpr const char* kTag = "MirelLauncher";
}

UIMovieFrame::UIMovieFrame() = default;
UIMovieFrame::~UIMovieFrame() = default;

void UIMovieFrame::Start() {
  StartRoutine([this]() -> engine::Routine {
    // The reset comes a frame after the start; it clears VideoPlaying and hides the root, so
    // PlayVideo belongs after it.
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
  engine::VideoPlayer* player = _VideoPlayer.Get();
  if (!player) return;
  // Logged before the string is moved into the player.
  engine::Log::Info(kTag, "SetVideoPlayURL - {}", url);
  player->SetUrl(std::move(url));
}

void UIMovieFrame::RunScale(const engine::Vector3& from, const engine::Vector3& to, std::function<void()> finished) {
  TweenerScale* tween = _TweenScale.Get();
  // Without the animation (or room for another tween) the frame takes its
  // end scale at once.
  if (!tween || engine::Tween::IsAtCapacity()) {
    SetScale(to);
    if (finished) finished();
    return;
  }
  tween->from_ = from;
  tween->to_ = to;
  tween->SetEnabled(true);
  // The callback holds a Ref and looks the tween up again, since the component may be gone when
  // the animation ends.
  engine::Ref<TweenerScale> self = _TweenScale;
  tween->OnStart(nullptr, [self, finished = std::move(finished)] {
    if (TweenerScale* t = self.Get()) t->SetEnabled(false);
    if (finished) finished();
  });
}

bool UIMovieFrame::PlayVideo() {
  if (PlatformFace::Get().Platform() == RuntimePlatform::Android) {
    const auto& facts = LauncherDevice::facts();
    const bool problem = LauncherDevice::IsProblemMovieDevice();
    const bool lowVersion = facts.androidSdk < 31;
    engine::Log::Info(kTag, "[MOVIES] PlayVideo - isProblemDevice: {}, isLowAndroidVersion: {}, sdkVersion: {}",
                      problem, lowVersion, facts.androidSdk);
    engine::Log::Info(kTag, "[MOVIES] PlayVideo - DeviceModel: {}, DeviceName: {}", facts.model, facts.name);
    if (problem || lowVersion) {
      engine::Log::Warning(kTag, "[MOVIES] no movie on SDK {} ({}, {})", facts.androidSdk, facts.model, facts.name);
      CloseMovie();
      return false;
    }
  }
  if (VideoPlaying) return false;
  // Set before the player is ready, so that a second call during preparation is turned away too.
  VideoPlaying = true;
  if (engine::SceneObject* root = _root.Get()) root->SetActive(true);
  RunScale({0.1f, 0.1f, 0.1f}, {1.0f, 1.0f, 1.0f}, nullptr);
  if (engine::AudioSource* audio = _AudioSource.Get()) audio->Stop();
  engine::VideoPlayer* player = _VideoPlayer.Get();
  if (!player) return true;
  player->playOnAwake = false;
  if (player->controlledAudioTrackCount() < 1) player->SetControlledAudioTrackCount(1);
  player->EnableAudioTrack(0, true);
  player->SetDirectAudioVolume(0, 1.0f);
  // StopVideo releases the texture, so a later play has to create it again.
  if (_MovieRT && !_MovieRT->IsCreated()) _MovieRT->Create();
  player->targetTexture = _MovieRT.get();
  // Removing first keeps one subscription however often the movie is played; two would start
  // playback twice.
  player->prepareCompleted.Remove(this, &UIMovieFrame::OnVideoPrepared);
  player->prepareCompleted.Add(this, &UIMovieFrame::OnVideoPrepared);
  player->Prepare();
  return true;
}

void UIMovieFrame::OnVideoPrepared(engine::VideoPlayer* /*player*/) {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    if (engine::VideoPlayer* player = _VideoPlayer.Get()) player->Play();
    if (engine::AudioSource* audio = _AudioSource.Get()) audio->Play();
    // An earlier watcher is stopped so that only one can close the frame.
    StopRoutine(watch_);
    watch_ = StartRoutine(LoadAndPlayVideo());
  });
}

engine::Routine UIMovieFrame::LoadAndPlayVideo() {
  if (engine::SceneObject* close = _CloseButton.Get()) close->SetActive(true);
  const std::function<bool()> stillPlaying = [this] {
    // A player that is gone counts as finished, so the wait ends.
    engine::VideoPlayer* player = _VideoPlayer.Get();
    return player && player->isPlaying();
  };
  co_await engine::While(stillPlaying);
  OnClickedCloseButton();
}

void UIMovieFrame::StopVideo() {
  if (!VideoPlaying) return;
  // The watcher goes first: left running, it would take the stopped player for the end of the clip
  // and start the close animation.
  StopRoutine(watch_);
  watch_ = {};
  if (engine::VideoPlayer* player = _VideoPlayer.Get()) player->Stop();
  if (engine::AudioSource* audio = _AudioSource.Get()) audio->Stop();
  if (_MovieRT) _MovieRT->Release();
}

void UIMovieFrame::CloseMovie() {
  StopVideo();
  sceneObject()->SetActive(false);
}

void UIMovieFrame::OnClickedCloseButton() {
  if (!sceneObject()->activeInHierarchy() || Closing) return;
  Closing = true;
  engine::Ref<UIMovieFrame> self(this);
  RunScale({1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, [self] {
    UIMovieFrame* frame = self.Get();
    if (!frame) return;
    if (engine::SceneObject* close = frame->_CloseButton.Get()) close->SetActive(false);
    // CloseMovie has to run before VideoPlaying is cleared, because StopVideo returns at once when
    // the flag is false and would leave the player and texture as they are.
    frame->CloseMovie();
    frame->VideoPlaying = false;
    frame->Closing = false;
  });
}
