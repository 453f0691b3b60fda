/*
 * Builds the table of screen modes and looks modes up in it. Make pairs a control type with the
 * visitor method that Accept will call, MakeModes then sets the traits that differ from the
 * header's defaults, and Of returns references into the one table, built on its first call.
 */
#include "services/InventoryScreenMode.h"

#include <array>

namespace {

using Mode = InventoryScreenMode;
using Visitor = InventoryScreenMode::Visitor;

Mode Make(InventoryControlType type, Mode::Visit visit) {
  Mode mode;
  mode.type = type;
  mode.visit = visit;
  return mode;
}

std::array<Mode, static_cast<std::size_t>(InventoryControlType::Max)> MakeModes() {
  using T = InventoryControlType;
  Mode inventory = Make(T::Inventory, &Visitor::Inventory);
  inventory.isBagScreen = true;
  inventory.hasBottomButtons = true;
  Mode privateShop = Make(T::PrivateShop, &Visitor::PrivateShop);
  privateShop.opensEverySlot = true;
  privateShop.offersSort = false;
  Mode enchant = Make(T::Enchant, &Visitor::Enchant);
  enchant.opensEverySlot = true;
  enchant.offersSort = false;
  Mode storage = Make(T::Storage, &Visitor::Storage);
  storage.hasBottomButtons = true;
  storage.overSlotMessageKey = "chStorage_overslot_storage";
  Mode storageLeft = Make(T::StorageLeft, &Visitor::StorageLeft);
  storageLeft.equipsFromStorage = true;
  Mode exchangeSell = Make(T::ExchangeSell, &Visitor::ExchangeSell);
  exchangeSell.opensEverySlot = true;
  exchangeSell.offersSort = false;
  Mode fusion = Make(T::Fusion, &Visitor::Fusion);
  fusion.hasBottomButtons = true;
  // The order must follow the enum's values, because Of uses them as indexes: Storage is 5, so it
  // comes sixth.
  return {Make(T::Default, &Visitor::Default), inventory, privateShop, enchant, Make(T::Servant, &Visitor::Servant),
          storage, Make(T::Orb, &Visitor::Orb), storageLeft, exchangeSell, fusion};
}

}  // namespace

const InventoryScreenMode& InventoryScreenMode::Of(InventoryControlType type) {
  static const auto modes = MakeModes();
  // A negative type wraps to a huge unsigned index, so -3 fails the same bound check as Max (10
  // against size 10) and gets entry 0.
  const auto index = static_cast<std::size_t>(type);
  return index < modes.size() ? modes[index] : modes[0];
}
