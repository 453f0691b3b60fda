/*
 * Declares the filter view, whose public fields are filled by BuildTemplate and then used by Awake
 * and its three helpers to show the stored choices and listen for new ones.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextDropdown;
class RichTextLabel;
class SceneObject;
}  // namespace engine
namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::HUD::PhotoShoot {

// The photo mode's filter: which player characters and servants appear
// (all, only mine, none), whether monsters and NPCs appear, and whether the
// game camera draws effects. The actor choices are kept for the app's run.
class UIHudPhotoShootSettingFilter : public Core::UI::BaseUIView<UIHudPhotoShootSettingFilter> {
 public:
  static constexpr const char* kBuilder = "UIHudPhotoShootSettingFilter";
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/PhotoShoot/UIHudPhotoShootSettingFilter";
  // The camera layer that the effect toggle reads and switches; it must match the name the game
  // camera knows.
  static constexpr const char* kEffectLayer = "TransparentFX";
  // Uses the same layer as UIHudPhotoShoot, so a capture, which hides that layer, keeps this
  // window out of the picture as well.
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::PhotoShoot,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Covers the whole screen behind the window; a press on it closes the view.
  engine::Ref<engine::Button> _elementOutsideClick;
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::RichTextLabel> _richTextLabelCharacter;
  engine::Ref<engine::RichTextDropdown> _richTextDropDownCharacter;
  engine::Ref<engine::RichTextLabel> _richTextLabelServant;
  engine::Ref<engine::RichTextDropdown> _richTextDropDownServant;
  engine::Ref<engine::RichTextLabel> _richTextLabelMonster;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleMonster;
  engine::Ref<engine::RichTextLabel> _richTextLabelNpc;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleNpc;
  engine::Ref<engine::RichTextLabel> _richTextLabelEffect;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleEffect;
  // One label per toggle, in the order in which BuildTemplate makes them: monsters, NPCs, effects.
  std::vector<engine::Ref<engine::RichTextLabel>> _richTextLabelOn;
  std::vector<engine::Ref<engine::RichTextLabel>> _richTextLabelOff;

  // The index of a text is the value of the stored choice: all, only mine, none.
  std::vector<std::string> _pcFilters;
  std::vector<std::string> _servantFilters;

 private:
  void Awake() override;
  void SetTexts();
  // Needs the two filter lists already filled by Awake.
  void SetLists();
  void SetToggles();
};

}  // namespace UI::HUD::PhotoShoot
