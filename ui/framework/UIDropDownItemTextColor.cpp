/*
 * Fills empty references from its own object and children, then colours the text once; a missing
 * toggle counts as off.
 */
#include "ui/framework/UIDropDownItemTextColor.h"

#include "engine/core/SceneObject.h"

void UIDropDownItemTextColor::Start() {
  if (!_toggle) _toggle = sceneObject()->GetComponent<engine::Toggle>();
  if (!_itemText) _itemText = sceneObject()->GetComponentInChildren<engine::Text>(true);
  engine::Text* text = _itemText.Get();
  if (!text) return;
  engine::Toggle* toggle = _toggle.Get();
  text->SetColor(toggle && toggle->isOn() ? _selectColor : _defaultColor);
}
