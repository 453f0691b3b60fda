#include "platform/UIUPGCreatorListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"

namespace {

engine::SceneObject* Child(const char* name, engine::Transform* parent) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

}  // namespace

UIUPGCreatorListItem::UIUPGCreatorListItem() : _iconRoutine({.timeout = {}, .logTag = "UIUPG", .logPrefix = ""}) {}

UIUPGCreatorListItem::~UIUPGCreatorListItem() = default;

UIUPGCreatorListItem* UIUPGCreatorListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = Child("UIUPGCreatorListItem", parent);
  root->AddComponent<engine::Toggle>();
  engine::Transform* t = root->transform();
  engine::Ref<engine::Image> icon = Child("ItemIconImg", t)->AddComponent<engine::Image>();
  engine::Ref<engine::RichTextLabel> nickName = Child("NickNameText", t)->AddComponent<engine::RichTextLabel>();
  engine::Ref<engine::RichTextLabel> comment = Child("CommentText", t)->AddComponent<engine::RichTextLabel>();
  engine::Ref<engine::SceneObject> emptyIcon = Child("ItemEmptyIcon", t);
  engine::Ref<engine::SceneObject> outline = Child("SelectOutLine", t);
  auto* item = root->AddComponent<UIUPGCreatorListItem>();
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
      if (OnToggleChangeEvent) OnToggleChangeEvent(Index, isOn);
    });
  }
}

void UIUPGCreatorListItem::SetItemIconURL(const std::string& url) {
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

void UIUPGCreatorListItem::OnDestroy() { _iconRoutine.Release(itemIconImg); }
