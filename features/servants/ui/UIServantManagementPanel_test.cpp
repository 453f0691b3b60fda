// The servant window's ability values: a stat's value in its view row's
// number text read as a whole number, 0 without the row or when the text is
// no whole number. The open window: the skin buy button clicks once, the
// soul stone shows its count and takes no press, and each redraw brings the
// equipment slots up to the servant's worn gear.
#include "features/servants/ui/UIServantManagementPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameStateViewData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIViewServantList.h"
#include "features/servants/ui/detail/UIViewEquipItems.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/StatText.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/UISoundType.h"
#include "util/EngineEventExtensions.h"

namespace {

// Checks GetAbilitiesValue without opening a window. The view rows come from the fixture tables
// and the number patterns from the bed's strings, so the text that gets parsed is decided entirely
// by this fixture.
class UIServantManagementPanelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The two rows differ in their pattern: 10002 prints the bare number, 10003 puts a percent
    // sign after it. A string id not listed here, such as 10006, has no view row.
    tables
        .Add("GameStateViewData", R"([{"key": 10002, "stat": "sm_atk", "stateNumString": "num_plain"},
                                      {"key": 10003, "stat": "sm_def", "stateNumString": "num_percent"}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    bed->strings.texts = {{"num_plain", "{0}"}, {"num_percent", "{0}%"}};
  }
  void TearDown() override {
    // The bed goes before the base fixture is torn down, the reverse of the order in SetUp.
    bed.reset();
    EngineTest::TearDown();
  }
  // Fills a stat from a protobuf record and returns what the panel reads from it. The string id
  // picks the view row and with it the pattern; the value is what the pattern prints.
  static int ValueOf(int stringId, double value) {
    KVNF::TextItem item;
    item.set_id(5);
    item.set_string_id(stringId);
    item.set_fvalue(value);
    Data::StatText stat;
    stat.Set(item);
    return UIServantManagementPanel::GetAbilitiesValue(stat);
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
};

// With 42, row 10002 gives the text "42" and so 42, while row 10003 gives "42%", which is no whole
// number and so reads 0. Id 10006 has no row and reads 0 as well, whatever its value.
TEST_F(UIServantManagementPanelTest, AnAbilityReadsAsTheWholeNumberOfItsViewRowsText) {
  struct Case {
    int stringId;
    double value;
    int shown;
  };
  for (const Case c : {Case{10002, 42, 42}, Case{10002, 0, 0}, Case{10003, 42, 0}, Case{10006, 42, 0}}) {
    // The id and value are added to the message because the cases share one line, which alone
    // would not tell which of them failed.
    EXPECT_EQ(ValueOf(c.stringId, c.value), c.shown) << c.stringId << " " << c.value;
  }
}

// Opens the real window from its built template, with recorders standing in for actors and assets.
// SetUp leaves it open with no servant owned; a test that needs servants goes on through
// ReopenOwning or SelectWolf.
class UIServantManagementWindowTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The rows are linked by key: the stone row joins actor 7 to the piece 7001, which is the item
    // SelectWolf counts. Actor 9 has no stone row. Item 8001 is a bow for every class, the gear
    // HoldBow hands out.
    tables.Add("GameActorData", R"([{"key": 7, "stringKey": "wolf"}, {"key": 9, "stringKey": "fox"}])")
        .Add("GameSmStoneData", R"([{"key": 7101, "stonePieceKey": 7001, "actorKey": 7}])")
        .Add("GameItemData", R"([{"Key": 7001, "itemtype": "stonePiece", "itemTypeIcon": "stone_wolf"},
                                 {"Key": 8001, "sort": "weapon", "klasses": "all", "itemtype": "bow"}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    // The sample layout is applied after BuildTemplate because it works on the objects that
    // BuildTemplate creates.
    AddTemplate(std::string(UIServantManagementPanel::kTemplatePath) + ".template", UIServantManagementPanel::kBuilder,
                [](engine::SceneObject& root) {
                  UIServantManagementPanel::BuildTemplate(root);
                  EXPECT_TRUE(ServantTestBed::ApplySampleLayout(root, "UIServantManagementPanel"));
                });
    // The window class is registered and its template packed before the first OpenAndGet, which
    // needs both.
    Core::UI::Manager::Register<UIServantManagementPanel>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    window = UIServantManagementPanel::OpenAndGet(static_cast<engine::SceneObject*>(nullptr), std::string());
    ASSERT_NE(window, nullptr);
    // The window redraws on the frame after a change, so one step is taken before a test looks at
    // it.
    frames.Step();
  }
  void TearDown() override {
    // The windows close while the bed is still alive, since hiding the panel sends a message to
    // the server; the two frames let the closing finish before the bed is destroyed.
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    bed.reset();
    WidgetsTestBed::TearDown();
  }
  // A bow the wolf may wear, worn by nobody yet.
  void HoldBow(std::int64_t id) {
    auto record = std::make_shared<KVNF::InvenItem>();
    record->mutable_item()->set_id(id);
    record->mutable_item()->set_key(8001);
    record->mutable_item()->set_count(1);
    record->set_equipped(true);
    record->set_filter(9);
    // The same record goes into the list and into the lookup by {2, id}, so a later change to it
    // shows in both.
    bed->items.invenLists[2].push_back(record);
    bed->items.items[{2, id}] = record;
  }
  // The window opened again once the owned list names these servants, as
  // the shortcut opens it after that answer.
  bool ReopenOwning(const std::vector<std::int32_t>& actorKeys) {
    // Delivers the owned list first and opens the window afterwards, so the new window starts with
    // these servants. It replaces `window`, so a pointer taken from the earlier one must not be
    // used after this call.
    KVNF::sc_get_monster_book_list_res owned;
    for (const std::int32_t key : actorKeys) owned.add_pc_owned_sm()->set_actor_key(key);
    bed->Deliver(owned);
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    window = UIServantManagementPanel::OpenAndGet(static_cast<engine::SceneObject*>(nullptr), std::string());
    return window != nullptr;
  }
  // Delivers a stats reply for actor 7 with the given worn item ids and stone count. It can be
  // called again in one test to change the same servant's data, as the worn gear test does.
  void SelectWolf(std::int64_t ownedStones, std::vector<std::int64_t> worn = {}) {
    KVNF::sc_get_summoned_monster_stats_res res;
    KVNF::MonsterInfo* info = res.add_monsterinfos();
    info->mutable_data()->set_actor_key(7);
    for (const std::int64_t id : worn) info->add_equipped_items(id);
    KVNF::ItemNeeded* owned = info->add_owned_item_amount();
    owned->set_key(7001);
    owned->set_value(ownedStones);
    bed->items.itemCounts[7001] = ownedStones;  // the stones count as held in the bag
    bed->Deliver(res);
    // The reply alone has to make the wolf the selected servant; without a selection the window
    // would have nothing to draw.
    ASSERT_TRUE(Data::Servant::Main::SelectServant());
    frames.Step(2);
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  // Each ScopedFace is declared after the recorder it points to. Members are destroyed in reverse
  // order, so the face goes first and is not left pointing at a dead recorder.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  UIServantManagementPanel* window = nullptr;
};

// With no servant owned the window shows its empty group, and its close
// button still takes the player's tap: the group stops below it.
TEST_F(UIServantManagementWindowTest, WithNoServantTheCloseButtonStillTakesATap) {
  ASSERT_TRUE(window->_emptyGroup->activeSelf());
  input.SetUseMouse(true);
  // The tap goes through the input at the button's centre instead of invoking onClick, so an
  // object lying over the button and catching the tap would make the test fail.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(window->_closeButton->sceneObject())));
  frames.Step(2);
  EXPECT_FALSE(UIServantManagementPanel::IsOpened());
}

// With the wolf owned and chosen, the player's taps reach the detail tabs
// and the list's summon button through whatever the layout draws near them.
TEST_F(UIServantManagementWindowTest, TapsReachTheTabsAndTheSummonButton) {
  ASSERT_TRUE(ReopenOwning({7}));
  SelectWolf(0);
  ASSERT_FALSE(window->_emptyGroup->activeSelf());
  input.SetUseMouse(true);
  const auto centre = [](engine::SceneObject* o) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(o));
  };
  UIServantDetailPopup* detail = window->Detail();
  engine::Transform* strip = detail->_elementToggleGroupManagerTab->transform();
  // The number is both the child's place in the strip and the tab expected. Each tap differs from
  // the one before, so a tap that is lost leaves the old tab selected and shows up at once.
  for (int tab : {1, 3, 0}) {
    input.Tap(centre(strip->GetChild(tab)->sceneObject()));
    frames.Step(2);
    EXPECT_EQ(detail->SelectedTab(), tab) << "a tap on tab " << tab;
  }
  UIViewServantList* list = window->ServantList();
  int summons = 0;
  list->SummonSent.Add([&summons] { ++summons; });
  // Makes sure the button is visible, so that a count of 0 below means a lost tap and not a hidden
  // button.
  ASSERT_TRUE(list->_summonButton->sceneObject()->activeInHierarchy());
  input.Tap(centre(list->_summonButton->sceneObject()));
  EXPECT_EQ(summons, 1) << "the summon button took the tap";
}

// A tap on another servant's card in the list asks for that servant.
TEST_F(UIServantManagementWindowTest, ATapOnAListedServantAsksForIt) {
  ASSERT_TRUE(ReopenOwning({7, 9}));
  frames.Step(2);
  UIViewServantList* list = window->ServantList();
  // Counts only requests that name exactly one servant, and that one the key. A request for both 7
  // and 9 would count for neither.
  const auto asked = [this](std::int32_t key) {
    int count = 0;
    for (const auto* request : bed->connector.SentOf<KVNF::cs_get_summoned_monster_stats_req>()) {
      count += request->actor_keys_size() == 1 && request->actor_keys(0) == key ? 1 : 0;
    }
    return count;
  };
  ASSERT_NE(list->Cell(0), nullptr);
  ASSERT_NE(list->Cell(1), nullptr);
  // The keys are read from the cells, so the test does not depend on the order in which the list
  // sorts the two servants.
  const std::int32_t first = list->Cell(0)->ActorKey(), second = list->Cell(1)->ActorKey();
  ASSERT_EQ(asked(first), 1) << "showing the list asks for its first servant";
  // The first servant's request is answered and drawn before the tap, so the tap meets a list that
  // has settled.
  KVNF::sc_get_summoned_monster_stats_res res;
  res.add_monsterinfos()->mutable_data()->set_actor_key(first);
  bed->Deliver(res);
  frames.Step(2);
  input.SetUseMouse(true);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(list->Cell(1)->sceneObject())));
  EXPECT_EQ(asked(second), 1) << "the tap reached the second servant's card";
}

TEST_F(UIServantManagementWindowTest, TheSkinBuyButtonClicksOnce) {
  const std::string click(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick));
  // Invoking onClick runs each listener on the button, so a click sound added twice would be
  // counted as 2.
  window->_skinBuyButton->onClick.Invoke();
  EXPECT_EQ(std::count(platform.played.begin(), platform.played.end(), click), 1);
}

TEST_F(UIServantManagementWindowTest, TheSoulStoneShowsItsCountAndTakesNoPress) {
  SelectWolf(12);
  // The recorder keeps icons by their scene object, so finding an entry already proves that the
  // window drew an item icon on this very object.
  const auto at = bed->items.icons.find(window->_soulStoneIcon.Get());
  ASSERT_NE(at, bed->items.icons.end());
  EXPECT_EQ(at->second.countText, "12");
  EXPECT_FALSE(at->second.toggle);
  EXPECT_FALSE(at->second.toggleInteractable);
}

TEST_F(UIServantManagementWindowTest, ARedrawBringsTheWornGearSlotsUpToDate) {
  HoldBow(101);
  HoldBow(102);
  // Both bows are in the bag but only 101 is worn, so slot 1 must show 101. After the second reply
  // it must show 102.
  SelectWolf(0, {101});
  UIServantDetailPopup* detail = window->Detail();
  ASSERT_NE(detail, nullptr);
  // The equipment tab is chosen once, here. Whatever changes in the slots after the second
  // SelectWolf therefore comes from the redraw.
  detail->OnSelectTab(UIServantManagementPanel::kItemTab);
  UIViewEquipItems* slots = detail->_uiViewEquipItems.Get();
  ASSERT_NE(slots, nullptr);
  ASSERT_NE(slots->SlotItem(1), nullptr);
  EXPECT_EQ(slots->SlotItem(1)->GetID(), 101);
  SelectWolf(0, {102});  // the same servant, another bow: the tab is not applied again
  // The slot's item is asked for again instead of being kept from before, since a redraw may put
  // another object there.
  ASSERT_NE(slots->SlotItem(1), nullptr);
  EXPECT_EQ(slots->SlotItem(1)->GetID(), 102);
}

}  // namespace
