#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class SceneObject;
class Transform;
}  // namespace engine

class GameEmotionData;
class UIModelController;

// A 3D actor inside a UI panel: a preview actor of the actors' subsystem on
// the "ThumbnailModel" layer, which only the panel's camera draws into the
// render texture its raw image shows. Dragging on the image turns the
// model. A context applied while a model loads drops that model and loads
// the new one; one applied to a shown model re-dresses it in place. A load
// that ends after its model was dropped (or the panel went) is ignored.
class UIActorModelViewPanel : public KVUI::UITemplateBehaviour<UIActorModelViewPanel> {
 public:
  using Context = UIActorModelViewContext;

  ~UIActorModelViewPanel() override;

  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIActorModelViewPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static constexpr const char* kModelLayer = "ThumbnailModel";
  static constexpr const char* kKeptLayer = "TransparentFX";
  static constexpr float kMinModelHeight = 1.4f;
  static constexpr float kAutoTurnDegrees = 143.0f;
  static constexpr int kTextureSize = 512, kTextureDepth = 16;

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Camera> UILayerCamera;
  engine::Ref<engine::SceneObject> UILayerDirectionLight;
  engine::Ref<engine::RawImage> RawImage;
  bool isManualCamera = false;

  float actorModelHeight = 1.3f;
  float modelPositionYGap = 1.7f;

  // The panel's elements, as its template makes them (a camera with its
  // render texture, a light, a raw image and a model root).
  static void BuildTemplate(engine::SceneObject& panelRoot);
  // The layer the model camera draws (named on first use when the project
  // has not named it).
  static int ModelLayer();

  void ApplyModel(const Context& context);
  void UnloadActorModel();
  void Reset() { UnloadActorModel(); }
  void ShowRoot(bool value);
  // The dummy plays an emotion type, or a custom emotion row (looping rows
  // stay in it); nothing without a dummy or a row.
  void SetDoEmotion(int emotionType);
  void SetDoEmotion(const GameEmotionData* emotionData);
  UIActorModelViewPanel* SetModelYaw(float yaw);
  UIActorModelViewPanel* SetNpcTypeStringKey(std::string key);

  // The shown (or loading) preview actor, 0 for none.
  std::int64_t Actor() const { return _dummyActor; }
  engine::Camera* GetUILayerCamera() const { return UILayerCamera.Get(); }
  bool IsCreatedModel() const { return _isCreatedModel; }
  UIModelController* ModelController() const;

 protected:
  void Awake() override;
  // The shown actor leaves before the panel goes, so that it is not
  // destroyed with the model root it stands under.
  void OnBeforeDestroy(engine::SceneObject& root) override;
  void OnDestroy() override;

 private:
  void InitControl();
  void LoadActorModel(const Context& context);
  void OnDummyLoaded(std::int64_t id);
  void OnLoadedFinishModel();
  void PlaceModel(engine::SceneObject& actorObject, engine::SceneObject* model);
  void FrameAutomatically(engine::SceneObject* model);

  std::unique_ptr<engine::RenderTexture> _renderTexture;
  engine::Ref<UIModelController> _modelController;
  std::int64_t _dummyActor = 0;
  // Where the shown actor's object stood before it moved under the model
  // root (null: a root of its scene); it goes back there when unloaded.
  engine::Ref<engine::Transform> _actorHome;
  bool _actorMoved = false;
  // A parts load reported while the spawn itself runs.
  bool _spawning = false;
  std::int64_t _loadedDuringSpawn = 0;
  engine::Vector3 uiCameraOriginLocalPos;
  engine::Vector3 uiCameraOriginLocalRot;
  float uiCameraOriginFov = 0.0f;
  bool _isCreatedModel = false;
  std::string _npcTypeStringKey;
  float _yaw = 0.0f;
  bool _isSetYaw = false;
  float _farRate = 1.0f;
  Context _context;
};
