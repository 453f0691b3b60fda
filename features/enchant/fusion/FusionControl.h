#pragma once

#include <cstdint>

#include "features/enchant/fusion/FusionCostumeControlContext.h"
#include "util/Singleton.h"

// The controller of fusion as the other screens reach it: the current tab
// of the fusion window and the costume tabs' state, whether the window
// takes another item and the registration of a costume into the next free
// slot. One instance for the run; main thread only.
class FusionControl : public Singleton<FusionControl> {
 public:
  enum class FusionTabType { Servant = 0, CostumeEquip = 1, CostumeEquip_Legend = 2 };
  using FusionTryType = FusionCostumeControlContext::FusionTryType;

  FusionTabType FusionTabTypeValue = FusionTabType::CostumeEquip;

  // Switches the tab; the costume slots start empty on every switch.
  void OnSetFusionTab(int tab);
  // The window closed: the costume slots are emptied.
  void OnClosed();

  bool IsCanAddFusionItem() const;
  void OnAttachFusionItem(std::int64_t itemId);
  bool IsContainRegitedItem(std::int64_t itemId) const;
  bool IsAllRegistedItem() const;

  FusionCostumeControlContext& CosmeticContext() { return _cosmeticContext; }

 private:
  bool IsCostumeTab() const;

  FusionCostumeControlContext _cosmeticContext;
};
