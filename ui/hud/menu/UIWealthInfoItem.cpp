/*
 * Shows one resource as icon, name and live amount. SetData does the main work: it drops the
 * listener of the previous key, writes name and count from the item row and ItemsFace, asks for
 * the icon, and subscribes to the new key; later amounts arrive from MirelPlayer in
 * OnChangeItemCount. Enabling and disabling the item take up and drop that same subscription, with
 * _isSubscribe keeping it single. Icons go into a static cache shared between items, which holds
 * the loaded sprites until ClearSpriteCache releases them.
 */
#include "ui/hud/menu/UIWealthInfoItem.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "services/AssetsFace.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace UI::HUD::WealthInfo {

namespace {


}  // namespace

UIWealthInfoItem* UIWealthInfoItem::Build(engine::Transform* parent, bool active) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIWealthInfoItem", {200, 40});
  // The root stays inactive until the parts are in, so that Awake finds _tooltipButton set when it
  // hooks up the listener.
  root->SetActive(false);
  auto* item = root->AddComponent<UIWealthInfoItem>();
  AddParts(*item, root->transform());
  root->SetActive(active);
  return item;
}

void UIWealthInfoItem::AddParts(UIWealthInfoItem& item, engine::Transform* root) {
  // The icon at the left, the name beside it, the count at the right; the
  // tooltip button (showing nothing) over the whole item.
  using engine::RectLayout;
  item._icon = RectLayout::At({0, 0.5f}, {}, {36, 36})
                   .Place(UiParts::Rect(root, "Icon", {36, 36}))
                   ->AddComponent<engine::Image>();
  item._nameText = engine::TextStyle{22, engine::TextAnchor::MiddleLeft}.Apply(
      RectLayout::At({0, 0.5f}, {42, 0}, {80, 36}).Place(UiParts::Label(root, "Name", {80, 36})));
  item._countText = engine::TextStyle{22, engine::TextAnchor::MiddleRight}.Apply(
      RectLayout::At({1, 0.5f}, {}, {76, 36}).Place(UiParts::Label(root, "Count", {76, 36})));
  item._tooltipButton = RectLayout::Fill().Place(UiParts::Button(root, "TooltipBtn", {36, 36}, {0, 0}));
  if (auto* hit = item._tooltipButton->sceneObject()->GetComponent<engine::Image>()) hit->SetColor(engine::Color(0, 0, 0, 0));
}

void UIWealthInfoItem::Awake() { InitControl(); }

void UIWealthInfoItem::InitControl() {
  // A second pass would add a second listener, and one tap would then open the tooltip twice.
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIWealthInfoItem> self(this);
  EngineEventExtensions::AddListener(_tooltipButton.Get(), [self] {
    if (self) self->OnClickTooltip();
  }, UISoundType::ButtonClick);
}

void UIWealthInfoItem::SetData(int itemKey) {
  if (itemKey < 1 || itemKey == _curItemKey) return;
  // Must come before the key changes: _countToken holds a single token, and a listener left on the
  // old key would write that item's amount here.
  if (_isSubscribe) SetUnsubscribeItem(_curItemKey);
  _curItemKey = itemKey;
  if (std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey)) {
    if (engine::Text* name = _nameText.Get()) name->SetText(row->GetItemName());
    OnChangeItemCount(ItemsFace::Get().GetHaveInvenItemTotalCount(itemKey));
    LoadSprite(itemKey, ResourcePathExtensions::GetItemIconPath(*row));
  }
  // Subscribes even on an inactive item; OnEnable then finds _isSubscribe set and does not add a
  // second listener.
  SetSubscribeItem(_curItemKey);
}

void UIWealthInfoItem::LoadSprite(int itemKey, const std::string& iconPath) {
  if (!_icon) return;
  auto cached = _imageCacheDic.find(itemKey);
  // An entry whose sprite no longer exists counts as a miss and is loaded again.
  if (cached != _imageCacheDic.end() && cached->second) {
    _icon->SetSprite(cached->second.Get());
    return;
  }
  engine::Ref<UIWealthInfoItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), iconPath, [self, itemKey](engine::Sprite* sprite) {
    // A failed load stores nothing, so a later SetData for the key tries again.
    if (!sprite) return;
    if (!self) {
      AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    engine::Ref<engine::Sprite>& entry = _imageCacheDic[itemKey];
    if (engine::Sprite* earlier = entry.Get(); earlier && earlier != sprite) AssetsFace::Get().ReleaseAsset(earlier);
    entry = sprite;
    if (engine::Image* image = self->_icon.Get()) image->SetSprite(sprite);
  });
}

void UIWealthInfoItem::ClearSpriteCache() {
  for (auto& [key, sprite] : _imageCacheDic)
    if (engine::Sprite* s = sprite.Get()) AssetsFace::Get().ReleaseAsset(s);
  _imageCacheDic.clear();
}

void UIWealthInfoItem::SetSubscribeItem(int itemKey) {
  // Key 0 means no item, as on a new or cleared one, so enabling it adds no listener.
  if (itemKey == 0) return;
  _isSubscribe = true;
  engine::Ref<UIWealthInfoItem> self(this);
  _countToken = MirelPlayer::SubscribeItem(itemKey, [self](const std::int64_t& count) {
    if (self) self->OnChangeItemCount(count);
  });
}

void UIWealthInfoItem::SetUnsubscribeItem(int itemKey) {
  if (itemKey == 0) return;
  _isSubscribe = false;
  MirelPlayer::UnsubscribeItem(itemKey, _countToken);
  _countToken = {};
}

void UIWealthInfoItem::OnEnable() {
  if (!_isSubscribe) SetSubscribeItem(_curItemKey);
}

void UIWealthInfoItem::OnDisable() {
  // _curItemKey is kept, so OnEnable can subscribe to the same item again.
  if (_isSubscribe) SetUnsubscribeItem(_curItemKey);
}

// An item that goes away leaves no listener on the amount.
void UIWealthInfoItem::OnDestroy() {
  if (_isSubscribe) SetUnsubscribeItem(_curItemKey);
}

void UIWealthInfoItem::Clear() {
  SetUnsubscribeItem(_curItemKey);
  // Without the reset, SetData with the same key would return early and leave the reused item
  // without a listener.
  _curItemKey = 0;
}

void UIWealthInfoItem::OnChangeItemCount(std::int64_t count) {
  if (engine::Text* label = _countText.Get()) label->SetText(CompositeFormat::Format("{0:N0}", {count}));
}

void UIWealthInfoItem::OnClickTooltip() { TooltipsFace::Get().ShowItemSummary(_curItemKey); }

}  // namespace UI::HUD::WealthInfo
