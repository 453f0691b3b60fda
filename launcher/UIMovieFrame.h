#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class AudioSource;
class RenderTexture;
class SceneObject;
class Transform;
class VideoPlayer;
}  // namespace engine

class TweenerScale;

// The launcher's movie frame: plays a streamed video into its render
// texture, with the video's sound on its audio source, in a frame that
// grows in with a scale animation; closes through the reverse animation
// when the video ends or the player presses close. Refuses a fixed list of
// Android devices and Android versions below SDK level 31.
class UIMovieFrame : public UIWindow {
 public:
  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::VideoPlayer> _VideoPlayer;
  engine::Ref<engine::AudioSource> _AudioSource;
  engine::Ref<engine::SceneObject> _CloseButton;
  engine::Ref<TweenerScale> _TweenScale;
  engine::Ref<engine::Transform> _MoveFrameTransform;
  std::unique_ptr<engine::RenderTexture> _MovieRT;

  UIMovieFrame();
  ~UIMovieFrame() override;

  bool PlayVideo();
  // Stops the media and releases the render texture; the frame stays
  // counted as playing until its close animation ends.
  void StopVideo();
  void CloseMovie();
  void OnClickedCloseButton();
  void SetVideoPlayURL(std::string url);

  bool IsPlaying() const { return VideoPlaying; }
  bool IsClosing() const { return Closing; }

 protected:
  void Start() override;

 private:
  void OnVideoPrepared(engine::VideoPlayer* player);
  engine::Routine LoadAndPlayVideo();
  void SetScale(const engine::Vector3& scale);
  // Runs the frame's scale animation; `finished` runs after the animation
  // component is switched off again.
  void RunScale(const engine::Vector3& from, const engine::Vector3& to, std::function<void()> finished);

  bool VideoPlaying = false;
  bool Closing = false;
  engine::RoutineHandle watch_;
};
