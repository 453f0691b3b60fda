/*
 * Builds the register popup's object tree under the given parent and stores a reference to each
 * element in the component's fields, so its owner can reach them without searching by name.
 */
#include "platform/UIUPGRegisterPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UIUPGRegisterPopup* UIUPGRegisterPopup::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIUPGRegisterPopup");
  engine::Transform* t = root->transform();
  // Added before the children so that their references can go straight into its fields.
  auto* popup = root->AddComponent<UIUPGRegisterPopup>();
  popup->_textTitle = UiParts::RichLabel(t, "TextTitle");
  popup->_inputEmail = UiParts::RichInput(t, "InputEmail");
  popup->_inputCode = UiParts::RichInput(t, "InputCode");
  popup->_buttonConfirm = UiParts::Button(t, "ButtonConfirm");
  popup->_buttonClose = UiParts::Button(t, "ButtonClose");
  return popup;
}
