/*
 * Checks the dimension manager and its sort against static rows and hand-built answers. The first
 * test sends answers through the recording connector and MirelNetwork, which needs a frame step
 * for the registration; the tests after it skip the network and call the manager directly. The
 * rows and the sort's player culture are shared statics, so TearDown clears them to keep one test
 * from affecting the next.
 */
#include "core/MirelDimensionManager.h"

#include <gtest/gtest.h>

#include "core/MirelDimensionSort.h"
#include "data/rows/GameDimensionData.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/session/MirelNetwork.h"
#include "services/testing/RecordingConnector.h"
#include "engine/testing/EngineTest.h"

namespace {

class DimensionTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Dimensions 1 to 5 have rows, slot blocks from 0; dimension 4 is
    // offered only in a region this client is not in.
    for (int key = 1; key <= 5; ++key) {
      auto row = std::make_shared<GameDimensionData>();
      row->key = key;
      // With three slots to a block, dimension 3 gets block 2, which is absolute slots 6 to 8.
      row->startSlotIndex = key - 1;
      row->displayType = key == 4 ? "inclusion" : "exclusion";
      row->joinlist = "XX";
      GameDimensionData::CachesDic[key] = row;
    }
    manager_ = MirelDimensionManager::MakeInstance();
  }
  void TearDown() override {
    // This also runs after the test that has already cleared the singleton itself, so a second
    // call has to be accepted.
    MirelDimensionManager::ClearVariablesSingleton();
    GameDimensionData::CachesDic.clear();
    MirelDimensionSort::recommandDimensionData = {};
    EngineTest::TearDown();
  }
  std::vector<const KVNF::cs_dimension_info_req*> Sent() const {
    return port_.SentOf<KVNF::cs_dimension_info_req>();
  }
  // Each pair is a key and a status; detail sets the flag by which the manager routes the answer.
  static KVNF::sc_dimension_info_res Answer(std::initializer_list<std::pair<int, int>> keysAndStatus,
                                            bool detail = false) {
    KVNF::sc_dimension_info_res res;
    res.set_show_detail(detail);
    for (auto [key, status] : keysAndStatus) {
      auto* info = res.add_dimension_info();
      info->set_key(key);
      info->set_status(status);
    }
    return res;
  }
  RecordingConnector port_;
  ScopedFace<ConnectorFace> portFace_{&port_};
  MirelDimensionManager* manager_ = nullptr;
};

TEST_F(DimensionTest, TheAnswerReachesTheManagerThroughTheHubWhileItLives) {
  auto deliver = [this](const KVNF::sc_dimension_info_res& res) {
    // The answer is pushed, received and dispatched, so it has to find the manager through its
    // registered method table.
    port_.PushRecord(AGENTTYPE::FIELD, res);
    ResultData event;
    ASSERT_TRUE(port_.Recv(AGENTTYPE::FIELD, event));
    MirelNetwork::RecvPacket(AGENTTYPE::FIELD, event);
  };
  frames.Step();  // the manager registers at its first frame
  deliver(Answer({{2, 1}, {3, 2}}));
  EXPECT_EQ(manager_->DimensionCount(), 2);

  MirelDimensionManager::ClearVariablesSingleton();
  frames.Step();
  deliver(Answer({{1, 1}}));  // nobody is registered any more: dropped, no crash
}

TEST_F(DimensionTest, EmptyListLookupsAnswerNone) {
  EXPECT_EQ(manager_->GetSelectedDimensionData(), nullptr);
  EXPECT_EQ(manager_->GetSelectedDimensionKey(), 0);
  // The result is -1 rather than 1, because 1 would be a real slot of block 0.
  EXPECT_EQ(manager_->GetAbsoluteSlotIndex(1), -1);
  EXPECT_EQ(manager_->GetDimensionByIndex(0), nullptr);
}

TEST_F(DimensionTest, SelectionAndSlotConversion) {
  // There is no choice and no login yet, so the first listed key, 2, is the current one.
  manager_->On_sc_dimension_info_res(Answer({{2, 1}, {3, 2}}));
  EXPECT_EQ(manager_->GetSelectedDimensionKey(), 2);
  manager_->SetManualSelectedDimensionKey(9);
  EXPECT_EQ(manager_->GetSelectedDimensionData()->key, 2);  // unlisted choice: the first listed
  manager_->SetManualSelectedDimensionKey(3);
  EXPECT_EQ(manager_->GetAbsoluteSlotIndex(1), 7);  // block 2
  EXPECT_EQ(manager_->GetSlotIndexByDimensionKey(3, 1), 7);
  EXPECT_EQ(manager_->GetSlotIndexByDimensionKey(9, 1), -1);  // never another dimension's slot
}

TEST_F(DimensionTest, DetailAnswerGoesToItsCallerAndKeepsTheList) {
  int refreshed = 0;
  manager_->SendRefreshDimensionData(false, [&] { ++refreshed; });
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(Sent()[0]->bpopulation());
  manager_->On_sc_dimension_info_res(Answer({{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(refreshed, 1);
  std::vector<int> detailKeys;
  manager_->SendDimensionDetailData(4, 2, [&](const KVNF::sc_dimension_info_res& r) {
    detailKeys.push_back(r.dimension_info(0).key());
  }, false, true, false);
  // A second refresh is left waiting while the detail answer comes in, so a mix-up would raise
  // refreshed to 2.
  manager_->SendRefreshDimensionData(false, [&] { ++refreshed; });
  // Taken as a list, this answer would shrink the count from 3 to 1.
  manager_->On_sc_dimension_info_res(Answer({{2, 3}}, true));
  EXPECT_EQ(detailKeys, std::vector<int>{2});
  EXPECT_EQ(manager_->DimensionCount(), 3);
  EXPECT_EQ(refreshed, 1);  // a detail answer does not satisfy the refresh
}

TEST_F(DimensionTest, LastLoginDimensionFromTheNewestSlot) {
  KVNF::LoginResult result;
  // The older slot is added first, so simply taking the first slot would give 2 instead of 3.
  auto* older = result.mutable_login_slots()->add_slot();
  older->set_lastaccesstime(100);
  older->mutable_create_data()->set_dimension(2);
  auto* newer = result.mutable_login_slots()->add_slot();
  newer->set_lastaccesstime(200);
  newer->mutable_create_data()->set_dimension(3);
  manager_->SetLastLoginDimensionByServer(&result);
  EXPECT_EQ(manager_->LastLoginDimensionKeyByServer(), 3);
  EXPECT_TRUE(manager_->IsLoginedDimension(2));
  // The last login key becomes 0 and not 2, although the older slot is on display. Dimension 4 is
  // still recorded as logged in.
  newer->mutable_create_data()->set_dimension(4);  // not displayed in this region
  manager_->SetLastLoginDimensionByServer(&result);
  EXPECT_EQ(manager_->LastLoginDimensionKeyByServer(), 0);
  EXPECT_TRUE(manager_->IsLoginedDimension(4));
  // Null is a valid argument and leaves no last login dimension.
  manager_->SetLastLoginDimensionByServer(nullptr);
  EXPECT_EQ(manager_->LastLoginDimensionKeyByServer(), 0);
}

TEST_F(DimensionTest, OrderRecommendsByLanguageOrElseByStatus) {
  MirelDimensionSort::recommandDimensionData.language = "kor";
  // Only dimension 1 ends up matching, as 3 is full (status 0) and is skipped. The order becomes
  // 1, then 2, 4, 5, 3 by falling status.
  KVNF::sc_dimension_info_res res = Answer({{1, 1}, {2, 3}, {3, 0}, {4, 2}, {5, 1}});
  // Upper case here against the lower case player language shows that letter case is ignored.
  res.mutable_dimension_info(0)->add_culture()->mutable_culture()->set_language("KOR");
  res.mutable_dimension_info(2)->add_culture()->mutable_culture()->set_language("kor");  // FULL
  manager_->On_sc_dimension_info_res(res);
  manager_->SetOrderSort();
  EXPECT_EQ(manager_->lstDimensionData[0].key, 1);
  EXPECT_TRUE(manager_->lstDimensionData[0].recommandData.isRecommnaded);
  EXPECT_FALSE(manager_->lstDimensionData[1].recommandData.isRecommnaded);
  EXPECT_EQ(manager_->lstDimensionData[1].key, 2);  // then by status, BUSY first

  // No culture entry matches now, so three open dimensions are marked by status: 2, 4 and one of 1
  // and 5, which tie. A mark left from the first call could upset the count.
  MirelDimensionSort::recommandDimensionData.language = "jpn";
  manager_->SetOrderSort();
  int recommended = 0;
  for (const auto& d : manager_->lstDimensionData) recommended += d.recommandData.isRecommnaded;
  EXPECT_EQ(recommended, 3);
  EXPECT_EQ(manager_->lstDimensionData[0].key, 2);
}

}  // namespace
