/*
 * Builds one product row in code and fills it with product data, loading its icons in the
 * background. Build only creates the widgets; the first SetData sets up the fixed texts and the
 * click listener, and every SetData replaces the contents, so a row can be reused for another
 * product. The shop row found by UID decides icon, price and discount and may be null. Icons and
 * store prices can arrive late, so their callbacks first check that the row still exists.
 */
#include "features/cashshop/ui/UICashShopPurchaseItem.h"

#include <algorithm>
#include <cctype>

#include "core/MirelPlayer.h"
#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"
#include "util/StringHelpers.h"

namespace {

// Text containing "null" anywhere, in either case, counts as missing: "Icon/Null_01" is no text,
// just like an empty string.
bool IsNoText(const std::string& text) {
  std::string lower = StringHelpers::Lower(text);
  return text.empty() || lower.find("null") != std::string::npos;
}
}  // namespace

UICashShopPurchaseItem* UICashShopPurchaseItem::Build(engine::Transform* parent,
                                                      UICashShopPurchaseItemReward::Direction rewardDirection) {
  engine::Image* face =
      UiParts::Panel(parent, "UICashShopPurchaseItem", {760, 230}, {0, 0}, UITheme::SlatePanel(0.16f));
  engine::SceneObject* root = face->sceneObject();
  if (engine::RectTransform* rect = engine::RectTransform::Of(root)) {
    // Anchor and pivot both sit at the top centre, so the row's position is measured from the
    // parent's top edge.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
  }
  auto* row = root->AddComponent<UICashShopPurchaseItem>();
  engine::Transform* t = root->transform();
  row->iconImage = UiParts::Panel(t, "Icon", {120, 120}, {-300, 30}, UITheme::SlatePanel(0.3f));
  row->titleLabel = UiParts::RichLabel(t, "Title", {360, 30}, {-60, 90}, 20);
  row->descLabel = UiParts::RichLabel(t, "Desc", {360, 40}, {-60, 55}, 15);
  row->rewardView = UICashShopPurchaseItemReward::Build(t, "Rewards", {-60, -10}, rewardDirection);
  row->extraRewardView = UICashShopPurchaseItemReward::Build(t, "ExtraRewards", {-60, -80}, rewardDirection);
  row->discountGroup = UiParts::Panel(t, "Discount", {90, 30}, {-330, 95}, UITheme::SlatePanel(0.6f))->sceneObject();
  row->discountLabel = UiParts::RichLabel(row->discountGroup->transform(), "DiscountLabel", {90, 30}, {0, 0}, 15);
  row->purchaseButton =
      UiParts::CaptionButton(t, "Purchase", {200, 60}, {260, -60}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  row->priceObject = UiParts::Rect(row->purchaseButton->transform(), "Price", {200, 60}, {0, 0});
  row->priceIcon =
      UiParts::Panel(row->priceObject->transform(), "PriceIcon", {32, 32}, {-70, 0}, UITheme::SlatePanel(0.9f));
  row->priceLabel = UiParts::RichLabel(row->priceObject->transform(), "PriceLabel", {140, 40}, {20, 0}, 20);
  // As large as the row's face, so it covers the whole row when shown; it starts hidden.
  row->soldOut = UiParts::Panel(t, "SoldOut", {760, 230}, {0, 0}, UITheme::SlatePanel(0.05f))->sceneObject();
  row->soldOutCaption = UiParts::RichLabel(row->soldOut->transform(), "Caption", {300, 40}, {0, 0}, 24);
  row->soldOut->SetActive(false);
  return row;
}

void UICashShopPurchaseItem::InitControl() {
  // A second pass would add another click listener, and one press would then report the purchase
  // twice.
  if (isInit) return;
  isInit = true;
  UiParts::SetText(soldOutCaption.Get(), StringsFace::Text("cash_UI_productEnd"));
  UiParts::SetText(descLabel.Get(), "");
  if (purchaseButton) {
    const engine::Ref<UICashShopPurchaseItem> self(this);
    EngineEventExtensions::AddListener(
        purchaseButton->onClick,
        [self] {
          if (self) self->OnClickPurchase();
        },
        UISoundType::ButtonClick);
  }
  // The icon stays hidden until LoadIcon has a sprite for it.
  UiParts::Show(iconImage ? iconImage->sceneObject() : nullptr, false);
}

void UICashShopPurchaseItem::OnClickPurchase() {
  // The UID is read at the time of the click, so a reused row reports the product it shows now.
  if (purchaseClickEvent) purchaseClickEvent(productData.UID);
}

void UICashShopPurchaseItem::SetData(const UICashShopPurchaseProductData& data,
                                     std::function<void(int)> purchaseClickEvent_,
                                     UICashShopPurchaseItemReward::ClickListener callback) {
  // Must come first: on the first call it blanks the description and hides the icon, which would
  // undo what is set below.
  InitControl();
  productData = data;
  purchaseClickEvent = std::move(purchaseClickEvent_);
  cashshopData = GameCashShopData::Find(data.UID);
  const bool hasRewards = !data.RewardList.empty();
  // An empty list hides its view and skips SetReward, so the view may still hold the rewards of an
  // earlier product, unseen.
  UiParts::Show(rewardView ? rewardView->sceneObject() : nullptr, hasRewards);
  if (hasRewards && rewardView) rewardView->SetReward(data.RewardTitleStr, data.RewardList, callback);
  const bool hasExtra = !data.ExtraRewardList.empty();
  UiParts::Show(extraRewardView ? extraRewardView->sceneObject() : nullptr, hasExtra);
  if (hasExtra && extraRewardView) extraRewardView->SetReward(data.ExtraRewardTitleStr, data.ExtraRewardList, callback);
  UiParts::SetText(titleLabel.Get(), data.TitleStr);
  const std::string iconPath = cashshopData ? cashshopData->icon.str() : std::string();
  // A missing shop row or icon name gives an empty path, which hides the image. The last argument
  // picks the load counter belonging to this image.
  LoadIcon(iconImage.Get(), IsNoText(iconPath) ? std::string() : iconPath + ".png", &UICashShopPurchaseItem::iconRequest_);
  SetPrice();
  const bool discount = cashshopData && cashshopData->tag_DC > 0;
  UiParts::Show(discountGroup.Get(), discount);
  if (discount) {
    const std::string key = cashshopData->DC_str.str();
    UiParts::SetText(discountLabel.Get(),
                     key.empty() ? std::string() : UiParts::Format(StringsFace::Text(key), {cashshopData->tag_DC}));
  }
  UiParts::Show(descLabel ? descLabel->sceneObject() : nullptr, !IsNoText(data.DescStr));
  if (!IsNoText(data.DescStr)) UiParts::SetText(descLabel.Get(), data.DescStr);
}

void UICashShopPurchaseItem::SetPrice() {
  // Blanked first because a reused row may still show another product's price, and the new one can
  // arrive later.
  if (priceIcon) UiParts::Show(priceIcon->sceneObject(), false);
  UiParts::SetText(priceLabel.Get(), "");
  if (!cashshopData) return;
  const GameCashShopData& row = *cashshopData;
  // A store product gets its price text from the manager's callback and can be pressed whatever
  // the player holds.
  if (row.InAppPurchase == 1) {
    if (purchaseButton) purchaseButton->SetInteractable(true);
    // Only this row owns alive_, so the weak copy expires when the row is destroyed, and the
    // callback can tell before it touches anything.
    const std::weak_ptr<int> alive = alive_;
    const engine::Ref<UICashShopPurchaseItem> self(this);
    if (MirelCashShopManager* manager = MirelCashShopManager::Get()) {
      manager->GetLocalizedProductInfoByKey(&row, [self, alive](const std::string& price) {
        if (alive.expired() || !self) return;
        UiParts::SetText(self->priceLabel.Get(), "<color=#FFFFFF>" + price + "</color>");
      });
    }
    return;
  }
  if (const std::shared_ptr<const GameItemData> currency = GameItemData::Find(row.priceType)) {
    const std::string icon = currency->icon.str();
    LoadIcon(priceIcon.Get(), IsNoText(icon) ? std::string() : ResourcePathExtensions::GetItemIconPath(*currency),
             &UICashShopPurchaseItem::priceIconRequest_);
  }
  // Holding exactly the price is enough: at a price of 100, 100 held gives white text and an
  // active button, 99 gives red text and a disabled one.
  const bool enough = MirelPlayer::GetHaveCommonItem(row.priceType) >= row.price;
  // The colour is argument 1 and stands before the price, argument 0. Thousands are grouped and up
  // to five decimals kept, so 1500 reads 1,500 and 2.50 reads 2.5.
  UiParts::SetText(priceLabel.Get(), CompositeFormat::Format("<color=#{1}>{0:#,0.#####}</color>",
                                                             {row.price, std::string(enough ? "FFFFFF" : "ff0000")}));
  if (purchaseButton) purchaseButton->SetInteractable(enough);
}

void UICashShopPurchaseItem::OnDestroy() {
  // Icons still on their way are not wanted any more.
  AssetsFace::Get().DropPendingLoads(GetInstanceID());
  for (engine::Image* image : {iconImage.Get(), priceIcon.Get()}) {
    engine::Sprite* shown = image ? image->sprite() : nullptr;
    if (!shown) continue;
    // The image lets go of the sprite before it is released, so it never points at an asset
    // already given back.
    image->SetSprite(nullptr);
    AssetsFace::Get().ReleaseAsset(shown);
  }
}

void UICashShopPurchaseItem::LoadIcon(engine::Image* image, const std::string& path, int UICashShopPurchaseItem::*request) {
  if (!image) return;
  // Only the latest load of an image counts.
  const int asked = ++(this->*request);
  // The counter has already gone up, so clearing an icon also outdates a load still running. If
  // load 1 is under way and an empty path raises the count to 2, load 1 returns with 1, does not
  // match, and its sprite is given back.
  if (path.empty()) {
    UiParts::Show(image->sceneObject(), false);
    return;
  }
  const engine::Ref<UICashShopPurchaseItem> self(this);
  const engine::Ref<engine::Image> target(image);
  const std::weak_ptr<int> alive = alive_;
  // The instance ID is the same one OnDestroy passes to DropPendingLoads to cancel this row's
  // loads.
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, target, alive, request, asked](engine::Sprite* sprite) {
    UICashShopPurchaseItem* row = !alive.expired() ? self.Get() : nullptr;
    // Null when the row is gone, a newer load of this image has begun, or the image itself was
    // destroyed.
    engine::Image* live = row && row->*request == asked ? target.Get() : nullptr;
    if (!live || !sprite) {
      // The row went or moved on before its icon came, or there is no such
      // icon.
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    // Each load holds its sprite once: the one shown before goes back, also
    // when it is the same sprite.
    CashShopSlotRules::ShowLoadedSprite(*live, sprite);
    // Shown only after the new sprite is in place, so the image does not appear with the previous
    // product's icon.
    UiParts::Show(live->sceneObject(), true);
  });
}
