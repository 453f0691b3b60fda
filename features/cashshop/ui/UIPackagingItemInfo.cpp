/*
 * Lays out one product row and fills it from a shop item and its table data. Build creates the
 * widgets; SetData then writes the texts, the limit and the discount, and passes the icon path and
 * image to the shop manager. The item supplies only the bought count, and the table data the rest.
 * Disabling the row releases the icon's sprite.
 */
#include "features/cashshop/ui/UIPackagingItemInfo.h"

#include "data/rows/GameCashShopData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {
// The purchase-popup types whose limit is an account and period limit.
bool HasCountedLimit(int type) { return type == 1 || type == 2 || type == 14 || type == 15; }
}  // namespace

UIPackagingItemInfo* UIPackagingItemInfo::Build(engine::Transform* parent, engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPackagingItemInfo", {520, 150}, position);
  auto* row = root->AddComponent<UIPackagingItemInfo>();
  engine::Transform* t = root->transform();
  row->iconImage = UiParts::Panel(t, "Icon", {120, 120}, {-190, 0}, UITheme::SlatePanel(0.25f));
  row->outlineLabel = UiParts::RichLabel(t, "Outline", {360, 30}, {70, 50}, 20);
  row->commentLabel = UiParts::RichLabel(t, "Comment", {360, 60}, {70, 5}, 16);
  row->limitObject = UiParts::Rect(t, "Limit", {360, 28}, {70, -45});
  // The label is a child of limitObject, so showing or hiding that object covers the text too. The
  // efficiency badge below is built the same way.
  row->limitLabel = UiParts::RichLabel(row->limitObject->transform(), "LimitLabel", {360, 28}, {0, 0}, 16);
  row->efficiencyObject =
      UiParts::Panel(t, "Efficiency", {90, 30}, {-220, 55}, UITheme::SlatePanel(0.6f))->sceneObject();
  row->efficiencyLabel =
      UiParts::RichLabel(row->efficiencyObject->transform(), "EfficiencyLabel", {90, 30}, {0, 0}, 16);
  return row;
}

void UIPackagingItemInfo::SetData(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& cashData) {
  SetIcon(cashData);
  UiParts::SetText(outlineLabel.Get(), "");
  const std::string outline = cashData.itemOutline.str();
  // Both an empty outline and "0" mean there is none. The label was cleared first, so a row filled
  // a second time does not keep the previous product's outline.
  if (!outline.empty() && outline != "0") UiParts::SetText(outlineLabel.Get(), StringsFace::Text(outline));
  UiParts::SetText(commentLabel.Get(), GameStringData::GetItemTooltipText(cashData.itemDesc));
  SetLimit(item, cashData);
  const CashShopSlotRules::Discount discount =
      CashShopSlotRules::DiscountOf(cashData.tag_DC, cashData.tag_DC_whether, cashData.DC_str.str());
  UiParts::Show(efficiencyObject.Get(), cashData.tag_DC >= 1);
  // The text is written under the same condition that shows the badge, so with tag_DC at 0 the
  // hidden label is left alone.
  if (cashData.tag_DC >= 1) UiParts::SetText(efficiencyLabel.Get(), discount.text);
}

void UIPackagingItemInfo::SetIcon(const GameCashShopData& cashData) {
  MirelCashShopManager::ReplaceCashItemProductIcon(cashData.GetCashItemIconConvertToIconTemplatePath(), iconImage.Get(),
                                                   _iconObject);
}

void UIPackagingItemInfo::SetLimit(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& cashData) {
  const int type = cashData.GetTypeForPurchasePopup();
  if (type == CashShopSlotRules::kMonthlyType) {
    UiParts::Show(limitObject.Get(), true);
    // The monthly type passes type_value01 and zeros for both limits, and its text gets no
    // counter.
    UiParts::SetText(limitLabel.Get(), CashShopSlotRules::LimitBaseText(type, cashData.type_value01, 0, 0));
    return;
  }
  if (!HasCountedLimit(type)) return;
  const std::string text = CashShopSlotRules::LimitBaseText(type, 0, cashData.limitTime, cashData.limitAccount);
  // An empty base text hides the whole limit line; otherwise the counter is added from
  // status_count and buyNum.
  UiParts::Show(limitObject.Get(), !text.empty());
  if (!text.empty())
    UiParts::SetText(limitLabel.Get(), CashShopSlotRules::WithCounter(text, item.status_count, cashData.buyNum));
}

void UIPackagingItemInfo::OnDisable() {
  engine::Image* image = iconImage.Get();
  if (!image || !image->sprite()) return;
  AssetsFace::Get().ReleaseAsset(image->sprite());
  // Clearing the sprite after its release keeps a second disable from releasing it again.
  image->SetSprite(nullptr);
}

// The asset loader forgets what the row asked for once the row is gone.
void UIPackagingItemInfo::OnDestroy() { AssetsFace::Get().DropPendingLoads(GetInstanceID()); }
