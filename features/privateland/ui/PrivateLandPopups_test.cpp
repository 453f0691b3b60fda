// The helped log's days and the neighbour list's removals.
#include <gtest/gtest.h>

#include <chrono>

#include <memory>
#include <string>
#include <vector>

#include "data/store/GameDB.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/ContextPopupPrivateLandHelped.h"
#include "features/privateland/ui/ContextPopupPrivateLandNeighbor.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/ui/ContextPopupMachineSetting.h"
#include "features/privateland/ui/UIPrivateLandObjectFilter.h"
#include "features/privateland/ui/UIViewGameMachineCoinStat.h"
#include "features/privateland/ui/UIViewMachineSetting.h"
#include "engine/ui/Image.h"
#include "features/privateland/ui/UIViewGameMachineItem.h"
#include "features/privateland/ui/UIViewHelpedItem.h"
#include "features/privateland/ui/UIViewObjectFilterItem.h"
#include "features/privateland/ui/UIViewHelper.h"
#include "features/privateland/ui/UIViewPrivateLandHelped.h"
#include "features/privateland/ui/UIViewPrivateLandNeighbor.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using UI::Common::PopupWindow::ContextPopupPrivateLandHelped;
using UI::Common::PopupWindow::ContextPopupPrivateLandNeighbor;
using UI::Common::PopupWindow::UIViewPrivateLandHelped;
using UI::Common::PopupWindow::UIViewPrivateLandNeighbor;

// 2024-03-07 12:00:00 UTC.
constexpr std::int64_t kMarch7Noon = 1709812800;
constexpr std::int64_t kDay = 86400;

// `crop` goes into sub_key, which the view looks up in the actor table: 77 has a row in SetUp, 5
// has none.
KVNF::Housing_info_helped_user Helped(std::int64_t at, const std::string& name, int crop) {
  KVNF::Housing_info_helped_user record;
  record.set_timestamp(at);
  record.set_helpername(name);
  record.set_sub_key(crop);
  return record;
}

// Gives each test a fresh bed with one actor row and two themes, which the expected values below
// count on.
class PrivateLandPopupsTest : public widgets_test::WidgetsTestBed {
 protected:
  // The base class comes up first and the bed after it; the rows are added before Open, so a test
  // that needs another row has to have it in this chain.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    bed = std::make_unique<PrivateLandTestBed>();
    GameDB::Cleanup(false);
    bed->tables.Add("GameActorData", R"([{"key": 77, "stringKey": "crop_tomato"}])")
        .Add("GameHousingThemeData", R"([{"key": 1, "theme_string_key": "theme_a", "theme_icon": "i_a"},
                                         {"key": 2, "theme_string_key": "theme_b", "theme_icon": "i_b"}])")
        .Open();
    // The crop's name is found in two steps: actor row 77 gives the string key "crop_tomato", and
    // that key with "_name" appended gives "Tomato".
    bed->strings.texts = {{"crop_tomato_name", "Tomato"}};
  }
  // Reverse of SetUp: the bed goes while the base class's environment still stands.
  void TearDown() override {
    bed.reset();
    WidgetsTestBed::TearDown();
  }
  // Makes a view the way its template does: a bare root with a RectTransform, then
  // T::BuildTemplate, which adds T and its children. One frame passes before the component is
  // returned, so tests meet a view that has already started.
  template <class T>
  T* Build() {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>(T::kBuilder);
    T::BuildTemplate(*root);
    frames.Step();
    return root->GetComponent<T>();
  }

  std::unique_ptr<PrivateLandTestBed> bed;
};

// Group is checked first with a fixed time, then the view with the real clock, because the view is
// not handed a time.
TEST_F(PrivateLandPopupsTest, HelpsOfADayJoinOneRowNewestFirstAndOldOnesAreLeftOut) {
  // Given out of order on purpose: Ann at 11:00 comes before Bea at 12:01, yet Bea must come out
  // first. With the current time at 13:00, "Week" is seven days and one hour old and still kept,
  // so the limit is not a plain 7 x 86400 seconds; "Old", a day further back, is dropped.
  const std::vector<KVNF::Housing_info_helped_user> records = {
      Helped(kMarch7Noon - 3600, "Ann", 77), Helped(kMarch7Noon - 8 * kDay, "Old", 77),
      Helped(kMarch7Noon + 60, "Bea", 5), Helped(kMarch7Noon - 7 * kDay, "Week", 77)};
  const auto groups = UIViewPrivateLandHelped::Group(records, kMarch7Noon + 3600);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].DateTimes, "2024.3.7");
  ASSERT_EQ(groups[0].Helpers.size(), 2u);
  EXPECT_EQ(groups[0].Helpers[0].HelperName, "Bea");
  EXPECT_EQ(groups[0].Helpers[0].Times, "12:01:00");
  EXPECT_EQ(groups[0].Helpers[0].CropName, "-") << "no actor row";
  EXPECT_EQ(groups[0].Helpers[1].CropName, "Tomato");
  // 2024 is a leap year, so seven days before March 7 is February 29.
  EXPECT_EQ(groups[1].DateTimes, "2024.2.29") << "seven days back, across the month";
  EXPECT_EQ(groups[1].Helpers[0].HelperName, "Week");

  // A context with no records shows the marker, the starting point for the change below.
  UIViewPrivateLandHelped* view = Build<UIViewPrivateLandHelped>();
  auto context = std::make_shared<ContextPopupPrivateLandHelped>();
  view->OnSetContext(context);
  EXPECT_TRUE(view->_emptyMarker->activeSelf());

  // The day rows in the recycling list, each as tall as its lines.
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Timed from the real clock, since the fixed March records would fall outside the seven days.
  // Ann and Bea share one timestamp and therefore always one day, and Cy, two days back, always
  // gets a second row.
  context->HelpedItems = {Helped(now, "Ann", 77), Helped(now, "Bea", 5), Helped(now - 2 * kDay, "Cy", 77)};
  view->OnSetContext(context);
  frames.Step(2);
  EXPECT_FALSE(view->_emptyMarker->activeSelf());
  const auto rows = view->Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Lines().size(), 2u);
  EXPECT_EQ(rows[1]->Lines().size(), 1u);
  // Two lines against one: the row height must follow the number of helpers and not be a fixed
  // item size.
  EXPECT_GT(engine::RectTransform::Of(rows[0].Get())->sizeDelta().y, engine::RectTransform::Of(rows[1].Get())->sizeDelta().y);
  // The same context object is emptied and set again, so the view has to read its contents anew
  // and drop the two rows it was showing.
  context->HelpedItems.clear();
  view->OnSetContext(context);
  frames.Step();
  EXPECT_TRUE(view->Rows().empty()) << "an empty log shows no rows";
  EXPECT_TRUE(view->_emptyMarker->activeSelf());
}

// Follows one removal through its two stages: the list changes as soon as the toggle goes off, and
// the refresh callback is checked after the server's answer is delivered.
TEST_F(PrivateLandPopupsTest, RemovingTheLastNeighbourShowsTheEmptyMarkerAtOnceAndRefreshesOnTheAnswer) {
  UIViewPrivateLandNeighbor* view = Build<UIViewPrivateLandNeighbor>();
  auto context = std::make_shared<ContextPopupPrivateLandNeighbor>();
  KVNF::HousingFavoriteInfoUnit bea;
  bea.set_friend_guid("bea");
  bea.set_name("Bea");
  int refreshed = 0;
  // Counts the callback's calls; the reference capture is fine because the counter outlives the
  // answer delivered below.
  context->Set({bea})->SetOnRefresh([&refreshed] { ++refreshed; });
  view->OnSetContext(context);
  ASSERT_EQ(view->ToggleInUse().size(), 1u);
  EXPECT_TRUE(view->ToggleInUse()[0]->IsToggle());
  EXPECT_FALSE(view->_emptyMarker->activeSelf());

  // Switching off the single neighbour removes it. The next two checks run before any answer is
  // delivered, so the view must not wait for one.
  view->ToggleInUse()[0]->SetToggle(false, true);
  EXPECT_TRUE(view->ToggleInUse().empty());
  EXPECT_TRUE(view->_emptyMarker->activeSelf());
  // One request for one toggle, carrying action 8 and the guid of the neighbour taken off.
  const auto sent = bed->connector.SentOf<KVNF::cs_housing_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 8);
  EXPECT_EQ(sent[0]->target_user_guid(), "bea");
  // The answer repeats action 8 with result 1, standing for a refusal; the count still goes from 0
  // to 1.
  KVNF::sc_housing_action_res refused;
  refused.set_action(8);
  refused.set_result(1);
  bed->Deliver(refused);
  EXPECT_EQ(refreshed, 1) << "whatever the answer";
}

}  // namespace

namespace {

using UI::PrivateLand::UIPrivateLandObjectFilter;

// The two rows of GameHousingThemeData from SetUp become two items with keys 1 and 2, both
// selected at the start.
TEST_F(PrivateLandPopupsTest, TheThemeFilterStartsWithEveryThemeAndReportsOnlyChanges) {
  UIPrivateLandObjectFilter* filter = Build<UIPrivateLandObjectFilter>();
  ASSERT_NE(filter, nullptr);
  std::vector<std::vector<int>> reports;
  // The listener is added after Build, so it records what is reported from here on and not what
  // happened while the filter was built.
  filter->Changed.Add([&reports](const std::vector<int>& keys) { reports.push_back(keys); });
  ASSERT_EQ(filter->Items().size(), 2u);
  ASSERT_NE(filter->_scrollRect.Get(), nullptr);
  engine::RectTransform* content = filter->_scrollRect->content();
  EXPECT_EQ(filter->Items()[1]->transform()->parent(), content) << "the themes scroll";
  // The content must grow with the rows for the scroll to reach the last one: two themes make
  // twice kItemHeight.
  EXPECT_FLOAT_EQ(content->sizeDelta().y, 2 * UIPrivateLandObjectFilter::kItemHeight) << "the list is as long as its themes";
  EXPECT_EQ(filter->SelectedKeys(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(reports.empty()) << "nothing until the player changes a toggle";
  // Each report carries the whole remaining selection, not the key that changed: {1, 2} becomes
  // {2}, then an empty list.
  filter->Items()[0]->_toggle->SetToggle(false, true);
  filter->Items()[1]->_toggle->SetToggle(false, true);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], (std::vector<int>{2}));
  EXPECT_TRUE(reports[1].empty()) << "no theme selected reports an empty list";
}

}  // namespace

namespace {

using UI::Common::PopupWindow::UIViewMachineSetting;

// The arguments are the chips inside the machine, its default amount and the player's own chips.
// The number in brackets is the change to the player's chips and the one after it is the result.
TEST(PrivateLandMachineSetting, AmountsFollowTheChipsInsideAgainstTheDefault) {
  const auto exact = UIViewMachineSetting::AmountTexts(100, 100, 40);
  EXPECT_EQ(exact.fill, "40");
  EXPECT_EQ(exact.collect, "40") << "exactly the default: both show the player's chips";
  // 130 inside is 30 over the default, so collecting the surplus takes the player from 40 to 70;
  // there is nothing to fill, so that text stays at 40.
  const auto surplus = UIViewMachineSetting::AmountTexts(130, 100, 40);
  EXPECT_EQ(surplus.fill, "40");
  EXPECT_EQ(surplus.collect, "(+30) 70");
  // 60 inside is 40 short, so filling costs the player all 40 and leaves 0, while collecting
  // everything adds the 60 inside and makes 100.
  const auto shortOf = UIViewMachineSetting::AmountTexts(60, 100, 40);
  EXPECT_EQ(shortOf.fill, "(-40) 0");
  EXPECT_EQ(shortOf.collect, "40");
  EXPECT_EQ(shortOf.collectAll, "(+60) 100");
}

// Runs the same call on one machine before and after IsLocalCreate is cleared; the flag alone
// decides whether a request goes out.
TEST_F(PrivateLandPopupsTest, AMachinePlacedInThisEditChangesItsChipsOnlyLocally) {
  UIViewMachineSetting* view = Build<UIViewMachineSetting>();
  // The capsule pointer is empty, so the request has to be built from the machine itself; 40 is
  // the unique id expected in it.
  auto machine = std::make_shared<Data::PrivateLand::DataPlacementObject>(
      std::weak_ptr<Data::PrivateLand::StructureCapsule>(), 40);
  machine->IsLocalCreate = true;
  machine->ViewGameMachineCurrentCoin = 20;
  auto context = std::make_shared<UI::Common::PopupWindow::ContextPopupMachineSetting>();
  context->Set(machine);
  view->OnSetContext(context);
  view->SendGameMachineCoinAdd(30);
  EXPECT_TRUE(bed->connector.SentOf<KVNF::cs_housing_action_req>().empty()) << "nothing reaches the server";
  // From here the machine counts as known to the server. Exactly one request in total also shows
  // that the earlier 30 was not held back and sent later.
  machine->IsLocalCreate = false;
  view->SendGameMachineCoinAdd(-5);
  const auto sent = bed->connector.SentOf<KVNF::cs_housing_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 16);
  EXPECT_EQ(sent[0]->target_unique_id(), 40);
  // The count is signed and goes out unchanged, so taking chips out is a negative count under the
  // same action 16.
  EXPECT_EQ(sent[0]->item_count(), -5);
}

// Compares sprites with the one the test assets hand out for the chip's path, so an icon left
// without a sprite or given another one fails.
TEST_F(PrivateLandPopupsTest, EveryChipIconOfTheMachineSettingShowsTheChip) {
  UIViewMachineSetting* view = Build<UIViewMachineSetting>();
  ASSERT_EQ(view->_chipIcons.size(), 4u) << "beside the owned chips and each button's amount";
  const std::string chip = "UI/Mirel/Item_Icon/goods/i_iGM_chip01.png";
  for (const auto& icon : view->_chipIcons) EXPECT_EQ(icon->sprite(), bed->assets.SpriteOf(chip));
  // The nested coin display keeps its own icon outside _chipIcons, so it is checked separately.
  ASSERT_NE(view->_coinStat.Get(), nullptr);
  EXPECT_EQ(view->_coinStat->_chipIcon->sprite(), bed->assets.SpriteOf(chip));
}

}  // namespace

namespace {

// The arguments are the switch-off amount, the default amount, the current amount and the bar's
// width. Here one chip takes one unit of width, so the zones can be read off directly: 0 to 13
// off, 13 to 100 safe, 100 to 130 revenue, together the full 130.
TEST(PrivateLandCoinGauge, ZonesFollowTheScaleAndAMachineWithoutDefaultChipsDrawsNothing) {
  using UI::PrivateLand::UIViewGameMachineItem;
  const auto z = UIViewGameMachineItem::Layout(13, 100, 65, 130);
  EXPECT_FLOAT_EQ(z.offWidth, 13);
  EXPECT_FLOAT_EQ(z.safeX, 13);
  EXPECT_FLOAT_EQ(z.safeWidth, 87);
  EXPECT_FLOAT_EQ(z.revenueX, 100);
  EXPECT_FLOAT_EQ(z.revenueWidth, 30);
  EXPECT_FLOAT_EQ(z.currentX, 65);
  // With a default of 0 there is no scale to divide by, so the revenue zone has no width and the
  // marker stays at 0 although 3 chips are inside.
  const auto none = UIViewGameMachineItem::Layout(5, 0, 3, 130);
  EXPECT_FLOAT_EQ(none.revenueWidth, 0) << "no division by a zero scale";
  EXPECT_FLOAT_EQ(none.currentX, 0);
}

}  // namespace
