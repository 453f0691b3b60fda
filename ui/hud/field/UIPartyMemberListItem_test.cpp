/*
 * Drives party slots through the real list panel, with recording services standing in for the
 * party, HUD, quest and window calls. A test adds an entry to the panel, moves time on with Frame
 * or presses a button, then checks the slot's widgets and the recorded calls. Frame counts assume
 * 30 frames a second, so Frame(75) is 2.5 seconds. Member ids are chosen apart from the local
 * player's, because the panel refuses to list that player.
 */
#include "ui/hud/field/UIPartyMemberListItem.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "data/rows/GameActorData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/field/testing/PartyListTestBed.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/UIBuffState.h"

namespace {

using MemberType = UIPartyMemberListItem::UIPartyMemberType;

class UIPartyMemberListItemTest : public party_test::PartyListTestBed {
 protected:
  // The member `id` listed in the first player slot.
  UIPartyMemberListItem* Listed(const KVNF::PartyMember& member) {
    // Passing true as isInit keeps the panel's added-member callback from running. The lookup by
    // id afterwards gives null if no player slot was free, hence the null checks in the tests.
    list->AddMemberItem(member, true);
    return list->GetItem(member.id());
  }
  static KVNF::PartyActionUpdate Action(std::int64_t id, std::int64_t hp, std::int64_t hpMax) {
    KVNF::PartyActionUpdate a;
    a.set_id(id);
    a.set_hp(hp);
    a.set_hp_max(hpMax);
    return a;
  }
};

TEST_F(UIPartyMemberListItemTest, TheGaugeMovesOnlyWhenTheHpOrItsMaximumChanges) {
  UIPartyMemberListItem* slot = Listed(Member(2, "Ann"));
  ASSERT_NE(slot, nullptr);
  // The bed's member starts at half hp, so the 50 of 100 sent next keeps the same fill.
  EXPECT_FLOAT_EQ(slot->_hpGauge->fillAmount(), 0.5f);
  list->ApplyAction(Action(2, 50, 100));
  slot->_hpGauge->SetFillAmount(0.9f);  // a mark: untouched while nothing changes
  list->ApplyAction(Action(2, 50, 100));
  EXPECT_FLOAT_EQ(slot->_hpGauge->fillAmount(), 0.9f);
  // One value changes at a time: first the hp, 25 of 100 giving 0.25, then the maximum, 25 of 200
  // giving 0.125.
  list->ApplyAction(Action(2, 25, 100));
  EXPECT_FLOAT_EQ(slot->_hpGauge->fillAmount(), 0.25f);
  list->ApplyAction(Action(2, 25, 200));
  EXPECT_FLOAT_EQ(slot->_hpGauge->fillAmount(), 0.125f);
  // The member record again with the same maximum leaves the gauge alone.
  slot->_hpGauge->SetFillAmount(0.9f);
  // The maximum is set to 200 to match the last action; otherwise the record would count as a new
  // maximum and the mark of 0.9 would be lost.
  KVNF::PartyMember again = Member(2, "Ann");
  again.set_hp_max(200);
  list->AddMemberItem(again, false);
  EXPECT_FLOAT_EQ(slot->_hpGauge->fillAmount(), 0.9f);
}

// The member's number in the party marks the slot; 0 leaves the mark
// empty and a number below 0 is refused.
TEST_F(UIPartyMemberListItemTest, TheSlotsPartyMarkShowsTheMembersNumber) {
  struct Case {
    std::int64_t id;
    int index;
    const char* label;
  };
  for (const Case& c : {Case{2, 2, "P2"}, Case{3, 0, ""}, Case{4, -3, ""}}) {
    SCOPED_TRACE(c.index);
    KVNF::PartyMember member = Member(c.id, "Ann");
    member.set_index(c.index);
    UIPartyMemberListItem* slot = Listed(member);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->_partyIcon.Get(), nullptr);
    // The mark object stays visible in all three cases; only its text is empty for 0 and -3.
    EXPECT_TRUE(slot->_partyIcon->sceneObject()->activeInHierarchy());
    EXPECT_EQ(slot->_partyIcon->Label(), c.label);
    // Frees the slot, so that the next case can be listed. The type None removes an entry of
    // whatever kind.
    list->Remove(c.id, UIPartyMemberListItem::UIPartyMemberType::None, 0);
  }
}

TEST_F(UIPartyMemberListItemTest, AnInvitationCountsItsWholeSecondsDownAndThenEmptiesTheLabel) {
  // The timeout is in milliseconds: 10000 starts the label at 10.
  list->AddInviteItem(Invited(5, "Dee", 10000), false);
  UIPartyMemberListItem* slot = list->GetItem(5);
  ASSERT_NE(slot, nullptr);
  // The countdown writes its first text on a frame, so one has to pass before the label is read.
  Frame();
  EXPECT_EQ(slot->_waitLabel->text(), "Waiting 10");
  Frame(9 * 30);
  EXPECT_EQ(slot->_waitLabel->text(), "Waiting 1");
  // Two frames more than the last second, to be past the end and not right on it.
  Frame(32);
  EXPECT_EQ(slot->_waitLabel->text(), "");
  // Running out empties the label but does not free the slot: it is still an invitation, and its
  // cancel button still sends the request.
  EXPECT_EQ(slot->MemberType(), MemberType::InvitedMember);
  slot->_waitCancelButton->onClick.Invoke();
  EXPECT_TRUE(party.Has("SendCancelPartyInvite(5)"));
}

TEST_F(UIPartyMemberListItemTest, ARescueCountdownStartsFromTheTimeAlreadyGoneAndZeroHidesIt) {
  UIPartyMemberListItem* slot = Listed(Member(2, "Ann"));
  // The first argument is the time left, not the time gone: 5 of 20 seconds is 0.25, and after 75
  // frames 2.5 of 20 is 0.125.
  slot->ShowRescueTimer(5.0f, 20.0f);
  EXPECT_TRUE(slot->_rescueLayer->activeSelf());
  Frame();
  EXPECT_NEAR(slot->_rescueGauge->fillAmount(), 0.25f, 0.01f);
  Frame(75);
  EXPECT_NEAR(slot->_rescueGauge->fillAmount(), 0.125f, 0.01f);
  slot->ShowRescueTimer(0.0f, 0.0f);
  EXPECT_FALSE(slot->_rescueLayer->activeSelf());
  // A countdown without a known total shows from full instead of dividing by zero.
  UIPartyMemberListItem* other = Listed(Member(3, "Bob"));
  // Uses another slot, since a total of 0 does not replace a kept one and the first slot was given
  // 20.
  other->ShowRescueTimer(4.0f, 0.0f);
  Frame();
  EXPECT_NEAR(other->_rescueGauge->fillAmount(), 1.0f, 0.01f);
}

TEST_F(UIPartyMemberListItemTest, ASecondRescueClickWithinTheLockIsIgnored) {
  KVNF::PartyMember far = Member(2, "Ann");
  // A groggy time in the member record is enough to show the rescue layer, without a call to
  // ShowRescueTimer.
  far.add_groggy_time(6000);
  UIPartyMemberListItem* slot = Listed(far);
  ASSERT_TRUE(slot->_rescueLayer->activeSelf());
  TapButton(slot->_rescueButton.Get());
  EXPECT_EQ(party.Count("SendPartyFollowerCheckPopup(guid2,1)"), 1);
  EXPECT_FALSE(slot->_rescueButton->interactable());
  // This tap lands while the button is locked, so the count below stays at 1.
  TapButton(slot->_rescueButton.Get());
  EXPECT_EQ(party.Count("SendPartyFollowerCheckPopup"), 1);
  // 15 frames are 0.5 seconds, just over the lock of 0.4 seconds, or 12 frames.
  Frame(15);
  EXPECT_TRUE(slot->_rescueButton->interactable());
  TapButton(slot->_rescueButton.Get());
  EXPECT_EQ(party.Count("SendPartyFollowerCheckPopup"), 2);
}

TEST_F(UIPartyMemberListItemTest, TheAreaLabelNamesTheStageAndTheTowerFloor) {
  struct Case {
    int stageType;
    const char* stageKey;
    const char* cuid;
    const char* label;
  };
  // In ttower_2_1001_12 the last part is the floor, and an x there reads as floor 0. The 1 in
  // field_1 is not taken as a floor. The stage key none adds no stage name, an empty cuid leaves
  // the stage name alone, and stage type 5 empties the label even with a valid key.
  const Case cases[] = {{1, "stage_a", "ttower_2_1001_12", "Old Mine, Tower 12F"},
                        {1, "none", "ttower_2_1001_12", "Tower 12F"},
                        {0, "stage_a", "field_1", "Old Mine, Field 0F"},
                        {1, "none", "ttower_2_1001_x", "Tower 0F"},
                        {5, "stage_a", "", ""},
                        {2, "stage_a", "", "Old Mine"}};
  std::int64_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    KVNF::PartyMember m = Member(++id, "Ann");
    m.set_stagetype(c.stageType);
    m.set_stagekey(c.stageKey);
    m.set_cuid(c.cuid);
    UIPartyMemberListItem* slot = Listed(m);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->_areaLabel->text(), c.label);
    // Without this the cases would pile up in the player slots until none was free.
    list->Remove(id, MemberType::None, 0);
  }
}

TEST_F(UIPartyMemberListItemTest, TheActiveSummonThumbnailGivesThePortrait) {
  KVNF::PartyMember m = Member(2, "Ann");
  KVNF::ThumbnailMonster* resting = m.add_summons();
  // The resting summon is added first, so taking the first entry instead of the one with status 0
  // would show the wrong portrait.
  resting->set_actor_key(target_test::kBossKey);
  resting->set_status(1);
  KVNF::ThumbnailMonster* active = m.add_summons();
  active->set_actor_key(target_test::kMonsterKey);
  active->set_status(0);
  UIPartyMemberListItem* slot = Listed(m);
  ASSERT_TRUE(slot->CurItemActData());
  EXPECT_EQ(slot->CurItemActData()->key, target_test::kMonsterKey);
  EXPECT_TRUE(slot->_summonIcon->sceneObject()->activeSelf());
  KVNF::PartyMember none = Member(3, "Bob");
  // A summon that exists but has no status 0 counts as no active summon, which hides the icon.
  none.add_summons()->set_status(2);
  UIPartyMemberListItem* other = Listed(none);
  EXPECT_FALSE(other->_summonIcon->sceneObject()->activeSelf());
}

TEST_F(UIPartyMemberListItemTest, LevelZeroHidesTheLevelAndANameWithMarkupShowsAsWritten) {
  UIPartyMemberListItem* slot = Listed(Member(2, "<color=red>Ann</color>", 0));
  EXPECT_FALSE(slot->_levelLabel->sceneObject()->activeSelf());
  EXPECT_EQ(slot->_nameLabel->text(), "<color=red>Ann</color>");
  // The markup stays visible because rich text is off for the label, not because the name is
  // changed.
  EXPECT_FALSE(slot->_nameLabel->supportRichText());
  UIPartyMemberListItem* leveled = Listed(Member(3, "Bob", 12));
  EXPECT_TRUE(leveled->_levelLabel->sceneObject()->activeSelf());
  EXPECT_EQ(leveled->_levelLabel->text(), "Lv12");
}

TEST_F(UIPartyMemberListItemTest, PartyBuffTimeoutsArriveInMillisecondsAndShowInSeconds) {
  KVNF::PartyMember m = Member(2, "Ann");
  KVNF::Buff* buff = m.add_buff();
  buff->set_id(900);
  buff->set_key(2101);
  buff->set_timeout(12000);
  UIPartyMemberListItem* slot = Listed(m);
  // A reference to the live map, so the checks after the action see the new contents without
  // fetching it again.
  const auto& buffs = slot->_uiBuffState->Buffs();
  ASSERT_EQ(buffs.count(900), 1u);
  EXPECT_FLOAT_EQ(buffs.at(900).time_out, 12.0f);
  KVNF::PartyActionUpdate action = Action(2, 50, 100);
  KVNF::Buff* next = action.add_buff();
  next->set_id(901);
  next->set_key(2102);
  next->set_timeout(3000);
  list->ApplyAction(action);
  EXPECT_EQ(buffs.count(900), 0u);
  ASSERT_EQ(buffs.count(901), 1u);
  EXPECT_FLOAT_EQ(buffs.at(901).time_out, 3.0f);
}

TEST_F(UIPartyMemberListItemTest, TheBanButtonKicksWhenAllowedAndOtherwiseSaysItIsNotReady) {
  party.leaderId = self->InstanceID();
  UIPartyMemberListItem* slot = Listed(Member(2, "Ann"));
  EXPECT_TRUE(slot->_buttonBan->sceneObject()->activeSelf());
  slot->_buttonBan->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(System_prepare)"));
  EXPECT_FALSE(party.Has("UIShowPartyBan"));
  // The permission is asked at the click, so the slot already listed can kick without being
  // refreshed.
  party.banAllowed = {2};
  slot->_buttonBan->onClick.Invoke();
  EXPECT_TRUE(party.Has("UIShowPartyBan(2)"));
  // Only a leader sees the button.
  party.leaderId = 2;
  UIPartyMemberListItem* other = Listed(Member(3, "Bob"));
  EXPECT_FALSE(other->_buttonBan->sceneObject()->activeSelf());
  EXPECT_FALSE(other->_leaderIcon->activeSelf());
  // Changing leaderId here sends nothing to slots already listed; the panel moves the leader mark
  // in UpdateReaderIcon.
  EXPECT_FALSE(slot->_leaderIcon->activeSelf());
}

TEST_F(UIPartyMemberListItemTest, AMemberClickOpensTheActionMenuAndTheTargetPanel) {
  UIPartyMemberListItem* slot = Listed(Member(2, "Ann"));
  TapButton(slot->_memberButton.Get());
  EXPECT_TRUE(quests.Has("ShowActionMenu(guid2,Ann,2)"));
  EXPECT_TRUE(Info().IsShow());
  // The target panel is opened on the member's id, 2.
  EXPECT_EQ(Info().ActorID(), 2);
  // A replacement action takes the click instead.
  UIPartyMemberListItem* clicked = nullptr;
  slot->SetCommunityButtonEvent([&clicked](UIPartyMemberListItem* s) { clicked = s; });
  slot->_memberButton->onClick.Invoke();
  EXPECT_EQ(clicked, slot);
  // Still the one call from the first tap: the replacement ran and the menu did not open again.
  EXPECT_EQ(quests.Count("ShowActionMenu"), 1);
}

TEST_F(UIPartyMemberListItemTest, AMemberUpdateWritesTheStoredRecordAndAnUnknownOneIsIgnored) {
  UIPartyMemberListItem* slot = Listed(Member(2, "Ann"));
  KVNF::PartyMember stored = Member(2, "Ann");
  KVNF::PartyMemberUpdate update;
  update.set_id(2);
  update.set_level(33);
  update.set_online_status(3);
  list->UpdateItem(update);
  EXPECT_EQ(slot->_levelLabel->text(), "Lv10");  // not stored in the party manager
  party.storedMembers[2] = &stored;
  list->UpdateItem(update);
  EXPECT_EQ(stored.level(), 33);
  EXPECT_EQ(stored.online_status(), 3);
  // The slot now points at the manager's record and no longer at the one it was listed with.
  EXPECT_EQ(slot->CurPartyMember(), &stored);
  EXPECT_EQ(slot->_levelLabel->text(), "Lv33");
  EXPECT_TRUE(slot->_disconnectIcon->activeSelf());
}

TEST_F(UIPartyMemberListItemTest, ASummonSlotShowsItsActorAndItsDismissAsksFirst) {
  MirelActor* golem = Summon(30);
  golem->PlayerData().nickName = "Golem";
  list->AddSummonItem(30);
  UIPartyMemberListItem* slot = list->GetSummonItem(30);
  // The guardian goes to slot 0, the summon slot outside an instant dungeon.
  ASSERT_EQ(slot, At(0));
  EXPECT_EQ(slot->_nameLabel->text(), "Golem");
  EXPECT_FLOAT_EQ(slot->_hpGauge->fillAmount(), 0.5f);
  EXPECT_TRUE(slot->_buttonBan->sceneObject()->activeSelf());
  slot->_buttonBan->onClick.Invoke();
  // The click opens one window to ask the player.
  EXPECT_EQ(ui.Count("Show"), 1);
  // An empty nickname does not blank the label; the slot falls back to the actor's own name.
  list->UpdateItem(30, "");
  EXPECT_EQ(slot->_nameLabel->text(), "Golem");  // the display name set by the bed
}

}  // namespace
