/*
 * Shows one reward as an icon with a count, built in code and meant to be reused. Set hides the
 * item, asks for the icon and brings the item into view when the sprite arrives; Clear hides it
 * and makes a pending icon stale. The _setting counter ties an arriving icon to the filling that
 * asked for it.
 */
#include "features/guilds/ui/UIGuildAttendanceRewardItem.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"

UIGuildAttendanceRewardItem* UIGuildAttendanceRewardItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIGuildAttendanceRewardItem", {100, 120});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<UIGuildAttendanceRewardItem>();
  item->_imageRewardIcon = UiParts::Rect(root->transform(), "Icon", {90, 90}, {0, 12})->AddComponent<engine::Image>();
  item->_richTextLabelRewardCount = UiParts::Label(root->transform(), "Count", {100, 28}, {0, -46});
  item->_buttonInfo = UiParts::TextButton(root->transform(), "Info", {90, 90}, {0, 12});
  root->SetActive(true);
  return item;
}

void UIGuildAttendanceRewardItem::InitOnce() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIGuildAttendanceRewardItem> self(this);
  // The button reads _onClickListener at the click, so SetOnClickListener can swap the action
  // later without touching the button. The guard above keeps refills from stacking handlers.
  Core::UI::ExtensionButton::AddOnClick(_buttonInfo.Get(), [self] {
    if (self && self->_onClickListener) self->_onClickListener();
  });
  sceneObject()->SetActive(false);
}

void UIGuildAttendanceRewardItem::Set(const GuildAttendanceRewardInfo& info, int /*attandantCount*/) {
  InitOnce();
  Clear();
  _info = info;
  engine::Ref<UIGuildAttendanceRewardItem> self(this);
  // Taken after Clear has raised the counter. If this filling is number 4 and the item is cleared
  // or set again before the icon comes, _setting is at least 5 and the callback changes nothing.
  const int setting = _setting;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), info.iconPath, [self, setting](engine::Sprite* sprite) {
        // An icon asked before the item was filled again or pooled is not
        // shown: it would show the item with another reward's count.
        if (!self || !sprite || !self->_imageRewardIcon || self->_setting != setting) return;
        self->_imageRewardIcon->SetSprite(sprite);
        UiParts::SetText(self->_richTextLabelRewardCount.Get(), std::to_string(self->_info.rewardNum));
        // A null sprite returns above, so an item whose icon did not load stays hidden.
        self->sceneObject()->SetActive(true);
      });
}

void UIGuildAttendanceRewardItem::Clear() {
  ++_setting;
  sceneObject()->SetActive(false);
}

void UIGuildAttendanceRewardItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }
