#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ElementSaveSprite.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace Data::PrivateLand {
class TargetInformation;
}

namespace UI::PrivateLand {

class UIPlacementCostGuage;

// The head-up view inside a private land, the own one or a visited one:
// whose land it is and the own land's level, the placement-cost gauges of
// the own land, the player's machine chips and crop-help coins, the helps
// left, and the land's buttons (edit, my land, a random land, exit, the
// neighbour toggle of a visited owner, auto play). It reads the
// information target at every update and keeps no copy of it. Main
// thread only.
class UIPrivateLandDefault : public Core::UI::BaseUIView<UIPrivateLandDefault> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateLand/UIPrivateLandDefault";
  static constexpr const char* kBuilder = "UIPrivateLandDefault";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPrivateLandDefault", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr int kItemChip = 143;
  static constexpr int kItemCropHelpCoin = 141;
  static constexpr int kContentRandomMove = 33;
  static constexpr int kContentEdit = 32;
  static constexpr int kPortalOut = 100007;
  static constexpr int kFriendActionMyLand = 8;
  static constexpr int kFriendActionRandomLand = 9;

  void SetChatOffset(bool value);
  void RefreshAutoButton();
  void UpdateInformation(Data::PrivateLand::TargetInformation& information);
  void UpdateUserChipText(std::int64_t chip_count);
  void UpdateCropHelpCount(std::int64_t count);
  void Refresh();
  void RefreshButtonByContentOpen();
  const std::vector<engine::Ref<UIPlacementCostGuage>>& Gauges() const { return _gauges; }
  bool IsArrowFlipped() const { return _arrowFlipped; }

  void OnClickCostInformation();
  void OnClickEdit();
  void OnClickEditorLock();
  void OnClickMyHome();
  void OnClickRandomHome();
  void OnClickExit();
  void OnChangeBookmark(bool is_toggle);
  void OnClickAuto();

  engine::Ref<engine::RichTextLabel> _ownerLevel, _nickname, _otherNickname, _chipCount, _cropHelpCoin,
      _cropHelpable, _createHelpable;
  engine::Ref<engine::SceneObject> _otherProfile, _placementPoint, _lowerBlock, _chatOffsetTarget;
  engine::Ref<engine::Button> _buttonCostInformation;
  engine::Ref<engine::Image> _costArrow;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleBookmark;
  engine::Ref<engine::Button> _buttonEdit, _buttonEditorLock, _buttonMyHome, _buttonRandomHome, _buttonPreviousHome,
      _buttonExit, _buttonAuto;
  engine::Ref<engine::RichTextLabel> _labelEdit, _labelMyHome, _labelRandomHome, _labelPreviousHome, _labelExit,
      _labelAuto;
  engine::Ref<engine::Image> _autoIcon;
  // The auto icon's two sprites, dressed by the template: 0 on the own
  // land, 1 on another.
  engine::Ref<Core::UI::View::Element::ElementSaveSprite> _autoIconSprites;
  engine::Ref<engine::SceneObject> _autoActive;
  // The auto icon's sprite index: 0 on the own land, 1 on another.
  int AutoIconIndex() const { return _autoIconIndex; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Data::PrivateLand::TargetInformation* LandInformation();
  void SetArrowFlip(bool flipped);
  UIPlacementCostGuage* TakeGauge(std::size_t index);
  void BindControls();

  std::vector<engine::Ref<UIPlacementCostGuage>> _gauges;
  engine::Vector3 _lowerRest, _lowerTarget;
  engine::EventToken _chipToken, _coinToken;
  int _contentsListener = 0;
  int _autoIconIndex = 0;
  bool _arrowFlipped = false;
  bool _subscribed = false;
};

}  // namespace UI::PrivateLand
