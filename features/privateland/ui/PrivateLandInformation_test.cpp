// The private land window: every opening and tab selection asks the
// server; the information tab's level rows at and below the top level,
// the empty lists, the crop timers with their red dots and the gather
// notification, the skin's space; the ability tab's order and texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/rows/GameHousingLevelData.h"
#include "data/store/GameDB.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/UIPrivateLandInformation.h"
#include "features/privateland/ui/UIViewAbility.h"
#include "features/privateland/ui/UIViewAbilityItem.h"
#include "features/privateland/ui/UIViewCropItem.h"
#include "features/privateland/ui/UIViewInformation.h"
#include "features/privateland/ui/UIViewGameMachineItem.h"
#include "features/privateland/ui/UIViewInformationListItem.h"
#include "features/privateland/ui/UIViewLevelAbilityItem.h"
#include "features/privateland/ui/UIViewPlacementCostItem.h"
#include "engine/ui/Image.h"
#include "ui/framework/ElementSaveColor.h"
#include "features/privateland/ui/ContextPopupPrivateLandNeighbor.h"
#include "features/privateland/ui/UIViewPrivateLandNeighbor.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/MirelTimerEvent.h"
#include "services/InvenType.h"

namespace {

using UI::PrivateLand::UIPrivateLandInformation;
using UI::PrivateLand::UIViewAbility;
using UI::PrivateLand::UIViewAbilityItem;
using UI::PrivateLand::UIViewCropItem;
using UI::PrivateLand::UIViewInformation;
using UI::PrivateLand::UIViewInformationListItem;
using UI::Common::PopupWindow::UIViewPrivateLandNeighbor;

// Builds the server's answer for the information tab, which is tab type 1. The level is the only
// thing that varies; experience is 40, help medals are 2 of 5, and Bea is the one neighbour. Tests
// add crops, machines or costs to it as they need them.
KVNF::sc_housing_info_res InformationAnswer(int level) {
  KVNF::sc_housing_info_res res;
  res.set_info_tab_type(1);
  res.set_equipped_skin_item_key(9000);
  auto* d = res.mutable_default_info();
  d->set_level(level);
  d->set_exp(40);
  d->set_land_high(3);
  // With this value the window shows the public toggle as on, which the top-level test checks.
  d->set_housing_open(2);
  auto* tab = res.mutable_info_tab();
  tab->set_sng_help_medal_cnt(2);
  tab->set_max_sng_help_medal_cnt(5);
  auto* neighbour = tab->add_favorite_user();
  neighbour->set_friend_guid("bea");
  neighbour->set_name("Bea");
  return res;
}

// Opens the real window over a small set of table rows and plays the server by hand: a test
// delivers an answer, steps a frame and reads the views. Requests the window sends are recorded by
// the bed's connector, so a test can also check what was asked.
class PrivateLandInformationTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIPrivateLandInformation::kTemplatePath) + ".template", "UIPrivateLandInformation",
                [](engine::SceneObject& r) { UIPrivateLandInformation::BuildTemplate(r); });
    AddTemplate(std::string(UIViewPrivateLandNeighbor::ViewOption().Path) + ".template", "UIViewPrivateLandNeighbor",
                [](engine::SceneObject& r) { UIViewPrivateLandNeighbor::BuildTemplate(r); });
    // The neighbour view is opened through the manager by the neighbour test, so it needs its
    // template packed and its type registered, unlike the main window, which is made by
    // CreateOrGetDefault().
    Core::UI::Manager::Register<UIViewPrivateLandNeighbor>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    bed = std::make_unique<PrivateLandTestBed>();
    // The land's rows join the bed's: the store is opened again over them.
    GameDB::Cleanup(false);
    // Level 2 is the highest row, so tests use level 2 for the top and level 1 for anything below
    // it. The two cost types get different sort numbers, gold 1 and wood 2, which the colour test
    // depends on.
    bed->tables
        .Add("GameHousingLevelData", R"([
          {"level": 1, "need_SNG_Exp": 0, "bp": 10, "fp": 1, "m_seed": 2, "f_seed": 1, "SNGNum": 3},
          {"level": 2, "need_SNG_Exp": 100, "bp": 20, "fp": 2, "m_seed": 4, "f_seed": 2, "SNGNum": 5}])")
        .Add("GamePlacementCostTypeData", R"([
          {"key": "gold", "sort": 1, "name": "cost_gold", "icon": "cost_gold"},
          {"key": "wood", "sort": 2, "name": "cost_wood", "icon": "cost_wood"}])")
        .Add("GameStateViewData", R"([
          {"key": 50, "stat": "ap", "viewOnOff": 1, "stateNameString": "stat_ap", "stateNumString": "{0}"}])")
        .Open();
    // The top level is kept in a static field, so a value worked out over another test's rows
    // could still be there. It is cleared once the new rows are open.
    GameHousingLevelData::_maxLevel = 0;
    // The "{0}/{1}" text is a pattern that the window fills with two numbers, while the others are
    // plain words that the tests look for on the labels.
    bed->strings.texts = {{"stat_ap", "Attack"},     {"housing_config_16", "no space"},
                          {"comn_max_rate", "{0}/{1}"}, {"housing_info_seed_null_desc", "no crops"},
                          {"housing_info_minigame_null_desc", "no machines"}};
  }
  void TearDown() override {
    // The window goes first, with two frames to finish, because closing it still calls the bed's
    // platform to hand on push notifications.
    UIPrivateLandInformation::ReleaseDefault();
    frames.Step(2);
    bed.reset();
    WidgetsTestBed::TearDown();
  }
  UIPrivateLandInformation* Open() {
    UIPrivateLandInformation* window = UIPrivateLandInformation::CreateOrGetDefault();
    frames.Step();
    return window;
  }
  // Gives the tab type of the latest request, or 0 when none was sent, which is neither of the
  // types 1 and 3 that the tests expect.
  int LastInfoRequest() {
    const auto sent = bed->connector.SentOf<KVNF::cs_housing_info_req>();
    return sent.empty() ? 0 : sent.back()->info_tab_type();
  }

  std::unique_ptr<PrivateLandTestBed> bed;
};

// Nothing is kept from an earlier visit: opening asks for type 1, choosing the ability tab for
// type 3, and showing the window again sends one more request.
TEST_F(PrivateLandInformationTest, EveryOpeningAndTabAsksTheServerAgain) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(LastInfoRequest(), 1);
  window->_tabAbility->SetToggle(true, true);
  EXPECT_EQ(LastInfoRequest(), 3);
  EXPECT_FALSE(window->_viewInformation->sceneObject()->activeSelf());
  window->_tabInformation->SetToggle(true, true);
  // Counted after the return to the information tab, so the request made by that selection is not
  // mistaken for the one made by reopening.
  const std::size_t before = bed->connector.SentOf<KVNF::cs_housing_info_req>().size();
  window->sceneObject()->SetActive(false);
  window->sceneObject()->SetActive(true);
  EXPECT_EQ(bed->connector.SentOf<KVNF::cs_housing_info_req>().size(), before + 1) << "reopening asks again";
}

// Level 2 is the last row of the table, so there is nothing to grow towards: the answer's 40
// experience is not shown, the slider's maximum is 0 and the label reads "0/0". The rows keep
// their current values but lose the arrow.
TEST_F(PrivateLandInformationTest, TheTopLevelShowsNoNextValuesAndAnEmptyCropList) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  bed->Deliver(InformationAnswer(2));
  frames.Step();
  UIViewInformation* info = window->_viewInformation.Get();
  EXPECT_EQ(info->_levelLabel->text(), "Lv2");
  EXPECT_EQ(info->_expSlider->maxValue(), 0);
  EXPECT_EQ(info->_expLabel->text(), "0/0");
  EXPECT_EQ(info->_helpLabel->text(), "2/5");
  ASSERT_EQ(info->LevelRows().size(), 6u);
  EXPECT_FALSE(info->LevelRows()[0]->_arrow->activeSelf()) << "no level above the top one";
  // This row shows the level's "bp" value, which is 20 in the row for level 2.
  EXPECT_EQ(info->LevelRows()[1]->_current->text(), "20");
  EXPECT_FALSE(info->LevelRows()[1]->_arrow->activeSelf());
  EXPECT_EQ(info->_spaceLabel->text(), "no space") << "the skin's settings list no tile panel";
  EXPECT_TRUE(info->_togglePublic->IsToggle());
  EXPECT_EQ(info->ListCount(), 0);
  EXPECT_TRUE(info->_emptyMarker->activeSelf());
  EXPECT_EQ(info->_emptyLabel->text(), "no crops");
  // Both lists are empty, so only the sentence changes with the tab; the empty text has to follow
  // the selected list.
  info->_tabMachines->SetToggle(true, true);
  EXPECT_EQ(info->_emptyLabel->text(), "no machines");
  ASSERT_EQ(info->Neighbors().size(), 1u);
  EXPECT_EQ(info->Neighbors()[0].name(), "Bea");
}

// At level 1 the window reads the row above: the 100 experience needed comes from level 2, as
// level 1's own need is 0, so the label is "40/100". The next "bp" value is level 2's 20.
TEST_F(PrivateLandInformationTest, BelowTheTopLevelTheRowsShowTheNextLevel) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  bed->Deliver(InformationAnswer(1));
  frames.Step();
  UIViewInformation* info = window->_viewInformation.Get();
  EXPECT_EQ(info->_expSlider->maxValue(), 100);
  EXPECT_EQ(info->_expLabel->text(), "40/100");
  EXPECT_TRUE(info->LevelRows()[0]->_arrow->activeSelf());
  EXPECT_EQ(info->LevelRows()[0]->_next->text(), "2");
  EXPECT_EQ(info->LevelRows()[1]->_next->text(), "20");
}

// One crop still grows and one is ready, which covers both kinds of row. The notification is
// reserved while the window is open but handed to the platform only when the window goes.
TEST_F(PrivateLandInformationTest, CropsRunOnNamedTimersAndTheLastOneReservesTheGatherAlert) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  KVNF::sc_housing_info_res res = InformationAnswer(1);
  // The growing crop is added first on purpose, so finding item 32 in front shows that the crops
  // are sorted by waiting time and not kept in the answer's order.
  auto* late = res.add_crops_tab();
  late->set_item_id(31);
  late->set_remain_time(120500);
  auto* ready = res.add_crops_tab();
  ready->set_item_id(32);
  ready->set_remain_time(0);
  bed->Deliver(res);
  frames.Step();
  UIViewInformation* info = window->_viewInformation.Get();
  ASSERT_EQ(info->Crops().size(), 2u);
  EXPECT_EQ(info->Crops()[0].item_id(), 32) << "the shortest wait first";
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(UIViewCropItem::TimerKey(info->Crops()[1], 1)));
  // A crop with no time left gets no timer; it is ready as soon as the row is filled.
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(UIViewCropItem::TimerKey(info->Crops()[0], 0)));
  EXPECT_TRUE(info->_cropRedDot->activeSelf());
  EXPECT_TRUE(info->_myLandRedDot->activeSelf());
  ASSERT_EQ(bed->platform.pushReservations.count(1001), 1u);
  // The remaining 120500 ms are cut to 120 whole seconds, and 60 more are added: 120 + 60 = 180.
  // The crop that waits longest sets the time, not the one that is ready.
  EXPECT_EQ(bed->platform.pushReservations[1001].delaySeconds, 180) << "120 whole seconds and a minute";
  auto* first = info->ListRow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->_crop->IsReady());
  EXPECT_EQ(bed->platform.Count("MenualExcutePushNotificationsByPushId"), 0) << "not while the window shows";
  UIPrivateLandInformation::ReleaseDefault();
  frames.Step(2);
  EXPECT_EQ(bed->platform.Count("MenualExcutePushNotificationsByPushId(1001"), 1) << "handed on when the window goes";
}

// Two crops grown from one seed stack name the same item: each keeps its
// own timer, so the shorter one is ready while the longer one still runs.
TEST_F(PrivateLandInformationTest, TwoCropsOfOneSeedStackKeepTheirOwnTimers) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  KVNF::sc_housing_info_res res = InformationAnswer(1);
  // The longer crop comes first in the answer, so after sorting row 0 is the one of two seconds
  // and row 1 the one of a minute. Both have item id 31.
  for (const std::int64_t ms : {60000, 2000}) {
    auto* crop = res.add_crops_tab();
    crop->set_item_id(31);
    crop->set_remain_time(ms);
  }
  bed->Deliver(res);
  frames.Step();
  UIViewInformation* info = window->_viewInformation.Get();
  ASSERT_EQ(info->Crops().size(), 2u);
  // The key takes the row's index beside the record. With a key made from the item id alone the
  // two crops would share one timer.
  EXPECT_NE(UIViewCropItem::TimerKey(info->Crops()[0], 0), UIViewCropItem::TimerKey(info->Crops()[1], 1));
  // Frames of a quarter second make 3 seconds in 12 steps: past the 2 seconds of the short crop
  // and far from the 60 of the long one.
  frames.SetFrameDelta(0.25);
  frames.StepSeconds(3.0);
  UIViewInformationListItem* shorter = info->ListRow(0);
  UIViewInformationListItem* longer = info->ListRow(1);
  ASSERT_NE(shorter, nullptr);
  ASSERT_NE(longer, nullptr);
  EXPECT_TRUE(shorter->_crop->IsReady()) << "the two-second crop has grown";
  EXPECT_FALSE(longer->_crop->IsReady()) << "the minute-long crop still grows";
  EXPECT_TRUE(MirelTimerEvent::IsPlaying(UIViewCropItem::TimerKey(info->Crops()[1], 1)));
}

// A crop that ripened early (helped) shows ready in the next answer, even
// though the timer the earlier answer started for it still runs.
TEST_F(PrivateLandInformationTest, ACropRipeInALaterAnswerShowsReady) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  KVNF::sc_housing_info_res growing = InformationAnswer(1);
  growing.add_crops_tab()->set_item_id(31);
  growing.mutable_crops_tab(0)->set_remain_time(60000);
  bed->Deliver(growing);
  frames.Step();
  UIViewInformation* info = window->_viewInformation.Get();
  ASSERT_FALSE(info->ListRow(0)->_crop->IsReady());
  // A copy of the first answer, so it is the same item in the same row, and only the time left has
  // changed.
  KVNF::sc_housing_info_res ripe = growing;
  ripe.mutable_crops_tab(0)->set_remain_time(0);
  // Given to the view directly and checked without a frame in between, so stopping the old timer
  // and marking the row ready must both happen inside Set().
  info->Set(ripe);
  EXPECT_FALSE(MirelTimerEvent::IsPlaying(UIViewCropItem::TimerKey(info->Crops()[0], 0)));
  ASSERT_NE(info->ListRow(0), nullptr);
  EXPECT_TRUE(info->ListRow(0)->_crop->IsReady());
}

// A row draws the owned housing item of its record with the item icon (no
// preset); a record the housing inventory does not hold shows no icon.
TEST_F(PrivateLandInformationTest, ACropRowDrawsItsOwnedHousingItemWithTheItemIcon) {
  auto seed = std::make_shared<KVNF::InvenItem>();
  seed->mutable_item()->set_id(32);
  seed->mutable_item()->set_key(7001);
  // The bed looks items up by inventory and item id. Only id 32 is put there, so id 31 is the crop
  // without an owned item.
  bed->items.items[{Define::Inventory::kHousingInven, 32}] = seed;
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  KVNF::sc_housing_info_res res = InformationAnswer(1);
  for (const int id : {32, 31}) {
    auto* crop = res.add_crops_tab();
    // Id 32 is ready and sorts to row 0; id 31 has 5 seconds left and sorts to row 1.
    crop->set_item_id(id);
    crop->set_remain_time(id == 32 ? 0 : 5000);
  }
  // Opening the window may already have drawn items, so the record is emptied and the count at the
  // end covers this answer alone.
  bed->items.calls.clear();
  bed->Deliver(res);
  frames.Step();
  UIViewInformation* info = window->_viewInformation.Get();
  UIViewInformationListItem* owned = info->ListRow(0);
  UIViewInformationListItem* missing = info->ListRow(1);
  ASSERT_NE(owned, nullptr);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(owned->_icon->activeSelf());
  EXPECT_TRUE(bed->items.Has("SetInvenItemData(7001,0,false,false)"));
  EXPECT_FALSE(missing->_icon->activeSelf());
  // One call for two rows: the row without an owned item must not draw an icon at all, not even an
  // empty one.
  EXPECT_EQ(bed->items.Count("SetInvenItemData"), 1);
}

// A closed machine (status 1) shows its red dot and off marker and lights
// the machine tab's and the own-land button's red dots; a running one
// shows its on marker only.
TEST_F(PrivateLandInformationTest, AMachineRowShowsWhetherItRunsAndAClosedOneRaisesTheRedDots) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  KVNF::sc_housing_info_res res = InformationAnswer(1);
  // The closed machine is added first, with item id 41, and the running one second, with id 40;
  // the loop below therefore expects row 0 to be the closed one.
  for (const int status : {1, 0}) {
    auto* machine = res.add_games_tab();
    machine->set_item_id(40 + status);
    machine->set_status(status);
    machine->set_default_value(10);
    machine->set_total_value(100);
    machine->set_value(65);
  }
  bed->Deliver(res);
  frames.Step();
  UIViewInformation* info = window->_viewInformation.Get();
  // Checked before the machine tab is chosen, because the red dots must call the player there
  // while another list is showing.
  EXPECT_TRUE(info->_machineRedDot->activeSelf());
  EXPECT_TRUE(info->_myLandRedDot->activeSelf());
  info->_tabMachines->SetToggle(true, true);
  ASSERT_EQ(info->ListCount(), 2);
  for (int row = 0; row < 2; ++row) {
    UIViewInformationListItem* item = info->ListRow(row);
    ASSERT_NE(item, nullptr);
    UI::PrivateLand::UIViewGameMachineItem* gauge = item->_machine.Get();
    ASSERT_NE(gauge, nullptr);
    const bool closed = row == 0;
    EXPECT_TRUE(gauge->sceneObject()->activeSelf());
    // Crop and machine rows are the same kind of list item with two parts, so the part that is not
    // used has to be switched off.
    EXPECT_FALSE(item->_crop->sceneObject()->activeSelf()) << "a machine row shows no crop time";
    EXPECT_EQ(gauge->_redDot->activeSelf(), closed) << row;
    EXPECT_EQ(gauge->_offMark->activeSelf(), closed) << row;
    EXPECT_EQ(gauge->_onMark->activeSelf(), !closed) << row;
    EXPECT_EQ(gauge->_currentCoin->text(), "65");
  }
}

// A cost type's colour is found by the sort number in its table row, not by its place in the list.
// The answer therefore names wood before gold, the reverse of their sort order.
TEST_F(PrivateLandInformationTest, EachCostRowFillsInItsCostTypesColour) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  KVNF::sc_housing_info_res res = InformationAnswer(1);
  for (const char* type : {"wood", "gold"}) {
    auto* cost = res.mutable_default_info()->add_cost_infos();
    cost->set_point_type(type);
    cost->set_current(3);
    cost->set_max(10);
  }
  bed->Deliver(res);
  frames.Step();
  const auto& rows = window->_viewInformation->CostRows();
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row 0 is wood, with sort 2, and row 1 is gold, with sort 1. Taking the colour by row index
    // would give the wrong one.
    const std::size_t sort = i == 0 ? 2 : 1;
    auto* fill = rows[i]->_slider->sceneObject()->GetComponent<engine::Image>();
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(rows[i]->_fillColor, nullptr);
    EXPECT_EQ(fill->color(), rows[i]->_fillColor->colors.at(sort)) << "row " << i;
    EXPECT_EQ(rows[i]->_value->text(), "3/10");
  }
  // If the saved colours were all alike, the checks in the loop would pass with any index, so the
  // two fills must also differ.
  EXPECT_NE(rows[0]->_slider->sceneObject()->GetComponent<engine::Image>()->color(),
            rows[1]->_slider->sceneObject()->GetComponent<engine::Image>()->color());
}

// Switching a neighbour off takes the row out before the server has answered. When the server
// refuses, the window does not put the row back by itself; it asks again and shows the list it is
// given.
TEST_F(PrivateLandInformationTest, ARefusedNeighbourRemovalComesBackWithTheServersList) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  bed->Deliver(InformationAnswer(1));
  // The neighbour list is opened through the context that the information view makes, so the two
  // stay joined and a new answer to the window also reaches the open list.
  auto context = window->_viewInformation->MakeNeighborContext();
  ASSERT_NE(context->Open(nullptr, ""), nullptr);
  frames.Step();
  UIViewPrivateLandNeighbor* section = UIViewPrivateLandNeighbor::Get();
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->ToggleInUse().size(), 1u);
  section->ToggleInUse()[0]->SetToggle(false, true);
  EXPECT_TRUE(section->ToggleInUse().empty());
  KVNF::sc_housing_action_res refused;
  refused.set_action(8);
  // A result other than zero is a refusal; action 8 is the removal, as 7 is the adding in the
  // HUD's tests.
  refused.set_result(2);
  bed->Deliver(refused);
  EXPECT_EQ(LastInfoRequest(), 1) << "the window asks again";
  // The second answer lists Bea as before, and that is what brings her toggle back.
  bed->Deliver(InformationAnswer(1));
  ASSERT_EQ(section->ToggleInUse().size(), 1u) << "the server still lists the neighbour";
  // TearDown() releases the main window only, so this view is closed by the test that opened it.
  UIViewPrivateLandNeighbor::CloseAll(true);
}

// Sorting looks first at whether an object has properties, then at its use count, the highest
// first. Item 3 with count 4 goes before item 2 with count 1, and item 1 comes last in spite of
// its 9 because it has no properties. Its ability text is then a dash.
TEST(PrivateLandAbility, ObjectsWithStatsComeFirstAndAZeroStatKeepsASpace) {
  std::vector<KVNF::Housing_info_items_stat> stats(3);
  stats[0].set_item_key(1);
  stats[0].set_item_use_count(9);
  stats[1].set_item_key(2);
  stats[1].set_item_use_count(1);
  stats[1].add_propertys()->set_string_id(50);
  stats[2].set_item_key(3);
  stats[2].set_item_use_count(4);
  stats[2].add_propertys()->set_string_id(50);
  UIViewAbility::SortPlacementObjects(stats);
  EXPECT_EQ(stats[0].item_key(), 3);
  EXPECT_EQ(stats[1].item_key(), 2);
  EXPECT_EQ(stats[2].item_key(), 1) << "without properties last, whatever its count";
  EXPECT_EQ(UIViewAbilityItem::AbilityText(stats[2]), "-");
}

// Covers the ability tab from an answer without stats, through one stat and one placed object, to
// the loading and giving back of the object's icon.
TEST_F(PrivateLandInformationTest, TheAbilityTabShowsEachStatAgainstItsLimit) {
  UIPrivateLandInformation* window = Open();
  ASSERT_NE(window, nullptr);
  window->_tabAbility->SetToggle(true, true);
  KVNF::sc_housing_info_res res;
  // Type 3 names the ability tab, but the answer carries no stats_tab, so there is nothing to show
  // and the view must not fill itself with empty values.
  res.set_info_tab_type(3);
  bed->Deliver(res);
  UIViewAbility* ability = window->_viewAbility.Get();
  EXPECT_TRUE(ability->Stats().empty()) << "an answer without the tab leaves it as it was";

  // Switched off without a report and then on with one, so choosing the tab counts as a new
  // selection before the fuller answer arrives.
  window->_tabAbility->SetToggle(false, false);
  window->_tabAbility->SetToggle(true, true);
  auto* stat = res.mutable_stats_tab()->mutable_pcstat()->add_detail_stat();
  stat->set_string_id(50);
  stat->set_fvalue(3);
  stat->set_limit_fvalue(10);
  auto* object = res.mutable_stats_tab()->add_item_stats();
  object->set_item_key(1000);
  object->set_item_use_count(2);
  auto* zero = object->add_propertys();
  zero->set_string_id(50);
  zero->set_fvalue(0);
  bed->Deliver(res);
  frames.Step();
  ASSERT_EQ(ability->Stats().size(), 1u);
  // The pattern shapes the value, giving "3", and the limit of 10 follows in its own colour.
  EXPECT_EQ(UIViewAbility::TotalValueText(*stat, NullableString("{0}")), "3 <color=#13A100FF>/ 10</color>");
  // The name comes from table row 50, whose text "stat_ap" reads "Attack". A value of zero is
  // still written, with two spaces before it.
  EXPECT_EQ(UIViewAbilityItem::AbilityText(*object), "Attack  0");
  UIViewAbilityItem* row = ability->ObjectRow(0);
  ASSERT_NE(row, nullptr);
  // Icon loads wait until the bed is told to finish them, which lets the test place a new
  // SetData() before or after a load ends.
  bed->assets.CompleteAll();
  ASSERT_NE(row->_icon->sprite(), nullptr) << "the row loads its own icon";
  // The later counts are measured from here, after the first icon is in place. They must match
  // exactly: a lower one means a load was kept, and a higher one that a load was given back twice.
  // The steps are 1, then 3, then 4.
  const std::size_t released = bed->assets.released.size();
  // Bound again to the same object, then to one with no row while the
  // second load is on its way: every load is given back exactly once.
  row->SetData(*object);
  bed->assets.CompleteAll();
  EXPECT_EQ(bed->assets.released.size(), released + 1) << "the icon loaded before goes back";
  row->SetData(*object);
  KVNF::Housing_info_items_stat other = *object;
  other.set_item_key(1100);
  // Comes while the load from the call before is still waiting, so that load ends for a row that
  // has moved on and its result must not stay on the icon.
  row->SetData(other);
  bed->assets.CompleteAll();
  EXPECT_EQ(bed->assets.released.size(), released + 3) << "a load for an item no longer shown goes back";
  // Destroyed at once and not at the end of a frame, so the release can be counted on the next
  // line.
  engine::Object::DestroyImmediate(row->sceneObject());
  EXPECT_EQ(bed->assets.released.size(), released + 4) << "and the shown one when the row goes";
}

}  // namespace
