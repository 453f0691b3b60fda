#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3Int.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementFollow3dObject;
class ElementSaveColor;
class ElementToggle;
}  // namespace Core::UI::View::Element

namespace Data::PrivateLand {
class DataPlacementObject;
class TargetPlacementControl;
}  // namespace Data::PrivateLand

namespace PrivateLand {
class ObjectView;
class View;
}  // namespace PrivateLand

namespace UI::PrivateLand::Editing {

// The controls that float over the selected housing object in edit mode:
// one tile step in six screen directions (move mode) or a copy laid next
// to it in that direction (paste mode), a quarter turn, apply, cancel,
// editing a house's inside and, for a game machine, its lock and settings.
// It never changes placements itself: moves, turns and copies go out as
// data-observer updates, apply and remove as the data facade's requests.
// The touch d-pad drives it too (Dpad): once when first pushed, then every
// kDpadRepeatSeconds while held. Main thread only.
class UIPlacementController : public engine::Behaviour {
 public:
  static constexpr float kDpadRepeatSeconds = 0.3f;
  static constexpr int kMachineOpen = 0;
  static constexpr int kMachineClosed = 1;
  static constexpr int kMachineInGame = 2;

  static void Build(engine::Transform* parent, UIPlacementController*& controller);

  bool IsMove() const;
  void ObjectMove(const engine::Vector3Int& direction);
  void ObjectPaste(const engine::Vector3Int& direction);
  // One frame of the d-pad held in `direction` (x right, y up); a zero
  // direction releases it. False when the controller took no step.
  bool Dpad(const engine::Vector2& direction, float deltaTime);

  bool SetSelectObject();
  void RefreshPlacementControl();
  void RefreshButtonState();
  void RefreshButtonModeChange();
  bool IsButtonInteractable(const engine::Vector3Int& direction) const;

  void OnClickRotation();
  void OnClickApply();
  void OnClickInEdit();
  void OnClickGameMachine();

  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleControllerMode;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleGameLockUnlock;
  engine::Ref<engine::Button> _buttonLeft, _buttonRight, _buttonForward, _buttonBack, _buttonUp, _buttonDown;
  engine::Ref<engine::Button> _buttonRotation, _buttonApply, _buttonCancel, _buttonInEdit, _buttonGameMachine;
  engine::Ref<engine::RichTextLabel> _labelApply, _labelCancel, _labelInEdit, _labelMode, _labelDescription, _labelCoin;
  // Painted with colour 0 in move mode, 1 in paste mode.
  std::vector<engine::Ref<Core::UI::View::Element::ElementSaveColor>> _elementSaveColorRing;
  std::vector<engine::Ref<Core::UI::View::Element::ElementSaveColor>> _elementSaveColorBackground;
  engine::Ref<engine::SceneObject> _progress, _placementOrderRoot;
  engine::Ref<Core::UI::View::Element::ElementFollow3dObject> _elementFollow3dObject;
  int ModeColorIndex() const { return IsMove() ? 0 : 1; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void BindDirection(engine::Button* button, const engine::Vector3Int& direction);
  void ObjectPasteCreate(const engine::Vector3Int& direction);
  void ApplyButtonState();
  ::PrivateLand::ObjectView* SelectView() const;
  bool IsGameMachine() const;
  int MachineState() const;

  std::shared_ptr<Data::PrivateLand::DataPlacementObject> _selectObjectData;
  engine::Ref<::PrivateLand::ObjectView> _selectObjectView;
  engine::EventToken _controlToken;
  engine::EventToken _placementToken;
  engine::Ref<::PrivateLand::View> _placementView;
  bool _subscribed = false;
  bool _dpadHeld = false;
  float _dpadWait = 0.0f;
};

}  // namespace UI::PrivateLand::Editing
