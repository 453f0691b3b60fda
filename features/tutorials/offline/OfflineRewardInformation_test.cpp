/*
 * Tests the offline-reward level table from the network records to the views that draw it. The
 * fixture installs an observer registry with the table's source and target, and Answer pushes a
 * table through them as a server reply would. The player's servants come from a recording fake
 * instead, which announces changes by RaiseServantInformation. Views are opened from packed
 * templates and need a frame step before their rows or texts are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/tutorials/offline/DataOfflineReward.h"
#include "features/tutorials/offline/SourceOfflineRewardInformation.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/offline/UIOfflineRewardInformation.h"
#include "features/tutorials/offline/UIOfflineRewardInformationList.h"
#include "features/tutorials/offline/UIViewOfflineReward.h"
#include "features/tutorials/offline/UIViewOfflineRewardInformation.h"
#include "features/tutorials/offline/ReturnOfflineRewardInformation.h"
#include "features/tutorials/offline/UIViewOwnedServantList.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Data::OfflineReward::DataOfflineReward;
using Data::OfflineReward::SourceOfflineRewardInformation;
using Data::OfflineReward::TargetOfflineReward;
using namespace UI::OfflineReward;

// Builds one level with its three amounts, followed by one entry of count 1 for each item key.
KVNF::OfflineRewerdListUnit Unit(int level, std::int64_t exp, std::int64_t gold, std::int64_t mana,
                                 std::vector<int> items) {
  KVNF::OfflineRewerdListUnit unit;
  unit.set_level(level);
  *unit.add_rewards() = widgets_test::Record(DataOfflineReward::kExperienceKey, exp);
  *unit.add_rewards() = widgets_test::Record(DataOfflineReward::kGoldKey, gold);
  *unit.add_rewards() = widgets_test::Record(DataOfflineReward::kManaKey, mana);
  for (int key : items) *unit.add_rewards() = widgets_test::Record(key, 1);
  return unit;
}

// The arguments run key, level, rank; the owned-servant entries further down put the level last.
KVNF::ThumbnailMonster Servant(int key, int level, int rank) {
  KVNF::ThumbnailMonster servant;
  servant.set_actor_key(key);
  servant.set_level(level);
  servant.set_rank(rank);
  return servant;
}

TEST(DataOfflineRewardTest, TheAmountKeysFillTheAmountsAndEveryOtherEntryIsAnItem) {
  DataOfflineReward level;
  // A null unit on a fresh record leaves the level at 0; the same call at the end shows that
  // filled amounts stay too.
  level.Set(nullptr);
  EXPECT_EQ(level.Level, 0);
  // 2001 is none of the three amount keys, so it has to end up among the items.
  const KVNF::OfflineRewerdListUnit unit = Unit(7, 500, 2000, 30, {2001});
  level.Set(&unit);
  EXPECT_EQ(level.Level, 7);
  EXPECT_EQ(level.Experience, 500);
  EXPECT_EQ(level.Gold, 2000);
  EXPECT_EQ(level.Mana, 30);
  ASSERT_EQ(level.RewardItems().size(), 1u);
  EXPECT_EQ(level.RewardItems()[0]->GetKey(), 2001);
  level.Set(nullptr);
  EXPECT_EQ(level.Experience, 500) << "no unit leaves the record as it was";
}

// Higher level goes first, then higher rank, then lower actor key. Of the three servants at level
// 20, number 40 leads by rank 3, and 11 comes before 12 by key. Servant 50 drops out: its rank 9
// does not make up for level 5.
TEST(UIViewOwnedServantListTest, TheBestGuardiansAreKeptByLevelRankAndThenActorKey) {
  const std::vector<KVNF::ThumbnailMonster> owned = {Servant(30, 10, 1), Servant(12, 20, 1), Servant(11, 20, 1),
                                                     Servant(40, 20, 3), Servant(50, 5, 9)};
  const std::vector<KVNF::ThumbnailMonster> best = UIViewOwnedServantList::Best(owned, 3);
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[0].actor_key(), 40);
  EXPECT_EQ(best[1].actor_key(), 11) << "equal levels, rarities and ranks go by actor key";
  EXPECT_EQ(best[2].actor_key(), 12);
  // Asking for more than there are gives back the whole list, here five for a limit of nine.
  EXPECT_EQ(UIViewOwnedServantList::Best(owned, 9).size(), owned.size());
}

// Gives each test a fresh registry, small data tables, known texts and the two view templates.
// Network answers are made by hand, and the servant, string and UI services are recording fakes.
class OfflineRewardInformationTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The guardian count of 2 is what the views use to limit the servants they sum and show.
    tables.Add("GameItemData", widgets_test::SampleRows("GameItemData"))
        .Add("GameSystemValueData", R"([{"id": 1, "keyString": "offline_reward_guardian_count", "value": 2}])")
        .Open();
    // The source takes the network record and the target is what the views follow; Answer needs
    // both registered to reach a view.
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    registry->AddSource<SourceOfflineRewardInformation>().AddTarget<TargetOfflineReward>();
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
    // Short formats with one placeholder, so a label's whole text can be compared, such as "20 exp
    // a minute".
    strings.texts["offline_reward_exp_per_min"] = "{0} exp a minute";
    strings.texts["offline_reward_gold_per_min"] = "{0} gold a minute";
    strings.texts["offline_reward_mana_per_min"] = "{0} mana a minute";
    strings.texts["offline_reward_guardian_desc"] = "The best {0} servants count";
    AddTemplate(std::string(UIOfflineRewardInformation::kTemplatePath) + ".template", "UIOfflineRewardInformation",
                UIOfflineRewardInformation::BuildTemplate);
    AddTemplate(std::string(UIOfflineRewardInformationList::kTemplatePath) + ".template",
                "UIOfflineRewardInformationList", UIOfflineRewardInformationList::BuildTemplate);
    // Packs the templates added above; it has to follow them and come before a test opens a view.
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  void TearDown() override {
    {
      // Views are closed and given a frame while the registry is still installed. It is removed
      // and the observer reset after that, so the table does not reach the next test.
      engine::testing::LogCapture quiet;
      Core::UI::Manager::CloseAll(true);
      frames.Step();
      Core::DataObserver::DataObserverRegistry::Install(nullptr);
      Core::DataObserver::DataObserver::Reset();
    }
    WidgetsTestBed::TearDown();
  }
  // The level table's answer through the data observer.
  static void Answer(int current, std::vector<KVNF::OfflineRewerdListUnit> units,
                     std::vector<KVNF::ThumbnailMonster> guardians = {}) {
    // Units keep the order given, and the current level is set apart from them, so a test can name
    // a level that the table lacks.
    KVNF::sc_offline_reward_list_res res;
    res.set_current_reward_level(current);
    for (auto& unit : units) *res.add_rewards() = unit;
    for (auto& guardian : guardians) *res.add_monsterinfos()->mutable_data() = guardian;
    // Takes the same way as a real reply: the source is set, then the observer is told that it has
    // changed.
    Core::DataObserver::DataObserver::UpdateSources({&SourceOfflineRewardInformation::Get().Set(&res)});
  }

  tablebuilder::FixtureTables tables;
  // Each scoped face points at the recorder declared just above it. Members are destroyed in
  // reverse order, so a face goes before the recorder it points at.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
};

// Follows one open view through a table answer, a servant update, an answer without the current
// level and a level-up.
TEST_F(OfflineRewardInformationTest, TheScreenShowsTheCurrentLevelAndTheBestGuardiansSummed) {
  UIOfflineRewardInformation* view;
  {
    engine::testing::LogCapture quiet;  // no top bar in this bundle
    view = UIOfflineRewardInformation::OpenAndGet();
  }
  ASSERT_NE(view, nullptr);
  // Lets the view start before the table arrives, so the texts below come from an update to an
  // open view.
  frames.Step();
  // Level 2 is current, so its amounts 20, 200 and 2 and its two items should be drawn, not those
  // of levels 1 or 3.
  Answer(2, {Unit(1, 10, 100, 1, {}), Unit(2, 20, 200, 2, {2001, 2002}), Unit(3, 30, 300, 3, {})},
         {Servant(5, 10, 1), Servant(6, 30, 1), Servant(7, 20, 1)});
  // The guardians are the player's own servants as the servant model keeps
  // them.
  servants.ownedServants = {{5, 1, 10}, {6, 1, 30}, {7, 1, 20}};
  // Assigning the list tells no one; this call makes the view read it.
  servants.RaiseServantInformation();
  UIViewOfflineRewardInformation* current = view->_currentReward.Get();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->_richTextLabelExp->text(), "20 exp a minute");
  EXPECT_EQ(current->_richTextLabelGold->text(), "200 gold a minute");
  EXPECT_EQ(current->_richTextLabelMana->text(), "2 mana a minute");
  // The 2 comes from the guardian count in the fixture's table, not from the three servants owned.
  EXPECT_EQ(current->_richTextLabelGuardianDesc->text(), "The best 2 servants count");
  EXPECT_EQ(current->_gridRewardItems->childCount(), 2);
  UIViewOwnedServantList* guardians = view->_ownedServants.Get();
  ASSERT_NE(guardians, nullptr);
  // Levels 30 and 20 are the best two and add up to 50; the servant of level 10 is left out.
  EXPECT_EQ(guardians->_richTextLabelValue->text(), "50");
  EXPECT_EQ(guardians->ViewServantList().size(), 2u);
  // Each kept guardian in a servant slot, the best first.
  engine::Transform* grid = guardians->_gridServants.Get();
  ASSERT_EQ(grid->childCount(), 2);
  EXPECT_EQ(servants.Count("BuildServantSlot"), 2);
  // The recorder maps each slot object to the servant it was built for: 6 at level 30, then 7 at
  // level 20.
  EXPECT_EQ(servants.servantItems[grid->GetChild(0)->sceneObject()], 6);
  EXPECT_EQ(servants.servantItems[grid->GetChild(1)->sceneObject()], 7);

  // A table without the current level keeps the current record.
  Answer(9, {Unit(1, 10, 100, 1, {})});
  // Level 9 is not in the new table, so the view goes on showing level 2.
  EXPECT_EQ(current->_richTextLabelExp->text(), "20 exp a minute");
  // A servant's level-up reaches the open view.
  servants.ownedServants[1].level = 31;
  servants.RaiseServantInformation();
  // Entry 1 is servant 6: 31 and 20 make 51.
  EXPECT_EQ(guardians->_richTextLabelValue->text(), "51");
}

// Calls the reply handler directly instead of Answer, to check what it does besides updating the
// level table.
TEST_F(OfflineRewardInformationTest, TheTablesAnswerGivesItsGuardiansToTheServantModelWithTheLevels) {
  Network::OfflineReward::ReturnOfflineRewardInformation answer;
  KVNF::sc_offline_reward_list_res res;
  res.set_current_reward_level(1);
  *res.add_rewards() = Unit(1, 10, 100, 1, {});
  // Two guardians in the reply should reach the servant model as two owned servants.
  for (const auto& guardian : {Servant(5, 10, 1), Servant(6, 30, 1)}) *res.add_monsterinfos()->mutable_data() = guardian;
  // Set beforehand, so that finding it false afterwards shows the handler ended it.
  ui.networkProgressOpen = true;
  answer.On_sc_offline_reward_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_FALSE(ui.networkProgressOpen);  // the answer ends the request's busy indicator
  EXPECT_TRUE(servants.Has("SetServantOwned(2)"));
  // The reply must also have filled the target, here with its single level.
  ASSERT_NE(TargetOfflineReward::Get(), nullptr);
  EXPECT_EQ(TargetOfflineReward::Get()->OfflineRewardInformation().size(), 1u);
}

// Real taps: one on the window keeps the list, one on the dim beside it
// closes the list.
TEST_F(OfflineRewardInformationTest, ATapBesideTheLevelListsWindowClosesItAndOneOnTheWindowDoesNot) {
  Answer(3, {Unit(1, 10, 100, 1, {})});
  UIOfflineRewardInformationList* list = UIOfflineRewardInformationList::OpenAndGet();
  ASSERT_NE(list, nullptr);
  // On the bed's screen canvas, where the event system casts its ray.
  list->transform()->SetParent(canvas->transform(), false);
  frames.Step();
  // Corner 0 has the window's lowest x and y, so adding 10 to both lands inside and subtracting 10
  // lands beside it.
  const auto window = engine::RectTransform::Of(list->transform()->Find("window")->sceneObject())->GetWorldCorners();
  input.Tap({window[0].x + 10.0f, window[0].y + 10.0f});
  frames.Step();
  // The list must survive the first tap, or the second one would prove nothing.
  EXPECT_TRUE(UIOfflineRewardInformationList::IsOpened());
  input.Tap({window[0].x - 10.0f, window[0].y - 10.0f});
  frames.Step();
  EXPECT_FALSE(UIOfflineRewardInformationList::IsOpened());
}

// Covers a table that has the current level and then one that does not.
TEST_F(OfflineRewardInformationTest, TheLevelListMarksAndScrollsToTheCurrentLevel) {
  Answer(3, {Unit(1, 10, 100, 1, {}), Unit(2, 20, 200, 2, {}), Unit(3, 30, 300, 3, {2001}), Unit(4, 40, 400, 4, {})});
  UIOfflineRewardInformationList* list = UIOfflineRewardInformationList::OpenAndGet();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->RowCount(), 4);
  // Rows count from 0, so row 2 holds level 3, the current one.
  UIViewOfflineReward* third = list->Row(2);
  ASSERT_NE(third, nullptr);
  EXPECT_FALSE(third->IsCurrent()) << "a row draws once it has started";
  frames.Step();
  EXPECT_TRUE(third->IsCurrent());
  ASSERT_NE(list->Row(0), nullptr);
  // Row 0 has started as well by now, so the missing mark is its drawn state and not a row yet to
  // draw.
  EXPECT_FALSE(list->Row(0)->IsCurrent());
  EXPECT_EQ(third->_richTextLabelLevel->text(), "3");
  EXPECT_EQ(third->_richTextLabelExp->text(), "30 exp a minute");
  // The row scrolled to is given by index: 2 for level 3.
  EXPECT_EQ(list->TopRow(), 2);
  // The row template stays inactive, so it does not show up as an extra row.
  EXPECT_FALSE(list->_rowTemplate->activeSelf());
  list->Close();
  frames.Step();
  EXPECT_FALSE(UIOfflineRewardInformationList::IsOpened());

  // A second list opens on a table whose current level, 9, has no row.
  Answer(9, {Unit(1, 10, 100, 1, {})});
  list = UIOfflineRewardInformationList::OpenAndGet();
  ASSERT_NE(list, nullptr);
  frames.Step();
  EXPECT_EQ(list->TopRow(), -1) << "no row of the current level: no scroll";
}

// A long table has rows only for the levels in view: the list opens on the
// current level, and the rows it left are used again for the levels
// scrolled to.
TEST_F(OfflineRewardInformationTest, ALongLevelTableRecyclesItsRowsFromTheCurrentLevel) {
  std::vector<KVNF::OfflineRewerdListUnit> units;
  // Each level's amounts follow from its number, so level 20 earns 200 experience, 2000 gold and
  // 20 mana.
  for (int level = 1; level <= 30; ++level) units.push_back(Unit(level, level * 10, level * 100, level, {}));
  Answer(20, units);
  UIOfflineRewardInformationList* list = UIOfflineRewardInformationList::OpenAndGet();
  ASSERT_NE(list, nullptr);
  frames.Step();
  // Counts the levels of the table, while the child count further down is that of the row objects
  // really built.
  EXPECT_EQ(list->RowCount(), 30);
  // Level 20 sits at index 19, and the list opens with that row on top.
  EXPECT_EQ(list->TopRow(), 19);
  EXPECT_LT(list->_scrollRect->content()->childCount(), 30) << "rows only for what the view shows";
  UIViewOfflineReward* current = list->Row(19);
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->IsCurrent());
  EXPECT_EQ(current->_richTextLabelLevel->text(), "20");
  // Row gives null for a level that has no row object at the moment.
  EXPECT_EQ(list->Row(0), nullptr) << "the first level is out of view";
  // The row after the top one is in view too. It shows its own level and must not carry the
  // current mark.
  ASSERT_NE(list->Row(20), nullptr);
  EXPECT_EQ(list->Row(20)->_richTextLabelLevel->text(), "21");
  EXPECT_FALSE(list->Row(20)->IsCurrent());
}

}  // namespace
