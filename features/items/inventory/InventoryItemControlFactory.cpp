/*
 * Chooses the tap control for a screen through a visitor: Get turns the control type into its
 * screen mode, Make sends a TapControlMaker to that mode, and the method the mode calls leaves the
 * new control in the maker. Get then keeps the controls of all modes but the default one, so the
 * callers of one mode share an object and whatever state it holds.
 */
#include "features/items/inventory/InventoryItemControlFactory.h"

#include <map>

#include "features/items/inventory/EnchantItemControl.h"
#include "features/items/inventory/ExchangeSellItemControl.h"
#include "features/items/inventory/FusionItemControl.h"
#include "features/items/inventory/InventoryItemControl.h"
#include "features/items/inventory/OrbItemControl.h"
#include "features/items/inventory/PrivateShopItemControl.h"
#include "features/items/inventory/StorageItemControl.h"
#include "features/items/inventory/StorageLeftItemControl.h"
#include "services/InventoryScreenMode.h"

namespace {

// The tap behaviour of each screen mode.
class TapControlMaker : public InventoryScreenMode::Visitor {
 public:
  // Stays null unless the visited mode calls one of the methods below.
  std::shared_ptr<IInventoryItemControl> made;

  void Default(const InventoryScreenMode&) override { made = std::make_shared<InventoryItemControl>(); }
  void Inventory(const InventoryScreenMode&) override { made = std::make_shared<InventoryItemControl>(); }
  void PrivateShop(const InventoryScreenMode&) override { made = std::make_shared<PrivateShopItemControl>(); }
  void Enchant(const InventoryScreenMode&) override { made = std::make_shared<EnchantItemControl>(); }
  // The same class as for Enchant, but the cache goes by mode, so the two screens do not share an
  // instance.
  void Servant(const InventoryScreenMode&) override { made = std::make_shared<EnchantItemControl>(); }
  void Storage(const InventoryScreenMode&) override { made = std::make_shared<StorageItemControl>(); }
  void Orb(const InventoryScreenMode&) override { made = std::make_shared<OrbItemControl>(); }
  void StorageLeft(const InventoryScreenMode&) override { made = std::make_shared<StorageLeftItemControl>(); }
  void ExchangeSell(const InventoryScreenMode&) override { made = std::make_shared<ExchangeSellItemControl>(); }
  void Fusion(const InventoryScreenMode&) override { made = std::make_shared<FusionItemControl>(); }
};

// Each call uses its own maker, so the result can't be left over from another mode.
std::shared_ptr<IInventoryItemControl> Make(const InventoryScreenMode& mode) {
  TapControlMaker maker;
  mode.Accept(maker);
  return maker.made;
}

}  // namespace

std::shared_ptr<IInventoryItemControl> InventoryItemControlFactory::Get(InventoryControlType controlType) {
  const InventoryScreenMode& mode = InventoryScreenMode::Of(controlType);
  // Returns before the cache is touched, which is why each call for the default mode gives a
  // separate object.
  if (mode.IsDefault()) return Make(mode);
  // The key is the mode's address, so sharing relies on Of returning the same object for a type
  // each time.
  static std::map<const InventoryScreenMode*, std::shared_ptr<IInventoryItemControl>> made;
  // For a mode not seen before, the map inserts an empty pointer. The reference points at that
  // entry, so the assignment below fills the cache itself.
  std::shared_ptr<IInventoryItemControl>& control = made[&mode];
  if (!control) control = Make(mode);
  return control;
}
