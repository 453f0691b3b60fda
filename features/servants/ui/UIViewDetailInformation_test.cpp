// The food level-up's count cap: enough food to reach the player's level,
// a partial last food included, never more than held, none when nothing
// is needed. The count buttons step by one on a tap and ever faster while
// held; the moving-item button stays hidden until its caller shows it; the
// lock shows while the level-up content is closed and tells its condition;
// the stat list shows the main stats, a detail button beside those with a
// description, whose details open over the servant window or else in
// the fusion screen's place.
#include "features/servants/ui/ServantDetailContext.h"
#include "features/servants/ui/UIViewDetailInformation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameContentsMapData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIViewFoodListItem.h"
#include "net/connector/records/servant.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIStatDetails.h"
#include "ui/widgets/controls/UICommonLongPressController.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_texts.pb.h"

namespace {

// Each row is the exp needed for the player's level, the exp already gathered, one food's exp, the
// number held and the expected cap. The expected numbers follow a whole division plus one, limited
// to the foods held: 1000 - 250 leaves 750, 750 / 300 is 2, and one more gives 3. With 2 held the
// answer drops to 2.
TEST(UIViewDetailInformationTest, TheFoodCapStopsAtWhatReachesThePlayersLevel) {
  struct Case {
    std::int64_t need, current, foodExp, owned, cap;
  };
  // The two rows past the need are not duplicates. With 900 of 500 the rest is -400, and -400 /
  // 300 truncates to -1, so adding one happens to give 0 even without a lower limit. With 1400 of
  // 500 it is -900 / 300 = -3, which would give -2, so that row proves the limit. The last row
  // guards the division against a food worth 0.
  const Case cases[] = {
      {1000, 250, 300, 3, 3},  // 750 needs three foods
      {1000, 250, 300, 2, 2},  // only two held
      {1000, 100, 300, 9, 4},  // 900 holds three whole foods, and one more
      {1000, 1000, 300, 9, 1},  // at the need: one food
      {500, 900, 300, 9, 0},   // past the need: none, never a negative count
      {500, 1400, 300, 9, 0},  // far past it: still none
      {1000, 0, 0, 9, 0},      // a food without experience
  };
  for (const Case& c : cases) {
    // The inputs are printed on a failure because the loop gives every case the same source line.
    EXPECT_EQ(UIViewDetailInformation::FoodCap(c.need, c.current, c.foodExp, c.owned), c.cap)
        << c.need << " " << c.current << " " << c.foodExp << " " << c.owned;
  }
}

// Shows the view on its own, with recorders standing in for the actor, tutorial, platform and
// crafting services. The tests feed it server answers through the bed and then read its widgets or
// the requests it sent. Neither the servant window nor the fusion screen is opened here, so what
// happens inside those is tested by the other fixture.
class UIViewDetailInformationViewTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The rows depend on each other: food 9001 points through foodExp_Key 1 to the row worth 50
    // exp. Of the stats, 10002 has a description, 10003 has an empty one, and 10004 has isHide 2,
    // which keeps it out of the main stats. Changing any of these changes what the stat list test
    // expects.
    tables.Add("GameActorData", R"([{"key": 7, "stringKey": "wolf"}, {"key": 8, "stringKey": "fox"}])")
        .Add("GameItemData", R"([{"Key": 9001, "stringIdx": "meat", "sort": "etc", "itemtype": "summonFoodExp",
                                   "rarity": "normal", "stackMax": 999, "foodExp_Key": 1}])")
        .Add("GameFoodExpData", R"([{"key": 1, "exp": 50}])")
        .Add("GameStateViewData",
             R"([{"key": 10002, "stat": "sm_atk", "groupID": 1, "isHide": 1, "viewOrder": 1, "stateNameString": "atk",
                  "stateDescString": "atk_desc"},
                 {"key": 10003, "stat": "sm_def", "groupID": 1, "isHide": 1, "viewOrder": 2, "stateNameString": "def",
                  "stateDescString": ""},
                 {"key": 10004, "stat": "sm_matk", "groupID": 1, "isHide": 2, "viewOrder": 3, "stateNameString": "matk"}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    // The builder runs inside BuildShown, and the lambda is the one place where the typed view
    // pointer can be caught. The pointer is borrowed from the scene, so it must not be used after
    // TearDown.
    ServantTestBed::BuildShown("UIViewDetailInformation",
                               [&](engine::SceneObject& root) { view = UIViewDetailInformation::BuildTemplate(root); });
    // Gives the slider room to move: the count test walks through 2, 3, 5 and back to 3, and a
    // smaller maximum could stop it early. The maximum is set before the value so that the 1 falls
    // into the new range.
    view->_countSlider->SetMaxValue(100);
    view->_countSlider->SetValue(1);
  }
  void TearDown() override {
    // The bed is released by hand because the recorders are declared after it. Members are
    // destroyed in reverse order, so without this line the recorders would be gone before the bed.
    bed.reset();
    EngineTest::TearDown();
  }
  float Count() const { return view->_countSlider->value(); }
  // The character holds `count` of the food item `key` in its bag.
  void HoldFood(std::int32_t key, std::int32_t count) {
    // The entry's id is derived from the item key, so foods with different keys also get different
    // ids: key 9001 gets id 9501. Calling this twice with one key would add two entries sharing an
    // id.
    auto food = std::make_shared<KVNF::InvenItem>();
    food->mutable_item()->set_id(500 + key);
    food->mutable_item()->set_key(key);
    food->mutable_item()->set_count(count);
    bed->items.invenLists[2].push_back(food);
  }
  // Chooses a servant the way the running game does, by delivering a stats answer that names it,
  // rather than by setting the selection. The answer carries no stats, so it suits tests that
  // don't look at the stat list.
  void Select(std::int32_t actorKey) {
    KVNF::sc_get_summoned_monster_stats_res res;
    res.add_monsterinfos()->mutable_data()->set_actor_key(actorKey);
    bed->Deliver(res);
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingActors actors;
  // Each ScopedFace takes the address of the recorder declared just before it. That order matters,
  // since the face is then destroyed before the recorder it points to.
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  UIViewDetailInformation* view = nullptr;
};

TEST_F(UIViewDetailInformationViewTest, ATapStepsByOneAndAHeldButtonOnlyOnceTheStepRoundsToOne) {
  auto* plus = view->_plusButton->sceneObject()->GetComponent<UICommonLongPressController>();
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->_Mode, UICommonLongPressController::Mode::Loop);
  EXPECT_FLOAT_EQ(plus->_LongPressTimeCount, 0.2f);
  EXPECT_FLOAT_EQ(plus->_LongPressTerm, 0.1f);
  // Calls the tap listener directly, so no pointer events or frame times are involved. The count
  // goes from the 1 set in SetUp to 2.
  plus->GetOnClickListener()();
  EXPECT_FLOAT_EQ(Count(), 2);
  // The arguments are the direction and the seconds held. The steps noted beside these calls fit
  // 0.15 times the square of the time: 1.9 * 1.9 * 0.15 is about 0.54, and 4 * 4 * 0.15 is 2.4.
  // The step is rounded before it is added, so 0.15 adds nothing, 0.54 adds 1 and 2.4 adds 2.
  view->OnHoldCount(1, 1.0f);  // 0.15
  EXPECT_FLOAT_EQ(Count(), 2) << "below half a step the count stays";
  view->OnHoldCount(1, 1.9f);  // 0.54
  EXPECT_FLOAT_EQ(Count(), 3);
  view->OnHoldCount(1, 4.0f);  // 2.4
  EXPECT_FLOAT_EQ(Count(), 5);
  // Holding the minus button uses the same curve with the sign turned: 2.4 rounds to 2, and 5 goes
  // back to 3.
  view->OnHoldCount(-1, 4.0f);
  EXPECT_FLOAT_EQ(Count(), 3);
}

// Two servants are needed to tell the cases apart: 7 is fed, 8 is chosen before the answer
// arrives, and the answer still names 7. A view that took its next request from the answer would
// ask for 7 and pull the player back to it.
TEST_F(UIViewDetailInformationViewTest, AFeedAnswerAsksForTheServantShownNowNotTheOneFedBefore) {
  actors.SetControlActor(1);
  // The player's level sets the goal of the food cap, so it must lie above the servant's for a
  // feed to make sense.
  actors.controlActorLevel = 10;
  auto food = std::make_shared<KVNF::InvenItem>();
  food->mutable_item()->set_id(501);
  food->mutable_item()->set_key(9001);
  food->mutable_item()->set_count(5);
  bed->items.invenLists[2].push_back(food);
  Select(7);
  // The food was put into the bag without telling the view, so a redraw is needed before the
  // confirm click can act on it.
  view->Refresh();
  view->OnClickConfirm();
  const auto fed = bed->connector.SentOf<KVNF::cs_summoned_monster_item_use_req>();
  // The size is asserted, not just expected, because the next lines index the first request.
  ASSERT_EQ(fed.size(), 1u);
  EXPECT_EQ(fed[0]->actor_key(), 7);
  EXPECT_EQ(fed[0]->item_key(), 9001);
  Select(8);  // the player picks another servant while the feed is on its way
  KVNF::sc_summoned_monster_item_use_res answer;
  answer.set_actor_key(7);
  answer.set_level(2);
  bed->Deliver(answer);
  const auto asked = bed->connector.SentOf<KVNF::cs_get_summoned_monster_stats_req>();
  ASSERT_FALSE(asked.empty());
  // Looks at the latest request, since earlier steps may have asked for stats too. Exactly one key
  // is expected, so asking for both servants would fail as well.
  ASSERT_EQ(asked.back()->actor_keys_size(), 1);
  EXPECT_EQ(asked.back()->actor_keys(0), 8) << "the servant shown stays the one chosen";
}

TEST_F(UIViewDetailInformationViewTest, ATutorialStepFindsAFoodRowByItsItemKey) {
  actors.SetControlActor(1);
  HoldFood(9001, 3);
  Select(7);
  view->Refresh();
  // The lookup goes by the item key 9001, not by the row's place or the bag entry's id, which is
  // 9501 here. The 9002 lookup below shows that an unknown key finds nothing instead of falling
  // back to the first row.
  engine::SceneObject* row = tutorials.FindTarget(UIViewFoodListItem::kTutorialTag, 0, 9001);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->GetComponent<UIViewFoodListItem>(), nullptr);
  EXPECT_EQ(row->GetComponent<UIViewFoodListItem>()->Index, 0);
  EXPECT_EQ(tutorials.FindTarget(UIViewFoodListItem::kTutorialTag, 0, 9002), nullptr);
}

TEST_F(UIViewDetailInformationViewTest, TheMovingItemButtonShowsWhenItsCallerAsksAndRunsItsAction) {
  EXPECT_FALSE(view->_movingItemButton->sceneObject()->activeSelf());
  // Starts at -1, so an action that never ran can't be mistaken for one that ran with a type.
  int ran = -1;
  auto context = std::make_shared<ServantDetailContext>();
  view->SetContext(context);
  // The handler joins the context after the view has received it. This works because both hold the
  // same shared object, so the view must raise the event on that object and not on a copy.
  context->MovingItemPressed.Add([&](int type) { ran = type; });
  view->MovingItemClickActionType = 4;
  view->SetIsHideButtonUsingMovingItem(false);
  view->SetIsHideButtonUsingExperienceItem(true);
  EXPECT_TRUE(view->_movingItemButton->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_expButton->sceneObject()->activeSelf());
  view->_movingItemButton->onClick.Invoke();
  EXPECT_EQ(ran, 4);
  // The flag alone decides: shown again while the foods are chosen too.
  view->SetViewUsingFoodItem(true);
  view->SetIsHideButtonUsingExperienceItem(false);
  EXPECT_TRUE(view->_expButton->sceneObject()->activeSelf());
  view->SetIsHideButtonUsingMovingItem(true);
  EXPECT_FALSE(view->_movingItemButton->sceneObject()->activeSelf());
}

TEST_F(UIViewDetailInformationViewTest, TheLockShowsWhileTheLevelUpIsClosedAndTellsItsCondition) {
  auto row = std::make_shared<GameContentsMapData>();
  // The recorder finds the row by the content's name, but its condition text and its open state by
  // the row's address. The same row object therefore has to serve all three, and it must live
  // until the test ends.
  tutorials.firstRowsByName[UIViewDetailInformation::kLevelUpContent] = row;
  tutorials.conditionTexts[row.get()] = "Reach level 5";
  KVNF::sc_get_summoned_monster_stats_res res;
  res.add_monsterinfos()->mutable_data()->set_actor_key(7);
  bed->Deliver(res);
  ASSERT_TRUE(Data::Servant::Main::SelectServant()) << "the details select the wolf";
  actors.controlActorId = 1;
  // The bare subscript is there for its side effect: it creates a default entry for actor 1, so
  // the controlled actor counts as spawned.
  actors.spawned[1];
  actors.controlActorLevel = 10;
  EXPECT_FALSE(view->_levelUpLockButton->sceneObject()->activeSelf()) << "hidden until a redraw";
  view->Refresh();
  EXPECT_TRUE(view->_levelUpLockButton->sceneObject()->activeSelf());
  view->_levelUpLockButton->onClick.Invoke();
  // Comparing the whole list also proves that one click shows exactly one message.
  EXPECT_EQ(bed->hud.topTexts, (std::vector<std::string>{"Reach level 5"}));
  // Opening the content alone changes nothing on screen here; the Refresh that follows is what
  // takes the lock away.
  tutorials.openRows.insert(row.get());
  view->Refresh();
  EXPECT_FALSE(view->_levelUpLockButton->sceneObject()->activeSelf());
}

TEST_F(UIViewDetailInformationViewTest, TheStatListShowsTheMainStatsWithADetailButtonWhereTheyAreDescribed) {
  bed->strings.texts = {{"atk", "Attack"}, {"def", "Defence"}};
  KVNF::sc_get_summoned_monster_stats_res res;
  KVNF::MonsterInfo* info = res.add_monsterinfos();
  info->mutable_data()->set_actor_key(7);
  for (const int id : {10002, 10003, 10004}) {
    KVNF::TextItem* stat = info->add_before_stat();
    stat->set_id(5);
    stat->set_string_id(id);
    // Gives the stats the distinct values 2, 3 and 4, so mixed-up rows would show different
    // numbers.
    stat->set_fvalue(id - 10000);
  }
  bed->Deliver(res);
  ASSERT_TRUE(Data::Servant::Main::SelectServant());
  view->Refresh();
  ASSERT_EQ(view->MainStats().size(), 2u) << "the sub stat stays out of the list";
  EXPECT_EQ(view->MainStats()[0].Key, 10002);
  ASSERT_NE(view->StatList(), nullptr);
  // The list positions follow viewOrder: attack has 1 and defence has 2. Both rows are checked for
  // null before their widgets are read.
  UIDetailStatusListItem* attack = view->StatList()->Get(0);
  UIDetailStatusListItem* defence = view->StatList()->Get(1);
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(defence, nullptr);
  EXPECT_EQ(attack->_nameText->text(), "Attack");
  EXPECT_EQ(defence->_nameText->text(), "Defence");
  EXPECT_TRUE(attack->_detailButton->sceneObject()->activeSelf());
  EXPECT_FALSE(defence->_detailButton->sceneObject()->activeSelf());
  // The row keeps to the list's width: its detail button ends inside it.
  const auto list = engine::RectTransform::Of(view->_statRoot.Get())->GetWorldCorners();
  const auto button = engine::RectTransform::Of(attack->_detailButton->sceneObject())->GetWorldCorners();
  EXPECT_LE(button[2].x, list[2].x + 0.5f) << "the detail button reaches past the list";
  EXPECT_GE(button[1].x, list[1].x);
  // Without the servant window or the fusion screen open the button has no
  // window to show in.
  attack->_detailButton->onClick.Invoke();
}

// Shown by the fusion screen, the stat details open in the fusion screen's
// place for them.
class UIViewDetailInformationFusionTest : public widgets_test::WidgetsTestBed {
 protected:
  // The order counts: the details template has to be added before Pack, and the UI manager has to
  // exist before the view is built, since the details open through the real UI framework here.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameActorData", R"([{"key": 7, "stringKey": "wolf"}, {"key": 8, "stringKey": "fox"}])")
        .Add("GameItemData", R"([{"Key": 9001, "stringIdx": "meat", "sort": "etc", "itemtype": "summonFoodExp",
                                   "rarity": "normal", "stackMax": 999, "foodExp_Key": 1}])")
        .Add("GameFoodExpData", R"([{"key": 1, "exp": 50}])")
        .Add("GameStateViewData", R"([{"key": 10002, "stat": "sm_atk", "groupID": 1, "isHide": 1, "viewOrder": 1,
                                       "stateNameString": "atk", "stateDescString": "atk_desc"}])")
        .Open();
    AddTemplate("GUI/Templates/Common/StatDetails/UIStatDetails.template", "UIStatDetails",
                [](engine::SceneObject& root) { UI::Common::StateDetails::UIStatDetails::BuildTemplate(root); });
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    bed = std::make_unique<ServantTestBed>();
    ServantTestBed::BuildShown("UIViewDetailInformation",
                               [&](engine::SceneObject& root) { view = UIViewDetailInformation::BuildTemplate(root); });
  }
  void TearDown() override {
    // The details are closed and one frame is run while the bed and the recorders still exist.
    // Only then is the bed released, and the base fixture goes last.
    UI::Common::StateDetails::UIStatDetails::CloseAll(true);
    frames.Step();
    bed.reset();
    WidgetsTestBed::TearDown();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  UIViewDetailInformation* view = nullptr;
};

TEST_F(UIViewDetailInformationFusionTest, AStatsDetailsOpenInTheFusionScreensPlace) {
  using UI::Common::StateDetails::UIStatDetails;
  KVNF::sc_get_summoned_monster_stats_res res;
  KVNF::MonsterInfo* info = res.add_monsterinfos();
  info->mutable_data()->set_actor_key(7);
  KVNF::TextItem* stat = info->add_before_stat();
  stat->set_id(5);
  stat->set_string_id(10002);
  stat->set_fvalue(2);
  bed->Deliver(res);
  view->Refresh();
  ASSERT_NE(view->StatList(), nullptr);
  UIDetailStatusListItem* attack = view->StatList()->Get(0);
  ASSERT_NE(attack, nullptr);
  attack->_detailButton->onClick.Invoke();
  // The same click is tried twice, and the parent is the one thing that changes between them. This
  // first try has no parent to open under, so the later success must come from statDetailsParent.
  EXPECT_FALSE(UIStatDetails::IsOpened()) << "no fusion screen either";
  engine::SceneObject* place = engine::SceneObject::CreateWith<engine::RectTransform>("StatDetailsParent",
                                                                                     canvas->transform());
  crafting.statDetailsParent = place->transform();
  attack->_detailButton->onClick.Invoke();
  ASSERT_TRUE(UIStatDetails::IsOpened());
  // Being open is not enough: the details must hang directly under the place the fusion screen
  // offers, not elsewhere on the canvas.
  EXPECT_EQ(UIStatDetails::Get()->transform()->parent(), place->transform());
}

}  // namespace
