#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RawImage;
class RectTransform;
class RenderTexture;
class SceneObject;
}  // namespace engine

// The dungeon window's preview of a boss: the boss actor's model, drawn by
// a camera of its own into the window's picture, turned to the viewer and
// kept in the middle of the picture at a height that fits it (a model
// below five units is framed as five). One boss at a time: another key
// replaces it, the same key loads nothing, and the preview goes with the
// component. The window's template drives it.
class InstantDungeonBossModel : public engine::Behaviour {
 public:
  static constexpr int kActorTypeMonster = 2;
  static constexpr float kMinModelHeight = 5.0f;
  static constexpr float kTurnDegrees = 143.0f;
  static constexpr float kFarRate = 1.5f;
  static constexpr int kTextureSize = 512, kTextureDepth = 24;

  // The preview's parts on `root`: the camera with its light, the picture
  // and the model's parent.
  static InstantDungeonBossModel* Build(engine::SceneObject& root);

  engine::Ref<engine::Camera> UILayerCamera;
  engine::Ref<engine::SceneObject> UILayerDirectionLight;
  engine::Ref<engine::RawImage> RawImage;
  engine::Ref<engine::SceneObject> root;
  float actorModelHeight = 1.3f;
  float modelPositionYGap = 1.7f;
  float defaultAspectRatio = 1.7778f;

  InstantDungeonBossModel();
  ~InstantDungeonBossModel() override;

  // Shows the boss of the actor row; a key below 1, the key shown, or a key
  // without a row changes nothing. `onLoadFinish` runs once the model has
  // loaded.
  void ApplyModel(int actorKey, std::function<void()> onLoadFinish);
  void UnloadActorModel();
  // The component's side: the picture's smaller side scaled to the screen
  // (by its height on screens wider than 16:9, else by its width).
  void SetResolution();
  std::int64_t DummyActor() const { return _dummyActor; }
  int LoadedActorKey() const { return _curLoadedActkey; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnModelLoaded(std::int64_t id, int actorKey);
  void PlaceModel();

  std::unique_ptr<engine::RenderTexture> _renderTexture;
  engine::Ref<engine::RectTransform> _rectTransform;
  std::int64_t _dummyActor = 0;
  int _curLoadedActkey = 0;
  bool _modelShown = false;
  bool _spawning = false;
  std::int64_t _loadedDuringSpawn = 0;
  engine::Vector3 _cameraLocalPosition, _cameraLocalRotation;
  float _cameraFov = 60.0f;
  std::function<void()> _onLoadFinish;
};
