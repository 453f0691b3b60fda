// The detail area's tabs: each tab shows its own view for the selected
// servant, a tab whose view the area lacks shows none, and the red dots
// follow the servant's notices.
#include "features/servants/ui/UIServantDetailPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "features/servants/ui/UIViewDetailInformation.h"
#include "net/connector/records/servant.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

class UIServantDetailPopupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}])").Open();
    GameSmRankData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Detail");
    host = UIServantDetailPopup::BuildTemplate(*root, *engine::SceneObject::CreateWith<engine::RectTransform>("Tabs", root->transform()));
    info = UIViewDetailInformation::BuildTemplate(*engine::SceneObject::CreateWith<engine::RectTransform>("Info", root->transform()));
    evolution =
        UIViewDetailEvolution::BuildTemplate(*engine::SceneObject::CreateWith<engine::RectTransform>("Evolve", root->transform()));
    host->_uiViewDetailInformation = info;
    host->_uiViewEvolution = evolution;
    KVNF::sc_get_summoned_monster_stats_res res;
    res.add_monsterinfos()->mutable_data()->set_actor_key(40002);
    bed->Deliver(res);
  }
  void TearDown() override {
    bed.reset();
    GameSmRankData::Clear();
    EngineTest::TearDown();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  UIServantDetailPopup* host = nullptr;
  UIViewDetailInformation* info = nullptr;
  UIViewDetailEvolution* evolution = nullptr;
};

TEST_F(UIServantDetailPopupTest, EachTabShowsItsViewAndATabWithoutOneShowsNone) {
  std::vector<int> selected;
  host->OnSelectTabEvent = [&](int index) { selected.push_back(index); };
  host->Show();
  EXPECT_TRUE(info->sceneObject()->activeSelf());
  EXPECT_FALSE(evolution->sceneObject()->activeSelf());
  host->_tabs[3]->onClick.Invoke();
  EXPECT_FALSE(info->sceneObject()->activeSelf());
  ASSERT_TRUE(evolution->sceneObject()->activeSelf());
  ASSERT_NE(evolution->Servant(), nullptr);
  EXPECT_EQ(evolution->Servant()->ActorKey, 40002) << "the rank-up tab shows the selected servant";
  host->OnSelectTab(2);  // the equipment tab has no view here
  EXPECT_FALSE(info->sceneObject()->activeSelf());
  EXPECT_FALSE(evolution->sceneObject()->activeSelf());
  EXPECT_EQ(selected, (std::vector<int>{0, 3, 2}));
  EXPECT_TRUE(platform.Played("event:/es2d/ui/select_tab")) << "a tapped tab plays its sound";
}

TEST_F(UIServantDetailPopupTest, TheRankUpDotFollowsTheServantsNotice) {
  host->Show();
  host->RefreshReddot();
  EXPECT_FALSE(host->_evolveReddot->activeSelf());
  bed->hud.noticeStates["summon_notice_evolvable#40002"] = true;
  host->RefreshReddot();
  EXPECT_TRUE(host->_evolveReddot->activeSelf());
}

}  // namespace
