/*
 * Drives the weapon glow through a spawned actor: an equipped sword, a server stat update and a
 * finished weapon part load go in, and the glow's status, path, object and shared count are read
 * back. Arm puts these steps in the order the glow needs, and ArmedSelf does so for the local
 * player. A request is counted as soon as it goes out while its object arrives frames later, so
 * tests wait with FramesUntil before touching the object. The count is static and outlives each
 * test, which is why TearDown resets it.
 */
#include "actor/presentation/look/MirelActorWeaponEnchantEffect.h"

#include <stdexcept>

#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/effect/MirelEffect.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelPlayerData.h"

namespace presentation_test {
namespace {

constexpr int kSwordItem = 900;

// Pairs of enchant level and expected effect level, chosen around the steps: everything below 9
// gives 6, 9 to 11 give 9, 12 to 15 give themselves and 20 stays at 15. Levels 0 and 6 also map to
// 6, so this function does not decide whether a weapon glows at all.
TEST(MirelActorWeaponEnchantEffectLevelTest, EnchantLevelsMapToEffectLevels) {
  const std::pair<int, int> cases[] = {{0, 6}, {6, 6}, {7, 6},   {8, 6},   {9, 9},   {10, 9},
                                       {11, 9}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {20, 15}};
  for (const auto& [enchant, effect] : cases) {
    EXPECT_EQ(MirelActorWeaponEnchantEffect::GetAdjustedEnchantLevel(enchant), effect) << enchant;
  }
  EXPECT_EQ(MirelActorWeaponEnchantEffect::EffectPath("sword", 6), "FX/weapon00/fx_weapon_sword_6.template");
}

class MirelActorWeaponEnchantEffectTest : public PresentationTestBed {
 protected:
  // Item 900 is the sword that Arm equips; its equipItemType 14 is the same number Arm passes with
  // the weapon part.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([{"Key": 900, "stringIdx": "sword", "equipItemSortType": 1, "equipItemType": 14}])");
  }
  void TearDown() override {
    MirelEffect::ClearVariablesSingleton();
    // The thirty-glow test ends with a count of 32. Carried over, that would make the next test's
    // requests for other actors drop.
    MirelActorWeaponEnchantEffect::ResetLoadedCount();
    PresentationTestBed::TearDown();
  }

  // The local player with a sword in hand and its weapon part loaded.
  MirelActorWeaponEnchantEffect& ArmedSelf(int enchantLevel) {
    self = SpawnSelf();
    return Arm(*self, enchantLevel);
  }
  // An actor with a sword in hand at the enchant level, its weapon part loaded.
  MirelActorWeaponEnchantEffect& Arm(MirelActor& actor, int enchantLevel) {
    // The order matters: base model first, then item and level, and the weapon part last. A glow
    // with status none ignores level changes, so it is the finished part load that sends the
    // request, with the item and level already in place.
    EXPECT_TRUE(FramesUntil([&] { return actor.Model().IsLoadedBaseModel(); }));
    actor.PlayerData().PlayerEquipItem().Updatetem(1, kSwordItem, nullptr);
    SetEnchant(actor, enchantLevel);
    // The load callback writes to this local, so the load has to finish before Arm returns.
    bool done = false;
    ActorPresentationFace::Get().LoadModelParts(
        actor, {{ModelPartsType::WEAPON, "Parts/Weapon/sword01", 14, {}}}, [&] { done = true; });
    EXPECT_TRUE(FramesUntil([&] { return done; }));
    return *actor.sceneObject()->GetComponent<MirelActorWeaponEnchantEffect>();
  }
  // The server's stat update with a new enchant level.
  void SetEnchant(int level) { SetEnchant(*self, level); }
  // Sends only the enchant level, through the same player data call a server update uses, so the
  // glow learns of it by its own subscription and not by a direct Refresh.
  static void SetEnchant(MirelActor& actor, int level) {
    KVNF::PCUpdate update;
    update.mutable_update_stat()->set_enchant_level(level);
    actor.PlayerData().SetPlayerData(update, 0);
  }

  MirelControlActor* self = nullptr;
};

TEST_F(MirelActorWeaponEnchantEffectTest, TheGlowNeedsAnActor) {
  engine::SceneObject* object = engine::SceneObject::Create("model");
  auto* model = object->AddComponent<MirelModelAssets>();
  auto* glow = object->AddComponent<MirelActorWeaponEnchantEffect>();
  EXPECT_THROW(glow->Bind(nullptr, *model), std::invalid_argument);
}

TEST_F(MirelActorWeaponEnchantEffectTest, ASwordAtNineGlowsFromTheWeaponPartLoadAndShowsWithTheModel) {
  MirelActorWeaponEnchantEffect& glow = ArmedSelf(9);
  // Loaded means the request is out and counted, not that the object exists; the object is waited
  // for below.
  EXPECT_EQ(glow.status(), MirelActorWeaponEnchantEffect::STATUS_LOADED);
  EXPECT_EQ(glow.loadPath(), "FX/weapon00/fx_weapon_sword_9.template");
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 1);
  ASSERT_TRUE(FramesUntil([&] { return glow.effectObject() != nullptr; }));
  glow.SetIsRender(false);
  EXPECT_FALSE(glow.effectObject()->activeSelf());
  glow.SetIsRender(true);
  EXPECT_TRUE(glow.effectObject()->activeSelf());
  // 9 to 10: the same effect level, nothing new loads.
  engine::Ref<engine::SceneObject> shown(glow.effectObject());
  // Levels 9 and 10 both map to effect level 9. The three frames give a mistaken reload time to
  // show itself as a different object or a higher count.
  SetEnchant(10);
  Frame(3);
  EXPECT_EQ(glow.effectObject(), shown.Get());
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 1);
  // Below 7 the glow goes and is uncounted.
  SetEnchant(6);
  Frame();
  EXPECT_FALSE(glow.effectObject());
  // The Ref reads as null once its object is destroyed, so this proves the glow is gone and not
  // merely let go by the component.
  EXPECT_FALSE(shown.Get());
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 0);
}

TEST_F(MirelActorWeaponEnchantEffectTest, AGlowThatCannotLoadIsUncountedAndReady) {
  // Level 8 asks for the level 6 sword glow, which the bundle lacks.
  MirelActorWeaponEnchantEffect& glow = ArmedSelf(8);
  EXPECT_EQ(glow.loadPath(), "FX/weapon00/fx_weapon_sword_6.template");
  // The failure is reported some frames after the request, so the count is first 1 and only then
  // falls back to 0.
  ASSERT_TRUE(FramesUntil([&] { return MirelActorWeaponEnchantEffect::LoadedCount() == 0; }));
  EXPECT_EQ(glow.status(), MirelActorWeaponEnchantEffect::STATUS_READY);
  EXPECT_FALSE(glow.effectObject());
  // The next level asks again.
  SetEnchant(9);
  // Ready is enough for a level change to ask again at once; no new weapon part load is needed,
  // unlike after a pool reset.
  EXPECT_EQ(glow.status(), MirelActorWeaponEnchantEffect::STATUS_LOADED);
  ASSERT_TRUE(FramesUntil([&] { return glow.effectObject() != nullptr; }));
}

TEST_F(MirelActorWeaponEnchantEffectTest, ThePoolResetForgetsTheRequestAndClosesTheGlow) {
  MirelActorWeaponEnchantEffect& glow = ArmedSelf(9);
  ASSERT_TRUE(FramesUntil([&] { return glow.effectObject() != nullptr; }));
  ActorPresentationFace::Get().ResetModel(*self);
  // None, not ready: after a reset the glow waits for a weapon part, as the level change below
  // shows.
  EXPECT_EQ(glow.status(), MirelActorWeaponEnchantEffect::STATUS_NONE);
  EXPECT_FALSE(glow.effectObject());
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 0);
  // A level change before the next weapon part load does nothing.
  SetEnchant(12);
  EXPECT_EQ(glow.status(), MirelActorWeaponEnchantEffect::STATUS_NONE);
}

TEST_F(MirelActorWeaponEnchantEffectTest, EachWeaponPartLoadAsksAgainAndTheNewGlowReplacesTheOld) {
  MirelActorWeaponEnchantEffect& glow = ArmedSelf(9);
  ASSERT_TRUE(FramesUntil([&] { return glow.effectObject() != nullptr; }));
  engine::Ref<engine::SceneObject> first(glow.effectObject());
  // The part loader's report of a finished weapon part, at an unchanged level.
  glow.OnLoadedWeaponParts();
  EXPECT_EQ(glow.status(), MirelActorWeaponEnchantEffect::STATUS_LOADED);
  // Accepts a gap with no glow between the old object and the new one, since the pointer may be
  // null for a while.
  ASSERT_TRUE(FramesUntil([&] { return glow.effectObject() && glow.effectObject() != first.Get(); }));
  Frame();
  EXPECT_FALSE(first.Get());
  // Still 1 after two requests: the replaced glow has been taken off the count.
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 1);
}

TEST_F(MirelActorWeaponEnchantEffectTest, PastThirtyGlowsOtherPlayersAreDroppedButTheLocalPlayersIsNot) {
  std::vector<MirelActorWeaponEnchantEffect*> glows;
  // Ids 100 to 130 make 31 actors, each adding one to the count.
  for (std::int64_t id = 100; id < 131; ++id) {
    MirelActor* other = SpawnOther(id, actortest::kPlayerKey, actortest::kPlayerType, {static_cast<float>(id - 100), 0, 2});
    ASSERT_NE(other, nullptr);
    other->RunPendingModelLoad();
    glows.push_back(&Arm(*other, 9));
  }
  // The 31st was asked for at a count of 30 and still went out.
  EXPECT_EQ(glows.back()->status(), MirelActorWeaponEnchantEffect::STATUS_LOADED);
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 31);
  MirelActor* late = SpawnOther(200, actortest::kPlayerKey, actortest::kPlayerType, {0, 0, 4});
  ASSERT_NE(late, nullptr);
  late->RunPendingModelLoad();
  MirelActorWeaponEnchantEffect& dropped = Arm(*late, 9);
  // Asked for at a count of 31, which is beyond 30: the request is dropped, stays uncounted and
  // leaves the glow ready.
  EXPECT_EQ(dropped.status(), MirelActorWeaponEnchantEffect::STATUS_READY);
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 31);
  MirelActorWeaponEnchantEffect& mine = ArmedSelf(9);
  EXPECT_EQ(mine.status(), MirelActorWeaponEnchantEffect::STATUS_LOADED);
  ASSERT_TRUE(FramesUntil([&] { return mine.effectObject() != nullptr; }));
  // The local player's request passes the limit but is still counted, so 31 becomes 32.
  EXPECT_EQ(MirelActorWeaponEnchantEffect::LoadedCount(), 32);
}

}  // namespace
}  // namespace presentation_test
