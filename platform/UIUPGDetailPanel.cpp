/*
 * Creates the object tree of the detail panel and stores references to its parts, leaving texts,
 * pictures and button listeners unset.
 */
#include "platform/UIUPGDetailPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UIUPGDetailPanel* UIUPGDetailPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIUPGDetailPanel");
  engine::Transform* t = root->transform();
  auto* panel = root->AddComponent<UIUPGDetailPanel>();
  panel->_textTitle = UiParts::RichLabel(t, "TextTitle");
  panel->_imageUserIcon = UiParts::Image(t, "ImageUserIcon");
  panel->_userEmptyIcon = UiParts::Rect(t, "UserEmptyIcon");
  panel->_buttonTrySupport = UiParts::Button(t, "ButtonTrySupport");
  panel->_buttonRemoveSupport = UiParts::Button(t, "ButtonRemoveSupport");
  // Nickname, comment and code are children of one group, and the empty description has a group of
  // its own, so either set can be switched with a single object. Their names are also paths in
  // UIUPGPanel.cpp's layout text.
  engine::SceneObject* info = UiParts::Rect(t, "CreatorInfoGroup");
  panel->_creatorInfoGroup = info;
  panel->_textNickname = UiParts::RichLabel(info->transform(), "TextNickname");
  panel->_textComment = UiParts::RichLabel(info->transform(), "TextComment");
  panel->_textCode = UiParts::RichLabel(info->transform(), "TextCode");
  engine::SceneObject* empty = UiParts::Rect(t, "EmptyInfoGroup");
  panel->_emptyInfoGroup = empty;
  panel->_textEmptyDescription = UiParts::RichLabel(empty->transform(), "TextEmptyDescription");
  return panel;
}
