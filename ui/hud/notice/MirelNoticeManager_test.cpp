/*
 * Drives the manager through a test bed whose clock, server connector and platform the tests
 * control, then reads results back through the manager's queries or the tree itself. Pushes are
 * synchronous, so expectations follow the setter directly with no waiting. The cases cover the key
 * and group tables, the differing rules for list entries, subscriptions, and the calls that reach
 * the server or the web-event service. Several inputs are chosen so that a plausible wrong rule
 * would give a different answer.
 */
#include "ui/hud/notice/MirelNoticeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/hud/menu/NoticeInfoCashShop.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "ui/hud/notice/MirelSkillNotice.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace notice_test {
namespace {

using Data::Notice::NoticeGroupType;
using Data::Notice::NoticeInfo;
using Data::Notice::NoticeKey;

class MirelNoticeManagerTest : public NoticeTestBed {
 protected:
  // Builds a record with its group and time given outright, so a test can use keys such as "a"
  // that no name table knows.
  static std::shared_ptr<NoticeInfo> Record(const std::string& key, std::int64_t value, NoticeGroupType group,
                                            std::int64_t time) {
    return std::make_shared<NoticeInfo>(group, key, value, std::nullopt, std::nullopt, time);
  }
  // Turns {index, value} pairs into the protobuf list the setters take. Add returns an element the
  // list owns, so it is filled in place and must not be freed.
  static google::protobuf::RepeatedPtrField<KVNF::Notice> Entries(std::vector<std::pair<int, int>> indexValue) {
    google::protobuf::RepeatedPtrField<KVNF::Notice> list;
    for (auto [index, value] : indexValue) {
      KVNF::Notice* n = list.Add();
      n->set_index(index);
      n->set_value(value);
    }
    return list;
  }
};

TEST_F(MirelNoticeManagerTest, AKindsNameSetsItsGroupAndTheCurrentSecond) {
  // The clock is set first because the record takes its time during the SetNotice call.
  SetNow(5000);
  Manager().SetNotice("indun_notice", true);
  const NoticeInfo* record = Manager().GetNoticeInfo("indun_notice");
  // Stops the test on a null record, since the next lines dereference it.
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Value, 1);
  EXPECT_EQ(record->GroupType, NoticeGroupType::Indun);
  EXPECT_EQ(record->LastTime, 5000);
  EXPECT_TRUE(Manager().GetNoticeStateByGroup(NoticeGroupType::Indun));
  // event_notice has no group of its own: the Event group stays dark.
  Manager().SetNotice("event_notice", true);
  EXPECT_EQ(Manager().GetNoticeInfo("event_notice")->GroupType, NoticeGroupType::None);
  EXPECT_FALSE(Manager().GetNoticeStateByGroup(NoticeGroupType::Event));
}

TEST_F(MirelNoticeManagerTest, KeyGroupsFollowTheExactNameTable) {
  // The last rows pin the edges of the match: different case, an added suffix and an unlisted name
  // all give None, as do two notice names that have no group.
  const std::vector<std::pair<std::string, NoticeGroupType>> cases{
      {"post_item", NoticeGroupType::Post},         {"skill_notice_levelup", NoticeGroupType::Skill},
      {"chatting", NoticeGroupType::Chatting},      {"inventory_accessory", NoticeGroupType::Inventory},
      {"exchange_notice", NoticeGroupType::Exchange}, {"clt_notice", NoticeGroupType::None},
      {"maze_notice", NoticeGroupType::None},       {"Post_Item", NoticeGroupType::None},
      {"post_item#a", NoticeGroupType::None},       {"cash_reward", NoticeGroupType::None},
  };
  // Prints the key on failure, so the broken row can be told from the others.
  for (const auto& [key, group] : cases) EXPECT_EQ(MirelNoticeManager::ConvertNoticeKeyToNoticeGroupType(key), group) << key;
}

TEST_F(MirelNoticeManagerTest, ContentsButtonsMapToGroupsAndKeys) {
  struct Case {
    ContentsButtonType button;
    NoticeGroupType group;
    NoticeKey key;
  };
  // Exchange and InstanceMaze have a key but no group, which shows that the two conversions are
  // independent and a missing group does not mean a missing key.
  const std::vector<Case> cases{
      {ContentsButtonType::Inventory, NoticeGroupType::Inventory, NoticeKey::inven_notice},
      {ContentsButtonType::Exchange, NoticeGroupType::None, NoticeKey::exchange_notice},
      {ContentsButtonType::InstanceMaze, NoticeGroupType::None, NoticeKey::maze_notice},
      {ContentsButtonType::ShopSeasonPass, NoticeGroupType::SeasonPass, NoticeKey::seasonpass_notice},
      {ContentsButtonType::Event, NoticeGroupType::Event, NoticeKey::event_notice},
      {ContentsButtonType::Empty, NoticeGroupType::None, NoticeKey::empty},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MirelNoticeManager::ConvertToNoticeGroupType(c.button), c.group) << static_cast<int>(c.button);
    EXPECT_EQ(MirelNoticeManager::ConvertToNoticeKeyType(c.button), c.key) << static_cast<int>(c.button);
  }
  EXPECT_EQ(MirelNoticeManager::ConvertInventoryTabNameToNoticeKey(InventorySubTabType::ARMOR),
            NoticeKey::inventory_armor);
  // The cast makes a sub-tab value that has no key of its own, to check that the conversion falls
  // back to empty.
  EXPECT_EQ(MirelNoticeManager::ConvertInventoryTabNameToNoticeKey(static_cast<InventorySubTabType>(3)),
            NoticeKey::empty);
}

TEST_F(MirelNoticeManagerTest, KeyBuildersTable) {
  EXPECT_EQ(MirelNoticeManager::GetPostBoxNoticeKey(1), "postBox_CharacterPost");
  // These two lines cover both fallbacks: -1 has a name of its own, while 7 has none and is
  // printed as a number.
  EXPECT_EQ(MirelNoticeManager::GetPostBoxNoticeKey(-1), "postBox_None");
  EXPECT_EQ(MirelNoticeManager::GetPostBoxNoticeKey(7), "postBox_7");
  EXPECT_EQ(MirelNoticeManager::GetWorldMapNoticeKey(101, 3), "worldmap_101_3");
  EXPECT_EQ(MirelNoticeManager::GetPictorialNoticeKey(1, 2, 0), "Pictorial_1_2_0");
  EXPECT_EQ(MirelNoticeManager::GetCashShopNoticeKey(3), "CashShop_3");
  EXPECT_EQ(MirelNoticeManager::GetMissionNoticeKey("daily"), "mission_notice_daily");
  EXPECT_EQ(MirelNoticeManager::GetWebEventNoticeKey("login"), "WebEvent_login");
  EXPECT_EQ(MirelNoticeManager::GetCollectionNoticeKey("weapon"), "Collection_weapon");
  EXPECT_EQ(MirelNoticeManager::GetStampNoticeKey(0), "Stamp_0");
}

TEST_F(MirelNoticeManagerTest, QuestTabsLightOnlyTheFourTabsAndMismatchedArraysChangeNothing) {
  Manager().SetQuestTabNoticeState("daily", true);
  // Null, not merely unlit: a name outside the four tabs creates no record at all.
  EXPECT_EQ(Manager().GetNoticeInfo("quest_daily"), nullptr);
  Manager().SetQuestTabNoticeState("main", true);
  EXPECT_TRUE(Manager().GetNoticeState("quest_main"));
  // Two names against three flags. The first pair would be valid by itself, yet quest_sub must
  // stay absent, so the lengths have to be compared before anything is written.
  Manager().SetMultiQuestTabNoticeState({"sub", "board"}, {true, true, false});
  EXPECT_EQ(Manager().GetNoticeInfo("quest_sub"), nullptr);
  Manager().SetMultiQuestTabNoticeState({"sub", "repeat"}, {true, false});
  // Two tabs were lit, one was set to false and one was never set; the last two both read as
  // false, so a missing record counts as dark.
  EXPECT_EQ(Manager().GetQuestTabState(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(MirelNoticeManagerTest, StampEntriesLightByIndexWhilePostBoxesLightByValue) {
  // Index and value disagree on purpose. Lighting by value would turn on Stamp_0 and leave Stamp_2
  // dark, the reverse of what is expected below.
  const auto stamps = Entries({{0, 5}, {2, 0}});
  Manager().SetMultiStamptNoticeState(&stamps);
  EXPECT_EQ(Manager().GetNoticeInfo("Stamp_0")->Value, 0);
  EXPECT_EQ(Manager().GetNoticeInfo("Stamp_2")->Value, 1);
  EXPECT_EQ(Manager().GetNoticeInfo("Stamp_2")->GroupType, NoticeGroupType::StampTab);
  // Here the value decides: 0 leaves the account box dark and 3 lights the character box.
  const auto posts = Entries({{0, 0}, {1, 3}});
  Manager().SetMultiPostNoticeState(&posts);
  EXPECT_FALSE(Manager().GetNoticeState("postBox_AccountPost"));
  EXPECT_TRUE(Manager().GetNoticeState("postBox_CharacterPost"));
  // Has no expectation after it; the point is that a null list returns without a crash.
  Manager().SetMultiPostNoticeState(nullptr);
}

TEST_F(MirelNoticeManagerTest, GroupStateGivesTheNewestLitTime) {
  // Record c is the newest but unlit, so its 900 must not win over the 250 of b.
  Manager().SetMultiNotice({Record("a", 1, NoticeGroupType::Guild, 100), Record("b", 1, NoticeGroupType::Guild, 250),
                            Record("c", 0, NoticeGroupType::Guild, 900)});
  // Starts at a value the query would not produce, so an output left unwritten is noticed.
  std::int64_t time = -1;
  EXPECT_TRUE(Manager().GetNoticeStateByGroup(NoticeGroupType::Guild, time));
  EXPECT_EQ(time, 250);
  Manager().SetMultiNotice({Record("d", 0, NoticeGroupType::Making, 100)});
  EXPECT_FALSE(Manager().GetNoticeStateByGroup(NoticeGroupType::Making, time));
  // The variable still held 250 from the Guild query, so this shows that a dark group resets it to
  // 0.
  EXPECT_EQ(time, 0);
}

TEST_F(MirelNoticeManagerTest, MultiCheckAsksTheLocalTestOnlyForAnUnlitStampedRecord) {
  std::vector<std::int64_t> asked;
  // Returns true and logs its argument, so a call made when it should not be would change both the
  // result and the log.
  const auto check = [&asked](std::int64_t t) {
    asked.push_back(t);
    return true;
  };
  EXPECT_FALSE(Manager().GetNoticeMultiCheck("none", check));
  Manager().SetMultiNotice({Record("zero", 0, NoticeGroupType::None, 1)});
  // Writes the time straight into the tree's record, with no push in between that could stamp it
  // again.
  Tree().GetNoticeInfo("zero")->LastTime = 0;
  EXPECT_FALSE(Manager().GetNoticeMultiCheck("zero", check));
  EXPECT_TRUE(asked.empty());
  Tree().GetNoticeInfo("zero")->LastTime = 500;
  EXPECT_TRUE(Manager().GetNoticeMultiCheck("zero", check));
  // One entry after three checks: neither the missing record nor the one with time 0 reached the
  // callback.
  EXPECT_EQ(asked, std::vector<std::int64_t>{500});
}

TEST_F(MirelNoticeManagerTest, CashShopPagesKeepTheirProductIds) {
  const std::vector<int> seven{7};
  // Product 7 is added and nothing is removed; null stands for a list with no work to do.
  Manager().SetNoticeCashShopPageByUIDs(3, &seven, nullptr);
  Data::Notice::NoticeInfoCashShop* page = nullptr;
  ASSERT_TRUE(Manager().GetNoticeInfoCashShop(3, page));
  EXPECT_EQ(page->Value, 1);
  EXPECT_TRUE(Manager().GetNoticeStateByCashShopUID(3, 7));
  // Page 1 was never set, so one lit page among those asked for is enough.
  EXPECT_TRUE(Manager().GetNoticeStateByCashShopPage({1, 3}));
  Manager().SetNoticeCashShopByUID(false, 3, {7});
  // Fetches the record again instead of trusting the earlier pointer, which the update in between
  // might have replaced.
  ASSERT_TRUE(Manager().GetNoticeInfoCashShop(3, page));
  EXPECT_EQ(page->Value, 0);
  // The list is still present, just empty, so the optional can be dereferenced.
  EXPECT_TRUE(page->DetailInfoList->empty());
  EXPECT_FALSE(Manager().GetNoticeStateByCashShopPage({3}));
  EXPECT_FALSE(Manager().GetNoticeStateByCashShopPage({}));
}

TEST_F(MirelNoticeManagerTest, ASelectedPictorialSkillIsToldToTheServerOnce) {
  Manager().SetRecordPictorialSkillSelectedKey(42);
  // Repeats the first skill, so three calls must lead to two pushes, one for 42 and one for 43.
  Manager().SetRecordPictorialSkillSelectedKey(42);
  Manager().SetRecordPictorialSkillSelectedKey(43);
  const auto pushes = connector.SentOf<KVNF::cs_notice_complete_push>();
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[0]->notice_name(), "collection_notice");
  EXPECT_EQ(pushes[0]->category(), 3);
  ASSERT_EQ(pushes[0]->arr_value_size(), 1);
  EXPECT_EQ(pushes[0]->arr_value(0), 42);
  const auto record = Manager().GetRecordPictorialSkillSelectedKeyInfo();
  EXPECT_EQ(record->GroupType, NoticeGroupType::PictorialSkill);
  // Skills are kept in the order they were selected, and the repeated 42 is stored once.
  EXPECT_EQ(*record->DetailInfoList, (std::vector<int>{42, 43}));
}

TEST_F(MirelNoticeManagerTest, WebEventsRebuildTheEventGroupFromTheAnswer) {
  // This only sends the request. The records change when the platform's callback runs, which the
  // test triggers by hand below.
  Manager().UpdateWebEvent(0);
  ASSERT_TRUE(platform.webEventCallback);
  platform.webEventCallback(0, std::vector<std::string>{"login", "quiz"});
  EXPECT_TRUE(Manager().GetNoticeState("WebEvent_login"));
  EXPECT_TRUE(Manager().GetNoticeState("WebEvent_quiz"));
  EXPECT_TRUE(Manager().GetNoticeState("event_notice"));
  // Check-any answers refresh only the button's badge.
  Manager().SetWebEventNotice(1, std::vector<std::string>{"login"});
  // The login record made by the earlier answer is gone after a check-any answer that names the
  // same event, while the button stays lit.
  EXPECT_EQ(Manager().GetNoticeInfo("WebEvent_login"), nullptr);
  EXPECT_TRUE(Manager().GetNoticeState("event_notice"));
  // An answer without a list of events turns the button's notice off.
  Manager().SetWebEventNotice(0, std::nullopt);
  EXPECT_FALSE(Manager().GetNoticeState("event_notice"));
}

TEST_F(MirelNoticeManagerTest, SubscribersHearEveryPushAndAtOnceWhenAsked) {
  int calls = 0;
  const engine::EventToken token =
      MirelNoticeManager::SubscribeNoticeInfo([&calls](Data::Notice::TargetNoticeInfo*) { ++calls; }, true);
  // The one call comes from subscribing itself, before any push has happened.
  EXPECT_EQ(calls, 1);
  Manager().SetNotice("post_item", true);
  EXPECT_EQ(calls, 2);
  // An empty key is dropped before the tree, so the counter stays at 2.
  Manager().SetNotice("", true);
  EXPECT_EQ(calls, 2);
  // The callback holds a reference to the local counter, so it has to be removed before the test
  // ends.
  MirelNoticeManager::UnsubscribeNoticeInfo(token);
  Manager().SetNotice("post_item", false);
  EXPECT_EQ(calls, 2);
}

TEST_F(MirelNoticeManagerTest, SeveralKeysTakeOneValueInASingleUpdate) {
  const std::vector<std::string> keys{"inventory_weapon", "inventory_armor", "inventory_accessory"};
  // Lights the three keys before anyone listens, so that the later 0 is a real change and the
  // counter covers that update alone.
  Manager().SetMultiNotice(keys, 1);
  int calls = 0;
  const engine::EventToken token =
      MirelNoticeManager::SubscribeNoticeInfo([&calls](Data::Notice::TargetNoticeInfo*) { ++calls; }, false);
  Manager().SetMultiNotice(keys, 0);
  // Three keys, one call: the records travel in a single push.
  EXPECT_EQ(calls, 1);
  for (const std::string& key : keys) {
    ASSERT_NE(Manager().GetNoticeInfo(key), nullptr) << key;
    EXPECT_EQ(Manager().GetNoticeInfo(key)->Value, 0) << key;
    EXPECT_EQ(Manager().GetNoticeInfo(key)->GroupType, NoticeGroupType::Inventory) << key;
  }
  // The empty braces select the overload taking a list of strings, because the int 0 does not
  // convert implicitly to a vector. No keys means no push.
  Manager().SetMultiNotice({}, 0);
  EXPECT_EQ(calls, 1);
  MirelNoticeManager::UnsubscribeNoticeInfo(token);
}

TEST_F(MirelNoticeManagerTest, TheLoginListFeedsTheTreeAndTheSkillNotices) {
  google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice> list;
  KVNF::LoginResult_PCControl_Notice* post = list.Add();
  post->set_name("post_item");
  post->set_value(1);
  post->set_last_time(300);
  KVNF::LoginResult_PCControl_Notice* skill = list.Add();
  skill->set_name("skill_notice_new");
  // For a skill notice the value carries the skill's key, which is what IsActiveNotice is asked
  // about below.
  skill->set_value(1101);
  skill->set_last_time(400);
  Manager().SetMultiNotice(&list);
  EXPECT_TRUE(Manager().GetNoticeState("post_item"));
  EXPECT_EQ(Manager().GetNoticeInfo("post_item")->GroupType, NoticeGroupType::Post);
  auto* skills = MirelNoticeManager::GetCustum<MirelSkillNotice>();
  EXPECT_TRUE(skills->IsActiveNotice(1101, {NoticeKey::skill_notice_new}));
  // The Skill button is lit by the custom set's entry, so the menu query has to look beyond the
  // ordinary records.
  EXPECT_TRUE(Manager().IsContentsMenuNew({ContentsButtonType::Skill}));
  // Neither button has anything lit, and the empty list below shows that no buttons means nothing
  // new.
  EXPECT_FALSE(Manager().IsContentsMenuNew({ContentsButtonType::Exit, ContentsButtonType::Guild}));
  EXPECT_FALSE(Manager().IsContentsMenuNew({}));
}

}  // namespace
}  // namespace notice_test
