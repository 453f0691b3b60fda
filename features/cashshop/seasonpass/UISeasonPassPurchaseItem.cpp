/*
 * Dresses a cash shop purchase row as a season pass card and switches its parts by the product's
 * status. Build creates the row, attaches this component to the same object and adds the dimming
 * panel and button layout; SetData then fills the row through the row's own SetData and adjusts
 * what is visible afterwards. The caption is set once, by whichever of Awake and SetData first
 * finds the label.
 */
#include "features/cashshop/seasonpass/UISeasonPassPurchaseItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPurchaseItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {
using Status = UICashShopPurchaseProductData::ProductStatus;
}  // namespace

UISeasonPassPurchaseItem* UISeasonPassPurchaseItem::Build(engine::Transform* parent) {
  // The card's reward lists run across.
  UICashShopPurchaseItem* row = UICashShopPurchaseItem::Build(parent, UICashShopPurchaseItemReward::Direction::Horizontal);
  auto* card = row->sceneObject()->AddComponent<UISeasonPassPurchaseItem>();
  card->row = row;
  card->dimming =
      UiParts::Panel(row->transform(), "Dimming", {760, 230}, {0, 0}, UITheme::SlatePanel(0.0f))->sceneObject();
  // Stays hidden until SetData has a status to judge by.
  card->dimming->SetActive(false);
  // The button reads "buy" over its price: the caption takes the top of the
  // button and the price the rest.
  if (engine::Button* button = row->purchaseButton.Get()) {
    engine::Transform* caption = button->transform()->Find("Text");
    card->purchaseLabel = caption ? caption->sceneObject()->GetComponent<engine::RichTextLabel>() : nullptr;
    if (engine::RectTransform* rect = caption ? engine::RectTransform::Of(caption->sceneObject()) : nullptr) {
      rect->SetSizeDelta({200, 22});
      rect->SetAnchoredPosition({0, 18});
    }
    if (engine::RectTransform* price = engine::RectTransform::Of(row->priceObject.Get())) {
      price->SetSizeDelta({200, 38});
      price->SetAnchoredPosition({0, -10});
    }
  }
  return card;
}

void UISeasonPassPurchaseItem::InitTexts() {
  // Awake can run before Build has assigned purchaseLabel. The flag is therefore set only once the
  // label exists, and SetData tries again.
  if (textsSet_ || !purchaseLabel) return;
  textsSet_ = true;
  UiParts::SetText(purchaseLabel.Get(), StringsFace::Text("storeUI_buy"));
}

void UISeasonPassPurchaseItem::SetData(const ProductData& product, std::function<void(int)> purchaseClick,
                                       UICashShopPurchaseItemReward::ClickListener rewardClick) {
  InitTexts();
  // Stored before the view check, so Uid() answers even for a card whose row is gone.
  product_ = product;
  UICashShopPurchaseItem* view = row.Get();
  if (!view) return;
  // The texts go into a copy, so product_ keeps the product as it was handed in.
  ProductData shown = product;
  shown.RewardTitleStr = StringsFace::Text("seasonpass_levelreward");
  shown.ExtraRewardTitleStr = StringsFace::Text("seasonpass_getimmediately");
  shown.TitleStr.clear();
  shown.DescStr = StringsFace::Text("seasonpass_01_desc") + "\r\n" + StringsFace::Text("seasonpass_09_desc");
  // purchaseClick is moved because this is its last use; rewardClick is passed as it is because
  // the empty-list case below needs it again.
  view->SetData(shown, std::move(purchaseClick), rewardClick);
  // The level rewards' list shows even when the pass opens none yet.
  if (UICashShopPurchaseItemReward* rewards = view->rewardView.Get(); rewards && shown.RewardList.empty()) {
    rewards->SetReward(shown.RewardTitleStr, {}, rewardClick);
    UiParts::Show(rewards->sceneObject(), true);
  }
  // The status picks one of three looks: Buy_Available shows button and price, Paid shows the
  // sold-out mark, and any other status shows the dimming alone. This runs after the row's SetData
  // so that these choices are the final ones.
  const bool onSale = product.Status == Status::Buy_Available;
  const bool paid = product.Status == Status::Paid;
  UiParts::Show(view->soldOut.Get(), paid);
  UiParts::Show(dimming.Get(), !onSale && !paid);
  UiParts::Show(view->purchaseButton ? view->purchaseButton->sceneObject() : nullptr, onSale);
  UiParts::Show(view->priceObject.Get(), onSale);
}
