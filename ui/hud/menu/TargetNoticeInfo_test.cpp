/*
 * Exercises the notice tree through its publishing path: a test fills SourceNoticeInfo, calls
 * Update, and reads the outcome from the tree that Main::NoticeInfo() returns. The fixture
 * installs its own observer registry and resets the observers around every test, so records from
 * one test do not reach the next. Publish covers plain key and value records, while the pictorial,
 * cash-shop and login tests build protobuf lists and use the matching setter on the source.
 * Activation events are collected as strings, so their order and content can be compared in one
 * step.
 */
#include "core/MirelClock.h"
#include "ui/hud/menu/TargetNoticeInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/NoticeInfoCashShop.h"
#include "ui/hud/menu/NoticeInfoPictorial.h"
#include "ui/hud/menu/NoticeMain.h"

namespace hud_menu_test {
namespace {

using namespace Data::Notice;
using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

class TargetNoticeInfoTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous_ = DataObserverRegistry::Load();
    auto registry = std::make_shared<DataObserverRegistry>();
    MirelHudMenu::AddDataObserverClasses(*registry);
    DataObserverRegistry::Install(registry);
    DataObserver::Reset();
    token_ = TargetNoticeInfo::OnActiveNotice().Add(
        [this](const std::string& key, std::int64_t time) { activated_.push_back(key + "@" + std::to_string(time)); });
  }
  // Undoes SetUp in stages: the listener captures this, so it is removed first, then the observers
  // are reset under an empty registry, and the saved registry returns last.
  void TearDown() override {
    TargetNoticeInfo::OnActiveNotice().Remove(token_);
    DataObserverRegistry::Install(std::make_shared<DataObserverRegistry>());
    DataObserver::Reset();
    DataObserverRegistry::Install(previous_);
    EngineTest::TearDown();
  }
  static TargetNoticeInfo& Tree() { return *Main::NoticeInfo(); }
  // Publishes records {key, value} in one update of the group.
  static void Publish(std::vector<std::pair<std::string, std::int64_t>> records,
                      NoticeGroupType group = NoticeGroupType::None, std::int64_t time = 0) {
    SourceNoticeInfo::Records list;
    for (auto& [key, value] : records)
      list.push_back(std::make_shared<NoticeInfo>(group, key, value, std::nullopt, std::nullopt, time));
    SourceNoticeInfo::Get().Set(&list, group).Update();
  }
  // Flattens the tree to strings such as "a#b=2"; the map sorts its keys, so expected lists must
  // be in ascending key order.
  static std::vector<std::string> Keys() {
    std::vector<std::string> out;
    for (const auto& [key, record] : Tree().TotalNoticeInfoDic) out.push_back(key + "=" + std::to_string(record->Value));
    return out;
  }

  std::shared_ptr<const DataObserverRegistry> previous_;
  engine::EventToken token_;
  std::vector<std::string> activated_;
};

// The published value 2 can be told from the 1 given to raised parents: "a#b|x|y" yields 2 on both
// children but 1 on a#b and a, while "a#b#c" puts 2 on the siblings a#b and a#c.
TEST_F(TargetNoticeInfoTest, KeysBuildRootsMastersAndSiblingsTable) {
  struct Case {
    std::string key;
    std::vector<std::string> tree;
  };
  const std::vector<Case> cases{
      {"a", {"a=0"}},
      {"a#b", {"a=1", "a#b=2"}},
      {"a#b|x|y", {"a=1", "a#b=1", "a#b#x=2", "a#b#y=2"}},
      {"a#b#c", {"a=1", "a#b=2", "a#c=2"}},
  };
  for (const Case& c : cases) {
    Tree().TotalNoticeInfoDic.clear();
    Publish({{c.key, c.key == "a" ? 0 : 2}});
    EXPECT_EQ(Keys(), c.tree) << c.key;
  }
}

// An off record under a plain key stays findable, whereas r#b is removed when it goes off, and r
// goes with it because no other child is on.
TEST_F(TargetNoticeInfoTest, APlainKeyOffIsKeptAndAChildOffTakesItsRootAlong) {
  Publish({{"a", 0}});
  EXPECT_FALSE(Tree().IsEnable("a"));
  EXPECT_NE(Tree().GetNoticeInfo("a"), nullptr);
  Tree().TotalNoticeInfoDic.clear();
  Publish({{"r#b", 2}});
  Publish({{"r#b", 0}});
  EXPECT_EQ(Tree().GetNoticeInfo("r#b"), nullptr);
  EXPECT_EQ(Tree().GetNoticeInfo("r"), nullptr);
  // One update with one child on and one off keeps the root; switching
  // the first off later removes it.
  Publish({{"r#b", 1}, {"r#c", 0}});
  EXPECT_TRUE(Tree().IsEnable("r"));
  Publish({{"r#b", 0}});
  EXPECT_EQ(Tree().GetNoticeInfo("r"), nullptr);
}

TEST_F(TargetNoticeInfoTest, PictorialUpdatesReplaceTheirGroupAndCashShopPagesStay) {
  Publish({{"quest_notice#1", 1}}, NoticeGroupType::Quest);
  google::protobuf::RepeatedPtrField<KVNF::Notice> pictorial;
  for (int index : {1, 2}) pictorial.Add()->set_index(index);
  auto keyOf = [](const KVNF::Notice& n) { return "pict#" + std::to_string(n.index()); };
  SourceNoticeInfo::Get().SetPictorial(&pictorial, keyOf).Update();
  EXPECT_NE(Main::GetNoticeInfo<NoticeInfoPictorial>("pict#2"), nullptr);
  // With index 2 gone from the list, the next pictorial update has to drop pict#2, keep pict#1 and
  // leave the Quest record alone.
  pictorial.RemoveLast();
  SourceNoticeInfo::Get().SetPictorial(&pictorial, keyOf).Update();
  EXPECT_EQ(Tree().GetNoticeInfo("pict#2"), nullptr);
  EXPECT_NE(Tree().GetNoticeInfo("pict#1"), nullptr);
  EXPECT_TRUE(Tree().IsEnable("quest_notice#1"));
  // Cash-shop pages.
  google::protobuf::RepeatedPtrField<KVNF::Notice> shop;
  shop.Add()->set_category(3);
  shop.Mutable(0)->add_arr_value(77);
  shop.Add()->set_category(4);
  auto pageKey = [](int page) { return "cashshop_notice#" + std::to_string(page); };
  SourceNoticeInfo::Get().SetCashShop(&shop, pageKey).Update();
  // Page 4 is missing from the second update, yet its record must stay, unlike a pictorial one.
  shop.RemoveLast();
  SourceNoticeInfo::Get().SetCashShop(&shop, pageKey).Update();
  EXPECT_NE(Tree().GetNoticeInfo("cashshop_notice#4"), nullptr);
  auto* page = Main::GetNoticeInfo<NoticeInfoCashShop>("cashshop_notice#3");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Page, 3);
  EXPECT_EQ(page->Value, 1);
  EXPECT_TRUE(page->ContainsDetailInfoList(77));
}

// The stored time is 2000 and the login notice carries 1000: with value 1 it is ignored, with
// value 0 it is applied and the stored time goes back to 1000.
TEST_F(TargetNoticeInfoTest, AnOlderLoginNoticeThatSwitchesOnIsDroppedOneThatSwitchesOffApplies) {
  Publish({{"post_item", 1}}, NoticeGroupType::Post, 2000);
  google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_Notice> login;
  auto* notice = login.Add();
  notice->set_name("post_item");
  notice->set_value(1);
  notice->set_last_time(1000);
  SourceNoticeInfo::Get().Set(&login, &Tree(), nullptr).Update();
  EXPECT_EQ(Tree().GetNoticeInfo("post_item")->LastTime, 2000);
  notice->set_value(0);
  SourceNoticeInfo::Get().Set(&login, &Tree(), nullptr).Update();
  EXPECT_EQ(Tree().GetNoticeInfo("post_item")->LastTime, 1000);
}

TEST_F(TargetNoticeInfoTest, TheActionCenterKindsAreSpelledExactly) {
  // The reported name loses the part after #. The records at 600 and 700 raise nothing: one key
  // differs in case, the other is not among the kinds.
  Publish({{"post_item#3", 1}}, NoticeGroupType::Post, 500);
  Publish({{"Post_item", 1}}, NoticeGroupType::Post, 600);
  Publish({{"quest_notice", 1}}, NoticeGroupType::Quest, 700);
  EXPECT_EQ(activated_, std::vector<std::string>{"post_item@500"});
}

TEST_F(TargetNoticeInfoTest, AnEmptyDisableChangesNothingAndGroupQueries) {
  SourceNoticeInfo::Get().SetDisable("").Update();
  EXPECT_TRUE(Tree().TotalNoticeInfoDic.empty());
  EXPECT_FALSE(Main::GetNoticeInfoList<NoticeInfo>(NoticeGroupType::Mission).has_value());
  Publish({{"mission_notice#1", 1}}, NoticeGroupType::Mission, 0);
  std::int64_t lastTime = -1;
  EXPECT_TRUE(Main::GetNoticeStateByGroup(NoticeGroupType::Mission));
  // The overload with a time replaces the -1 with the record's time of 0 and reports false, though
  // the plain overload reports true.
  EXPECT_FALSE(Main::GetNoticeStateByGroup(NoticeGroupType::Mission, lastTime));
  EXPECT_EQ(lastTime, 0);
  ASSERT_TRUE(Main::GetNoticeInfoList<NoticeInfo>(NoticeGroupType::Mission).has_value());
  // Removing the group leaves the root on until it is refreshed.
  Main::RemoveNoticeByGroupType(NoticeGroupType::Mission, false);
  EXPECT_EQ(Tree().GetNoticeInfo("mission_notice#1"), nullptr);
  EXPECT_TRUE(Tree().IsEnable("mission_notice"));
}

TEST_F(TargetNoticeInfoTest, DetailIdsAndDurations) {
  NoticeInfo record("k");
  EXPECT_EQ(record.GetDuration(0), 0.0f);
  record.AddDetailInfo(4);
  record.AddDetailInfo(4);
  EXPECT_EQ(record.Value, 1);
  EXPECT_EQ(record.DetailInfoList->size(), 1u);
  EXPECT_TRUE(record.ContainsDetailInfoList(std::vector<int>{}));
  record.RemoveDetailInfo(4);
  EXPECT_EQ(record.Value, 0);
  MirelClock::SetRealtimeSinceStartup(100.0f);
  KVNF::LoginResult_PCControl_Notice timed;
  timed.set_name("timeshop_notice");
  timed.add_detail_duration(30);
  // The package is built at clock 100 with 30 seconds to run, so it ends at 130: 30 remain at
  // once, and at 140 the result is below zero.
  NoticeInfo package(timed);
  EXPECT_FLOAT_EQ(package.GetDuration(0), 30.0f);
  MirelClock::SetRealtimeSinceStartup(140.0f);
  EXPECT_LT(package.GetDuration(0), 0.0f);
  // The clock is set through a static call, so it is put back to 0 for the tests that follow.
  MirelClock::SetRealtimeSinceStartup(0.0f);
}

}  // namespace
}  // namespace hud_menu_test
