#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/OptionAttribute.h"

namespace KVNF {
class PCControlBattlePower;
class PCControlSmBattlePower;
}  // namespace KVNF

namespace UI::Common {

// Counts the player's (or a servant's) battle power from its old to its new
// value, then closes itself after its end delay; a change of zero closes it
// at once.
class UIBattlePowerPopup : public Core::UI::BaseUIView<UIBattlePowerPopup> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/UIBattlePowerPopup", .Layer = Core::UI::Layer::Directing};
  }
  static constexpr const char* kBuilder = "UIBattlePowerPopup";
  // The box under the top of the screen: the title and the counting value,
  // the arrow and the difference beside it, the servant's element and name
  // above them.
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RectTransform> _root;
  // The scale tween on the root (plays while enabled).
  engine::Ref<engine::Behaviour> _scaleTween;
  engine::Ref<engine::Image> _elementImage;
  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RichTextLabel> _battlePowerText;
  engine::Ref<engine::SceneObject> _arrowGroup;
  engine::Ref<engine::SceneObject> _arrowUp;
  engine::Ref<engine::SceneObject> _arrowDown;
  engine::Ref<engine::RichTextLabel> _diffText;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _diffColor;
  engine::Ref<engine::SceneObject> _effect;
  float _changeNumberDuration = 0.7f;
  float _endDelay = 1.0f;

  void SetUserBattlePower(const KVNF::PCControlBattlePower& record);
  void SetServantBattlePower(const KVNF::PCControlSmBattlePower& record);

 protected:
  void Awake() override;

 private:
  void Begin(std::int64_t battlePower, std::int64_t diff, bool servant);
  engine::Routine Count(std::int64_t from, std::int64_t to);
  static std::string Number(double value);
};

}  // namespace UI::Common
