/*
 * Exercises the HUD party column by putting members, invitations, summons and placeholders into
 * its three slots and reading the result back, by position through At() and by id through
 * GetItem() and SummonContains(). Tests that depend on dungeon, unlock or party state set the
 * fields of the matching service object first and then notify the panel, by a direct call or by
 * the event it listens to, because assigning the field does not by itself refresh the slots. Slot
 * 0 takes summons and slots 1 and 2 take players, except where a test switches the dungeon type.
 */
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "combat/buff/MirelBuffManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UIPartyMemberEmptySlot.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/field/testing/PartyListTestBed.h"

namespace {

using MemberType = UIPartyMemberListItem::UIPartyMemberType;
using SlotType = PartySlotType;
using UIPartyMemberListPanelTest = party_test::PartyListTestBed;

TEST_F(UIPartyMemberListPanelTest, AnOrdinaryAreaKeepsTheFirstSlotForASummonAndTheOthersForPlayers) {
  EXPECT_EQ(At(0)->SlotType(), SlotType::Summon);
  EXPECT_EQ(At(1)->SlotType(), SlotType::User);
  EXPECT_EQ(At(2)->SlotType(), SlotType::User);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(At(i)->IsEmptySlot());
  list->AddSummonItem(Summon(30)->InstanceID());
  // The ordinary layout has a single summon slot, already taken by 30, so 31 is turned away and
  // never enters the summon map.
  list->AddSummonItem(Summon(31)->InstanceID());
  EXPECT_TRUE(list->SummonContains(30));
  EXPECT_FALSE(list->SummonContains(31));
  EXPECT_EQ(At(0)->MemberType(), MemberType::SummonMonster);
  EXPECT_EQ(At(0)->_nameLabel->text(), "");  // the player data's nickname, none here
  list->AddMemberItem(Member(2, "Ann"), true);
  list->AddMemberItem(Member(3, "Bob"), true);
  // Members 2 and 3 have filled slots 1 and 2, so 4 finds no room: the map stays at two entries
  // and GetItem(4) gives null. The summon slot is not used as a spare.
  list->AddMemberItem(Member(4, "Cid"), true);
  EXPECT_EQ(list->MemberMap().size(), 2u);
  EXPECT_EQ(list->GetItem(2), At(1));
  EXPECT_EQ(list->GetItem(3), At(2));
  EXPECT_EQ(list->GetItem(4), nullptr);
  // The player's own record is never listed.
  list->AddMemberItem(Member(self->InstanceID(), "Me"), true);
  EXPECT_EQ(list->GetItem(self->InstanceID()), nullptr);
}

TEST_F(UIPartyMemberListPanelTest, ASoloOrGuildInstantDungeonMakesEverySlotAReadySummonSlot) {
  struct Case {
    int dungeonType;
    SlotType second;
    bool ready;
  };
  // Types 1 and 3 turn the two player slots into summon slots with the ready effect. Type 2 is the
  // counterexample: the area is still an instant dungeon, yet slots 1 and 2 stay with the players
  // and show no ready effect.
  const Case cases[] = {{1, SlotType::Summon, true}, {3, SlotType::Summon, true}, {2, SlotType::User, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dungeonType);
    dungeons.isAreaInstantDungeon = true;
    dungeons.curPlayDungeonType = c.dungeonType;
    list->OnChangeSlotType();
    EXPECT_EQ(At(0)->SlotType(), SlotType::Summon);
    EXPECT_EQ(At(1)->SlotType(), c.second);
    EXPECT_EQ(At(2)->SlotType(), c.second);
    EXPECT_EQ(At(1)->_emptySlot->_readyEffect->activeSelf(), c.ready);
    EXPECT_EQ(At(1)->_emptySlot->_servantIcon->activeSelf(), c.ready);
    // Back in the field the ordinary layout holds again.
    dungeons.isAreaInstantDungeon = false;
    // Going back to the ordinary layout at the end of each pass makes the next row start from
    // player slots, so its result cannot be left over from the row before.
    list->OnChangeSlotType();
    EXPECT_EQ(At(1)->SlotType(), SlotType::User);
    EXPECT_FALSE(At(1)->_emptySlot->_readyEffect->activeSelf());
  }
}

TEST_F(UIPartyMemberListPanelTest, TheSlotsFollowAChangeOfTheInstantDungeonEntryWhileThePanelLives) {
  dungeons.isAreaInstantDungeon = true;
  dungeons.curPlayDungeonType = 1;
  // No method of the panel is called here; the change reaches it only through its subscription to
  // the dungeon entry. Both fields are assigned first because the slot types are worked out when
  // the notification arrives.
  dungeons.ChangeInstantDungeonEntry();
  EXPECT_EQ(At(1)->SlotType(), SlotType::Summon);
  EXPECT_TRUE(At(1)->_emptySlot->_readyEffect->activeSelf());
  // A party dungeon's state keeps the players' slots.
  dungeons.curPlayDungeonType = 2;
  dungeons.ChangeInstantDungeonEntry();
  EXPECT_EQ(At(1)->SlotType(), SlotType::User);
  EXPECT_FALSE(At(1)->_emptySlot->_readyEffect->activeSelf());
}

TEST_F(UIPartyMemberListPanelTest, TheServantSlotsLockMarkFollowsTheGuardianUnlock) {
  constexpr int kGuardian = 66;
  // The unlock is taken away before the slots are refreshed. Only slot 0 then shows the lock,
  // since the mark belongs to summon slots and slot 1 is a player slot.
  tutorials.openContents.erase(kGuardian);
  list->OnChangeSlotType();
  EXPECT_TRUE(At(0)->_emptySlot->_servantLockIcon->activeSelf());
  EXPECT_FALSE(At(1)->_emptySlot->_servantLockIcon->activeSelf());
  // The unlock arrives while the panel is shown: the mark goes without a slot change.
  tutorials.openContents.insert(kGuardian);
  tutorials.ChangeContentsMapCondition();
  EXPECT_FALSE(At(0)->_emptySlot->_servantLockIcon->activeSelf());
}

TEST_F(UIPartyMemberListPanelTest, AnInvitedPlayerWhoJoinsKeepsTheSlotAndALateInvitationRemovalLeavesTheMember) {
  list->AddInviteItem(Invited(5, "Dee"), false);
  UIPartyMemberListItem* slot = list->GetItem(5);
  ASSERT_EQ(slot, At(1));
  EXPECT_EQ(slot->MemberType(), MemberType::InvitedMember);
  EXPECT_TRUE(slot->_waitLayer->activeSelf());
  // The id matches the pending invitation, so the entry in slot 1 is converted in place instead of
  // a second one being opened in slot 2.
  list->AddMemberItem(Member(5, "Dee"), false);
  EXPECT_EQ(list->GetItem(5), At(1));
  EXPECT_EQ(slot->MemberType(), MemberType::PartyMember);
  // The removal names the invited type, but id 5 is a party member by now, so the mismatch leaves
  // the entry alone. This covers an invitation's removal that arrives after the join.
  // MemberType::None, used below, does remove the member.
  list->Remove(5, MemberType::InvitedMember, 0);
  EXPECT_EQ(list->GetItem(5), At(1));
  EXPECT_EQ(slot->MemberType(), MemberType::PartyMember);
  // A removal of the member itself frees the slot.
  list->Remove(5, MemberType::None, 0);
  EXPECT_TRUE(slot->IsEmptySlot());
  EXPECT_TRUE(list->MemberMap().empty());
}

TEST_F(UIPartyMemberListPanelTest, ARemovedMemberLeavesAFreeSlotThatTheNextMemberTakes) {
  list->AddMemberItem(Member(2, "Ann"), true);
  list->AddMemberItem(Member(3, "Bob"), true);
  list->Remove(2, MemberType::None, 0);
  EXPECT_TRUE(At(1)->IsEmptySlot());
  EXPECT_EQ(list->GetItem(3), At(2));
  // Slot 1 is free again while Bob still holds slot 2, so Cid takes the first free player slot
  // rather than one after Bob.
  list->AddMemberItem(Member(4, "Cid"), false);
  EXPECT_EQ(list->GetItem(4), At(1));
}

TEST_F(UIPartyMemberListPanelTest, AMemberWhoJoinsLaterSelectsThePartyTab) {
  int selected = 0;
  list->_onAddedPartyMember = [&selected] { ++selected; };
  // With isInit true the member counts as part of the initial fill and the callback does not run.
  // The next call passes false, a join during play, and brings the count from 0 to 1.
  list->AddMemberItem(Member(2, "Ann"), true);
  EXPECT_EQ(selected, 0);
  list->AddMemberItem(Member(3, "Bob"), false);
  EXPECT_EQ(selected, 1);
}

TEST_F(UIPartyMemberListPanelTest, TheExitButtonHidesWhileTheWorldMapIsOpen) {
  engine::SceneObject* exit = list->_buttonPartyexit->sceneObject();
  EXPECT_FALSE(exit->activeSelf());
  list->AddMemberItem(Member(2, "Ann"), true);
  EXPECT_TRUE(exit->activeSelf());
  // Opening the map hides the button without touching the member list, which is why closing it
  // brings the button back with no new member call.
  list->SetShowTypeStatus(UIPartyMemberListPanel::ShowType::Worldmap, true);
  EXPECT_FALSE(exit->activeSelf());
  list->SetShowTypeStatus(UIPartyMemberListPanel::ShowType::Worldmap, false);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_EQ(list->_richTextLabelPartyExit->text(), "Leave");
}

// The party board's search of the local player starts and ends with its
// waiting entry: the exit button follows it without a party update.
TEST_F(UIPartyMemberListPanelTest, TheExitButtonFollowsThePlayersWaitingEntries) {
  engine::SceneObject* exit = list->_buttonPartyexit->sceneObject();
  KVNF::PCControlWaittingEntry entry;
  entry.set_type(5);
  // The flag is set before the event because the button follows the waiting state found when the
  // event arrives, not the kind of event: the same update event can leave it hidden or shown.
  party.boardWaiting = true;
  MirelControlActor::EventWaittingEntryAdd().Invoke(entry);
  EXPECT_TRUE(exit->activeSelf());
  party.boardWaiting = false;
  MirelControlActor::EventWaittingEntryUpdate().Invoke(entry);
  EXPECT_FALSE(exit->activeSelf());
  // Waiting is switched on again so that the delete event has something to end; the earlier update
  // had already hidden the button.
  party.boardWaiting = true;
  MirelControlActor::EventWaittingEntryUpdate().Invoke(entry);
  party.boardWaiting = false;
  MirelControlActor::EventWaittingEntryDelete().Invoke(entry, 0);
  EXPECT_FALSE(exit->activeSelf());
}

TEST_F(UIPartyMemberListPanelTest, TheExitButtonAsksToLeaveInAPartyAndSaysSoOutsideOne) {
  list->AddMemberItem(Member(2, "Ann"), true);
  // A listed member makes the button available, but the tap checks party membership separately.
  // With inParty still false it gives the error message instead of the leave dialog.
  TapButton(list->_buttonPartyexit.Get());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_error)"));
  EXPECT_FALSE(party.Has("UIShowPartySecede()"));
  party.inParty = true;
  TapButton(list->_buttonPartyexit.Get());
  EXPECT_TRUE(party.Has("UIShowPartySecede()"));
}

TEST_F(UIPartyMemberListPanelTest, TheLastSummonRemovedInASoloDungeonSelectsThePartyTabUnlessItMovedCapsule) {
  int selected = 0;
  list->_onAddedPartyMember = [&selected] { ++selected; };
  dungeons.isAreaInstantDungeon = true;
  dungeons.curPlayDungeonType = 1;
  // The solo layout has to be in place before the summons are added, otherwise only one of the two
  // would find a slot.
  list->OnChangeSlotType();
  list->AddSummonItem(Summon(30)->InstanceID());
  list->AddSummonItem(Summon(31)->InstanceID());
  MirelActorManager::RemoveActor(30, 0.0f, 0, 2);  // a capsule move
  EXPECT_FALSE(list->SummonContains(30));
  EXPECT_EQ(selected, 0);
  // This removal, with reason 0, takes the last summon out of the column and runs the callback
  // once. Both removals come through the actor manager, so the panel must be listening to it for
  // its summon map to stay correct.
  MirelActorManager::RemoveActor(31, 0.0f, 0, 0);
  EXPECT_FALSE(list->SummonContains(31));
  EXPECT_EQ(selected, 1);
}

TEST_F(UIPartyMemberListPanelTest, PlaceholdersFillTheUserSlotsAndLeavingEmptiesThemButKeepsTheSummon) {
  party.boardWaiting = true;
  list->AddSummonItem(Summon(30)->InstanceID());
  // Placeholders go into player slots only, so ids 0 and 1 land in slots 1 and 2 beside the summon
  // in slot 0.
  list->AddDummyItem(0);
  list->AddDummyItem(1);
  EXPECT_EQ(At(1)->MemberType(), MemberType::BoardWaiting);
  EXPECT_EQ(At(1)->_searchingLabel->text(), "Searching");
  EXPECT_FALSE(At(1)->_additionalInfoGroup->activeSelf());
  EXPECT_FALSE(At(1)->_elementIcon->sceneObject()->activeSelf()) << "no element, no picture";
  const auto weapon = engine::RectTransform::Of(At(1)->_weaponIcon.Get())->GetWorldCorners();
  const auto gauge = engine::RectTransform::Of(At(1)->_hpGauge.Get())->GetWorldCorners();
  // Corner 1 lies on the gauge's top edge and corner 0 on the icon's bottom edge, with y growing
  // upwards. Touching edges pass; overlap fails.
  EXPECT_LE(gauge[1].y, weapon[0].y) << "the HP bar runs below the weapon icon";
  EXPECT_EQ(At(2)->MemberType(), MemberType::BoardWaiting);
  list->RefreshShowMePartyExit();
  EXPECT_TRUE(list->_buttonPartyexit->sceneObject()->activeSelf());
  // Waiting alone is enough to show the exit button, so it has to end before SetPartyExit() for
  // the button to disappear.
  party.boardWaiting = false;
  list->SetPartyExit();
  EXPECT_TRUE(At(1)->IsEmptySlot());
  EXPECT_TRUE(At(2)->IsEmptySlot());
  EXPECT_TRUE(list->MemberMap().empty());
  EXPECT_TRUE(list->SummonContains(30));
  EXPECT_FALSE(list->_buttonPartyexit->sceneObject()->activeSelf());
}

TEST_F(UIPartyMemberListPanelTest, TheLeaderAndTheFollowMarksMoveToTheirMember) {
  list->AddMemberItem(Member(2, "Ann"), true);
  list->AddMemberItem(Member(3, "Bob"), true);
  list->UpdateReaderIcon(3);
  EXPECT_FALSE(At(1)->_leaderIcon->activeSelf());
  EXPECT_TRUE(At(2)->_leaderIcon->activeSelf());
  KVNF::PartyMemberUpdate own;
  // The update carries the local player's own id, which has no slot. It is the follow target, 2,
  // that picks the entry to mark, here slot 1.
  own.set_id(self->InstanceID());
  own.set_follow_target_id(2);
  list->UpdateItem(own);
  EXPECT_TRUE(At(1)->_followMark->activeSelf());
  EXPECT_FALSE(At(2)->_followMark->activeSelf());
}

TEST_F(UIPartyMemberListPanelTest, EmptySlotClicksOpenTheServantsOrThePartyQuickMenu) {
  TapButton(At(0)->_emptySlot->_plusButton.Get());
  EXPECT_TRUE(servants.Has("OpenServantManagement()"));
  TapButton(At(1)->_emptySlot->_plusButton.Get());
  EXPECT_TRUE(party.Has("OpenPartyQuickMenu()"));
}

TEST_F(UIPartyMemberListPanelTest, TheHudFindsTheSummonOfAnActorKeyForItsRescueCountdown) {
  ASSERT_TRUE(field.HasPartyMemberList());
  // The actor exists only once Summon() has run and its entry only after AddSummonItem(), so at
  // this point the key matches nothing and no countdown starts.
  EXPECT_EQ(field.ShowRescueTimer(target_test::kMonsterKey, 4.0f, 8.0f), std::nullopt);
  list->AddSummonItem(Summon(30)->InstanceID());
  EXPECT_EQ(field.ShowRescueTimer(target_test::kMonsterKey, 4.0f, 8.0f), std::optional<std::int64_t>(30));
  EXPECT_TRUE(At(0)->_rescueLayer->activeSelf());
  Frame();
  // 4 of 8 seconds gives a fill of 0.5. The tolerance leaves room for the frame that has passed,
  // about 0.004 at 30 frames a second.
  EXPECT_NEAR(At(0)->_rescueGauge->fillAmount(), 0.5f, 0.02f);
  // Four seconds at 30 frames each, plus two frames of margin, carry the countdown past its end,
  // where the layer hides itself.
  Frame(4 * 30 + 2);
  EXPECT_FALSE(At(0)->_rescueLayer->activeSelf());
  EXPECT_EQ(field.ShowRescueTimer(target_test::kBossKey, 4.0f, 8.0f), std::nullopt);
}

TEST_F(UIPartyMemberListPanelTest, ASummonedGuardiansEntryShowsItsBuffsWhileThePartyManagerExists) {
  party.hasPartyManager = true;
  MirelActor* guardian = Summon(30);
  // This guardian is an actor without an entry in the column, so its buff 9002 must not show up in
  // the row of guardian 30; the count of 1 below proves it.
  MirelActor* other = Summon(31);
  list->AddSummonItem(guardian->InstanceID());
  UIBuffState* row = At(0)->_uiBuffState.Get();
  ASSERT_NE(row, nullptr);
  MirelBuffManager::AddBuffIcon(*guardian, 2101, 9001, 30.0f, 1, MirelPlayerOpposition::None);
  MirelBuffManager::AddBuffIcon(*other, 2102, 9002, 30.0f, 1, MirelPlayerOpposition::None);
  ASSERT_EQ(row->GetBuffCount(), 1);
  EXPECT_EQ(row->Buffs().count(9001), 1u);
  // The row is keyed by 9001, the id given when the buff was added, not by 2101. Updating and
  // removing must use that same id to reach the icon.
  MirelBuffManager::UpdateBuffIcon(*guardian, 12.0f, 9001, 3);
  EXPECT_EQ(row->Buffs().at(9001).buffEffectCount, 3);
  MirelBuffManager::RemoveBuffIcon(*guardian, 9001);
  EXPECT_EQ(row->GetBuffCount(), 0);
  // Without the party manager the column's entries are not looked at.
  party.hasPartyManager = false;
  MirelBuffManager::AddBuffIcon(*guardian, 2101, 9003, 30.0f, 1, MirelPlayerOpposition::None);
  EXPECT_EQ(row->GetBuffCount(), 0);
}

}  // namespace
