/*
 * Checks the mode table through Of: control types below Max get their own lasting object that
 * leads to the matching visit, values outside the table get the default's object, and chosen
 * traits hold. A recording visitor turns the member-pointer call into a name the tests can
 * compare.
 */
#include "services/InventoryScreenMode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names the visit a mode takes.
class NamingVisitor : public InventoryScreenMode::Visitor {
 public:
  // Stays empty until a visit runs, so a mode that called nothing would fail the comparison as
  // well.
  std::string visited;
  void Default(const InventoryScreenMode&) override { visited = "Default"; }
  void Inventory(const InventoryScreenMode&) override { visited = "Inventory"; }
  void PrivateShop(const InventoryScreenMode&) override { visited = "PrivateShop"; }
  void Enchant(const InventoryScreenMode&) override { visited = "Enchant"; }
  void Servant(const InventoryScreenMode&) override { visited = "Servant"; }
  void Storage(const InventoryScreenMode&) override { visited = "Storage"; }
  void Orb(const InventoryScreenMode&) override { visited = "Orb"; }
  void StorageLeft(const InventoryScreenMode&) override { visited = "StorageLeft"; }
  void ExchangeSell(const InventoryScreenMode&) override { visited = "ExchangeSell"; }
  void Fusion(const InventoryScreenMode&) override { visited = "Fusion"; }
};

TEST(InventoryScreenMode, EachControlTypeHasOneModeThatVisitsItsOwnBehaviour) {
  const struct {
    InventoryControlType type;
    const char* visit;
  } cases[] = {{InventoryControlType::Default, "Default"},         {InventoryControlType::Inventory, "Inventory"},
               {InventoryControlType::PrivateShop, "PrivateShop"}, {InventoryControlType::Enchant, "Enchant"},
               {InventoryControlType::Servant, "Servant"},         {InventoryControlType::Storage, "Storage"},
               {InventoryControlType::Orb, "Orb"},                 {InventoryControlType::StorageLeft, "StorageLeft"},
               {InventoryControlType::ExchangeSell, "ExchangeSell"}, {InventoryControlType::Fusion, "Fusion"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.visit);
    const InventoryScreenMode& mode = InventoryScreenMode::Of(c.type);
    // Type and visit are checked separately because the table sets them as independent values; an
    // entry could have one right and the other wrong.
    EXPECT_EQ(mode.Type(), c.type);
    EXPECT_EQ(&InventoryScreenMode::Of(c.type), &mode);  // one object per type
    // A new visitor for each case keeps the previous case's name from leaking into this one.
    NamingVisitor visitor;
    mode.Accept(visitor);
    EXPECT_EQ(visitor.visited, c.visit);
  }
}

TEST(InventoryScreenMode, TypesWithoutAModeShareTheDefaults) {
  const InventoryScreenMode& fallback = InventoryScreenMode::Of(InventoryControlType::Default);
  EXPECT_TRUE(fallback.IsDefault());
  // Max is 10, one past the last index 9, so this tests the exact upper edge.
  EXPECT_EQ(&InventoryScreenMode::Of(InventoryControlType::Max), &fallback);
  // The cast is well defined, as the enum's underlying type is int; it tests the lower edge.
  EXPECT_EQ(&InventoryScreenMode::Of(static_cast<InventoryControlType>(-3)), &fallback);
  // Shows that IsDefault can also be false, so the check above means something.
  EXPECT_FALSE(InventoryScreenMode::Of(InventoryControlType::Inventory).IsDefault());
}

TEST(InventoryScreenMode, TheTraitsOfTheScreens) {
  const auto& bag = InventoryScreenMode::Of(InventoryControlType::Inventory);
  EXPECT_TRUE(bag.isBagScreen && bag.hasBottomButtons && bag.offersSort && !bag.opensEverySlot);
  for (InventoryControlType seller :
       {InventoryControlType::PrivateShop, InventoryControlType::Enchant, InventoryControlType::ExchangeSell}) {
    const auto& mode = InventoryScreenMode::Of(seller);
    EXPECT_TRUE(mode.opensEverySlot && !mode.offersSort && !mode.hasBottomButtons);
  }
  // Compares characters; EXPECT_EQ on two char pointers would compare addresses.
  EXPECT_STREQ(InventoryScreenMode::Of(InventoryControlType::Storage).overSlotMessageKey, "chStorage_overslot_storage");
  // Fusion has bottom buttons like Storage but keeps the default message.
  EXPECT_STREQ(InventoryScreenMode::Of(InventoryControlType::Fusion).overSlotMessageKey, "UI_invenslot");
  EXPECT_TRUE(InventoryScreenMode::Of(InventoryControlType::StorageLeft).equipsFromStorage);
  EXPECT_FALSE(InventoryScreenMode::Of(InventoryControlType::Storage).equipsFromStorage);
}

}  // namespace
