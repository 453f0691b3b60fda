// Servants in the field server: the character's servants from the
// scenario, a food level-up that takes the food and raises the level to the
// rank's highest, a rank-up that takes the soul stones, a servant made from
// its soul stones, a dead servant revived, and the refusals of foods,
// summons, rank-ups, nicknames, makings and revivals; a summoned servant
// stands beside its character in the field, follows its moves and shows its
// name text or the nickname given to it there; a skin
// bought for gold and put on, and the refusals of both; what a servant
// wears kept from the market, the private shop, disassembly and moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/servant.pb.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldServant.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldScenario;
using devfield::DevFieldServant;
using Player = devfield::testing::DevFieldPlayer;

// The wolf and the fox are the first and second rows of the scenario's "owned", an order the tests
// rely on: list index 0 is the wolf, and the derived fixtures change "owned"[0] and [1] by
// position. In the unchanged scenario the wolf starts at level 1 and the fox at level 10, its
// rank's highest.
constexpr int kDevFieldServantTestWolf = 40001, kFox = 40002, kTreat = 7201, kFoxStone = 7002;

// Gives each test its own gateway, server and entered player, so gold, levels and nicknames
// changed by one test do not reach the next. The helpers send one request and take the next answer
// of the matching type. Those that return a bare result give -1 when no answer comes, which is
// none of the servant result codes and so fails the comparison.
class DevFieldServantTest : public ::testing::Test {
 protected:
  // The order matters: the scenario is adjusted before the server takes it over, the gateway runs
  // before the server attaches to it, and the player needs the gateway's port to connect. A fatal
  // assertion here makes gtest skip the test body.
  void SetUp() override {
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(s) << error;
    Adjust(*s);
    ASSERT_TRUE(gw.Start());
    // The scenario is moved into the server, so Adjust above is the last place where the fixture
    // can change it.
    field = std::make_unique<devfield::DevFieldServer>(std::move(*s));
    field->Attach(gw);
    player = std::make_unique<Player>(gw.Port());
    ASSERT_TRUE(player->Open());
    // This enters the character with id 1001, which the tests use as the owner id and to work out
    // the servants' field ids.
    player->Enter("dev", KVNF::cs_channel_relaystart_req{});
  }
  // Takes things down in the reverse order of SetUp: the player first, then the server from the
  // gateway, then the gateway itself.
  void TearDown() override {
    player.reset();
    field->Detach();
    gw.Stop();
  }
  // Changes the scenario before the server starts.
  virtual void Adjust(DevFieldScenario& /*scenario*/) {}
  KVNF::sc_get_monster_book_list_res List() {
    KVNF::cs_get_monster_book_list_req req;
    // 15 has the bits 1, 2, 4 and 8 set, so the answer carries the owned servants, the servants
    // with soul stones and the user's actor keys together. With 4 alone the user's actor keys are
    // left out.
    req.set_flag(15);
    player->Send(req);
    auto res = player->Next<KVNF::sc_get_monster_book_list_res>();
    return res ? *res : KVNF::sc_get_monster_book_list_res{};
  }
  int Make(int actorKey) {
    KVNF::cs_purchase_summoned_monster_req req;
    req.set_actor_key(actorKey);
    player->Send(req);
    auto res = player->Next<KVNF::sc_purchase_summoned_monster_res>();
    return res ? res->result() : -1;
  }
  // The request takes a list of servants and this helper names just one; the test of a servant
  // named twice builds its own request. The whole answer is returned because the status and the
  // revived keys are checked too.
  KVNF::sc_status_change_summoned_monster_res Revive(int actorKey) {
    KVNF::cs_status_change_summoned_monster_req req;
    req.add_actor_key(actorKey);
    req.set_revive_type(0);
    player->Send(req);
    auto res = player->Next<KVNF::sc_status_change_summoned_monster_res>();
    return res ? *res : KVNF::sc_status_change_summoned_monster_res{};
  }
  // The action is kCureQuote or kCureRecover, or an unknown number to provoke a refusal. The whole
  // answer is returned because a quote gives its price in the cost, even when its result is an
  // error.
  KVNF::sc_summoned_monster_cure_res Cure(int action) {
    KVNF::cs_summoned_monster_cure_req req;
    req.set_action(action);
    player->Send(req);
    auto res = player->Next<KVNF::sc_summoned_monster_cure_res>();
    return res ? *res : KVNF::sc_summoned_monster_cure_res{};
  }
  // Returns the whole answer, since a refusal also carries the servant's level as it stands.
  KVNF::sc_summoned_monster_item_use_res Feed(int actorKey, int item, std::int64_t count) {
    KVNF::cs_summoned_monster_item_use_req req;
    req.set_actor_key(actorKey);
    req.set_item_key(item);
    req.set_item_count(count);
    player->Send(req);
    auto res = player->Next<KVNF::sc_summoned_monster_item_use_res>();
    return res ? *res : KVNF::sc_summoned_monster_item_use_res{};
  }
  KVNF::sc_evolve_summoned_monster_res RankUp(int actorKey) {
    KVNF::cs_evolve_summoned_monster_req req;
    req.set_actor_key(actorKey);
    player->Send(req);
    auto res = player->Next<KVNF::sc_evolve_summoned_monster_res>();
    return res ? *res : KVNF::sc_evolve_summoned_monster_res{};
  }
  // Gives -1 for a key that is not in the list, so that a missing entry is told apart from one
  // with an amount of 0.
  static std::int64_t Amount(const google::protobuf::RepeatedPtrField<KVNF::ItemNeeded>& items, int key) {
    for (const auto& item : items) {
      if (item.key() == key) return item.value();
    }
    return -1;
  }
  // With init at 1 the servant gets its own name back and the name may be empty; with 0 the name
  // goes through the nickname checks.
  int Rename(int actorKey, const std::string& name, int init = 0) {
    KVNF::cs_summoned_monster_set_nickname_req req;
    req.set_actor_key(actorKey);
    req.set_nickname(name);
    req.set_name_init(init);
    player->Send(req);
    auto res = player->Next<KVNF::sc_summoned_monster_set_nickname_res>();
    return res ? res->result() : -1;
  }
  // Summons the servant into the slot; its record as it comes into the field.
  KVNF::PC SummonIntoField(int actorKey, int slot) {
    // Action 1 summons and action 2 dismisses. A servant that already stands in that slot is not
    // added again, so this helper suits servants that are not in the field yet.
    KVNF::cs_equip_summoned_monster_req req;
    req.set_action_type(1);
    req.set_actor_key(actorKey);
    req.set_slot(slot);
    player->Send(req);
    auto res = player->Next<KVNF::sc_equip_summoned_monster_res>();
    EXPECT_TRUE(res && res->result() == 0) << "summoning " << actorKey;
    // The push must hold exactly one actor with this key, so another actor coming into the field
    // is not taken for the servant.
    auto added = player->NextWhere<KVNF::sc_channel_add_push>(
        [&](const KVNF::sc_channel_add_push& p) { return p.pc_size() == 1 && p.pc(0).key() == actorKey; });
    // The non-fatal EXPECT is needed here because gtest's ASSERT macros return without a value,
    // which a function returning a record cannot do. The caller gets an empty record instead and
    // its own checks go on.
    EXPECT_TRUE(added) << actorKey << " did not come into the field";
    return added ? added->pc(0) : KVNF::PC{};
  }
  // The next display update of the servant's actor that `to` hears.
  static std::optional<KVNF::PCUpdate> NameShown(Player& to, std::int64_t fieldId) {
    // The condition leaves the actor's id out on purpose: the first display update of whichever
    // actor is taken, and the id is compared afterwards. With the id in the condition, an update
    // wrongly sent for another servant would be passed over unnoticed.
    auto pushed = to.NextWhere<KVNF::sc_channel_update_push>([&](const KVNF::sc_channel_update_push& p) {
      return p.pcupdate_size() == 1 && p.pcupdate(0).has_update_display();
    });
    if (!pushed) return std::nullopt;
    EXPECT_EQ(pushed->pcupdate(0).id(), fieldId) << "another actor's display update came first";
    return pushed->pcupdate(0);
  }

  // The gateway is declared first and so destroyed last, after the server and the player that were
  // given it or its port.
  devgateway::DevGateway gw;
  std::unique_ptr<devfield::DevFieldServer> field;
  std::unique_ptr<Player> player;
};

TEST_F(DevFieldServantTest, TheListNamesTheCharactersServantsAndTheBook) {
  KVNF::cs_get_monster_book_list_req req;
  req.set_flag(15);
  player->Send(req);
  auto res = player->Next<KVNF::sc_get_monster_book_list_res>();
  ASSERT_TRUE(res);
  ASSERT_EQ(res->pc_owned_sm_size(), 2);
  EXPECT_EQ(res->pc_owned_sm(0).actor_key(), kDevFieldServantTestWolf);
  EXPECT_EQ(res->user_owned_actorkeys_size(), 2);
  // The same request with the flag for the owned servants alone: the two servants still come, the
  // user's actor keys do not.
  req.set_flag(4);
  player->Send(req);
  res = player->Next<KVNF::sc_get_monster_book_list_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->user_owned_actorkeys_size(), 0) << "the owned servants alone";
  EXPECT_EQ(res->pc_owned_sm_size(), 2);
}

TEST_F(DevFieldServantTest, FoodRaisesTheLevelUpToTheRanksHighest) {
  // Two treats of 60 make 120; the step from level 1 costs 100, which leaves 20 towards level 3.
  const auto fed = Feed(kDevFieldServantTestWolf, kTreat, 2);  // 120 experience: level 1 needs 100
  EXPECT_EQ(fed.result(), 0);
  EXPECT_EQ(fed.level(), 2);
  EXPECT_DOUBLE_EQ(fed.exp(), 20);
  // The 20 left over and 18 times 60 make 1100. The six steps from level 2 to level 8 cost 120 +
  // 140 + 160 + 180 + 200 + 220 = 1020, so 80 remain, short of the next step.
  const auto more = Feed(kDevFieldServantTestWolf, kTreat, 18);  // 1080 more: 120 + 140 + ... + 220 take it to level 8
  EXPECT_EQ(more.result(), 0);
  EXPECT_EQ(more.level(), 8);
  EXPECT_DOUBLE_EQ(more.exp(), 80);
  // The bag started with twenty treats, and 2 and 18 are gone, so a single one more is already too
  // many.
  const auto none = Feed(kDevFieldServantTestWolf, kTreat, 1);
  EXPECT_EQ(none.result(), DevFieldServant::kShort) << "the treats are eaten";
  EXPECT_EQ(none.level(), 8) << "a refusal repeats the servant as it is";
  // No treats are left at this point, yet the answer is kMaxLevel and not kShort: the servant's
  // level is looked at before the bag.
  EXPECT_EQ(Feed(kFox, kTreat, 1).result(), DevFieldServant::kMaxLevel) << "the fox is at its rank's highest";
  // The fox is at its highest level here too, so kInvalid shows that the food's row is checked
  // before the level.
  EXPECT_EQ(Feed(kFox, 1001, 1).result(), DevFieldServant::kInvalid) << "not a food";
  // Feeding answers kInvalid for a servant that is not owned, where summons, rank-ups and revivals
  // answer kNotFound.
  EXPECT_EQ(Feed(99999, kTreat, 1).result(), DevFieldServant::kInvalid);
}

TEST_F(DevFieldServantTest, SummonsTakeAnOwnedLivingServantIntoAnOpenSlot) {
  struct Case {
    int action, actorKey, slot, result;
  };
  // The cases share one character and run in order: the first fills slot 0, the next two are
  // refused, and the last empties slot 0 again. Slot 7 lies outside the kSlots slots. The
  // dismissal passes actor key 0 because the slot alone tells which servant goes.
  for (const Case c : {Case{1, kDevFieldServantTestWolf, 0, 0}, Case{1, 99999, 0, DevFieldServant::kNotFound},
                       Case{1, kDevFieldServantTestWolf, 7, DevFieldServant::kLockedSlot}, Case{2, 0, 0, 0}}) {
    KVNF::cs_equip_summoned_monster_req req;
    req.set_action_type(c.action);
    req.set_actor_key(c.actorKey);
    req.set_slot(c.slot);
    player->Send(req);
    auto res = player->Next<KVNF::sc_equip_summoned_monster_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->result(), c.result) << c.action << " " << c.actorKey << " " << c.slot;
  }
}

TEST_F(DevFieldServantTest, ASummonedServantStandsBesideItsCharacterFollowsItAndGoesWhenDismissed) {
  // Everything in this test happens in slot 0, so that a second servant has to push out the first.
  const auto summon = [&](int action, int actorKey) {
    KVNF::cs_equip_summoned_monster_req req;
    req.set_action_type(action);
    req.set_actor_key(actorKey);
    req.set_slot(0);
    player->Send(req);
    auto res = player->Next<KVNF::sc_equip_summoned_monster_res>();
    return res ? res->result() : -1;
  };
  ASSERT_EQ(summon(1, kDevFieldServantTestWolf), 0);
  auto added = player->Next<KVNF::sc_channel_add_push>();
  ASSERT_TRUE(added);
  ASSERT_EQ(added->pc_size(), 1);
  // This is a reference into the push held by "added". It must not be read after "added" takes the
  // next push further down; the checks from there on use the fox's id instead.
  const KVNF::PC& wolf = added->pc(0);
  EXPECT_EQ(wolf.key(), kDevFieldServantTestWolf);
  EXPECT_EQ(wolf.type(), DevFieldServant::kFieldActorType);
  EXPECT_EQ(wolf.owner_id(), 1001) << "the character's own";
  EXPECT_EQ(wolf.id(), DevFieldServant::FieldId(1001, kDevFieldServantTestWolf));
  // With the offsets of 1.5 and -0.5 the wolf stands at x 6.5 and z 4.5.
  EXPECT_FLOAT_EQ(wolf.pos().current_pos().x(), 5 + DevFieldServant::kBesideX) << "beside the character at (5, 5)";
  EXPECT_FLOAT_EQ(wolf.pos().current_pos().z(), 5 + DevFieldServant::kBesideZ);

  // The character walks to (9, 2); the wolf goes along from where it stood.
  KVNF::cs_channel_action_req move;
  // Command id 0 is the walk; the servant's own command is expected to carry the same id.
  move.mutable_command()->set_id(0);
  move.mutable_command()->mutable_target_pos()->set_x(9);
  move.mutable_command()->mutable_target_pos()->set_z(2);
  player->Send(move);
  // The condition looks for the wolf's id, as the character's own move may be pushed as a command
  // as well.
  auto follows = player->NextWhere<KVNF::sc_channel_command_push>(
      [&](const KVNF::sc_channel_command_push& p) { return p.pc_size() == 1 && p.pc(0).id() == wolf.id(); });
  ASSERT_TRUE(follows) << "the wolf did not follow";
  const KVNF::Command& step = follows->pc(0).command();
  EXPECT_EQ(step.id(), 0);
  // The step starts at the wolf's old place, x 6.5, and ends at x 10.5 and z 1.5: the offset is
  // added to the end of the move, not turned with the walking direction.
  EXPECT_FLOAT_EQ(step.current_pos().x(), 5 + DevFieldServant::kBesideX);
  EXPECT_FLOAT_EQ(step.target_pos().x(), 9 + DevFieldServant::kBesideX);
  EXPECT_FLOAT_EQ(step.target_pos().z(), 2 + DevFieldServant::kBesideZ);

  // Summoned again into its own slot, it is not added twice; the fox takes
  // the slot over and the wolf goes.
  ASSERT_EQ(summon(1, kDevFieldServantTestWolf), 0);
  ASSERT_EQ(summon(1, kFox), 0);
  // The wolf's leaving is announced by its field id alone, while a coming servant is sent as a
  // full record.
  auto gone = player->Next<KVNF::sc_channel_del_push>();
  ASSERT_TRUE(gone);
  ASSERT_EQ(gone->pc_size(), 1);
  EXPECT_EQ(gone->pc(0), wolf.id());
  added = player->Next<KVNF::sc_channel_add_push>();
  ASSERT_TRUE(added);
  EXPECT_EQ(added->pc(0).key(), kFox) << "no second wolf came before the fox";

  // A new relay start brings the fox along.
  const KVNF::sc_channel_relaystart_res again = player->Enter("dev", KVNF::cs_channel_relaystart_req{});
  bool fox = false;
  // The relay start lists other actors too, so the fox is looked for by its field id and not by
  // its position in the list.
  for (const KVNF::PC& pc : again.pc()) fox = fox || pc.id() == DevFieldServant::FieldId(1001, kFox);
  EXPECT_TRUE(fox);

  // Dismissing names no servant; the fox goes because it is the one in slot 0.
  ASSERT_EQ(summon(2, 0), 0);
  gone = player->Next<KVNF::sc_channel_del_push>();
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->pc(0), DevFieldServant::FieldId(1001, kFox));
}

TEST_F(DevFieldServantTest, APlayerEnteringLaterFindsTheServantAlreadyStandingThere) {
  KVNF::cs_equip_summoned_monster_req req;
  req.set_action_type(1);
  req.set_actor_key(kDevFieldServantTestWolf);
  req.set_slot(0);
  player->Send(req);
  auto res = player->Next<KVNF::sc_equip_summoned_monster_res>();
  ASSERT_TRUE(res);
  ASSERT_EQ(res->result(), 0);
  // The second player connects after the summoning, so it has missed the push that added the wolf
  // and can learn of it from its relay start alone.
  auto peer = std::make_unique<Player>(gw.Port());
  ASSERT_TRUE(peer->Open());
  const KVNF::sc_channel_relaystart_res started = peer->Enter("peer", KVNF::cs_channel_relaystart_req{});
  // The pointer stays valid because "started" is a named object that lives to the end of the test.
  const KVNF::PC* wolf = nullptr;
  for (const KVNF::PC& pc : started.pc()) {
    if (pc.id() == DevFieldServant::FieldId(1001, kDevFieldServantTestWolf)) wolf = &pc;
  }
  ASSERT_NE(wolf, nullptr) << "the wolf beside the first player is not in the newcomer's field";
  EXPECT_EQ(wolf->owner_id(), 1001);
  EXPECT_EQ(wolf->type(), DevFieldServant::kFieldActorType);
  int standing = 0;
  // The wolf is counted by actor type, which leaves the characters themselves out of the sum.
  for (const KVNF::PC& pc : started.pc()) standing += pc.type() == DevFieldServant::kFieldActorType ? 1 : 0;
  EXPECT_EQ(standing, 1) << "only the summoned wolf stands there, the fox stays away";
}

TEST_F(DevFieldServantTest, AServantInTheFieldShowsItsNameTextWhileItHasNoNickname) {
  constexpr int kBear = 40003;
  // The bear is not owned at the start, and a servant that is not owned cannot be summoned, so it
  // is made from its soul stones first.
  ASSERT_EQ(Make(kBear), 0);
  struct Case {
    int actorKey;
    const char* nameKey;
  };
  for (const Case c : {Case{kDevFieldServantTestWolf, "actor_sm_greywolf_name"}, Case{kFox, "actor_sm_emberfox_name"},
                       Case{kBear, "actor_sm_mossbear_name"}}) {
    // All three use slot 0, so each summon sends the one before away; the helper waits for the
    // record with the asked actor key.
    const KVNF::PC record = SummonIntoField(c.actorKey, 0);
    ASSERT_TRUE(record.has_display_name()) << c.actorKey;
    // A display name holds either a text key, which names a text, or a context, which is the
    // literal name. A servant without a nickname fills the key and leaves the context empty.
    EXPECT_EQ(record.display_name().stringkey(), c.nameKey);
    EXPECT_TRUE(record.display_name().context().empty());
    EXPECT_FALSE(record.has_name()) << "never renamed, it has no nickname";
  }
}

TEST_F(DevFieldServantTest, ANicknameGivenWhileTheServantStandsThereIsShownToItsCharacterAndTheOthers) {
  const std::int64_t wolf = DevFieldServant::FieldId(1001, kDevFieldServantTestWolf);
  ASSERT_EQ(SummonIntoField(kDevFieldServantTestWolf, 0).id(), wolf);
  // The second player enters before the renaming, because the display update goes to those in the
  // capsule at that moment.
  auto peer = std::make_unique<Player>(gw.Port());
  ASSERT_TRUE(peer->Open());
  const KVNF::sc_channel_relaystart_res started = peer->Enter("peer", KVNF::cs_channel_relaystart_req{});
  const auto isWolf = [&](const KVNF::PC& pc) { return pc.id() == wolf; };
  const auto seen = std::find_if(started.pc().begin(), started.pc().end(), isWolf);
  ASSERT_NE(seen, started.pc().end());
  EXPECT_EQ(seen->display_name().stringkey(), "actor_sm_greywolf_name") << "the newcomer sees its name text too";

  ASSERT_EQ(Rename(kDevFieldServantTestWolf, "Rex"), 0);
  // Each player has its own connection, so both must receive the update; the one who renamed the
  // servant is not left out.
  for (Player* to : {player.get(), peer.get()}) {
    const auto shown = NameShown(*to, wolf);
    ASSERT_TRUE(shown) << "no display update of the new name";
    EXPECT_EQ(shown->update_display().display_name().context(), "Rex");
    EXPECT_TRUE(shown->update_display().display_name().stringkey().empty());
    EXPECT_EQ(shown->update_display().display_info_size(), 1) << "the client takes a display update with a line";
    ASSERT_EQ(shown->name_size(), 1);
    EXPECT_EQ(shown->name(0), "Rex");
  }
  // Entering again checks that the nickname is kept with the servant and goes into new records,
  // not just into the one update.
  const KVNF::sc_channel_relaystart_res again = player->Enter("dev", KVNF::cs_channel_relaystart_req{});
  const auto kept = std::find_if(again.pc().begin(), again.pc().end(), isWolf);
  ASSERT_NE(kept, again.pc().end());
  EXPECT_EQ(kept->name(), "Rex");
  EXPECT_EQ(kept->display_name().context(), "Rex") << "the record shows the nickname over the name text";

  // The fox stays in its stone: its nickname is shown to no one. The wolf's
  // own name given back brings its name text back.
  ASSERT_EQ(Rename(kFox, "Foxy"), 0);
  ASSERT_EQ(Rename(kDevFieldServantTestWolf, "", 1), 0);
  const auto back = NameShown(*player, wolf);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->update_display().display_name().stringkey(), "actor_sm_greywolf_name");
  EXPECT_TRUE(back->update_display().display_name().context().empty());
}

// The scenario's servants without a usable name text.
class DevFieldServantNamelessTest : public DevFieldServantTest {
 protected:
  // Covers both ways to have no name text: the wolf lacks the key altogether, and the fox has a
  // number where a string is expected, which must count as none.
  void Adjust(DevFieldScenario& scenario) override {
    scenario.servants["owned"][0].erase("nameKey");
    scenario.servants["owned"][1]["nameKey"] = 5;
  }
};

TEST_F(DevFieldServantNamelessTest, AServantWithoutANameTextComesWithoutADisplayName) {
  for (const int actorKey : {kDevFieldServantTestWolf, kFox}) {
    // Two different slots keep both servants in the field, so the fox still stands there when it
    // is renamed below.
    const KVNF::PC record = SummonIntoField(actorKey, actorKey == kFox ? 1 : 0);
    EXPECT_EQ(record.key(), actorKey);
    EXPECT_FALSE(record.has_display_name()) << actorKey;
  }
  ASSERT_EQ(Rename(kFox, "Foxy"), 0);
  const auto shown = NameShown(*player, DevFieldServant::FieldId(1001, kFox));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->update_display().display_name().context(), "Foxy") << "its nickname shows all the same";
}

TEST_F(DevFieldServantTest, ASkinIsBoughtOnceForItsPriceThenWornInPlaceOfTheDefault) {
  // The item key of the wolf's coat, which is the first row of the scenario's "skins"; the fixture
  // that raises the skin's price relies on that position too.
  constexpr int kCoat = 7311;
  const auto buy = [&](int itemKey) {
    KVNF::cs_purchase_summoned_monster_skin_req req;
    req.set_skin_item_key(itemKey);
    player->Send(req);
    auto res = player->Next<KVNF::sc_purchase_summoned_monster_skin_res>();
    return res ? *res : KVNF::sc_purchase_summoned_monster_skin_res{};
  };
  const auto wear = [&](int action, int actorKey, std::int64_t itemId) {
    KVNF::cs_equip_item_summoned_monster_req req;
    req.set_action_type(action);
    req.set_actor_key(actorKey);
    req.set_item_id(itemId);
    player->Send(req);
    auto res = player->Next<KVNF::sc_equip_item_summoned_monster_res>();
    return res ? *res : KVNF::sc_equip_item_summoned_monster_res{};
  };
  // In again, with the bag subscribed: its changes are pushed.
  KVNF::cs_channel_relaystart_req relay;
  // Inventory type 2 is the bag. The subscription has to be in place before the purchase, or no
  // push would bring the coat's item id, which wearing it needs.
  KVNF::InvenItemQuery& bag = *relay.add_subscribe();
  bag.set_inven_type(2);
  bag.set_subscribe_id(9);
  player->Enter("dev", relay);
  EXPECT_EQ(buy(9999).result(), DevFieldServant::kSkinUnknown);
  const auto bought = buy(kCoat);
  ASSERT_EQ(bought.result(), 0);
  ASSERT_EQ(bought.update_list_size(), 1);
  EXPECT_EQ(bought.update_list(0).item().key(), kCoat);
  EXPECT_EQ(bought.update_list(0).owner_actorkey(), kDevFieldServantTestWolf) << "the wolf's own skin";
  // The bag's push names the coat with its id.
  KVNF::InvenItem coat;
  // The condition also does the collecting: it copies the coat out of the push into the variable
  // outside and matches as soon as that holds an item. Pushes without the coat leave it empty and
  // the search goes on.
  const auto pushed = player->NextWhere<KVNF::sc_channel_update_push>([&](const KVNF::sc_channel_update_push& p) {
    for (const auto& control : p.controlupdate()) {
      for (const auto& sub : control.update_subscribe().item()) {
        for (const auto& added : sub.added_items()) {
          if (added.item().key() == kCoat) coat = added;
        }
      }
    }
    return coat.has_item();
  });
  ASSERT_TRUE(pushed) << "the coat never came into the bag";
  EXPECT_EQ(coat.owner_actorkey(), kDevFieldServantTestWolf);
  EXPECT_EQ(bought.update_monsterinfo().data().actor_key(), kDevFieldServantTestWolf);
  // One skin is sold once per character, and holding it in the bag is enough to count; it need not
  // be worn.
  EXPECT_EQ(buy(kCoat).result(), DevFieldServant::kSkinOwned) << "held already";

  // Nobody wears the coat yet, so this refusal rests on the skin's owner, the wolf, and not on the
  // rule against taking what another servant wears.
  EXPECT_EQ(wear(DevFieldServant::kChange, kFox, coat.item().id()).result(), DevFieldServant::kRequirement)
      << "another servant's skin";
  EXPECT_EQ(wear(DevFieldServant::kChange, kDevFieldServantTestWolf, 424242).result(), DevFieldServant::kNotFound) << "not held";
  const auto worn = wear(DevFieldServant::kChange, kDevFieldServantTestWolf, coat.item().id());
  ASSERT_EQ(worn.result(), 0);
  ASSERT_EQ(worn.update_monsterinfo().equipped_items_size(), 1);
  EXPECT_EQ(worn.update_monsterinfo().equipped_items(0), coat.item().id());
  // Putting on what the servant already wears succeeds and leaves a single entry; the list of worn
  // items must not collect duplicates.
  EXPECT_EQ(wear(DevFieldServant::kChange, kDevFieldServantTestWolf, coat.item().id()).update_monsterinfo().equipped_items_size(), 1)
      << "worn once";
  const auto off = wear(DevFieldServant::kTakeOff, kDevFieldServantTestWolf, coat.item().id());
  ASSERT_EQ(off.result(), 0);
  EXPECT_EQ(off.update_monsterinfo().equipped_items_size(), 0);
  // Taking off a second time is refused with kRequirement and not kNotFound, as the coat is still
  // held in the bag but no longer worn.
  EXPECT_EQ(wear(DevFieldServant::kTakeOff, kDevFieldServantTestWolf, coat.item().id()).result(), DevFieldServant::kRequirement);
}

// An item of the bag stands on one servant at a time.
TEST_F(DevFieldServantTest, AnItemAnotherServantWearsIsNotPutOn) {
  // Any item of the bag will do, as putting on is not limited to skins; the first one listed is
  // taken.
  const KVNF::InvenItemQueryResult bag = player->Listed(2);
  ASSERT_GT(bag.item_size(), 0);
  const std::int64_t item = bag.item(0).item().id();
  const auto wear = [&](int actorKey) {
    KVNF::cs_equip_item_summoned_monster_req req;
    req.set_action_type(DevFieldServant::kPutOn);
    req.set_actor_key(actorKey);
    req.set_item_id(item);
    player->Send(req);
    auto res = player->Next<KVNF::sc_equip_item_summoned_monster_res>();
    return res ? *res : KVNF::sc_equip_item_summoned_monster_res{};
  };
  ASSERT_EQ(wear(kDevFieldServantTestWolf).result(), 0);
  const auto second = wear(kFox);
  EXPECT_EQ(second.result(), DevFieldServant::kRequirement) << "the wolf wears it";
  // The wolf's own second request is accepted and its answer lists what it wears, which serves to
  // read the state back after the fox's refusal.
  EXPECT_EQ(wear(kDevFieldServantTestWolf).update_monsterinfo().equipped_items_size(), 1) << "the wolf still does";
}

class DevFieldServantPoorTest : public DevFieldServantTest {
 protected:
  // Raises the price instead of lowering the gold. The test holds as long as the scenario's
  // character has less than 100000 of the price's item.
  void Adjust(DevFieldScenario& scenario) override { scenario.servants["skins"][0]["price"]["count"] = 100000; }
};

TEST_F(DevFieldServantPoorTest, ASkinDearerThanTheGoldIsRefused) {
  KVNF::cs_purchase_summoned_monster_skin_req req;
  req.set_skin_item_key(7311);
  player->Send(req);
  auto res = player->Next<KVNF::sc_purchase_summoned_monster_skin_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), DevFieldServant::kSkinMoney);
}

TEST_F(DevFieldServantTest, NicknamesAreCheckedAsCharacterNames) {
  // The wolf takes a valid name first, so that the fox's next try meets a name in use.
  EXPECT_EQ(Rename(kDevFieldServantTestWolf, "Rex"), 0);
  EXPECT_EQ(Rename(kFox, "Rex"), DevFieldServant::kNameUsed);
  // The limits are 2 and 12: one letter is too short, and the thirteen letters of the next name
  // are one too many.
  EXPECT_EQ(Rename(kFox, "R"), DevFieldServant::kNameLength);
  EXPECT_EQ(Rename(kFox, "ABCDEFGHIJKLM"), DevFieldServant::kNameLength);
  // Six characters are within the length, so the angle brackets alone cause this refusal.
  EXPECT_EQ(Rename(kFox, "<b>Fox"), DevFieldServant::kNameSymbols);
  EXPECT_EQ(Rename(kFox, "Fox\xF0\x9F\x98\x80"), DevFieldServant::kNameEmoji);
  // "Rexy" would pass the other checks, so the unknown servant is the one reason left. Nicknames
  // have their own code for it, kNameNotFound, not kNotFound.
  EXPECT_EQ(Rename(99999, "Rexy"), DevFieldServant::kNameNotFound);
  // An empty name would fail the length check; the init flag skips the checks and frees "Rex" for
  // the fox.
  EXPECT_EQ(Rename(kDevFieldServantTestWolf, "", 1), 0) << "the own name back";
  EXPECT_EQ(Rename(kFox, "Rex"), 0) << "free again";
}

TEST_F(DevFieldServantTest, ARankUpTakesTheSoulStonesAndNamesTheNextRank) {
  EXPECT_EQ(RankUp(kDevFieldServantTestWolf).result(), DevFieldServant::kRequirement) << "level 1 of a rank that ends at 10";
  EXPECT_EQ(RankUp(99999).result(), DevFieldServant::kNotFound);
  // The fox stands at level 10, the highest of rank 1, and holds twelve soul stones where the
  // rank-up takes ten.
  const auto up = RankUp(kFox);
  ASSERT_EQ(up.result(), 0);
  const KVNF::MonsterInfo& fox = up.update_monsterinfo();
  EXPECT_EQ(fox.data().rank(), 2);
  // The details already describe the step after this one: from rank 2 the next rank-up needs level
  // 20 and 20 stones, against the 12 - 10 = 2 still held.
  EXPECT_EQ(fox.needed_level(), 20);
  EXPECT_EQ(Amount(fox.needed_item_amount(), kFoxStone), 20);
  EXPECT_EQ(Amount(fox.owned_item_amount(), kFoxStone), 2) << "ten of the twelve stones were taken";
  EXPECT_GT(fox.after_stat_size(), 0) << "rank 3 follows";
  // Two stones of twenty would be too few as well, yet the answer is kRequirement: the level is
  // checked before the stones.
  EXPECT_EQ(RankUp(kFox).result(), DevFieldServant::kRequirement) << "level 10 of a rank that ends at 20";
}

TEST_F(DevFieldServantTest, AServantIsMadeFromItsSoulStonesOnce) {
  constexpr int kBear = 40003;
  auto list = List();
  // The servants not owned are those with soul stones in the scenario; here that is the bear
  // alone, with 10 pieces.
  ASSERT_EQ(list.pc_notowned_sm_size(), 1);
  EXPECT_EQ(list.pc_notowned_sm(0).actor_key(), kBear);
  EXPECT_EQ(list.pc_notowned_sm(0).stone_amount(), 10);
  EXPECT_EQ(Make(kDevFieldServantTestWolf), DevFieldServant::kStoneNotFound) << "owned already";
  ASSERT_EQ(Make(kBear), 0);
  list = List();
  ASSERT_EQ(list.pc_owned_sm_size(), 3);
  // A new servant joins at the end of the list, so the wolf and the fox keep their positions.
  EXPECT_EQ(list.pc_owned_sm(2).actor_key(), kBear);
  EXPECT_EQ(list.pc_owned_sm(2).level(), 1);
  EXPECT_EQ(list.pc_notowned_sm_size(), 0) << "its soul stones went into it";
  // The stones were used up with the making, so a second try is refused in the same way as for a
  // servant owned from the start.
  EXPECT_EQ(Make(kBear), DevFieldServant::kStoneNotFound);
}

// The wolf has died; two more servants have soul stones, one too few and
// one too dear.
class DevFieldServantDeadTest : public DevFieldServantTest {
 protected:
  void Adjust(DevFieldScenario& scenario) override {
    // Status 1 is dead and 0 is alive.
    scenario.servants["owned"][0]["status"] = 1;
    // The first row fails on its pieces, 3 of 10, and so needs no price. The second has all its
    // pieces and fails on the price alone, so the two causes of kNotEnough are tested apart.
    scenario.servants["stones"].push_back({{"actorKey", 40005}, {"stones", 3}, {"need", 10}});
    scenario.servants["stones"].push_back(
        {{"actorKey", 40006}, {"stones", 10}, {"need", 10}, {"price", {{"key", 101}, {"count", 100000}}}});
  }
};

TEST_F(DevFieldServantDeadTest, ADeadServantIsRevivedForItsPriceAndMakingsShortOfTheirsAreRefused) {
  EXPECT_EQ(Revive(kFox).result(), DevFieldServant::kRequirement) << "the fox lives";
  EXPECT_EQ(Revive(99999).result(), DevFieldServant::kNotFound);
  // The same servant is named twice in one request; the helper above cannot send that. The request
  // is refused as a whole, so the wolf is not revived by its first mention either.
  KVNF::cs_status_change_summoned_monster_req twice;
  twice.add_actor_key(kDevFieldServantTestWolf);
  twice.add_actor_key(kDevFieldServantTestWolf);
  player->Send(twice);
  const auto doubled = player->Next<KVNF::sc_status_change_summoned_monster_res>();
  ASSERT_TRUE(doubled);
  EXPECT_EQ(doubled->result(), DevFieldServant::kRequirement) << "one revival is paid once";
  EXPECT_EQ(List().pc_owned_sm(0).status(), 1) << "still dead";
  const auto revived = Revive(kDevFieldServantTestWolf);
  EXPECT_EQ(revived.result(), 0);
  EXPECT_EQ(revived.status(), 0);
  ASSERT_EQ(revived.actor_key_size(), 1);
  EXPECT_EQ(revived.actor_key(0), kDevFieldServantTestWolf);
  EXPECT_EQ(List().pc_owned_sm(0).status(), 0);
  EXPECT_EQ(Revive(kDevFieldServantTestWolf).result(), DevFieldServant::kRequirement) << "alive again";
  EXPECT_EQ(Make(40005), DevFieldServant::kNotEnough) << "three pieces of ten";
  EXPECT_EQ(Make(40006), DevFieldServant::kNotEnough) << "the gold does not cover the price";
  // Neither refused making has added a servant.
  EXPECT_EQ(List().pc_owned_sm_size(), 2);
}

// The NPC's guardian cure quotes the dead servants' revival prices, then
// takes them and brings the servants back; with none dead it says so.
TEST_F(DevFieldServantDeadTest, TheNpcCureQuotesTheDeadServantsPriceThenRecoversThem) {
  // "auto" copies the entry, which is needed because the list returned by List() is gone at the
  // end of this line.
  const auto owned = List().pc_owned_sm(0);
  // The price is the amount for the rank times the level: the wolf at rank 1 and level 1 costs 10
  // * 1 = 10.
  const std::int64_t price = 10 * owned.level();  // rank 1
  const std::int64_t gold = player->Held(1, 101);
  const auto quote = Cure(DevFieldServant::kCureQuote);
  EXPECT_EQ(quote.result(), 0);
  EXPECT_EQ(quote.action(), DevFieldServant::kCureQuote);
  EXPECT_EQ(quote.cost(), price);
  EXPECT_EQ(List().pc_owned_sm(0).status(), 1) << "a quote changes nothing";
  // The wolf is still dead here, so the refusal comes from the unknown action and not from having
  // nobody to cure.
  EXPECT_EQ(Cure(7).result(), DevFieldServant::kCureRefused);
  const auto cured = Cure(DevFieldServant::kCureRecover);
  EXPECT_EQ(cured.result(), 0);
  EXPECT_EQ(cured.action(), DevFieldServant::kCureRecover);
  EXPECT_EQ(List().pc_owned_sm(0).status(), 0);
  // The gold falls by one price in all, which shows that the quote and the refused action took
  // nothing.
  EXPECT_EQ(player->Held(1, 101), gold - price);
  // With the wolf back alive, both actions have nobody to cure and say so before any price comes
  // into play.
  EXPECT_EQ(Cure(DevFieldServant::kCureQuote).result(), DevFieldServant::kCureNoGuardian);
  EXPECT_EQ(Cure(DevFieldServant::kCureRecover).result(), DevFieldServant::kCureNoGuardian);
}

// The dead wolf's revival costs more gold than the character holds.
class DevFieldServantDearCureTest : public DevFieldServantDeadTest {
 protected:
  void Adjust(DevFieldScenario& scenario) override {
    // The base fixture's changes must be kept, as they are what makes the wolf dead; without them
    // the cure would answer kCureNoGuardian.
    DevFieldServantDeadTest::Adjust(scenario);
    // Two plain numbers in braces become a JSON array; nlohmann makes an object only of pairs that
    // begin with a string. The wolf at rank 1 uses the first amount, times its level 1.
    scenario.servants["revive"]["rankPrices"] = {100000000, 100000000};
  }
};

TEST_F(DevFieldServantDearCureTest, ACureTheCharacterCannotPayIsQuotedAndThenRefused) {
  const std::int64_t gold = player->Held(1, 101);
  const auto quote = Cure(DevFieldServant::kCureQuote);
  EXPECT_EQ(quote.result(), DevFieldServant::kCureNoGold);
  // The cost comes along with the error result, so the client can show a price the character
  // cannot pay.
  EXPECT_GT(quote.cost(), gold) << "the price is still given";
  EXPECT_EQ(Cure(DevFieldServant::kCureRecover).result(), DevFieldServant::kCureNoGold);
  EXPECT_EQ(List().pc_owned_sm(0).status(), 1) << "still dead";
  EXPECT_EQ(player->Held(1, 101), gold);
}

// What a servant wears stays with it: it is not put on the market, stocked
// in the private shop, taken apart nor moved to the storage.
class DevFieldServantWornTest : public DevFieldServantTest {
 protected:
  // Gives parts to the item kinds that have none, so that taking an item apart could succeed and
  // the refusal in the test is due to its being worn.
  void Adjust(DevFieldScenario& s) override {
    for (devfield::DevItemCatalog::Kind& kind : s.items.kinds) {
      if (kind.parts.empty()) kind.parts = {{kTreat, 1}};
    }
  }
  // Sends one change of a bag item: "action" says what is done and "to" the inventory it goes to.
  // The price and the slot matter for selling and stocking and stay 0 for the other changes.
  int Changed(int action, int to, std::int64_t item, std::int64_t amount, std::int64_t price = 0, int slot = 0) {
    KVNF::cs_management_item_change_req req;
    req.set_context(7);
    req.set_action(action);
    req.set_inven_type(devfield::DevItemCatalog::kCharInven);
    req.set_value(to);
    KVNF::ItemIdAmountParam& entry = *req.add_itemidamounts();
    entry.set_itemids(item);
    entry.set_amount(amount);
    entry.set_price(price);
    entry.set_slot(slot);
    player->Send(req);
    const auto res = player->Next<KVNF::sc_management_item_change_res>();
    return res ? res->result() : -1;
  }
  int Wear(int action, std::int64_t item) {
    KVNF::cs_equip_item_summoned_monster_req req;
    req.set_action_type(action);
    req.set_actor_key(kDevFieldServantTestWolf);
    req.set_item_id(item);
    player->Send(req);
    auto res = player->Next<KVNF::sc_equip_item_summoned_monster_res>();
    return res ? res->result() : -1;
  }
  // Reads the count from the server's own state instead of a client answer, and gives 0 when the
  // item is gone. The state is kept in a variable so that it outlives the loop over its items.
  std::int64_t CountOf(std::int64_t item) const {
    const auto state = field->CharacterState(1001);
    for (const nlohmann::json& i : state->features.at("items").at("items")) {
      // The type of the default decides the type that value() returns, so the defaults are 64-bit;
      // a plain 0 would read the id as an int.
      if (i.value("id", std::int64_t{0}) == item) return i.value("count", std::int64_t{0});
    }
    return 0;
  }
  // kMove and kDisassemble are actions, while kSell is a destination: an item goes on the market
  // by moving it there, so kSell is passed as "to".
  static constexpr int kMove = 2, kDisassemble = 3, kSell = 10;
};

TEST_F(DevFieldServantWornTest, AnItemAServantWearsIsNotSoldStockedTakenApartNorMoved) {
  const KVNF::InvenItemQueryResult bag = player->Listed(devfield::DevItemCatalog::kCharInven);
  ASSERT_GT(bag.item_size(), 0);
  const std::int64_t item = bag.item(0).item().id();
  // The whole stack is used in each case, so the amount asked for is one the bag really holds.
  const std::int64_t held = bag.item(0).item().count();
  ASSERT_EQ(Wear(DevFieldServant::kPutOn, item), 0);
  constexpr int kTooMany = devfield::DevFieldItems::kTooMany;
  struct Case {
    int action, to;
    std::int64_t amount, price;
    int slot;
    const char* why;
  };
  const std::vector<Case> cases = {
      {kMove, kSell, held, 50, 0, "the worn item on the market"},
      {kMove, devfield::DevItemCatalog::kPrivateShop, held, 50, 1, "the worn item in the private shop"},
      {kDisassemble, 0, held, 0, 0, "the worn item taken apart"},
      {kMove, devfield::DevItemCatalog::kDepository, held, 0, 0, "the worn item into the storage"},
  };
  for (const Case& c : cases) {
    // A worn item is refused as if more were asked for than can be taken, hence kTooMany even for
    // an amount that is held.
    EXPECT_EQ(Changed(c.action, c.to, item, c.amount, c.price, c.slot), kTooMany) << c.why;
  }
  EXPECT_EQ(CountOf(item), held) << "nothing taken";
  EXPECT_EQ(Wear(DevFieldServant::kPutOn, item), 0) << "the wolf still wears it";

  ASSERT_EQ(Wear(DevFieldServant::kTakeOff, item), 0);
  // This is the same request as the last case above and now succeeds, which proves that wearing
  // the item was what held it back.
  EXPECT_EQ(Changed(kMove, devfield::DevItemCatalog::kDepository, item, held), 0) << "taken off, it moves";
}

}  // namespace
