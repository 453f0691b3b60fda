#include "features/cashshop/ui/CashItemAdFreePopupItemSummon.h"

#include "data/rows/GameCashShopData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/CashShopUiParts.h"
#include "services/StringsFace.h"

namespace {
using P = CashShopUiParts;
}  // namespace

CashItemAdFreePopupItemSummon* CashItemAdFreePopupItemSummon::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Rect(parent, "ItemSummon", {600, 350}, {0, 10});
  auto* summon = root->AddComponent<CashItemAdFreePopupItemSummon>();
  summon->_imageIcon = P::Panel(root->transform(), "Icon", {200, 200}, {0, 60}, 0.25f);
  summon->descLabel = P::Label(root->transform(), "Desc", {560, 100}, {0, -110}, 20);
  return summon;
}

void CashItemAdFreePopupItemSummon::SetData(const GameCashShopData& row) {
  P::SetText(descLabel.Get(), StringsFace::Text(row.itemDesc.str()));
  MirelCashShopManager::ReplaceCashItemProductIcon(row.GetCashItemIconConvertToIconTemplatePath(), _imageIcon.Get(),
                                                   _iconObject);
}
