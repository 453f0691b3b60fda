#include "features/cashshop/ui/UIPackagingItemInfo.h"

#include "data/rows/GameCashShopData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/CashShopUiParts.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"

namespace {
using P = CashShopUiParts;
// The purchase-popup types whose limit is an account and period limit.
bool HasCountedLimit(int type) { return type == 1 || type == 2 || type == 14 || type == 15; }
}  // namespace

UIPackagingItemInfo* UIPackagingItemInfo::Build(engine::Transform* parent, engine::Vector2 position) {
  engine::SceneObject* root = P::Rect(parent, "UIPackagingItemInfo", {520, 150}, position);
  auto* row = root->AddComponent<UIPackagingItemInfo>();
  engine::Transform* t = root->transform();
  row->iconImage = P::Panel(t, "Icon", {120, 120}, {-190, 0}, 0.25f);
  row->outlineLabel = P::Label(t, "Outline", {360, 30}, {70, 50}, 20);
  row->commentLabel = P::Label(t, "Comment", {360, 60}, {70, 5}, 16);
  row->limitObject = P::Rect(t, "Limit", {360, 28}, {70, -45});
  row->limitLabel = P::Label(row->limitObject->transform(), "LimitLabel", {360, 28}, {0, 0}, 16);
  row->efficiencyObject = P::Panel(t, "Efficiency", {90, 30}, {-220, 55}, 0.6f)->sceneObject();
  row->efficiencyLabel = P::Label(row->efficiencyObject->transform(), "EfficiencyLabel", {90, 30}, {0, 0}, 16);
  return row;
}

void UIPackagingItemInfo::SetData(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& cashData) {
  SetIcon(cashData);
  P::SetText(outlineLabel.Get(), "");
  const std::string outline = cashData.itemOutline.str();
  if (!outline.empty() && outline != "0") P::SetText(outlineLabel.Get(), StringsFace::Text(outline));
  P::SetText(commentLabel.Get(), GameStringData::GetItemTooltipText(cashData.itemDesc));
  SetLimit(item, cashData);
  const CashShopSlotRules::Discount discount =
      CashShopSlotRules::DiscountOf(cashData.tag_DC, cashData.tag_DC_whether, cashData.DC_str.str());
  P::Show(efficiencyObject.Get(), cashData.tag_DC >= 1);
  if (cashData.tag_DC >= 1) P::SetText(efficiencyLabel.Get(), discount.text);
}

void UIPackagingItemInfo::SetIcon(const GameCashShopData& cashData) {
  MirelCashShopManager::ReplaceCashItemProductIcon(cashData.GetCashItemIconConvertToIconTemplatePath(), iconImage.Get(),
                                                   _iconObject);
}

void UIPackagingItemInfo::SetLimit(const MirelCashShopManager::CashShopItem& item, const GameCashShopData& cashData) {
  const int type = cashData.GetTypeForPurchasePopup();
  if (type == CashShopSlotRules::kMonthlyType) {
    P::Show(limitObject.Get(), true);
    P::SetText(limitLabel.Get(), CashShopSlotRules::LimitBaseText(type, cashData.type_value01, 0, 0));
    return;
  }
  if (!HasCountedLimit(type)) return;
  const std::string text = CashShopSlotRules::LimitBaseText(type, 0, cashData.limitTime, cashData.limitAccount);
  P::Show(limitObject.Get(), !text.empty());
  if (!text.empty()) P::SetText(limitLabel.Get(), CashShopSlotRules::WithCounter(text, item.status_count, cashData.buyNum));
}

void UIPackagingItemInfo::OnDisable() {
  engine::Image* image = iconImage.Get();
  if (!image || !image->sprite()) return;
  AssetsFace::Get().ReleaseAsset(image->sprite());
  image->SetSprite(nullptr);
}
