/*
 * Checks what the player sees when items are gained, lost or stolen: toasts, notices, sounds,
 * reward panels and items flying between actors. A test builds an event, adds it to an actor's
 * queue and reads the calls kept by the recording services that the fixture installs. The event's
 * reason picks the path, and the queue's owner and targetInstanceId decide who takes part. Some
 * lines show at once; others are held in a shared store, sent through a timer or attached to a
 * flight and shown on its arrival. Tests therefore run frames, empty the store or call the
 * flight's message themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actor/event/MirelActorEventWork.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/MirelGetItemMessage.h"
#include "core/playfx/MirelActorEvent.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "util/MirelTimerEvent.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "core/MirelHelper.h"

namespace {

using namespace actortest;
using MirelActorItemMessagesTestType = MirelActorEventType;

constexpr int kApple = 501, kPear = 502, kSword = 503, kGem = 504;

// Spawns the local player over a small item table and puts recorders behind the service faces, so
// tests compare plain call strings.
class ItemMessages : public ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The apple has a drop act row under its own key. The gem's row is found by a composed key
    // instead, and that key names tier 5 although the gem's item row says tier 3. The pear and the
    // sword have no drop act row and show what happens without one.
    t.Add("GameItemData", R"([
          {"Key": 501, "stringIdx": "apple", "stackMax": 99, "tier": 1},
          {"Key": 502, "stringIdx": "pear", "stackMax": 99, "tier": 1},
          {"Key": 503, "stringIdx": "sword", "stackMax": 1, "tier": 1, "equipItemSortType": 1},
          {"Key": 504, "stringIdx": "gem", "stackMax": 1, "tier": 3, "sort": "etc", "itemtype": "gem"}])")
        .Add("GameItemDropActData",
             R"([{"key": 1, "itemKey": 501, "dropTextType": 4, "dropTextColor": "ff0000"},
                 {"key": 2, "uniqueKey": "etc_gem_5_)" + MirelActorEventWork::RarityName(0) +
                 R"(", "sort": "etc", "itemtype": "gem", "Tier": 5, "dropTextType": 4, "dropTextColor": "00ff00"}])");
  }
  void SetUp() override {
    // The base has to be set up before anything can be spawned, and core.playerId can be filled
    // only after the spawn, as it is read from the actor.
    ActorTest::SetUp();
    self = SpawnSelf();
    hud.calls.clear();  // the portrait's calls of the spawn
    core.playerId = self->InstanceID();
    // The texts are reduced to their placeholders, so a toast reveals what was filled in:
    // "ff0000|Apple x3" is color, name and count from common_get_result, while "ffffff|Pear" comes
    // from common_get_result2, which has no count.
    strings.texts = {{"apple_name", "Apple"},
                     {"pear_name", "Pear"},
                     {"sword_name", "Sword"},
                     {"gem_name", "Gem"},
                     {"common_get_result", "{0}|{1} x{2}"},
                     {"common_get_result2", "{0}|{1}"},
                     {"common_get_result_over", "full {0}"},
                     {"tempInven_autoDisassemble_get", "got {0} x{1}"}};
    chat.checkInstantiation = true;
    items.hasItemQueryManager = true;
    platform.hasAudioManager = true;
  }
  void TearDown() override {
    // Timers and held-back messages are kept outside the fixture and would reach the next test.
    // They are emptied while the recorders still exist, because emptying the store shows its
    // lines.
    MirelTimerEvent::Clear();
    MirelHelper::PopDelayedItemMessage();
    ActorTest::TearDown();
  }

  static ItemChangeStruct Item(int key, std::int64_t count, int tier = 1) {
    ItemChangeStruct s;
    s.key = key;
    s.count = count;
    s.tier = tier;
    return s;
  }

  // Makes a ChangeItem event from a pooled record with the gains in item_update_list. Losses,
  // left-out items and the target are set by the tests that need them.
  std::shared_ptr<MirelActorEvent> Change(const std::string& reason, std::vector<ItemChangeStruct> gains,
                                          int msgType = 0) {
    std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
    e->actorEventType = MirelActorItemMessagesTestType::ChangeItem;
    e->item_change_reason = reason;
    e->item_update_list = std::move(gains);
    e->item_msg_type = msgType;
    return e;
  }

  // The HUD recorder also keeps other calls, such as SetNotice, so the toasts are filtered out
  // here in the order they were shown.
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (const std::string& c : hud.calls) {
      if (c.starts_with("ShowLeftMessage(")) out.push_back(c);
    }
    return out;
  }

  MirelControlActor* self = nullptr;
  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes first and does not outlive its target.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};

TEST_F(ItemMessages, GainsOfOneStackableItemCollectedTogetherShowOneSummedToast) {
  // The msgType of 1 is what asks for collecting. The three single apples become one line of 3,
  // which comes after the pear. The pear, without a drop act row, is shown in ffffff and without a
  // count even though 2 were gained.
  self->ActorEventWork().AddActorEvent(
      Change("quest", {Item(kApple, 1), Item(kPear, 2), Item(kApple, 1), Item(kApple, 1)}, 1), true);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ShowLeftMessage(ffffff|Pear,502,1)",
                                                 "ShowLeftMessage(ff0000|Apple x3,501,1)"}));
}

TEST_F(ItemMessages, AHeldBackReasonShowsItsLinesWhenTheStoreEmpties) {
  self->ActorEventWork().AddActorEvent(Change("dropbox", {Item(kApple, 2), Item(kPear, 1)}), true);
  EXPECT_TRUE(Toasts().empty());
  // With msgType 0 and the reason "dropbox" the lines wait in the shared store until this call
  // shows them, in the order of the gains.
  MirelHelper::PopDelayedItemMessage();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ShowLeftMessage(ff0000|Apple x2,501,1)",
                                                 "ShowLeftMessage(ffffff|Pear,502,1)"}));
}

TEST_F(ItemMessages, ATopGradeGainPlaysItsSoundOnceAtTheEndOfThePass) {
  // Queued with a delay, the gains run in the queue's passes.
  for (int key : {kGem, kPear, kPear}) {
    std::shared_ptr<MirelActorEvent> e = Change("quest", {Item(key, 1, key == kGem ? 3 : 1)});
    // The stamps are 100 + key, so the gem at 604 sorts behind both pears at 602 although it is
    // added first.
    e->priority_time_stamp = 100 + key;
    e->SetDuration(50, 0);
    self->ActorEventWork().AddActorEvent(e, true);
  }
  Frame(4);
  EXPECT_EQ(platform.Count("Play3dShot(event:/se3d/effect/item/item_get_topgrade"), 1);
  // bGoodItem is down again after the passes, so a later gain does not repeat the sound.
  EXPECT_FALSE(self->ActorEventWork().bGoodItem);
}

// One gain under one reason, with the exact toasts and inventory notices it must cause; an empty
// list means that none may appear.
struct LineCase {
  const char* name;
  const char* reason;
  ItemChangeStruct gain;
  std::vector<std::string> toasts;
  std::vector<std::string> notices;
};

TEST_F(ItemMessages, TheLineOfAGainByCountAndReason) {
  const LineCase cases[] = {
      {"a count of 0 is a full bag", "quest", Item(kPear, 0), {"ShowLeftMessage(full Pear,502,1)"}, {}},
      {"a weapon moved out of the overflow", "overflowitem_move", Item(kSword, 1), {},
       {"SetNotice(inventory_weapon,false)"}},
      {"a weapon bought", "shop", Item(kSword, 1), {"ShowLeftMessage(ffffff|Sword,503,1)"},
       {"SetNotice(inventory_weapon,true)"}},
      {"an unknown item shows nothing", "quest", Item(999, 1), {}, {}},
  };
  for (const LineCase& c : cases) {
    // The rows share one recorder, so calls of the row before must not be counted again.
    hud.calls.clear();
    self->ActorEventWork().AddActorEvent(Change(c.reason, {c.gain}), true);
    EXPECT_EQ(Toasts(), c.toasts) << c.name;
    std::vector<std::string> notices;
    for (const std::string& call : hud.calls) {
      if (call.starts_with("SetNotice(")) notices.push_back(call);
    }
    EXPECT_EQ(notices, c.notices) << c.name;
  }
}

TEST_F(ItemMessages, AGainFindsItsDropActByTheGainedItemsTierNotItsRowsTier) {
  // The gem's row is of tier 3; the row for its class names tier 5.
  self->ActorEventWork().AddActorEvent(Change("shop", {Item(kGem, 1, 5)}), true);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"ShowLeftMessage(00ff00|Gem,504,5)"});
  hud.calls.clear();
  self->ActorEventWork().AddActorEvent(Change("shop", {Item(kGem, 1, 3)}), true);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"ShowLeftMessage(ffffff|Gem,504,3)"});
}

TEST_F(ItemMessages, ALossWithoutATheftShowsNothing) {
  std::shared_ptr<MirelActorEvent> e = Change("option_delete", {});
  // A loss travels in item_delete_list, while item_update_list stays empty.
  e->item_delete_list = {Item(kApple, 1)};
  self->ActorEventWork().AddActorEvent(e, true);
  EXPECT_TRUE(hud.calls.empty());
}

TEST_F(ItemMessages, TwoBreakdownGainsShowTwoMessages) {
  // Both events are added before any frame runs, so the second message must not replace the first.
  // They differ only in value2, the count that is shown.
  for (int count : {2, 5}) {
    std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
    e->actorEventType = MirelActorItemMessagesTestType::TempinvenAutoDisassembleGet;
    e->subId = kApple;
    e->value = 2;
    e->value2 = count;
    self->ActorEventWork().AddActorEvent(e, true);
  }
  Frame();
  // The timers are run by hand here, after the frame, to let the messages out before the toasts
  // are read.
  MirelTimerEvent::Update();
  std::vector<std::string> toasts = Toasts();
  // The order in which the two messages appear is not part of the check, so they are sorted first.
  std::sort(toasts.begin(), toasts.end());
  EXPECT_EQ(toasts, (std::vector<std::string>{"ShowLeftMessage(got <color=#84c951>Apple</color> x2,501,0)",
                                                 "ShowLeftMessage(got <color=#84c951>Apple</color> x5,501,0)"}));
}

TEST_F(ItemMessages, AGatheredItemFliesFromTheGatheredActorAndItsLineComesWithIt) {
  SpawnOther(8, kMonsterKey, kMonsterType, {4, 0, 0});
  std::shared_ptr<MirelActorEvent> e = Change("gather", {Item(kPear, 2)});
  // Here targetInstanceId names the actor the item comes from, and the flight must start at that
  // actor.
  e->targetInstanceId = 8;
  self->ActorEventWork().AddActorEvent(e, true);
  EXPECT_TRUE(Toasts().empty());
  Frame(13);
  ASSERT_EQ(items.dropItems.size(), 1u);
  const MirelDropItemRequest& flight = items.dropItems.front();
  EXPECT_EQ(flight.dropActorId, 8);
  EXPECT_FALSE(flight.useDropActData);
  EXPECT_FALSE(flight.useDisappear);
  EXPECT_TRUE(Toasts().empty());  // the line waits for the item's arrival
  ASSERT_TRUE(flight.getItemMessage);
  // Calling the attached message stands for the arrival of the item, and only then may the toast
  // appear.
  flight.getItemMessage->Show();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ShowLeftMessage(ffffff|Pear,502,1)"}));

  // An item whose drop act row names no drop template does not fly: its
  // line shows at once.
  hud.calls.clear();
  std::shared_ptr<MirelActorEvent> apple = Change("gather", {Item(kApple, 2)});
  apple->targetInstanceId = 8;
  self->ActorEventWork().AddActorEvent(apple, true);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ShowLeftMessage(ff0000|Apple x2,501,1)"}));
  // As many frames as the pear's flight was given, so an apple flight that merely started late
  // would be caught too.
  Frame(13);
  EXPECT_EQ(items.dropItems.size(), 1u);
}

TEST_F(ItemMessages, LeftOutItemsFlyAndVanishWithoutALine) {
  SpawnOther(8, kMonsterKey, kMonsterType, {4, 0, 0});
  std::shared_ptr<MirelActorEvent> e = Change("dropbox", {});
  e->targetInstanceId = 8;
  // These items are in item_except_list and not among the gains, so they fly only to vanish, as
  // useDisappear tells.
  e->item_except_list = {Item(kPear, 3), Item(kGem, 1, 3)};
  self->ActorEventWork().AddActorEvent(e, true);
  Frame(13);
  ASSERT_EQ(items.dropItems.size(), 2u);
  for (const MirelDropItemRequest& flight : items.dropItems) {
    EXPECT_EQ(flight.dropActorId, 8);
    EXPECT_TRUE(flight.useDisappear);
    EXPECT_FALSE(flight.useDropActData);
    ASSERT_TRUE(flight.getItemMessage);
    // A message has to be attached even here, but showing it must add no toast.
    flight.getItemMessage->Show();
  }
  EXPECT_EQ(items.dropItems[1].itemTier, 3);
  EXPECT_TRUE(Toasts().empty()) << "they arrive without a line";
}

TEST_F(ItemMessages, ATheftBetweenOtherPlayersFliesFromTheVictimToTheThief) {
  MirelActor* victim = SpawnOther(8, kPlayerKey, kPlayerType, {4, 0, 0});
  MirelActor* thief = SpawnOther(9, kPlayerKey, kPlayerType, {6, 0, 0});
  victim->RunPendingModelLoad();
  thief->RunPendingModelLoad();
  Frame(3);
  // The test relies on a loaded base model; the flight check below would mean little if the victim
  // were still loading.
  ASSERT_TRUE(victim->Model().IsLoadedBaseModel());
  std::shared_ptr<MirelActorEvent> e = Change("death_drop_steal", {});
  // The event sits in the victim's queue, so the target is the thief and the stolen items are
  // losses. When the local player steals, it is the other way round: the event is the thief's,
  // with the victim as target and the items as gains.
  e->targetInstanceId = 9;
  e->item_delete_list = {Item(kPear, 1), Item(404, 1)};
  victim->ActorEventWork().AddActorEvent(e, true);
  Frame(30);  // another player's queue runs at the manager's interval
  ASSERT_EQ(items.dropItems.size(), 1u) << "an item without a row does not fly";
  EXPECT_EQ(items.dropItems[0].dropActorId, 8);
  EXPECT_TRUE(items.dropItems[0].useDropActData);
  EXPECT_TRUE(Toasts().empty());
  // Another reason between other players shows nothing.
  std::shared_ptr<MirelActorEvent> plain = Change("option_delete", {});
  plain->targetInstanceId = 9;
  plain->item_delete_list = {Item(kPear, 1)};
  victim->ActorEventWork().AddActorEvent(plain, true);
  Frame(30);
  EXPECT_EQ(items.dropItems.size(), 1u);
}

TEST_F(ItemMessages, ACostumeBoxHandsItsGainsToTheCostumeRewardPanel) {
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  self->ActorEventWork().AddActorEvent(Change("cashshop_cosmetic_reward", {Item(kSword, 1)}), true);
  EXPECT_EQ(widgets.Count("SetCashShopCostumeRewardExchangeData"), 1);
  // The same sword under the reason "shop" must leave the panel's count at 1: the reason decides,
  // not the item.
  self->ActorEventWork().AddActorEvent(Change("shop", {Item(kSword, 1)}), true);
  EXPECT_EQ(widgets.Count("SetCashShopCostumeRewardExchangeData"), 1);
}

TEST_F(ItemMessages, EachRewardReasonHandsItsGainsToItsPanelOrHolder) {
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingCashShop cashShop;
  ScopedFace<CashShopFace> cashShopFace{&cashShop};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  struct Case {
    const char* reason;
    // The base pointer lets one table cover recorders of different types. The rows look for
    // different calls, so one row's call cannot satisfy another.
    RecordingDouble* target;
    const char* call;
  };
  const Case cases[] = {
      {"cashshop_summon_reward", &servants, "SetCashShopSummonRewardExchangeData()"},
      {"fusion_make", &widgets, "SetRewardExchangeItems()"},
      {"cashshop_reward_monthly_repeat", &cashShop, "SetCashShopItemRewardByActorEvent()"},
      {"quest_finish_reward", &quests, "SetQuestCompletedRewardItems()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    self->ActorEventWork().AddActorEvent(Change(c.reason, {Item(kSword, 1)}), true);
    EXPECT_TRUE(c.target->Has(c.call));
  }
  // A quest reward without gains leaves the held list as it was.
  self->ActorEventWork().AddActorEvent(Change("quest_finish_reward", {}), true);
  EXPECT_EQ(quests.Count("SetQuestCompletedRewardItems"), 1);
}

// A shop sale or a give-back never flies, even with the drop flag set: the
// sale's line shows at once, the give-back shows nothing.
TEST_F(ItemMessages, ShopReasonsWinOverTheDropFlag) {
  SpawnOther(8, kMonsterKey, kMonsterType, {4, 0, 0});
  for (const char* reason : {"privatestore_sell", "give_back"}) {
    std::shared_ptr<MirelActorEvent> e = Change(reason, {Item(kPear, 1)});
    e->targetInstanceId = 8;
    // The target exists and the flag asks for a drop, so the missing flight can come only from the
    // reason.
    e->item_drop = true;
    self->ActorEventWork().AddActorEvent(e, true);
  }
  Frame(13);
  EXPECT_TRUE(items.dropItems.empty());
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(ItemMessages, AStolenItemFliesFromTheVictimAndShowsThePKLineOnArrival) {
  MirelActor* victim = SpawnOther(9, kPlayerKey, kPlayerType, {4, 0, 0});
  ASSERT_NE(victim, nullptr);
  // The line names the victim by the name the server sent, not by a shown
  // title that replaces it on the name plate.
  victim->PlayerData().nickName = "Rook";
  victim->PlayerData().displayName = "Sir Rook of the Vale";
  // This text is added for this test alone; of its arguments it uses {0} for the item and {2} for
  // the victim's name.
  strings.texts["dropT_comn_steal_w"] = "stole {0} from {2}";
  std::shared_ptr<MirelActorEvent> e = Change("death_drop_steal", {Item(kPear, 1)});
  e->targetInstanceId = 9;
  self->ActorEventWork().AddActorEvent(e, true);
  Frame(13);
  ASSERT_EQ(items.dropItems.size(), 1u);
  const MirelDropItemRequest& flight = items.dropItems.front();
  EXPECT_EQ(flight.dropActorId, 9);
  ASSERT_TRUE(flight.getItemMessage);
  hud.calls.clear();
  flight.getItemMessage->Show();
  ASSERT_EQ(Toasts().size(), 1u);
  // The comma ends the text in the recorded call, so "from Rook," matches the bare nickName; with
  // the displayName the text would read "from Sir Rook of the Vale,".
  EXPECT_NE(Toasts()[0].find("from Rook,"), std::string::npos) << Toasts()[0];
  EXPECT_TRUE(flight.useDropActData);
  ASSERT_TRUE(flight.callback);
  // The PK message hangs on the flight's callback and not on its item message, so both have to be
  // called to see the whole arrival.
  flight.callback();
  EXPECT_EQ(hud.Count("ShowPKMessage(" + std::to_string(self->InstanceID()) + ",1,0,"), 1);
}

}  // namespace

namespace {

TEST_F(ItemMessages, ATowerGaugeRewardStartsTheOwnBoxOrFliesATrailToAnotherPlayer) {
  fieldDungeons.calls.clear();
  std::shared_ptr<MirelActorEvent> own = Change("ttower_gauge_reward", {});
  own->targetLocation.clientCoord = engine::Vector3(4, 0, 4);
  self->ActorEventWork().AddActorEvent(own, true);
  // For the player's own reward the last three arguments are the event's target position 4, 0, 4.
  EXPECT_EQ(fieldDungeons.calls, (std::vector<std::string>{"ChangeStoryBossStep(1,4,0,4)"}))
      << "the own reward box starts at the target position";
  EXPECT_TRUE(Toasts().empty()) << "the reward box shows the gains, not the toasts";

  constexpr std::int64_t kOther = 9001;
  MirelActor* other = SpawnOther(kOther, kPlayerKey, kPlayerType, engine::Vector3(10, 0, 0));
  ASSERT_NE(other, nullptr);
  // The other player's model is loaded and given frames first, so that a pending load does not get
  // in the way of the reward.
  other->RunPendingModelLoad();
  Frame(3);
  fieldDungeons.calls.clear();
  std::shared_ptr<MirelActorEvent> theirs = Change("ttower_gauge_reward", {});
  theirs->targetLocation.clientCoord = engine::Vector3(4, 0, 4);
  other->ActorEventWork().AddActorEvent(theirs, true);
  Frame(3);
  ASSERT_EQ(fieldDungeons.Count("CreateBossClearTrail"), 1);
  // The trail begins at the event's position 4, 0, 4 and leads to the other player's place 10, 0,
  // 0. Only the start of the call is compared; the arguments after it are left open.
  EXPECT_TRUE(fieldDungeons.calls[0].starts_with("CreateBossClearTrail(4,0,4,10,0,0,0,0")) << fieldDungeons.calls[0];

  // A player the boss clear cut scene shows gets no trail, whatever the
  // event names as its target.
  fieldDungeons.calls.clear();
  camera.bossClearActors.insert(kOther);
  std::shared_ptr<MirelActorEvent> shown = Change("ttower_gauge_reward", {});
  // The target is the local player, who is not in bossClearActors, while the queue's owner is. No
  // trail may appear, so the owner is the one that is looked up.
  shown->targetInstanceId = self->InstanceID();
  other->ActorEventWork().AddActorEvent(shown, true);
  Frame(3);
  EXPECT_EQ(fieldDungeons.Count("CreateBossClearTrail"), 0);
}

}  // namespace
