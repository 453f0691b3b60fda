#pragma once

#include <functional>
#include <vector>

#include "core/MirelSceneBehaviour.h"
#include "core/create/SelectSceneCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
class CanvasScaler;
class Scene;
class VirtualCamera;
}  // namespace engine

// The controlling component of the scene "MirelSelectCharacterScene" (game
// mode SelectCharacter): it holds the cameras of the lobby and of character
// creation, prepares quality and canvases, and drops the login scene that
// it replaces. Reached as MirelHelper::mirelSelectCharacterScene.
class MirelSelectCharacterScene : public MirelSceneBehaviour {
 public:
  static constexpr const char* kSceneName = "MirelSelectCharacterScene";
  // The lobby's view, where the scene puts its cameras: in front of the
  // model centre at this distance, facing it (the model stands at the
  // origin facing +z; the lobby's model view orbits from here).
  static constexpr float kLobbyViewDistance = 3.2f;
  static constexpr float kModelCenterHeight = 0.8f;
  // Below the default priority of other rigs, so that the play scene's
  // camera rig stays live while the play scene loads over this one.
  static constexpr int kVirtualCameraPriority = 0;

  // Scene content, set by the scene builder (or a test).
  engine::Ref<SelectSceneCamera> _baseCamera;
  engine::Ref<SelectSceneCamera> _modelCamera;
  // The model camera's brain follows the live one of these (the one
  // switched on last): the lobby's view and creation's close-up.
  engine::Ref<engine::VirtualCamera> _virtualCamera0;
  engine::Ref<engine::VirtualCamera> _virtualCamera1;
  engine::Ref<engine::SceneObject> Volume;
  engine::Ref<engine::Transform> _backgroundPanel;

  SelectSceneCamera* BaseCamera() const { return _baseCamera; }
  SelectSceneCamera* ModelCamera() const { return _modelCamera; }
  engine::VirtualCamera* VirtualCamera0() const { return _virtualCamera0; }
  engine::VirtualCamera* VirtualCamera1() const { return _virtualCamera1; }
  // The point the model views aim at: made on first use as the child
  // "modelTargetTransform" at local (0, 0.8, 0), then kept.
  engine::Transform* ModelCenterTransform();
  const std::vector<engine::CanvasScaler*>& CanvasScalers() const { return _canvasScaler; }

  // Registers the builder of the scene: the root "MirelSelectCharacterScene"
  // with this component and its cameras, the backdrop and the volume, and
  // "viewCamera" with its child "acGroundObject" where preview models stand.
  // The content builders (the lobby's view) run after that, in order.
  static void RegisterSceneBuilder();
  using ContentBuilder = std::function<void(engine::Scene&, MirelSelectCharacterScene&)>;
  static void AddContentBuilder(ContentBuilder builder);
  static void ClearContentBuilders();
  // Builds the scene's objects into the scene being built (the builder's
  // body; tests call it directly).
  static MirelSelectCharacterScene* BuildSceneObjects();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UnloadLoginScene();
  static void PlaceCameras(engine::SceneObject& base, engine::SceneObject& model, engine::SceneObject& lobbyView,
                           engine::SceneObject& closeUp);

  engine::Ref<engine::Transform> _modelCenterTransform;
  std::vector<engine::CanvasScaler*> _canvasScaler;
  bool _pushedScalers = false;
};
