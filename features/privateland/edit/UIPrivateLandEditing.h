#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace Data::PrivateLand {
class DataPrivateLandOwnedObjectItem;
class TargetInformation;
}

namespace UI::PrivateLand::Editing {

class UIPlacementController;
class UIViewAbility;
class UIViewCameraController;
class UIViewObjectInformation;
class UIViewOwnedObjectList;
class UIPlacementObjectList;

// The screen of the land's edit mode: the placement controller over the
// selected object, the owned-object strip new objects are placed from, the
// list of placed objects, the information box, the ability change rows,
// the camera buttons, and the buttons that leave edit mode (or a house's
// inside first), switch the eraser mode and take everything back. Opened
// when edit mode starts and closed when it ends. Main thread only.
class UIPrivateLandEditing : public Core::UI::BaseUIView<UIPrivateLandEditing> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateLand/UIPrivateLandEditing";
  static constexpr const char* kBuilder = "UIPrivateLandEditing";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPrivateLandEditing", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // Whether the edit works inside a house rather than on the whole land.
  static bool IsEditingHouse();

  UIPlacementController* UIController() const { return _uiViewPlacementController.Get(); }
  bool IsEraserMode() const { return _isEraserMode; }
  void SetEraserMode(bool on);
  UIPrivateLandEditing* SetPlacementControllerActive(bool active);
  void SetIncreaseOrDecreaseAbility(bool isIncrease, const std::vector<std::int64_t>& itemIds);
  void UpdateInformation(Data::PrivateLand::TargetInformation& information);
  void MarkApplicationQuit() { _isApplicationQuit = true; }

  void OnClickExit();
  void OnClickRemoveMode();
  void OnClickRemoveAll();
  void OnClickPlacementInformation();

  engine::Ref<engine::Button> _buttonExit, _buttonRemoveMode, _buttonRemoveAll, _buttonPlacementInformation;
  engine::Ref<engine::RichTextLabel> _labelExit, _labelRemoveMode, _labelRemoveAll, _labelPlacementInformation;
  engine::Ref<UIPlacementController> _uiViewPlacementController;
  engine::Ref<UIViewOwnedObjectList> _uiViewOwnedObjectList;
  engine::Ref<UIPlacementObjectList> _uiViewPlacementObjectList;
  engine::Ref<UIViewAbility> _uiViewIncreaseOrDecreaseAbility;
  engine::Ref<UIViewObjectInformation> _uiViewObjectInformation;
  engine::Ref<UIViewCameraController> _uiViewCameraController;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationQuit() override { MarkApplicationQuit(); }

 private:
  void Bind();
  void RemoveAll();
  // The owned-object list's information button: the item's information view.
  void ShowObjectInformation(const std::shared_ptr<Data::PrivateLand::DataPrivateLandOwnedObjectItem>& item);

  bool _isEraserMode = false;
  bool _isApplicationQuit = false;
  engine::EventToken _informationToken;
  bool _subscribed = false;
};

}  // namespace UI::PrivateLand::Editing
