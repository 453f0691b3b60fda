#include "platform/UIUPGDetailPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/CreatorViewParts.h"

UIUPGDetailPanel* UIUPGDetailPanel::Build(engine::Transform* parent) {
  using Parts = CreatorViewParts;
  engine::SceneObject* root = Parts::Child("UIUPGDetailPanel", parent);
  engine::Transform* t = root->transform();
  auto* panel = root->AddComponent<UIUPGDetailPanel>();
  panel->_textTitle = Parts::Label("TextTitle", t);
  panel->_imageUserIcon = Parts::Child("ImageUserIcon", t)->AddComponent<engine::Image>();
  panel->_userEmptyIcon = Parts::Child("UserEmptyIcon", t);
  panel->_buttonTrySupport = Parts::Child("ButtonTrySupport", t)->AddComponent<engine::Button>();
  panel->_buttonRemoveSupport = Parts::Child("ButtonRemoveSupport", t)->AddComponent<engine::Button>();
  engine::SceneObject* info = Parts::Child("CreatorInfoGroup", t);
  panel->_creatorInfoGroup = info;
  panel->_textNickname = Parts::Label("TextNickname", info->transform());
  panel->_textComment = Parts::Label("TextComment", info->transform());
  panel->_textCode = Parts::Label("TextCode", info->transform());
  engine::SceneObject* empty = Parts::Child("EmptyInfoGroup", t);
  panel->_emptyInfoGroup = empty;
  panel->_textEmptyDescription = Parts::Label("TextEmptyDescription", empty->transform());
  return panel;
}
