/*
 * Tests the sprite, icon, actor model and asynchronous clone helpers against a small bundle that
 * the fixture installs for each test. The fixture also opens a table mapping item keys to icon
 * paths, and empties the caches afterwards, because they are reached through static calls and
 * could carry counts into the next test. Some assets that the tests ask for are not packed, so
 * failed loads are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/InventoryIconCache.h"
#include "assets/MirelActorModelCache.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelAsyncAddSceneObject.h"
#include "assets/MirelSpriteCache.h"
#include "assets/testing/AssetTestBed.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace assets_test {
namespace {

using engine::AssetKind;
using engine::Sprite;

// Protocol-shaped stand-ins for the relay-start inventory records.
struct FakeItem {
  // Brace order matters: {10, 1} in the tests means id 10 and key 1, and the key selects the table
  // row.
  std::int64_t id_;
  std::int32_t key_;
  std::int64_t id() const { return id_; }
  std::int32_t key() const { return key_; }
};
// The accessors' names and nesting must match what SetRelayStartRes calls on each result, since
// the fakes are passed to it directly.
struct FakeInvenItem {
  FakeItem item_;
  const FakeItem& item() const { return item_; }
};
struct FakeQueryResult {
  std::int32_t inven_type_;
  std::vector<FakeInvenItem> item_;
  std::int32_t inven_type() const { return inven_type_; }
  const std::vector<FakeInvenItem>& item() const { return item_; }
};

class CachesTest : public AssetTestBed {
 protected:
  tablebuilder::FixtureTables rows;
  void SetUp() override {
    AssetTestBed::SetUp();
    BundlePacker packer;
    auto& ui = packer.AddBundle("ui");
    // All fixed sprites but the last one are in the bundle.
    for (std::size_t i = 0; i + 1 < MirelSpriteCache::kCount; ++i) {
      ui.Asset(std::string(MirelSpriteCache::Paths()[i]), AssetKind::Sprite, Png(8, 8));
    }
    ui.Asset("UI/Item/sword.png", AssetKind::Sprite, Png(16, 16));
    ui.Asset("UI/Item/shield.png", AssetKind::Sprite, Png(16, 16));
    ui.Template(MirelActorModelCache::TemplatePath("humanM"), "Box", "pc_humanM");
    ui.Template("Effects/holder.template", "Holder", "holder");
    Install(packer);
    // Gives the clone's root a RoutineHost, the component type that the MirelAsyncAddSceneObject
    // tests ask for.
    engine::TemplateRegistry::Register(
        "Holder", [](engine::SceneObject& root, const engine::TemplateParams&) { root.AddComponent<RoutineHost>(); });
    // Item 4's row has no icon; item 5 has no row.
    rows.Add("GameItemData", R"([{"Key": 1, "icon": "UI/Item/sword"}, {"Key": 2, "icon": "UI/Item/shield"},
                                 {"Key": 3, "icon": "UI/Item/sword"}, {"Key": 4, "icon": ""}])")
        .Open();
    core_.launcherMode = true;
    MirelAddressables::Instance();
    frames.Step();
  }
  void TearDown() override {
    InventoryIconCache::Clear();
    MirelSpriteCache::Reset();
    MirelActorModelCache::Reset();
    AssetTestBed::TearDown();
  }
};

TEST_F(CachesTest, FixedSpritesAreKeptAndNeverReleased) {
  // With 39 paths the fixture packs indexes 0 to 37, which leaves index 38 as the one that cannot
  // load.
  ASSERT_EQ(MirelSpriteCache::Paths().size(), 39u);
  EXPECT_EQ(MirelSpriteCache::Paths()[29], "UI/Mirel/Item_Icon/goods/i_iGM_exp.png");
  MirelSpriteCache::Initialized();
  EXPECT_TRUE(MirelSpriteCache::IsInitialized());
  Sprite* sprite = nullptr;
  const std::string_view star = MirelSpriteCache::Paths()[0];
  ASSERT_TRUE(MirelSpriteCache::TryGet(star, sprite));
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(MirelSpriteCache::ReleaseCache(star));
  EXPECT_EQ(InventoryIconCache::RefCount(star), 0);  // the icon cache was not touched
  // The one that failed to load misses (and so does the icon cache).
  EXPECT_FALSE(MirelSpriteCache::TryGet(MirelSpriteCache::Paths()[38], sprite));
}

TEST_F(CachesTest, RelayStartFillsOnlyBehindTheLoadingScreen) {
  // Inventory 2 holds keys 1 and 3, both with the sword icon, key 9 without a row and key 4 with
  // an empty icon. Inventory 4 holds key 2, the shield.
  std::vector<FakeQueryResult> results = {
      {2, {{{10, 1}}, {{11, 3}}, {{12, 9}}, {{13, 4}}}}, {4, {{{20, 2}}}},  // not a cached inventory
  };
  InventoryIconCache::SetRelayStartRes(results);
  EXPECT_FALSE(InventoryIconCache::IsInit());
  EXPECT_EQ(InventoryIconCache::RefCount("UI/Item/sword.png"), 0);

  core_.loadingScreenShowing = true;
  InventoryIconCache::SetRelayStartRes(results);
  EXPECT_TRUE(InventoryIconCache::IsInit());
  // Two items share one icon: one sprite, count 2; nothing for the others.
  EXPECT_EQ(InventoryIconCache::RefCount("UI/Item/sword.png"), 2);
  EXPECT_EQ(InventoryIconCache::RefCount("UI/Item/shield.png"), 0);
  // Ids already cached are skipped at the next channel entry.
  InventoryIconCache::SetRelayStartRes(results);
  EXPECT_EQ(InventoryIconCache::RefCount("UI/Item/sword.png"), 2);

  // Item 10 gives up its reference, 2 to 1, and a second release of the same id must fail rather
  // than take the one held for item 11.
  EXPECT_TRUE(InventoryIconCache::ReleaseCache(std::int64_t{10}));
  EXPECT_EQ(InventoryIconCache::RefCount("UI/Item/sword.png"), 1);
  EXPECT_FALSE(InventoryIconCache::ReleaseCache(std::int64_t{10}));
  Sprite* sprite = nullptr;
  // This test never fills the fixed sprites, so the sprite cache has to find the icon that item 11
  // still holds.
  EXPECT_TRUE(MirelSpriteCache::TryGet("UI/Item/sword.png", sprite));
  EXPECT_NE(sprite, nullptr);
}

TEST_F(CachesTest, IconReferencesCountEveryGet) {
  InventoryIconCache::AddCache("UI/Item/shield.png");
  Sprite* sprite = nullptr;
  ASSERT_TRUE(InventoryIconCache::TryGetCache("UI/Item/shield.png", sprite));
  ASSERT_TRUE(InventoryIconCache::TryGetCache("UI/Item/shield.png", sprite));
  // One from AddCache and one from each of the two gets make 3, so three releases succeed and the
  // fourth fails.
  EXPECT_EQ(InventoryIconCache::RefCount("UI/Item/shield.png"), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(InventoryIconCache::ReleaseCache("UI/Item/shield.png")) << i;
  EXPECT_FALSE(InventoryIconCache::ReleaseCache("UI/Item/shield.png"));
  // `sprite` still points at the shield here, so the null below shows that a miss clears the
  // output.
  EXPECT_FALSE(InventoryIconCache::TryGetCache("", sprite));
  EXPECT_EQ(sprite, nullptr);
  InventoryIconCache::AddCache("UI/Item/none.png");  // fails to load: nothing stored
  EXPECT_EQ(InventoryIconCache::RefCount("UI/Item/none.png"), 0);
}

TEST_F(CachesTest, ModelCacheKeepsTheBodiesThatLoaded) {
  MirelActorModelCache::Initialized();
  engine::Template* model = nullptr;
  ASSERT_TRUE(MirelActorModelCache::TryGet("humanM", model));
  engine::SceneObject* actor = engine::SceneObject::Create("actor");
  engine::SceneObject* body = model->Instantiate(actor->transform());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->name(), "pc_humanM(Clone)");
  // No template was packed for humanW, so its load fails and the lookup must miss.
  EXPECT_FALSE(MirelActorModelCache::TryGet("humanW", model));
}

TEST_F(CachesTest, AsyncHolderLoadsOnceAndAnswersEveryAsker) {
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  MirelAsyncAddSceneObject<RoutineHost> holder("Effects/holder.template", parent->transform());
  std::vector<int> answered;
  // All three ask before a frame has been stepped, so one load has to serve them; a -1 would mark
  // a missing component.
  for (int i = 0; i < 3; ++i) holder.Get([&answered, i](RoutineHost* c) { answered.push_back(c ? i : -1); });
  ASSERT_TRUE(frames.StepUntil([&] { return holder.isLoaded(); }, 60));
  EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(parent->transform()->childCount(), 1);
  holder.Get([&answered](RoutineHost*) { answered.push_back(3); });
  // No frame is stepped in between, so a loaded holder must answer inside Get itself.
  EXPECT_EQ(answered.size(), 4u);

  holder.Release();
  frames.Step();
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(CachesTest, ReleasedHolderDestroysALateClone) {
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  int calls = 0;
  {
    MirelAsyncAddSceneObject<RoutineHost> holder("Effects/holder.template", parent->transform());
    holder.Get([&](RoutineHost*) { ++calls; });
    // Released before a frame could deliver the load, and the holder itself is gone at the end of
    // the block, so a late result meets no owner.
    holder.Release();
  }
  frames.Step(20);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(engine::SceneObject::Find("holder(Clone)"), nullptr);
}

}  // namespace
}  // namespace assets_test
