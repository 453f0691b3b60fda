#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The launcher's movie frame. Video playback is a platform service this
// build does not have: the player here keeps its source URL and its state
// (prepared, playing) as a stand-in, and the platform layer (or a test)
// reports preparation and the end of the video through OnVideoPrepared and
// OnVideoEnded. The frame's scale animation is applied at once; its finish
// action runs in the next frame.
class UIMovieFrame : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::SceneObject> _CloseButton;
  engine::Ref<engine::Transform> _MoveFrameTransform;

  bool PlayVideo();
  void StopVideo();
  void CloseMovie();
  void OnClickedCloseButton();
  void SetVideoPlayURL(std::string url);

  // The video player's reports.
  void OnVideoPrepared();
  void OnVideoEnded() { playerPlaying_ = false; }

  bool IsPlaying() const { return VideoPlaying; }
  bool IsClosing() const { return Closing; }
  const std::string& url() const { return url_; }
  bool preparing() const { return preparing_; }
  bool playerPlaying() const { return playerPlaying_; }

 protected:
  void Start() override;

 private:
  engine::Routine LoadAndPlayVideo();
  void SetScale(const engine::Vector3& scale);

  bool VideoPlaying = false;
  bool Closing = false;
  bool preparing_ = false;
  bool playerPlaying_ = false;
  std::string url_;
  engine::RoutineHandle watch_;
};
