#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RawImage;
class RectTransform;
class RenderTexture;
class SceneObject;
class VideoPlayer;
}  // namespace engine

// The overlay's own video component: plays a video from an address or a
// clip of the bundles into a raw image, at the size of its rectangle. The
// viewer root shows once the player is prepared. A clip is the bundle's
// raw file, written to the temporary folder for the player to read.
// Main thread only.
class TutorialVideoPlayer : public engine::Behaviour {
 public:
  enum class PlayType { URL = 0, CLIP = 1 };

  TutorialVideoPlayer();
  ~TutorialVideoPlayer() override;

  void Play(const std::string& path, PlayType playType);
  void Stop();
  // The player plays, or its play routine still runs.
  bool IsPlaying() const;
  engine::RectTransform* rectFrame();

  engine::Ref<engine::SceneObject> _sceneObjectViewerRoot;
  engine::Ref<engine::RawImage> _rawImageViewer;
  engine::Ref<engine::VideoPlayer> _videoPlayer;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine PlayRoutine(std::string path, PlayType playType);
  void CreateRenderTexture();
  // The clip's bytes as a file of the temporary folder; empty when it
  // cannot be written.
  static std::string ClipFile(const std::string& path, const std::string& bytes);

  engine::RoutineHandle _routine;
  std::unique_ptr<engine::RenderTexture> _renderTexture;
  engine::Ref<engine::RectTransform> _rectFrame;
};
