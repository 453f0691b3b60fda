// The detail area's gauges: the rank gauge at and below the highest rank,
// and the experience gauge's feeding preview, which never passes the
// player's level.
#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameFoodExpData.h"
#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/detail/UIViewServantEvolution.h"
#include "features/servants/ui/detail/UIViewServantServantExperience.h"
#include "net/connector/records/servant.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

// Each test runs on its own small tables and a servant bed. Tables open first, the row classes
// read from them next and the bed comes last; TearDown drops the bed before the caches and rows.
class DetailGaugesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Level 1 needs 100 experience, level 2 needs 200 and level 3 needs 300, and one food of key 1
    // gives 50. The preview cases below are worked out from these figures.
    tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}, {"rank": 2, "maxLv": 20}])")
        .Add("GamelvUpNeedExpPocketMonData", R"([{"key": 0, "needExp": 0}, {"key": 1, "needExp": 100},
          {"key": 2, "needExp": 200}, {"key": 3, "needExp": 300}])")
        .Add("GameFoodExpData", R"([{"key": 1, "exp": 50}])")
        .Open();
    GameSmRankData::ReadAll();
    GameFoodExpData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    bed->strings.texts["smUI_info_exp_text02"] = "{0}/{1}";
    bed->strings.texts["smUI_info_level_text02"] = "Lv{0}";
    bed->strings.texts["smUI_info_stone_text01"] = "Stones";
    bed->strings.texts["smUI_info_stone_text02"] = "{0}/{1}";
    bed->strings.texts["smUI_info_stone_text03"] = "Highest rank";
    // The controlled actor must be among the spawned ones; its level is set by each preview case,
    // since that level caps the feeding.
    actors.controlActorId = 1;
    actors.spawned[1] = {};
  }
  void TearDown() override {
    bed.reset();
    Data::Servant::Main::ClearCaches();
    GameFoodExpData::Clear();
    GameSmRankData::Clear();
    EngineTest::TearDown();
  }
  // Selects by delivering a stats reply that holds one servant. An after_stat entry is what tells
  // of a further rank, so the highest rank is staged by leaving it out, not by the rank number
  // alone.
  void Select(int rank, int level, std::int64_t experience, bool hasNextRank = true) {
    KVNF::sc_get_summoned_monster_stats_res res;
    KVNF::MonsterInfo* info = res.add_monsterinfos();
    info->mutable_data()->set_actor_key(40002);
    info->mutable_data()->set_rank(rank);
    info->mutable_data()->set_level(level);
    info->set_exp(experience);
    if (hasNextRank) info->add_after_stat()->set_id(5);
    bed->Deliver(res);
  }
  // The view pointer is caught inside the builder callback, so it stays null if BuildShown never
  // runs it.
  template <class T>
  static T* Build(const char* name) {
    T* view = nullptr;
    ServantTestBed::BuildShown(name, [&](engine::SceneObject& root) { view = T::BuildTemplate(root); });
    return view;
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingActors actors;
  // Declared after the actors it points to, so it is destroyed before them.
  ScopedFace<ActorsFace> actorsFace{&actors};
};

TEST_F(DetailGaugesTest, TheRankGaugeAtTheHighestRankShowsItsTextTheMaxMarkerAndNoNextRank) {
  auto* gauge = Build<UIViewServantEvolution>("UIViewServantEvolution");
  Select(2, 20, 0, false);
  gauge->Refesh();
  EXPECT_EQ(gauge->_soulStoneValueText->text(), "Highest rank");
  EXPECT_EQ(gauge->_gauge->maxValue(), 0.0f);
  EXPECT_TRUE(gauge->_maxMarker->activeSelf());
  EXPECT_TRUE(gauge->_maxRankText->sceneObject()->activeSelf());
  EXPECT_FALSE(gauge->_rankUpNumber->activeSelf());
  // Star i stands for rank i + 1: at rank 2 index 1 is lit and index 2 is dark.
  EXPECT_TRUE(gauge->_stars[1]->activeSelf());
  EXPECT_FALSE(gauge->_stars[2]->activeSelf());

  // The same view goes back to rank 1, so whatever the highest rank switched on or off has to be
  // switched back by Refesh itself.
  Select(1, 5, 0);
  gauge->Refesh();
  EXPECT_EQ(gauge->_currentRankText->text(), "1");
  EXPECT_EQ(gauge->_nextRankText->text(), "2");
  EXPECT_TRUE(gauge->_rankUpNumber->activeSelf());
  EXPECT_FALSE(gauge->_maxRankText->sceneObject()->activeSelf());
  EXPECT_FALSE(gauge->_stars[1]->activeSelf());
}

TEST_F(DetailGaugesTest, TheFeedingPreviewStopsAtThePlayersLevel) {
  auto* gauge = Build<UIViewServantServantExperience>("UIViewServantServantExperience");
  struct Case {
    int playerLevel, level;
    std::int64_t experience;
    int foods;
    std::string value, next;
  };
  // Third case: 50 held plus 5 foods of 50 make 300; level 1 takes 100 and level 2 takes 200,
  // which leaves 0 of level 3's 300. Fourth case: 50 + 50 = 100 reaches level 2, the player's own,
  // so the gauge reads full at 200/200 instead of empty.
  const Case cases[] = {
      {5, 1, 20, 1, "70/100", "Lv1"},    // within the level
      {5, 1, 50, 1, "0/200", "Lv2"},     // exactly the level's need: the next level, empty
      {5, 1, 50, 5, "0/300", "Lv3"},     // 300 carries through two levels
      {2, 1, 50, 1, "200/200", "Lv2"},   // the next level is the player's: full
      {1, 1, 0, 9, "100/100", "Lv1"},    // at the player's level whatever the food
  };
  for (const Case& c : cases) {
    actors.controlActorLevel = c.playerLevel;
    Select(1, c.level, c.experience);
    gauge->OnChangeFoodCount(1, c.foods);
    EXPECT_EQ(gauge->_valueText->text(), c.value) << c.level << " " << c.experience << " " << c.foods;
    EXPECT_EQ(gauge->_nextLevelText->text(), c.next) << c.level << " " << c.experience << " " << c.foods;
  }
  // The last case still holds here: player and servant are both at level 1, which is why the level
  // information text is expected after Refresh.
  gauge->OnLevelupMode(true);
  EXPECT_TRUE(gauge->_arrow->activeSelf());
  EXPECT_TRUE(gauge->_nextLevelText->sceneObject()->activeSelf());
  gauge->Refresh();
  EXPECT_EQ(gauge->_currentLevelText->text(), "Lv1");
  EXPECT_TRUE(gauge->_levelInformationText->sceneObject()->activeSelf()) << "the servant is at the player's level";
}

}  // namespace
