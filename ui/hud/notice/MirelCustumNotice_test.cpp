/*
 * Tests the notice sets from the bare attribute lists up through the dungeon, maze and skill sets
 * to the HUD's calls and the integrated alarm. A test feeds in server times or dungeon list
 * answers, moves the clock, records a look as a client time, and then asks the set what is still
 * active. Some tests also read the stored preferences or the calls recorded by the item service,
 * to check what was written or handed on. The sets and the alarm are reached through shared access
 * points, so the restart test has to clear them itself.
 */
#include "ui/hud/notice/MirelCustumNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameInstantGroupData.h"
#include "engine/io/Prefs.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingItems.h"
#include "ui/hud/notice/MirelHudNotice.h"
#include "ui/hud/notice/MirelInDunNotice.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/MirelMazeNotice.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/MirelSkillNotice.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace notice_test {
namespace {

using Data::Notice::NoticeKey;

class MirelCustumNoticeTest : public NoticeTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The dungeon rows tie a dungeon ID to an index and a group type: dungeon 7 is index 12 in
    // group "one". Of the skills, 2201 has no weapon row and 3301 is the one outside the
    // "character" division; the tests below rely on both.
    t.Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 11, "groupType": "day", "DungeonID": 5},
          {"key": 2, "Index": 12, "groupType": "one", "DungeonID": 7},
          {"key": 3, "Index": 13, "groupType": "three", "DungeonID": 9}])")
        .Add("GameSkillData", R"([
          {"key": 1101, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 1102, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 2201, "skillView": 1, "skillSectionKey": 1, "skillDivision": "character"},
          {"key": 3301, "skillView": 1, "skillSectionKey": 1, "skillDivision": "monster"}])")
        .Add("GameSkillKlass", R"([{"skillKey": 1101, "weaponItemType": 20}, {"skillKey": 1102, "weaponItemType": 16},
                                  {"skillKey": 3301, "weaponItemType": 64}])");
  }
  void SetUp() override {
    NoticeTestBed::SetUp();
    // The rows are read after the base has been set up, and TearDown undoes this in reverse: rows
    // first, then the base.
    GameInstantGroupData::ReadAll();
  }
  void TearDown() override {
    GameInstantGroupData::Clear();
    NoticeTestBed::TearDown();
  }
  // The "-" marks a key that is not stored, so a missing entry shows up as such in a failed
  // comparison.
  static std::string Stored(const std::string& key) { return engine::Prefs::Instance().GetString(key, "-"); }
  // Builds a successful answer with one group holding one dungeon. Tests that need a failed answer
  // change the result afterwards.
  static KVNF::sc_instance_dungeon_list_res DungeonList(int dungeonId, std::int64_t openTime, int received,
                                                        int rewardState) {
    KVNF::sc_instance_dungeon_list_res res;
    res.set_result(0);
    auto* info = res.add_opened_groups()->add_group_infos();
    info->set_dungeon_id(dungeonId);
    info->set_last_open_eventtime(openTime);
    info->set_is_received(received);
    info->set_reward_receive_state(rewardState);
    return res;
  }
};

// Traces one attribute through its states: the event at 100 with no look yet is active, the look
// at 150 turns it off, and the event at 200 is newer than that look and turns it on again.
TEST_F(MirelCustumNoticeTest, AnAttributeIsActiveWhileTheLookIsOlderThanTheEvent) {
  MirelCustumNotice set;
  set.SetServerLastTime(NoticeKey::indun_notice, "a", 100);
  EXPECT_TRUE(set.IsNotice());
  // The look takes its time from the clock, not from an argument, so the clock is set first.
  SetNow(150);
  set.SetClientLastTime(NoticeKey::indun_notice, "a");
  EXPECT_FALSE(set.IsNotice());
  EXPECT_EQ(Stored("a:client"), "150");
  set.SetServerLastTime(NoticeKey::indun_notice, "a", 200);
  EXPECT_TRUE(set.IsNotice());
  // The stored suffix is spelled "sever"; times already stored are found under that spelling.
  EXPECT_EQ(Stored("a:sever"), "200");
}

TEST_F(MirelCustumNoticeTest, AnEventNeverSetOrReadLeavesTheAttributeOff) {
  engine::Prefs::Instance().SetString("b:client", "0");
  MirelCustumNotice set;
  // Only a client time is stored for "b". Without a server time there is no event to be newer than
  // the look, so the attribute stays off.
  set.GetOrCreateNoticeAttribute(NoticeKey::indun_notice, "b");
  EXPECT_FALSE(set.IsNotice());
  // A stored time that is not a number stays unread.
  engine::Prefs::Instance().SetString("c:sever", "soon");
  MirelNoticeAttribute& c = set.GetOrCreateNoticeAttribute(NoticeKey::indun_notice, "c");
  EXPECT_EQ(c.GetServerLastTime(), MirelNoticeAttribute::kUnread);
}

TEST_F(MirelCustumNoticeTest, TheSameServerTimeIsNotWrittenAgain) {
  MirelCustumNotice set;
  set.SetServerLastTime(NoticeKey::indun_notice, "d", 100);
  // The entry is deleted behind the set's back, so a second write of 100 would bring it back and
  // be noticed.
  engine::Prefs::Instance().DeleteKey("d:sever");
  set.SetServerLastTime(NoticeKey::indun_notice, "d", 100);
  EXPECT_FALSE(engine::Prefs::Instance().HasKey("d:sever"));
}

TEST_F(MirelCustumNoticeTest, SavingADungeonDropsTheSavedOnesThatAreNoLongerNew) {
  // The middle entry is not a number and is skipped on reading, which leaves 5 and 7.
  engine::Prefs::Instance().SetString(std::string(kNick) + "_SavedIndunKey", "5,x,7");
  auto* dungeons = MirelNoticeManager::GetCustum<MirelInDunNotice>();
  EXPECT_EQ(dungeons->SavedDungeonKeys(), (std::vector<int>{5, 7}));
  dungeons->SetServerDungeonOpenTime(5, 100);
  dungeons->SetServerDungeonOpenTime(7, 100);
  // The look at 5 comes before 9 is saved. Saving 9 then drops 5, which is no longer new, keeps 7,
  // which has not been looked at, and gives "7,9".
  dungeons->SetClientDungeonOpenTime(5);
  dungeons->SetServerDungeonOpenTime(9, 100);
  EXPECT_EQ(Stored(std::string(kNick) + "_SavedIndunKey"), "7,9");
  EXPECT_TRUE(dungeons->IsDungonNoticeID(7));
  // Dungeon 9 answers for group type three, and dungeon 7 for index 12. Index 11 belongs to
  // dungeon 5, which has been looked at.
  EXPECT_TRUE(dungeons->IsDungeonNoticeGroupType(MirelInDunNotice::IndunGroupType::three));
  EXPECT_TRUE(dungeons->IsDungeonNoticeIndex(12));
  EXPECT_FALSE(dungeons->IsDungeonNoticeIndex(11));
}

TEST_F(MirelCustumNoticeTest, AClaimableRewardSeenComesBackWithALaterListAnswer) {
  auto* dungeons = MirelNoticeManager::GetCustum<MirelInDunNotice>();
  // The open time is 0, so it is the unreceived reward with state 2 that lights dungeon 7.
  dungeons->OnResponseInstanceDuingeonNotice(DungeonList(7, 0, 0, 2));
  EXPECT_TRUE(dungeons->IsDungonNoticeID(7));
  dungeons->SetClientDunegonRewardTime(7);
  EXPECT_FALSE(dungeons->IsDungonNoticeID(7));
  // The clock moves on before the same answer is sent again. Nothing in the answer has changed,
  // yet the dungeon lights up once more.
  SetNow(1001);
  dungeons->OnResponseInstanceDuingeonNotice(DungeonList(7, 0, 0, 2));
  EXPECT_TRUE(dungeons->IsDungonNoticeID(7));
  // A failed answer and a received reward change nothing.
  auto failed = DungeonList(9, 0, 0, 2);
  // Dungeon 9 carries the same reward values that lit dungeon 7, so the result alone keeps it dark
  // here; in the next answer it is the received flag.
  failed.set_result(1);
  dungeons->OnResponseInstanceDuingeonNotice(failed);
  dungeons->OnResponseInstanceDuingeonNotice(DungeonList(9, 0, 1, 2));
  EXPECT_FALSE(dungeons->IsDungonNoticeID(9));
}

TEST_F(MirelCustumNoticeTest, TheMazeStopsAtTheFirstGroupThatIsNotTheMaze) {
  auto* maze = MirelNoticeManager::GetCustum<MirelMazeNotice>();
  KVNF::sc_instance_dungeon_list_res res;
  res.set_result(0);
  // A group of type 2 stands before the maze group of type 4. Reading ends there, so the maze's
  // open time of 500 is not picked up.
  res.add_opened_groups()->set_opend_group_type(2);
  auto* mazeGroup = res.add_opened_groups();
  mazeGroup->set_opend_group_type(4);
  mazeGroup->mutable_season_info()->set_last_open_eventtime(500);
  maze->OnResponseInstanceDuingeonNotice(res);
  EXPECT_FALSE(maze->IsDungeonNoticeDungeonType(4));
  // Swapping the two groups changes nothing but their order, which shows that the order decides.
  res.mutable_opened_groups()->SwapElements(0, 1);
  maze->OnResponseInstanceDuingeonNotice(res);
  EXPECT_TRUE(maze->IsDungeonNoticeDungeonType(4));
  EXPECT_EQ(maze->SavedDungeonTypes(), std::vector<int>{4});
  maze->SetClientDungeonOpenTime(4);
  EXPECT_FALSE(maze->IsDungeonNoticeDungeonType(4));
}

TEST_F(MirelCustumNoticeTest, ALevelUpWithoutSkillPointsIsNeverActive) {
  auto* skills = MirelNoticeManager::GetCustum<MirelSkillNotice>();
  skills->SetServerTime(NoticeKey::skill_notice_new, 500, 1101);
  skills->SetServerTime(NoticeKey::skill_notice_levelup, 500, 1101);
  // The kinds are tried in the order given, and a level-up without skill points ends the search
  // with false. The new notice behind it is not reached, whereas in the next line it comes first
  // and answers true.
  EXPECT_FALSE(skills->IsActiveNotice(1101, {NoticeKey::skill_notice_levelup, NoticeKey::skill_notice_new}));
  EXPECT_TRUE(skills->IsActiveNotice(1101, {NoticeKey::skill_notice_new, NoticeKey::skill_notice_levelup}));
  items.haveInvenItemCounts[MirelSkillNotice::_spItemKey] = 1;
  EXPECT_TRUE(skills->IsActiveNotice(1101, {NoticeKey::skill_notice_levelup, NoticeKey::skill_notice_new}));
  // The weapon tab of 1101 (Sword, the None bit cleared) lights; a tab without skills never does.
  EXPECT_TRUE(skills->IsNotiWeaponTab(WeaponItemType::Sword));
  EXPECT_FALSE(skills->IsNotiWeaponTab(WeaponItemType::Bow));
  skills->SetClientTime(NoticeKey::skill_notice_new, 1101);
  skills->SetClientTime(NoticeKey::skill_notice_levelup, 1101);
  EXPECT_FALSE(skills->IsNotiWeaponTab(WeaponItemType::Sword));
}

// The set follows every character skill the skill screen shows, whether
// the player has learned it yet or not; another division's skill lights no
// weapon tab even with an active notice.
TEST_F(MirelCustumNoticeTest, TheSkillSetFollowsTheSkillsTheSkillScreenShows) {
  auto* skills = MirelNoticeManager::GetCustum<MirelSkillNotice>();
  // 3301 is left out for its division, while 2201 is in although it has no weapon row.
  EXPECT_EQ(skills->SkillItemKeys(), (std::vector<int>{1101, 1102, 2201}));
  skills->SetServerTime(NoticeKey::skill_notice_new, 500, 3301);
  EXPECT_TRUE(skills->IsActiveNotice(3301, {NoticeKey::skill_notice_new}));
  EXPECT_FALSE(skills->IsNotiWeaponTab(WeaponItemType::Cball));
  EXPECT_FALSE(skills->IsNotiWeaponTab(WeaponItemType::Sword));
  // 1102 lights the Sword tab too, so the two dark tabs before it were due to 3301 and not to the
  // tab query.
  skills->SetServerTime(NoticeKey::skill_notice_new, 500, 1102);
  EXPECT_TRUE(skills->IsNotiWeaponTab(WeaponItemType::Sword));
}

TEST_F(MirelCustumNoticeTest, TheHudsSkillNoticeCallsReachTheSkillNoticeSet) {
  MirelHudNotice hud;
  // The HUD takes notice kinds and weapon types as plain ints, hence the casts.
  const int kNew = static_cast<int>(NoticeKey::skill_notice_new);
  hud.SetSkillNoticeServerTime(kNew, 500, 1101);
  EXPECT_TRUE(hud.IsActiveSkillNotice(1101, {kNew}));
  // 1102 shares the weapon tab but has no notice of its own, so it must stay off.
  EXPECT_FALSE(hud.IsActiveSkillNotice(1102, {kNew}));
  EXPECT_TRUE(hud.IsSkillNotiWeaponTab(static_cast<int>(WeaponItemType::Sword)));
  hud.SetSkillNoticeClientTime(kNew, 1101);
  EXPECT_FALSE(hud.IsActiveSkillNotice(1101, {kNew}));
  EXPECT_FALSE(hud.IsSkillNotiWeaponTab(static_cast<int>(WeaponItemType::Sword)));
}

TEST_F(MirelCustumNoticeTest, AnActiveSkillNoticeHandsItsSkillToTheQuickEquipPopupOncePerRun) {
  auto* skills = MirelNoticeManager::GetCustum<MirelSkillNotice>();
  skills->SetServerTime(NoticeKey::skill_notice_new, 500, 2201);
  // A second kind for the same skill is active as well, yet the skill is handed over a single
  // time.
  skills->SetServerTime(NoticeKey::skill_notice_levelup, 600, 2201);
  EXPECT_EQ(items.Count("DoCheckSkill(2201)"), 1);
  skills->SetClientTime(NoticeKey::skill_notice_new, 2202);
  EXPECT_EQ(items.Count("DoCheckSkill(2202)"), 0);  // no server notice, nothing learned
}

TEST_F(MirelCustumNoticeTest, WithoutANicknameNothingIsRecorded) {
  // With no player character there is no nickname, and the sets record nothing without one.
  actors.controlActorId = -1;
  auto* skills = MirelNoticeManager::GetCustum<MirelSkillNotice>();
  skills->SetServerTime(NoticeKey::skill_notice_new, 500, 1101);
  // A null list is stricter than an inactive notice: no attribute was made for the kind at all.
  EXPECT_EQ(skills->GetNoticeAttributeList(NoticeKey::skill_notice_new), nullptr);
  auto* dungeons = MirelNoticeManager::GetCustum<MirelInDunNotice>();
  dungeons->SetServerDungeonOpenTime(5, 100);
  EXPECT_FALSE(dungeons->IsDungonNoticeID(5));
}

TEST_F(MirelCustumNoticeTest, ARestartReadsTheStoredTimesAndActivatesTheSkillsEntry) {
  MirelNoticeManager::GetCustum<MirelSkillNotice>()->SetServerTime(NoticeKey::skill_notice_new, 500, 1101);
  // Clearing the sets and releasing the alarm plays the restart. The preferences stay, so whatever
  // is active afterwards must come from the stored times.
  MirelNoticeManager::ClearCustumNotice();
  MirelIntegratedAlarm::ReleaseDefault();
  MirelNoticeManager::InitCustumNotice();
  // The sets have to be back before the alarm is updated, as the entry expected below comes from
  // the skill set's stored notice.
  MirelIntegratedAlarm::getDefault()->ManualUpdate();
  // This is an assert because the next line reads element 0.
  ASSERT_EQ(MirelIntegratedAlarm::getDefault()->ShowingItems().size(), 1u);
  EXPECT_EQ(MirelIntegratedAlarm::getDefault()->ShowingItems()[0]->Data.NoticeKey, NoticeKey::skill_notice_new);
  // The set is fetched anew; a pointer taken before the clear must not be used here.
  EXPECT_TRUE(MirelNoticeManager::GetCustum<MirelSkillNotice>()->IsNotice());
}

}  // namespace
}  // namespace notice_test
