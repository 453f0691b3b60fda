#pragma once

#include "services/InventoryControlType.h"

// What an inventory list is on the screen it serves, one object per control
// type (Of; types without one of their own take the default's): the
// traits the list reads, and, through a visitor each feature implements
// once, the behaviours the features give it: the tap behaviour of the
// grid's icons (items) and the tooltip behaviour of the grid's tooltips
// (tooltips). A new screen adds its object here and its visit to every
// visitor. Main thread only.
class InventoryScreenMode {
 public:
  // One visit per screen mode.
  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual void Default(const InventoryScreenMode& mode) = 0;
    virtual void Inventory(const InventoryScreenMode& mode) = 0;
    virtual void PrivateShop(const InventoryScreenMode& mode) = 0;
    virtual void Enchant(const InventoryScreenMode& mode) = 0;
    virtual void Servant(const InventoryScreenMode& mode) = 0;
    virtual void Storage(const InventoryScreenMode& mode) = 0;
    virtual void Orb(const InventoryScreenMode& mode) = 0;
    virtual void StorageLeft(const InventoryScreenMode& mode) = 0;
    virtual void ExchangeSell(const InventoryScreenMode& mode) = 0;
    virtual void Fusion(const InventoryScreenMode& mode) = 0;
  };
  using Visit = void (Visitor::*)(const InventoryScreenMode&);

  static const InventoryScreenMode& Of(InventoryControlType type);

  InventoryControlType Type() const { return type; }
  void Accept(Visitor& visitor) const { (visitor.*visit)(*this); }
  // Types without an object of their own share the default's.
  bool IsDefault() const { return visit == &Visitor::Default; }

  InventoryControlType type = InventoryControlType::Default;
  Visit visit = &Visitor::Default;
  // The player's own bag screen: a rebuild with nothing changed is skipped,
  // the disassembly follows its opening, the servant stones show their dot
  // and the tooltips their disassembly lock.
  bool isBagScreen = false;
  // Every slot of the list is open (no locked slots drawn).
  bool opensEverySlot = false;
  // The capacity line and the disassembly buttons under the list.
  bool hasBottomButtons = false;
  // The sort menu (the material tab never offers it).
  bool offersSort = true;
  // Equipping from the tooltip takes the item out of the storage.
  bool equipsFromStorage = false;
  // The message of an answer refused for want of room.
  const char* overSlotMessageKey = "UI_invenslot";
};
