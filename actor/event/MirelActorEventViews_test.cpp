/*
 * Runs actor events through the event work and checks which view each one reaches: HUD, buffs,
 * items, chat, quests, tutorials or camera. The views are recording doubles that keep their calls
 * as text, so a test compares the calls, their arguments and often their order. Several events
 * count only on the local player's own queue, so tests run them on the monster too and expect
 * nothing. Where a view has to wait for its turn, the test starts the kept callback or steps the
 * sequence queue itself. Two tests skip the queue and hand the worn items straight to the actors
 * face.
 */
#include "actor/event/MirelActorEventWork.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actor/MirelActors.h"
#include "actor/testing/ActorEventViewsBed.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/playfx/MirelActorEvent.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;
using MirelActorEventWorkTestType = MirelActorEventType;

TEST_F(ActorEventViews, LevelUpsShowForThePlayersOwnActorOnlyAndTutorialsStop) {
  struct Case {
    MirelActorEventWorkTestType type;
    bool onSelf;
    std::vector<std::string> hudCalls;
  };
  // The stamp panel takes value2 before value, hence (2,3), while the land panel takes value alone
  // with its message key.
  const std::vector<Case> cases = {
      {MirelActorEventWorkTestType::StampLevelUp, true, {"OpenStampLevelUp(2,3)"}},
      {MirelActorEventWorkTestType::StampLevelUp, false, {}},
      {MirelActorEventWorkTestType::PrivateLandLevelUp, true, {"OpenPrivateLandLevelUp(3,housing_sysmsg_43)"}},
      {MirelActorEventWorkTestType::PrivateLandLevelUp, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    hud.calls.clear();
    std::shared_ptr<MirelActorEvent> e = Event(c.type);
    e->value = 3;
    e->value2 = 2;
    Run(c.onSelf ? *self : *monster, e);
    EXPECT_EQ(hud.calls, c.hudCalls);
  }
  std::shared_ptr<MirelActorEvent> end = Event(MirelActorEventWorkTestType::TutorialEnd);
  end->value = 77;
  // Run on the monster on purpose: unlike the level-ups, the end of a tutorial is not limited to
  // the player's own actor.
  Run(*monster, end);
  EXPECT_EQ(tutorials.calls, std::vector<std::string>{"StopTutorial(77)"});
}

TEST_F(ActorEventViews, BuffCommandsReachTheBuffManagerWithoutAHudPanel) {
  // The buffs have to arrive even when no panel exists to show them, so the test must start
  // without one.
  ASSERT_FALSE(hud.HasCharacterInfoHud());
  struct Case {
    int status;
    std::vector<std::string> calls;
  };
  // Statuses 0 and 3 both add a buff and differ only in the flag, 1 updates, 2 removes by id, and
  // an unknown status such as 7 does nothing.
  for (const Case& c : {Case{0, {"AddBuff(false)"}}, Case{3, {"AddBuff(true)"}}, Case{1, {"UpdateBuff()"}},
                        Case{2, {"RemoveBuff(42)"}}, Case{7, {}}}) {
    SCOPED_TRACE(c.status);
    combat.calls.clear();
    combat.buffActors.clear();
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::Buff);
    e->buffStatus = c.status;
    e->buffId = 42;
    Run(*monster, e);
    EXPECT_EQ(combat.calls, c.calls);
    // One entry of the monster for each expected call, so for status 7 the list has to be empty.
    EXPECT_EQ(combat.buffActors, std::vector<const MirelActor*>(c.calls.size(), monster));
  }
}

TEST_F(ActorEventViews, AServantLevelUpWaitsForItsTurnAndShowsTheServant) {
  // The last argument makes the local player its owner, which is what lets its level-up show.
  MirelActor* servant = SpawnOther(8, kMonsterKey, kMonsterType, {2, 0, 0}, self->InstanceID());
  servant->Model().SetLoadedBaseModel(true);
  hud.calls.clear();  // the portrait's calls of the player's spawn
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::SummonStone);
  e->value = 5;
  Run(*servant, e);
  // Panels of earlier level-ups close at once; the new one is not opened yet.
  EXPECT_EQ(hud.calls, std::vector<std::string>{"CloseServantLevelUps()"});
  EXPECT_TRUE(ui.Has("PlayGameEnterEvent(7,10)"));
  // Its turn comes after the record went back to the pool.
  ASSERT_TRUE(ui.gameEnterStart);
  // Takes the turn by hand. The callback must carry the servant's key and level itself, since the
  // event may already be in use for something else.
  ui.gameEnterStart();
  EXPECT_EQ(hud.calls.back(), "OpenServantLevelUp(20001,5)");
  // Someone else's servant shows nothing.
  hud.calls.clear();
  ui.calls.clear();
  // The monster was spawned without the player as its owner.
  Run(*monster, Event(MirelActorEventWorkTestType::SummonStone));
  EXPECT_TRUE(hud.calls.empty());
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(ActorEventViews, TheQuickEquipPopupShowsTheFirstGainedItem) {
  std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ShowFastEquip);
  e->item_update_list.push_back(ItemChangeStruct{});
  e->item_update_list.back().item_id = 555;
  e->item_update_list.push_back(ItemChangeStruct{});
  e->item_update_list.back().item_id = 556;
  Run(*self, e);
  // An event with an empty list must neither fail nor show an empty popup.
  Run(*self, Event(MirelActorEventWorkTestType::ShowFastEquip));  // nothing gained: nothing shown
  EXPECT_EQ(items.calls, std::vector<std::string>{"ForceShowItem(555)"});
}

TEST_F(ActorEventViews, AShopPurchaseHandsItsChangesToTheItemsRewardDisplay) {
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  core.playerId = self->InstanceID();
  // Both events carry the same item and text and differ only in their reason, so the single call
  // counted below comes from the shop.
  for (const char* reason : {"shop", "quest_finish_reward"}) {
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ChangeItem);
    e->item_change_reason = reason;
    e->item_change_reason_strvalue1 = "@exchange_crystal";
    e->item_update_list.push_back(ItemChangeStruct{});
    e->item_update_list.back().key = kRingKey;
    Run(*self, e);
  }
  EXPECT_EQ(items.Count("SetIngameShopItemRewardByActorEvent(@exchange_crystal,1)"), 1);
}

TEST_F(ActorEventViews, TheLocalPlayerWearsWhatTheItemModelSaysItWears) {
  MirelActors actorsFace;
  // Each entry is an item id, its key and its colours. The list is the full state of what is worn,
  // not a change to it.
  actorsFace.FollowControlActorEquipment({{910, kSwordKey, {7}}, {911, kRingKey, {}}});
  std::vector<std::int64_t> worn;
  for (const MirelEquipItem* item : self->PlayerData().PlayerEquipItem().GetItemList()) worn.push_back(item->instanceId);
  EXPECT_EQ(worn, (std::vector<std::int64_t>{910, 911}));
  EXPECT_EQ(self->PlayerData().PlayerEquipItem().GetItem(910)->itemColor.ColorList(), std::vector<std::uint32_t>{7});
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(16)"});
  combat.calls.clear();
  // The same list again must not set the slots a second time.
  actorsFace.FollowControlActorEquipment({{910, kSwordKey, {7}}, {911, kRingKey, {}}});
  EXPECT_TRUE(combat.calls.empty()) << "nothing changed";
  // An item dyed in more than three channels keeps three: the same list
  // again changes nothing.
  actorsFace.FollowControlActorEquipment({{910, kSwordKey, {7, 8, 9, 10}}, {911, kRingKey, {}}});
  EXPECT_EQ(self->PlayerData().PlayerEquipItem().GetItem(910)->itemColor.ColorList(),
            (std::vector<std::uint32_t>{7, 8, 9}));
  combat.calls.clear();
  actorsFace.FollowControlActorEquipment({{910, kSwordKey, {7, 8, 9, 10}}, {911, kRingKey, {}}});
  EXPECT_TRUE(combat.calls.empty()) << "the first three are the colours held";
  // The sword is taken off simply by being absent from the list.
  actorsFace.FollowControlActorEquipment({{911, kRingKey, {}}});
  EXPECT_EQ(self->PlayerData().PlayerEquipItem().GetItem(910), nullptr);
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(256)"});
}

TEST_F(ActorEventViews, AWornItemTurnedIntoAKeyWithoutARowLeavesTheModel) {
  MirelActors actorsFace;
  actorsFace.FollowControlActorEquipment({{910, kSwordKey, {7}}, {911, kRingKey, {}}});
  combat.calls.clear();
  constexpr int kNoRowKey = 987654;
  // The id stays 910 and only the key changes, so the old sword must not live on under that id.
  actorsFace.FollowControlActorEquipment({{910, kNoRowKey, {}}, {911, kRingKey, {}}});
  EXPECT_EQ(self->PlayerData().PlayerEquipItem().GetItem(910), nullptr);
  EXPECT_EQ(combat.calls, std::vector<std::string>{"SetActiveWeaponSkillSlot(256)"}) << "the weapon slot follows";
  combat.calls.clear();
  // The item is in the list but can never be in the set. If that alone counted as a change, the
  // slots would be set again on each call.
  actorsFace.FollowControlActorEquipment({{910, kNoRowKey, {}}, {911, kRingKey, {}}});
  EXPECT_TRUE(combat.calls.empty()) << "an item still without a row changes nothing more";
}

TEST_F(ActorEventViews, SpeechBalloonsAttachInOrderWhileTheChatManagerExists) {
  // Builds a new event for each run, because an event goes back to the pool once it has run.
  const auto bubbles = [this] {
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::SpeechBubbleAction);
    for (int sender : {7, 8}) {
      e->chatMessageList.emplace_back();
      e->chatMessageList.back().set_sender_id(sender);
    }
    e->delay = 1.5f;
    return e;
  };
  chat.calls.clear();  // the local player's spawn refreshed its info
  Run(*monster, bubbles());
  // Without a chat manager the balloons are dropped, not kept for later: the second run attaches
  // only its own two.
  EXPECT_TRUE(chat.calls.empty());
  chat.checkInstantiation = true;
  Run(*monster, bubbles());
  EXPECT_EQ(chat.calls, (std::vector<std::string>{"AttachSpeechBaloon(7,true,,1.5)", "AttachSpeechBaloon(8,true,,1.5)"}));
}

TEST_F(ActorEventViews, TheScenarioDialogOpensWithTheScenesData) {
  // The scene travels as the event's untyped parameter. Its hide flag arrives turned round: hide
  // false gives true as the first argument of the dialog call.
  const auto dialog = [](bool hide) {
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::ShowDialog);
    auto scene = std::make_shared<KVNF::NPCScene>();
    scene->set_quest_id("q_100");
    scene->set_quest_stat("accept");
    scene->set_position_type(2);
    scene->set_hide(hide);
    scene->set_show_time(3000);
    e->_paramValue0 = scene;
    return e;
  };
  Run(*self, dialog(false));
  Run(*self, dialog(true));
  Run(*self, Event(MirelActorEventWorkTestType::ShowDialog));  // no scene
  // While the simple interaction is on screen the dialog must not open over it, so of the four
  // runs only the first two leave a call.
  quests.npcInteractionSimpleShown = true;
  Run(*self, dialog(false));
  EXPECT_EQ(quests.calls, (std::vector<std::string>{"SetScenarioSimpleDialog(true,q_100,accept,2,3000)",
                                                    "SetScenarioSimpleDialog(false,q_100,accept,2,3000)"}));
}

TEST_F(ActorEventViews, AnActionMenuSendsThePlayerToTalkWithWhatTheMenuAsked) {
  MirelActor* npc = SpawnOther(50, kNpcKey, kNpcType, {2, 0, 0});
  // The spawn fills in the pickable object, and the menu later writes its request into it.
  EXPECT_EQ(npc->GetPickableObject().id, 50);
  EXPECT_EQ(npc->GetPickableObject().stringId, "g50");
  // The same fields are filled for each type, so what ends up on the target depends on the type
  // alone: 1 takes the quest, 2 the index, 3 the ability with its values and season type.
  const auto menu = [](int type) {
    std::shared_ptr<MirelActorEvent> e = MirelActorEvent::Pop();
    e->actorEventType = MirelActorEventType::ActiveNPCActionMenu;
    // The event's value names the actor to talk to; the menu itself does not.
    e->value = 50;
    auto m = std::make_shared<KVNF::ActionMenu>();
    m->set_type(type);
    m->set_quest_id("q_7");
    m->set_index(4);
    m->set_ability("craft");
    m->add_ability_values("a");
    m->add_ability_values("b");
    m->set_ability_seasontype(2);
    e->actionMenu = m;
    return e;
  };
  // Another actor's queue: nothing.
  Run(*monster, menu(1));
  EXPECT_TRUE(npc->GetPickableObject().runQuestId.empty());

  // The player starts in the cut scene status, which would otherwise still hold when it should
  // walk to the target.
  self->ActorTransform()->SetStatus(MirelActorTransform::STATUS_CUTSCENE);
  Run(*self, menu(1));
  // A reference, so the checks after the later menus read the current content.
  const MirelPickableObject& pick = npc->GetPickableObject();
  EXPECT_EQ(pick.runQuestId, "q_7");
  EXPECT_EQ(self->ActorTransform()->Status(), MirelActorTransform::STATUS_DEFAULT);
  EXPECT_TRUE(presentation.Has("ResetModelObjectTransform()"));
  EXPECT_TRUE(self->ActorStateMachine().IsState(MirelActorStateType::MoveTarget));

  Run(*self, menu(3));
  // A new menu clears the request of the one before, or the talk would still run quest q_7.
  EXPECT_TRUE(pick.runQuestId.empty());
  EXPECT_EQ(pick.ActionMenuAbility, "craft");
  EXPECT_EQ(pick.ActionMenuAbilityValues, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(pick.ActionMenuAbilitySeasonType, 2);
  Run(*self, menu(2));
  EXPECT_EQ(pick.ActionMenuIndex, 4);
  npc->Reset();
  // A reset actor must not be picked under its old id in its next life.
  EXPECT_EQ(npc->GetPickableObject().id, 0);
}

TEST_F(ActorEventViews, DeathCutScenesWaitForTheirPresentationAndEndItWhenTheyStop) {
  // A key decides its own path: a known death scene waits in the sequence queue, another plain
  // address plays at once, and one that climbs out with ".." is refused. "boss_dead" does start
  // with "boss_" and end with "_dead", but the two share an underscore and leave no room for a
  // name, so it plays at once.
  struct Case {
    const char* key;
    int seqKey;  // the presentation it waits for, 0 for none
    float showSec;
    bool played;  // played at once, without a presentation
  } cases[] = {
      {"dead2camp/dead_cam", EventSquanceType::SEQ_KEY_PLAYER_DEAD, 100.0f, false},
      {"boss_golem_dead", EventSquanceType::SEQ_KEY_NEXT_FLOOR, 0.0f, false},
      {"boss_dead", 0, 0.0f, true},  // not "boss_" + name + "_dead"
      {"story_00/intro", 0, 0.0f, true},
      {"../secret/dead_cam", 0, 0.0f, false},  // not a plain address: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    camera.calls.clear();
    // Dropped between cases, so a callback left by the case before cannot pass for a new one.
    camera.onStopped = nullptr;
    std::shared_ptr<MirelActorEvent> e = Event(MirelActorEventWorkTestType::CutScene);
    e->cutscene = c.key;
    e->target_cuid = "cap1";
    Run(*self, e);
    const std::string play = std::string("Play(") + c.key + ",cap1,3,INGAME,false)";
    const auto& queue = MirelEventSequanceManager::Entries();
    if (c.seqKey == 0) {
      EXPECT_TRUE(queue.empty());
      EXPECT_EQ(camera.calls, c.played ? std::vector<std::string>{play} : std::vector<std::string>{});
      // Played directly, the scene has no presentation to end, so no callback is set.
      EXPECT_FALSE(camera.onStopped);
      continue;
    }
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]->SeqKey, c.seqKey);
    EXPECT_FLOAT_EQ(queue[0]->ShowSec, c.showSec);
    EXPECT_TRUE(camera.calls.empty());  // the cut scene waits for its turn
    // No time has to pass: the first update starts the entry at the head of the queue.
    MirelEventSequanceManager::ManualUpdate(0.0f);
    EXPECT_EQ(camera.calls, std::vector<std::string>{play});
    ASSERT_TRUE(camera.onStopped);
    // Starting the scene does not end its presentation. The entry stays and holds back whatever
    // comes after it until the scene stops.
    EXPECT_EQ(queue.size(), 1u);
    camera.onStopped();  // the cut scene stopped: its presentation ends
    EXPECT_TRUE(MirelEventSequanceManager::Entries().empty());
  }
}

}  // namespace
