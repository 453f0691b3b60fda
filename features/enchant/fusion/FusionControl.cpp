#include "features/enchant/fusion/FusionControl.h"

bool FusionControl::IsCostumeTab() const {
  return FusionTabTypeValue == FusionTabType::CostumeEquip || FusionTabTypeValue == FusionTabType::CostumeEquip_Legend;
}

void FusionControl::OnSetFusionTab(int tab) {
  if (tab < 0 || tab > static_cast<int>(FusionTabType::CostumeEquip_Legend)) return;
  FusionTabTypeValue = static_cast<FusionTabType>(tab);
  _cosmeticContext.Clear();
}

void FusionControl::OnClosed() { _cosmeticContext.Clear(); }

bool FusionControl::IsCanAddFusionItem() const {
  switch (FusionTabTypeValue) {
    case FusionTabType::CostumeEquip: return _cosmeticContext.GetPossibleRegisterIndex() >= 0;
    case FusionTabType::CostumeEquip_Legend: return !_cosmeticContext.IsSlotTaken(0);
    // No servant can be placed on the servant tab yet.
    case FusionTabType::Servant: return true;
  }
  return false;
}

void FusionControl::OnAttachFusionItem(std::int64_t itemId) {
  if (!IsCostumeTab()) return;
  // The first costume decides the kind of fusion by the tab.
  if (_cosmeticContext.SelectedFusionTryType() != FusionTryType::LEGEND &&
      FusionTabTypeValue == FusionTabType::CostumeEquip_Legend) {
    _cosmeticContext.SetSelectedFusionTryType(FusionTryType::LEGEND);
  } else if (_cosmeticContext.SelectedFusionTryType() == FusionTryType::NONE) {
    _cosmeticContext.SetSelectedFusionTryType(FusionTryType::NORMAL);
  }
  _cosmeticContext.SetFusionSlotItem(itemId);
}

bool FusionControl::IsContainRegitedItem(std::int64_t itemId) const {
  return IsCostumeTab() && _cosmeticContext.IsRegistedItem(itemId);
}

bool FusionControl::IsAllRegistedItem() const { return IsCostumeTab() && _cosmeticContext.IsRegistedAllItems(); }
