/*
 * Fills one row with a free offer: icon, title, reward icons and a claim button. SetData stores
 * the offer and can run before Start, which makes the reward list a frame later, so RedrawRewards
 * is called from both and does nothing until the list exists. An advert offer keeps its button
 * disabled until OnAdInfo brings the advert state. Icons load asynchronously under the row's
 * instance id; OnDisable releases the shown sprite and empties the row for its next use.
 */
#include "features/cashshop/ui/CashItemDailyFreePopupItem.h"

#include "data/rows/GameCashShopData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/shop.pb.h"
#include "services/AssetsFace.h"
#include "services/CashShopFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
constexpr int kCashItemDailyFreePopupItemPurchaseItemAd = static_cast<int>(MirelCashShopManager::AD_KEY::PURCHASE_ITEM);
}  // namespace

// The parts are attached one by one after the component is added. Awake waits for actionButton, so
// the listeners cannot be wired to a half-built row.
CashItemDailyFreePopupItem* CashItemDailyFreePopupItem::Build(engine::Transform* parent) {
  engine::SceneObject* root =
      UiParts::Panel(parent, "CashItemDailyFreePopupItem", {540, 90}, {0, 0}, UITheme::SlatePanel(0.24f))
          ->sceneObject();
  auto* item = root->AddComponent<CashItemDailyFreePopupItem>();
  item->iconImage = UiParts::Image(root->transform(), "Icon", {70, 70}, {-225, 0});
  item->titleLabel = UiParts::RichLabel(root->transform(), "Title", {300, 36}, {-40, 22}, 22);
  item->rewardScrollArea =
      UiParts::ListArea(root->transform(), "Rewards", {300, 44}, {-40, -18}, UiParts::Flow::Right);
  item->rewardTemplate = UICashShopPageMissionItemReward::Build(item->rewardScrollArea->content()->transform());
  item->rewardTemplate->sceneObject()->SetActive(false);
  item->adMark =
      UiParts::Panel(root->transform(), "AdMark", {24, 24}, {-255, 30}, UITheme::SlatePanel(0.8f))->sceneObject();
  // CaptionButton writes the label it creates through this pointer. It is kept because SetData and
  // OnAdInfo change the text later.
  engine::RichTextLabel* caption = nullptr;
  item->actionButton = UiParts::CaptionButton(root->transform(), "ActionButton", {160, 56}, {170, 0},
                                              UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                                              UITheme::kFontSmall, &caption);
  item->actionCaption = caption;
  // Has the same place and size as the action button, so the two would overlap if both were shown;
  // Awake hides this one.
  item->disableAdButton = UiParts::CaptionButton(root->transform(), "DisableAdButton", {160, 56}, {170, 0},
                                                 UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                                                 UITheme::kFontSmall, nullptr);
  return item;
}

// May be called by the engine and by SetData. _isInit keeps the click listeners from being added
// twice, which would claim an offer twice per click.
void CashItemDailyFreePopupItem::Awake() {
  if (_isInit || !actionButton) return;
  _isInit = true;
  UiParts::SetText(actionCaption.Get(), std::string());
  const engine::Ref<CashItemDailyFreePopupItem> self(this);
  EngineEventExtensions::AddListener(
      actionButton->onClick,
      [self] {
        // _index and the callback are read at the click, not captured here, so a row that has been
        // given another offer reports its current one. After OnDisable the callback is null and a
        // click does nothing.
        if (self && self->EventOnClickAction) self->EventOnClickAction(self->_index);
      },
      UISoundType::ButtonClick);
  if (disableAdButton) {
    disableAdButton->sceneObject()->SetActive(false);
    EngineEventExtensions::AddListener(
        disableAdButton->onClick,
        [self] {
          if (self) self->OnClickDisableAdButton();
        },
        UISoundType::ButtonClick);
  }
}

void CashItemDailyFreePopupItem::OnClickDisableAdButton() { HudFace::Get().OpenTopMessageByKey("dailyfree_ad_desc1"); }

void CashItemDailyFreePopupItem::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::NextFrame();
    if (!_scrollView) {
      // Gets the address of _rewardList, not a copy. Changes to the vector are therefore made in
      // place and followed by RedrawRewards to update the count.
      _scrollView = UICashShopPageMissionItemReward::MakeList(rewardScrollArea.Get(), rewardTemplate.Get(), &_rewardList,
                                                              InvenItemIconPreset::CashShop);
    }
    RedrawRewards();
  });
}

void CashItemDailyFreePopupItem::RedrawRewards() {
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_rewardList.size()));
}

void CashItemDailyFreePopupItem::LoadIcon(const std::string& icon) {
  if (!iconImage || icon.empty()) return;
  const engine::Ref<CashItemDailyFreePopupItem> self(this);
  // The instance id marks this row as the owner of the load, and OnDestroy uses the same id to
  // drop it.
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), icon + ".png", [self](engine::Sprite* sprite) {
    CashItemDailyFreePopupItem* item = self.Get();
    // The row or its image went away while the sprite was loading. Nobody else will hold the
    // sprite, so it is given back here.
    if (!item || !item->iconImage) {
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    // The old sprite has to be released before SetSprite replaces it, or the reference to it is
    // lost. A failed load (null sprite) then hides the image.
    item->ReleaseIcon();
    UiParts::Show(item->iconImage->sceneObject(), sprite != nullptr);
    item->iconImage->SetSprite(sprite);
  });
}

void CashItemDailyFreePopupItem::OnDestroy() { AssetsFace::Get().DropPendingLoads(GetInstanceID()); }

// Clears the image after the release, so a second call finds no sprite and cannot release the same
// one again.
void CashItemDailyFreePopupItem::ReleaseIcon() {
  engine::Image* image = iconImage.Get();
  if (!image || !image->sprite()) return;
  AssetsFace::Get().ReleaseAsset(image->sprite());
  image->SetSprite(nullptr);
}

void CashItemDailyFreePopupItem::OnDisable() {
  ReleaseIcon();
  _index = -1;
  _uid = 0;
  _rewardList.clear();
  EventOnClickAction = nullptr;
  _isAd = false;
}

// Index is the row's position in the popup's list and is handed back unchanged through
// onClickAction.
void CashItemDailyFreePopupItem::SetData(int index, bool isAd, const MirelCashShopManager::CashShopItem& cashShopItem,
                                         std::function<void(int)> onClickAction) {
  // A row can be filled before the engine has called its Awake, so the one-time setup is made sure
  // of here.
  Awake();
  _index = index;
  _isAd = isAd;
  _uid = cashShopItem.uid;
  _rewardList = cashShopItem.invenItems;
  EventOnClickAction = std::move(onClickAction);
  UiParts::Show(adMark.Get(), isAd);
  // Without a product row the title is left blank and no icon is loaded.
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(_uid);
  UiParts::SetText(titleLabel.Get(), row ? StringsFace::Text(row->itemDesc.str()) : std::string());
  if (row) LoadIcon(row->icon.str());
  RedrawRewards();
  if (!isAd) {
    UiParts::SetText(actionCaption.Get(), StringsFace::Text("QuestUI_repeat_itemGet"));
    if (actionButton) actionButton->SetInteractable(true);
    return;
  }
  // An ad offer waits for the ad state before it can be taken.
  if (actionButton) actionButton->SetInteractable(false);
  const engine::Ref<CashItemDailyFreePopupItem> self(this);
  // The button stays disabled until this answer arrives, so an advert offer cannot be clicked in
  // the meantime.
  CashShopFace::Get().SendAdInfo(
      kCashItemDailyFreePopupItemPurchaseItemAd, [self](const KVNF::sc_ad_info_res& res) { if (self) self->OnAdInfo(res); }, nullptr);
}

void CashItemDailyFreePopupItem::OnAdInfo(const KVNF::sc_ad_info_res& res) {
  UiParts::SetText(actionCaption.Get(), StringsFace::Text("dailyfree_watch_ad"));
  // Either source is enough: one advert-free group enables the button even without an ad unit,
  // while no group and no ad unit leave it disabled.
  const bool playable = res.ad_free_group_size() > 0 || CashShopFace::Get().IsHaveAdUnitID();
  if (actionButton) actionButton->SetInteractable(playable);
}
