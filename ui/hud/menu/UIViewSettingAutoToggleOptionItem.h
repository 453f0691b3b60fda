/*
 * Declares the switch row's interface, where the caption setters and SetOnClick return the row
 * itself so that a caller can chain them after Build.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "util/CompositeFormat.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::HUD::Setting {

// One switch row of the auto-play setting: its caption and a two-state
// toggle that tells every change.
class UIViewSettingAutoToggleOptionItem : public engine::Behaviour {
 public:
  static UIViewSettingAutoToggleOptionItem* Build(engine::Transform* parent);

  UIViewSettingAutoToggleOptionItem* SetTextByKey(const std::string& textKey);
  UIViewSettingAutoToggleOptionItem* SetText(const std::string& text);
  UIViewSettingAutoToggleOptionItem* SetTextFormatByKey(const std::string& textKey,
                                                        const std::vector<CompositeFormat::Arg>& args);
  UIViewSettingAutoToggleOptionItem* SetOnClick(std::function<void(bool)> onToggle);
  // Returns nothing, so it has to end a chain of setters.
  void SetToggle(bool isToggle, bool isExecuteOnToggleChange);

  // Build assigns both parts before the row wakes; the methods test these Refs and skip a missing
  // part.
  engine::Ref<Core::UI::View::Element::ElementToggle> _toggle;
  engine::Ref<engine::Text> _name;

 protected:
  void Awake() override;

 private:
  // Empty until SetOnClick gives a handler, so the listener tests it before the call.
  std::function<void(bool)> _onToggle;
};

}  // namespace UI::HUD::Setting
