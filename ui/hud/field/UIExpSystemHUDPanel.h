#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace Core::UI::View::Element {
class ElementSaveColor;
}
namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// The HUD's bottom strip: the experience bar with its percentage (the
// character's, or the private land's while the player is in one), the
// network kind, the battery level and the combat power of the player and of
// its servants, refreshed every 0.2 s of fixed steps.
class UIExpSystemHUDPanel : public Core::UI::BaseUIView<UIExpSystemHUDPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/HUD/UIExpSystemHUDPanel";
  static constexpr const char* kBuilder = "UIExpSystemHUDPanel";
  static constexpr float kUpdateTerm = 0.2f;
  static constexpr float kLowBattery = 0.15f;
  // The experience bar's saved colours.
  static constexpr int kColorCharacter = 0;
  static constexpr int kColorPrivateLand = 1;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIExpSystemHUDPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // One refresh of the four parts (the fixed step runs it every 0.2 s).
  void Refresh();

  engine::Ref<engine::Slider> _sliderExpBar;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _elementSaveColorExpBarGauge;
  engine::Ref<engine::Image> _imageNetwork;
  engine::Ref<engine::Text> _richTextLabelNetwork;
  engine::Ref<engine::Image> _imageBattery;
  engine::Ref<engine::Text> _richTextLabelBattery;
  engine::Ref<engine::Text> _richTextLabelExperience;
  engine::Ref<engine::SceneObject> _sceneObjectBattlePower;
  engine::Ref<engine::Text> _richTextLabelBattlePowerTitle;
  engine::Ref<engine::Text> _richTextLabelBattlePowerValue;
  engine::Ref<engine::Text> _richTextLabelServantBattlePowerTitle;
  engine::Ref<engine::Text> _richTextLabelServantBattlePowerValue;

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void RefreshExperience();
  void RefreshNetwork();
  void RefreshBattery();
  void RefreshBattlePower();

  float _updateTime = 0.0f;
  std::int64_t _beforeCurrentExperience = -1;
  std::int64_t _beforeMaxExperience = -1;
  bool _beforePrivateLand = false;
  engine::NetworkReachability _beforeNetworkType = engine::NetworkReachability::NotReachable;
  bool _networkShown = false;
  float _beforeBattery = 0.0f;
  bool _batteryShown = false;
};
