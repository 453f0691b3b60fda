/*
 * Builds one row of a creator list and passes its toggle's changes on to whoever set
 * OnToggleChangeEvent. The setters skip parts that are not there, and the icon goes through a
 * loader owned by the item.
 */
#include "platform/UIUPGCreatorListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UiParts.h"

UIUPGCreatorListItem::UIUPGCreatorListItem() : _iconRoutine({.timeout = {}, .logTag = "UIUPG", .logPrefix = ""}) {}

UIUPGCreatorListItem::~UIUPGCreatorListItem() = default;

UIUPGCreatorListItem* UIUPGCreatorListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIUPGCreatorListItem");
  // The toggle is added before the item component, so Awake can find it even if it runs as soon as
  // the component is added.
  root->AddComponent<engine::Toggle>();
  engine::Transform* t = root->transform();
  engine::Ref<engine::Image> icon = UiParts::Image(t, "ItemIconImg");
  engine::Ref<engine::RichTextLabel> nickName = UiParts::RichLabel(t, "NickNameText");
  engine::Ref<engine::RichTextLabel> comment = UiParts::RichLabel(t, "CommentText");
  engine::Ref<engine::SceneObject> emptyIcon = UiParts::Rect(t, "ItemEmptyIcon");
  engine::Ref<engine::SceneObject> outline = UiParts::Rect(t, "SelectOutLine");
  auto* item = root->AddComponent<UIUPGCreatorListItem>();
  // These references are set after AddComponent, so Awake must not rely on them.
  item->itemIconImg = icon;
  item->nickNameText = nickName;
  item->commentText = comment;
  item->_itemEmptyIcon = emptyIcon;
  item->selectOutLine = outline;
  return item;
}

void UIUPGCreatorListItem::Awake() {
  _toggle = GetComponent<engine::Toggle>();
  if (engine::Toggle* toggle = _toggle.Get()) {
    toggle->onValueChanged.Add([this](bool isOn) {
      // Index and the callback are read at the moment of the change, so a reused row reports its
      // current index. Calling an empty std::function would throw, hence the check.
      if (OnToggleChangeEvent) OnToggleChangeEvent(Index, isOn);
    });
  }
}

void UIUPGCreatorListItem::SetItemIconURL(const std::string& url) {
  // An address given while the item is inactive never reaches the loader, so it has to be set
  // again once the item is active.
  if (!sceneObject()->activeInHierarchy() || !itemIconImg) return;
  _iconRoutine.Load(url, this, itemIconImg, _itemEmptyIcon);
}

void UIUPGCreatorListItem::SetNickName(const std::string& nickName) {
  if (nickNameText) nickNameText->SetText(nickName);
}

void UIUPGCreatorListItem::SetComment(const std::string& comment) {
  if (commentText) commentText->SetText(comment);
}

void UIUPGCreatorListItem::SetSelectOutLine(bool isActive) {
  if (selectOutLine) selectOutLine->SetActive(isActive);
}

// Lets the loader give up the icon before the item goes away.
void UIUPGCreatorListItem::OnDestroy() { _iconRoutine.Release(itemIconImg); }
