#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

class GameItemData;

namespace engine {
class Camera;
class MeshRenderer;
class RawImage;
class RenderTexture;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

// A turnable preview of one housing item or land skin: the item's model
// loaded far below the view, framed by the preview camera from the model's
// bounds, turned by a one-finger drag (the pitch kept between 5 and 85
// degrees), zoomed by the wheel, a pinch or Zoom. Taller models are looked
// at from a flatter angle. The day's main light is off while it shows.
// Its screen, a raw image filling the view, shows what the camera renders
// and takes the drags and the wheel.
class UIViewPrivateLandObjectView : public engine::Behaviour,
                                    public engine::IBeginDragHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler,
                                    public engine::IScrollHandler {
 public:
  // One pointer of a drag, in screen pixels.
  struct TouchData {
    engine::Vector2 Began, Now, Old, Delta;
    void Set(bool began, const engine::Vector2& now);
  };

  static constexpr const char* kModelFolder = "Characters/HousingStructure/";
  static constexpr const char* kCapsuleFolder = "Capsules/";
  static constexpr const char* kTemplateExtension = ".template";
  static constexpr const char* kTextureProperty = "Base_Tex";
  static constexpr float kModelDepth = -10000.0f;

  // The view on a new child of `parent`, with its camera and look-at point.
  static UIViewPrivateLandObjectView* Build(engine::Transform* parent);
  ~UIViewPrivateLandObjectView() override;

  void SetByItemKey(int item_key);
  void SetByObjectKey(int object_key);
  void Zoom(float value);
  void RefreshCamera();
  // The model's renderers frame the camera.
  void InitializeCamera(const std::vector<engine::MeshRenderer*>& renderers);

  void OnBeginDrag(int pointerId, const engine::Vector2& position);
  void OnDrag(int pointerId, const engine::Vector2& position);
  void OnEndDrag(int pointerId, const engine::Vector2& position);
  void OnScroll(float wheelY);
  // The UI event system's drags and wheel on the screen.
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;

  // 1 for a flat model, falling to 0.2 for one 5 units tall or more.
  float HeightFactor() const;
  float Distance() const { return _distance; }
  float MinDistance() const { return _minDistance; }
  const engine::Vector2& Axis() const { return _axis; }
  float DistanceOffset() const { return _distanceOffset; }
  const engine::Bounds& ObjectBounds() const { return _objectBounds; }
  engine::SceneObject* Model() const;
  const GameItemData* ItemData() const { return _itemData.get(); }

  engine::Ref<engine::Transform> _cameraTransform, _cameraLookAt;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::RawImage> _screen;
  // What the preview camera renders into (the view's raw image shows it).
  engine::RenderTexture* RenderTarget() const { return _renderTarget.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClearModel();
  void OnModelLoaded(engine::SceneObject* model, std::function<void(engine::SceneObject&)> extra);
  void Texture(engine::SceneObject& model, const std::string& tag) const;

  engine::Ref<engine::Transform> _transformObject;
  float _distance = 15.0f;
  float _distanceOffset = 0.5f;
  float _minDistance = 0.0f;
  engine::Vector2 _axis{0.0f, 30.0f};
  std::optional<float> _cameraFov;
  std::shared_ptr<const GameItemData> _itemData;
  engine::Bounds _objectBounds;
  std::array<TouchData*, 2> _touchsPair{nullptr, nullptr};
  float _pairDistanceBefore = 0.0f, _pairDistanceNow = 0.0f, _pairDistanceDelta = 0.0f;
  std::map<int, TouchData> _touchs;
  int _request = 0;
  std::unique_ptr<engine::RenderTexture> _renderTarget;
};

}  // namespace UI::PrivateLand
