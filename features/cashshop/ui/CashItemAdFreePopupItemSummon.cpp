/*
 * Shows a summon product in the ad-free popup as a large icon above its description. Build lays
 * out the parts and SetData fills them from the product row.
 */
#include "features/cashshop/ui/CashItemAdFreePopupItemSummon.h"

#include "data/rows/GameCashShopData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {}  // namespace

CashItemAdFreePopupItemSummon* CashItemAdFreePopupItemSummon::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "ItemSummon", {600, 350}, {0, 10});
  auto* summon = root->AddComponent<CashItemAdFreePopupItemSummon>();
  summon->_imageIcon = UiParts::Panel(root->transform(), "Icon", {200, 200}, {0, 60}, UITheme::SlatePanel(0.25f));
  summon->descLabel = UiParts::RichLabel(root->transform(), "Desc", {560, 100}, {0, -110}, 20);
  return summon;
}

void CashItemAdFreePopupItemSummon::SetData(const GameCashShopData& row) {
  UiParts::SetText(descLabel.Get(), StringsFace::Text(row.itemDesc.str()));
  // The icon comes from a template path that the row supplies. _iconObject is handed over together
  // with the image, so the same member serves each later SetData call.
  MirelCashShopManager::ReplaceCashItemProductIcon(row.GetCashItemIconConvertToIconTemplatePath(), _imageIcon.Get(),
                                                   _iconObject);
}
