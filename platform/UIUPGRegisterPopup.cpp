#include "platform/UIUPGRegisterPopup.h"

#include "engine/ui/Button.h"
#include "platform/CreatorViewParts.h"

UIUPGRegisterPopup* UIUPGRegisterPopup::Build(engine::Transform* parent) {
  using Parts = CreatorViewParts;
  engine::SceneObject* root = Parts::Child("UIUPGRegisterPopup", parent);
  engine::Transform* t = root->transform();
  auto* popup = root->AddComponent<UIUPGRegisterPopup>();
  popup->_textTitle = Parts::Label("TextTitle", t);
  popup->_inputEmail = Parts::Input("InputEmail", t);
  popup->_inputCode = Parts::Input("InputCode", t);
  popup->_buttonConfirm = Parts::Child("ButtonConfirm", t)->AddComponent<engine::Button>();
  popup->_buttonClose = Parts::Child("ButtonClose", t)->AddComponent<engine::Button>();
  return popup;
}
