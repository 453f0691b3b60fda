/*
 * Declares the panel and the two ways in from outside: SetOnOption registers who hears the option
 * list, and SetAuto sends one changed option. Awake builds the rows through AddRow, and
 * TellOptions does the reporting.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace KVNF {
class Param;
}

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementOutsideClick;
}

namespace UI::HUD::Setting {

class UIViewSettingAutoToggleOptionItem;

// The auto-play setting the skill HUD opens: switches for automatic skill
// use and automatic gathering, kept by the server as the player's
// auto-battle options.
class UIHudSettingAuto : public Core::UI::BaseUIView<UIHudSettingAuto> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Setting/UIHudSettingAuto";
  static constexpr const char* kBuilder = "UIHudSettingAuto";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHudSettingAuto", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr int kAutoBattleSetting = 8;  // OptionType.AutoBattleSetting
  // Option ids within the setting. Their values differ in sense: 0 means on for kAutoSkill, 1
  // means on for kAutoGather.
  static constexpr int kAutoSkill = 1, kAutoGather = 2;

  using OptionCallback = std::function<void(const std::vector<KVNF::Param>&)>;
  // Replaces an earlier callback, and calls the new one at once if there is a control actor.
  void SetOnOption(OptionCallback onOption);
  // Takes the raw option value, not an on flag: SetAuto(kAutoSkill, 0) switches automatic skills
  // on.
  void SetAuto(int id, int autoEnable);

  // Only stored options have a row, so the index is not the id: with gathering alone stored, it is
  // _rows[0].
  std::vector<engine::Ref<UIViewSettingAutoToggleOptionItem>> _rows;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::SceneObject> _content;
  engine::Ref<Core::UI::View::Element::ElementOutsideClick> _outsideClick;

 protected:
  void Awake() override;

 private:
  void AddRow(int id, const char* captionKey, int onValue, int offValue, bool isOn);
  void TellOptions();

  OptionCallback _onOption;
};

}  // namespace UI::HUD::Setting
