/*
 * Checks that items leaving an inventory give back their share of a cached icon. The fixture
 * installs one sprite and a one-row item table; the test gives the icon cache and an inventory the
 * same two instance ids, deletes them by pushes and reads the sprite's reference count after each.
 */
#include "features/items/model/MirelItemQuery.h"

#include <gtest/gtest.h>

#include "assets/InventoryIconCache.h"
#include "assets/MirelAddressables.h"
#include "assets/testing/AssetTestBed.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Define::Inventory::InvenType;
using Define::Inventory::ItemSubscribeType;
using InvenItemRecords::Record;
using InvenItemRecords::Records;

constexpr const char* kShield = "UI/Item/shield.png";

// An inventory whose items' icons the inventory icon cache holds.
class MirelItemQueryIconsTest : public assets_test::AssetTestBed {
 protected:
  void SetUp() override;
  void TearDown() override;

  tablebuilder::FixtureTables rows;
};

void MirelItemQueryIconsTest::SetUp() {
  AssetTestBed::SetUp();
  BundlePacker packer;
  packer.AddBundle("ui").Asset(kShield, engine::AssetKind::Sprite, engine::testing::Png(8, 8));
  Install(packer);
  // The table names the icon without an extension, while references are counted under kShield,
  // with it.
  rows.Add("GameItemData", R"([{"Key": 2, "icon": "UI/Item/shield"}])").Open();
  core_.launcherMode = true;
  MirelAddressables::Instance();
  frames.Step();
}

void MirelItemQueryIconsTest::TearDown() {
  // The cache is reached through static calls, so its entries would outlast this test.
  InventoryIconCache::Clear();
  AssetTestBed::TearDown();
}

TEST_F(MirelItemQueryIconsTest, AnItemLeavingTheInventoryReleasesItsCachedIcon) {
  // Pairs of instance id and item key: both items show key 2, hence two references to one sprite.
  InventoryIconCache::SetCacheEntries({{10, 2}, {11, 2}});
  ASSERT_EQ(InventoryIconCache::RefCount(kShield), 2);
  MirelItemQuery q(InvenType::CharInven, ItemSubscribeType::Inventory);
  q.SetData(Records({Record(10, 2), Record(11, 2)}), 40, 0, 0, false);

  google::protobuf::RepeatedField<std::int64_t> deleted;
  deleted.Add(10);
  q.UpdateData(nullptr, &deleted, nullptr);
  EXPECT_EQ(InventoryIconCache::RefCount(kShield), 1);  // item 11 still shows it
  q.UpdateData(nullptr, &deleted, nullptr);             // a repeat releases nothing more
  EXPECT_EQ(InventoryIconCache::RefCount(kShield), 1);
  deleted.Set(0, 11);
  q.UpdateData(nullptr, &deleted, nullptr);
  EXPECT_EQ(InventoryIconCache::RefCount(kShield), 0);
}

}  // namespace
