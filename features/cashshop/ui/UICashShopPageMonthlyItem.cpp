/*
 * Builds and fills the shop card of a product that gives one reward at purchase and another day by
 * day. SetData lets the shared slot take the product first, then picks texts from its table row
 * and shows the two rewards according to the purchase status and the items present. It also
 * replaces the slot's detail action with one that opens the reward popup inside the card.
 */
#include "features/cashshop/ui/UICashShopPageMonthlyItem.h"

#include "data/rows/GameCashShopData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItemReward.h"
#include "features/cashshop/ui/UIMonthlyRewardInfoPopup.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/ExtensionComponent.h"

namespace {}  // namespace

UICashShopPageMonthlyItem* UICashShopPageMonthlyItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UICashShopPageMonthlyItem", {250, 380}, {0, 0});
  if (engine::RectTransform* rect = engine::RectTransform::Of(root)) {
    // Anchor and pivot both sit at the parent's top left corner, so the position below puts the
    // card 20 units in from the left and 20 down from the top.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({20, -20});
  }
  return BuildTemplate(*root);
}

UICashShopPageMonthlyItem* UICashShopPageMonthlyItem::BuildTemplate(engine::SceneObject& root) {
  UiParts::Panel(root.transform(), "Background", {250, 380}, {0, 0}, UITheme::SlatePanel(0.16f));
  auto* item = root.AddComponent<UICashShopPageMonthlyItem>();
  BuildParts(root, item);
  engine::Transform* card = root.transform();
  item->termLabel = UiParts::RichLabel(card, "Term", {230, 26}, {0, 130}, 16);
  item->directReward = UICashShopPageMonthlyItemReward::Build(card, "DirectReward", {0, 10});
  item->dailyReward = UICashShopPageMonthlyItemReward::Build(card, "DailyReward", {0, -40});
  // An empty area as large as the card, which serves as the popup's parent.
  item->detailContent = UiParts::Rect(card, "DetailContent", {250, 380}, {0, 0});
  return item;
}

void UICashShopPageMonthlyItem::SetData(int index, const MirelCashShopManager::CashShopItem& item,
                                        std::function<void(int)> /*OnClickPurchaseEvent*/,
                                        std::function<void()> /*OnClickDetailInfoEvent*/) {
  // Neither callback is passed on; the detail action is set at the end of this method.
  UICashShopPageItem::SetData(index, item, nullptr, nullptr);
  // The texts and rewards below all depend on the table row, so without one only the shared part
  // is filled.
  if (!_cashshopData) return;
  const GameCashShopData& row = *_cashshopData;
  // Both values must be 1 to choose the fixed-days texts. A row with type 1 and type_value02 0
  // still gets the daily texts. Either way type_value01 is the number put into the term text.
  const bool fixedDays = row.type == 1 && row.type_value02 == 1;
  const std::string termKey = fixedDays ? "comn_remain_time" : "30days_reward_days";
  const std::string dailyKey = fixedDays ? "30days_fix_reward_days" : "30days_daily_reward";
  UiParts::SetText(termLabel.Get(), UiParts::Format(StringsFace::Text(termKey), {row.type_value01}));
  // Any of these three statuses counts as paid: the purchased effect shows and the direct reward
  // is hidden, while the daily reward stays.
  const bool paid = item.status == 3 || item.status == 4 || item.status == 13;
  UiParts::Show(purchasedEffect.Get(), paid);
  // The order of the items decides their role: item 0 is the direct reward and item 1 the daily
  // one. With one item only the direct reward can show, and items past the second are not used.
  const bool hasDirect = !item.invenItems.empty();
  const bool hasDaily = item.invenItems.size() > 1;
  UiParts::Show(directReward ? directReward->sceneObject() : nullptr, !paid && hasDirect);
  if (!paid && hasDirect && directReward) {
    directReward->SetReward(item.invenItems[0], StringsFace::Text("30days_direct_reward"));
  }
  UiParts::Show(dailyReward ? dailyReward->sceneObject() : nullptr, hasDaily);
  if (hasDaily && dailyReward) dailyReward->SetReward(item.invenItems[1], StringsFace::Text(dailyKey));
  // The callback holds a Ref and tests it before use, so a click arriving after the card is
  // destroyed does nothing.
  const engine::Ref<UICashShopPageMonthlyItem> self(this);
  SetDetailInfoEvent([self] {
    if (self) self->OnClickDetailInfo();
  });
}

void UICashShopPageMonthlyItem::OnClickDetailInfo() {
  if (!_cashshopData || !detailContent) return;
  UIMonthlyRewardInfoPopup* popup = UIMonthlyRewardInfoPopup::OpenAndGet(detailContent.Get(), std::string());
  if (!popup) return;
  // Stretches the popup over detailContent, which makes it cover the card exactly.
  Core::ExtensionComponent::SetLocalRectFrameStretchDefault(popup);
  popup->SetDesc(_cashshopData->itemDesc.str());
}
