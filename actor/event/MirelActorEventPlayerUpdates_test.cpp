/*
 * Queues player updates on the local player and checks what they change on the actor whose id the
 * update carries, which need not be the local player. Equipment changes are followed into the
 * actor's equipped-item set, its model, its dye flags and, for the local player alone, the skill
 * slots of the weapon. Other parts of an update go to the plate, the focus effect and the alliance
 * battle, read back from recording doubles. Further tests spawn and remove actors to show that a
 * full record or a pooled reuse starts with an empty item set.
 */
#include "actor/event/MirelActorEventWork.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActors.h"
#include "actor/testing/ActorEventViewsBed.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/channel.pb.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;
using MirelActorEventWorkTestType = MirelActorEventType;
// A player update of `id`, queued on the local player's queue.
std::shared_ptr<MirelActorEvent> PlayerUpdate(const KVNF::PCUpdate& update) {
  // The event comes from the pool and gets its own copy of the update, so the caller may change or
  // drop its update afterwards.
  std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
  e->actorEventType = MirelActorEventType::PCUpdate;
  e->pcUpdate = std::make_shared<KVNF::PCUpdate>(update);
  return e;
}

// The colours keep their order, one for each dye channel; with none given the item's list stays
// empty.
KVNF::Item Item(std::int64_t id, int key, const std::vector<std::uint32_t>& colors = {}) {
  KVNF::Item item;
  item.set_id(id);
  item.set_key(key);
  for (std::uint32_t c : colors) item.add_color(c);
  return item;
}

TEST_F(ActorEventViews, APlayerUpdateChangesEquipmentAndTheModelItSelects) {
  MirelActor* neighbour = SpawnOther(7, kPlayerKey, kPlayerType, {1, 0, 0});
  struct Case {
    std::string name;
    std::function<void(KVNF::PCUpdate&)> fill;
    std::vector<std::string> model;
    std::vector<std::int64_t> worn;
  };
  // The cases run in order on one neighbour and build on each other: the ring is checked with the
  // skin still worn, and taking off 900 leaves 901 for the rest. The ring comes in the update list
  // although it was not worn before, and is put on all the same.
  const std::vector<Case> cases = {
      {"a skin worn takes its player model", [](KVNF::PCUpdate& u) { *u.add_add_list() = Item(900, kSkinKey); },
       {"PushChangeBaseModel(Character/skin_pc)"}, {900}},
      {"a ring only reloads the parts", [](KVNF::PCUpdate& u) { *u.add_update_list() = Item(901, kRingKey); }, {},
       {900, 901}},
      {"the skin taken off restores the row's model", [](KVNF::PCUpdate& u) { u.add_del_list(900); },
       {"PushChangeBaseModel(Characters/Players00/pc_humanM_0000/body)"}, {901}},
      {"a key list names an actor row", [](KVNF::PCUpdate& u) { u.add_key(kMonsterKey); },
       {"PushChangeBaseModel(Monster/wolf)"}, {901}},
      {"an unknown key changes nothing", [](KVNF::PCUpdate& u) { u.add_key(424242); }, {}, {901}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    presentation.calls.clear();
    KVNF::PCUpdate update;
    update.set_id(7);
    c.fill(update);
    // The update runs on the local player's queue, yet it is the neighbour with id 7 that changes.
    Run(*self, PlayerUpdate(update));
    // Every update first has the plate follow the player's data.
    std::vector<std::string> expected = {"FollowPlayerData(7)"};
    expected.insert(expected.end(), c.model.begin(), c.model.end());
    // The whole list is compared, so a model change that was not asked for fails the case as well.
    EXPECT_EQ(presentation.calls, expected);
    std::vector<std::int64_t> worn;
    for (const MirelEquipItem* item : neighbour->PlayerData().PlayerEquipItem().GetItemList()) {
      worn.push_back(item->instanceId);
    }
    EXPECT_EQ(worn, c.worn);
  }
}

// Another player's equipment goes into its own equipped-item set, from its
// full record and from its updates, with the colour flag raised only by
// colours that differ from what its model last took.
TEST_F(ActorEventViews, APeersEquipmentAndDyeFlagsReachItsOwnSet) {
  KVNF::PC pc = Record(7, kPlayerKey, kPlayerType);
  *pc.add_equipped() = Item(920, kSwordKey, {0x112233ff, 0x445566ff});
  *pc.add_equipped() = Item(921, kRingKey);
  *pc.add_equipped() = Item(922, 424242);  // no item row: skipped
  // The equipment in the record is put on during the spawn, with no update needed.
  MirelActor* peer = MirelActorSpawnManager::SpawnActor(pc, {1, 0, 0}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  ASSERT_NE(peer, nullptr);
  MirelEquipItemManage& set = peer->PlayerData().PlayerEquipItem();
  // The order of the record is kept, and the item without a row takes no place in the set.
  EXPECT_EQ(set.GetItemKeyList(), (std::vector<int>{kSwordKey, kRingKey}));
  ASSERT_NE(set.GetItem(920), nullptr);
  EXPECT_EQ(set.GetItem(920)->itemColor.ColorList(), (std::vector<std::uint32_t>{0x112233ff, 0x445566ff}));
  // The model has taken no colours yet, so the first ones count as a change.
  EXPECT_TRUE(set.GetItem(920)->itemColor.IsChanged);
  EXPECT_EQ(set.GetWeaponItemIdType(), 920);
  EXPECT_TRUE(self->PlayerData().PlayerEquipItem().GetItemList().empty()) << "the peer's items are its own";

  // Lowered by hand in place of the model, so that the next updates show whether they raise it
  // again.
  set.GetItem(920)->itemColor.IsChanged = false;  // the model took them
  const auto update = [&](const KVNF::Item& item) {
    KVNF::PCUpdate u;
    u.set_id(7);
    *u.add_update_list() = item;
    Run(*self, PlayerUpdate(u));
  };
  update(Item(920, kSwordKey, {0x112233ff, 0x445566ff}));
  EXPECT_FALSE(set.GetItem(920)->itemColor.IsChanged) << "the same colours again";
  // One colour replaces the two held before: the list is taken over whole, not merged channel by
  // channel.
  update(Item(920, kSwordKey, {0x778899ff}));
  EXPECT_TRUE(set.GetItem(920)->itemColor.IsChanged);
  EXPECT_EQ(set.GetItem(920)->itemColor.ColorList(), std::vector<std::uint32_t>{0x778899ff});

  KVNF::PCUpdate off;
  off.set_id(7);
  off.add_del_list(920);
  Run(*self, PlayerUpdate(off));
  EXPECT_EQ(set.GetItem(920), nullptr);
  // With the sword gone the set still holds the ring, which is no weapon, so the type falls back
  // to bare hands.
  EXPECT_EQ(set.GetWeaponItemType(), WeaponItemType::Fist);

  // A new full record starts the set over.
  KVNF::PC again = Record(7, kPlayerKey, kPlayerType);
  *again.add_equipped() = Item(930, kClubKey);
  peer->PlayerData().SetPlayerData(again);
  // The ring from the first record is gone too, although no update took it off.
  EXPECT_EQ(set.GetItemKeyList(), std::vector<int>{kClubKey});
  // A worn weapon without a skill kind gives None; Fist is only for no weapon at all.
  EXPECT_EQ(set.GetWeaponItemType(), WeaponItemType::None);
}

// A pooled actor comes back to its next life wearing nothing.
TEST_F(ActorEventViews, APooledActorsResetEmptiesItsEquippedItemSet) {
  KVNF::PC pc = Record(7, kPlayerKey, kPlayerType);
  *pc.add_equipped() = Item(940, kSwordKey, {0x010203ff});
  MirelActor* peer = MirelActorSpawnManager::SpawnActor(pc, {1, 0, 0}, {}, 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  ASSERT_NE(peer, nullptr);
  // Makes sure there is something to empty; otherwise the checks after the removal would pass for
  // nothing.
  ASSERT_EQ(peer->PlayerData().PlayerEquipItem().GetItemList().size(), 1u);
  MirelActorManager::RemoveActor(7, 0.0f, TemporaryActorType::None, 0);
  // The pointer may still be read here because a removed actor goes back to the pool instead of
  // being destroyed.
  EXPECT_TRUE(peer->PlayerData().PlayerEquipItem().GetItemList().empty());
  EXPECT_TRUE(peer->PlayerData().PlayerEquipItem().GetItemKeyList().empty());
  // The lookup by id has to forget the sword as well, not just the two lists.
  EXPECT_EQ(peer->PlayerData().PlayerEquipItem().GetItem(940), nullptr);
  MirelActor* next = SpawnOther(8, kPlayerKey, kPlayerType, {2, 0, 0});
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->PlayerData().PlayerEquipItem().GetItemList().empty());
}

// A pooled preview is dressed from item keys alone, so it must not come
// back still wearing the previous preview's items.
TEST_F(ActorEventViews, AReusedPreviewWearsOnlyItsOwnItems) {
  MirelDummyActor look;
  look.actorDataKey = kPlayerKey;
  look.itemKeys = {kSwordKey};
  const std::int64_t first = ActorsFace::Get().SpawnDummyActor(look);
  // An id of 0 means that no preview was made.
  ASSERT_NE(first, 0);
  MirelActor* wearer = MirelActorManager::GetDummyActor(first);
  ASSERT_NE(wearer, nullptr);
  ASSERT_EQ(wearer->PlayerData().PlayerEquipItem().GetItemKeyList(), std::vector<int>{kSwordKey});
  ASSERT_TRUE(MirelActorManager::RemoveDummyActor(first));
  look.itemKeys = {kRingKey};
  const std::int64_t second = ActorsFace::Get().SpawnDummyActor(look);
  MirelActor* next = MirelActorManager::GetDummyActor(second);
  // Without this the next check could pass on a fresh actor and say nothing about reuse.
  ASSERT_EQ(next, wearer) << "the pooled actor is handed out again";
  EXPECT_EQ(next->PlayerData().PlayerEquipItem().GetItemKeyList(), std::vector<int>{kRingKey});
  // Leaves no preview standing for later tests.
  ActorsFace::Get().RemoveDummyActor(second);
}

TEST_F(ActorEventViews, ThePlayersWeaponChoosesItsSkillSlots) {
  KVNF::PCUpdate update;
  update.set_id(self->InstanceID());
  *update.add_add_list() = Item(910, kSwordKey);
  Run(*self, PlayerUpdate(update));
  // The slots are named by the number of the weapon type: 16 for the sword here, 256 for fists and
  // 4 for None further down.
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(16)"});
  combat.calls.clear();
  KVNF::PCUpdate off;
  off.set_id(self->InstanceID());
  off.add_del_list(910);
  Run(*self, PlayerUpdate(off));
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(256)"});
  EXPECT_EQ(MirelControlActor::GetWeaponItemType(), 256) << "bare hands are fists, not a sword";
  // A club is a weapon of no skill kind: its slots are the None kind's.
  combat.calls.clear();
  // Put on with bare hands, so the slots have to go from the fist's 256 to 4 and not stay where
  // they were.
  KVNF::PCUpdate club;
  club.set_id(self->InstanceID());
  *club.add_add_list() = Item(911, kClubKey);
  Run(*self, PlayerUpdate(club));
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(4)"});
  EXPECT_EQ(MirelControlActor::GetWeaponItemType(), 4);
  // Takes the club off again, so that the hit below meets a player without a weapon.
  KVNF::PCUpdate clubOff;
  clubOff.set_id(self->InstanceID());
  clubOff.add_del_list(911);
  Run(*self, PlayerUpdate(clubOff));
  // A hit on the player without a weapon (its hit points only) keeps the
  // slots as they are.
  combat.calls.clear();
  KVNF::PCUpdate hit;
  hit.set_id(self->InstanceID());
  // Only hit points are filled in, 5 lost and 95 left, so the update has no equipment part that
  // could touch the slots.
  hit.add_hp_diff(-5);
  hit.add_hp(95);
  Run(*self, PlayerUpdate(hit));
  EXPECT_TRUE(combat.calls.empty()) << "a hit took the skill slots away";
  // Another player's weapon leaves the slots alone.
  combat.calls.clear();
  SpawnOther(7, kPlayerKey, kPlayerType, {1, 0, 0});
  // The sword update from the start is used again with only its id changed, so the difference in
  // outcome comes from whose update it is.
  update.set_id(7);
  Run(*self, PlayerUpdate(update));
  EXPECT_TRUE(combat.calls.empty());
}

TEST_F(ActorEventViews, APlayerUpdateReachesThePlateTheFocusEffectsAndTheAllianceBattle) {
  MirelActor* neighbour = SpawnOther(7, kPlayerKey, kPlayerType, {1, 0, 0});
  KVNF::PCUpdate update;
  update.set_id(7);
  update.add_groggy_time(5000);
  update.add_killer_aid(9);
  // Two target ids in one update: 0 stands for no target and plays nothing, so the only effect
  // expected is the one for 5.
  update.add_update_current_target_id(0);
  update.add_update_current_target_id(5);
  // An entry with no fields set is enough to have the occupancy followed.
  update.add_alliancebattle_status();
  update.mutable_update_display()->add_display_info()->set_context("guild master");
  presentation.calls.clear();  // the local player's capsule set-up set the plates' reach
  Run(*self, PlayerUpdate(update));
  // The order counts: the plate follows the data first, then the groggy time with the killer's id
  // 9, and the new display text refreshes the nickname last.
  EXPECT_EQ(presentation.calls,
            (std::vector<std::string>{"FollowPlayerData(7)", "SetGroggy(7,5000,9,false)", "SetNickName(7)"}));
  EXPECT_EQ(combat.calls, std::vector<std::string>{"PlayTargetFocusEffect(5)"});
  // The focus effect is played for the neighbour the update names, not for the local player whose
  // queue ran it.
  EXPECT_EQ(combat.buffActors, std::vector<const MirelActor*>{neighbour});
  EXPECT_EQ(pvp.occupancyActors, std::vector<const MirelActor*>{neighbour});
  EXPECT_EQ(neighbour->PlayerData().DisplayInfo(), std::vector<std::string>{"guild master"});
}

}  // namespace
