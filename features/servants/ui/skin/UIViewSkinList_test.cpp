// The skin carousel: it settles on the worn skin, puts on an owned skin it
// settles on in player mode (the default one by taking the worn one off),
// sends nothing in browse mode or for a new servant, lifts the middle cell
// and plays a bought skin's unlock effect.
#include "features/servants/ui/skin/UIViewSkinList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/model/DataSkin.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/skin/UIViewSkinItem.h"
#include "net/connector/records/servant.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/FaceSlot.h"
#include "services/InvenType.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ParticleAsync.h"

namespace {

using UI::Servant::UIViewSkinList;

// The sound the tests look up in the recording platform: absent after Set fills the carousel,
// present once a tap has moved it to another skin.
constexpr const char* kSpread = "event:/es2d/ui/ui_menu_spread";

// Each test gets a fresh servant bed, tables and recording services. The two ScopedFace members
// are declared after the recorders they point at, so C++ destroys them first and no face outlives
// its recorder.
class UIViewSkinListTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Servant 7 has two skin rows and servant 9 has none. With the default skin put in front,
    // their carousels hold 3 entries and 1 entry.
    tables.Add("GameActorData", R"([{"key": 7, "stringKey": "wolf"}, {"key": 9, "stringKey": "fox"}])")
        .Add("GameSmStoneSkinData", R"([{"index": 1, "key": 7, "item_key": 8801}, {"index": 2, "key": 7, "item_key": 8802}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    // The inventory holds item 55 of key 8801, which is the item_key of servant 7's first skin
    // row. So entry 1 of its carousel is owned, while entry 2 (8802) is not.
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_key(8801);
    item->mutable_item()->set_id(55);
    item->set_owner_actorkey(1);
    bed->items.invenLists[Define::Inventory::kCharInven] = {item};
  }
  // The servant model's caches are reached through a static call, not through the bed, so they
  // have to be emptied here or the next test could read this one's servants.
  void TearDown() override {
    bed.reset();
    Data::Servant::Main::ClearCaches();
    EngineTest::TearDown();
  }
  // Delivers a stats answer in which the servant has itemId as its one equipped item. The tests
  // pass 0 for a servant that wears no skin, which leaves the default skin selected.
  void Wear(int actorKey, std::int64_t itemId) {
    KVNF::sc_get_summoned_monster_stats_res res;
    KVNF::MonsterInfo& info = *res.add_monsterinfos();
    info.mutable_data()->set_actor_key(actorKey);
    info.add_equipped_items(itemId);
    bed->Deliver(res);
  }
  // The builder callback writes the local through its reference capture, so the pointer is set by
  // the time BuildShown returns.
  static UIViewSkinList* Build() {
    UIViewSkinList* list = nullptr;
    ServantTestBed::BuildShown("UIViewSkinList", [&](engine::SceneObject& root) { list = UIViewSkinList::BuildTemplate(root); });
    return list;
  }
  std::vector<const KVNF::cs_equip_item_summoned_monster_req*> Sent() const {
    return bed->connector.SentOf<KVNF::cs_equip_item_summoned_monster_req>();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

TEST_F(UIViewSkinListTest, OnlyTheDefaultSkinShowsOneSelectedCellAndSendsNothing) {
  Wear(9, 0);
  UIViewSkinList* list = Build();
  std::vector<int> chosen;
  // The listener goes in before Set because Set itself settles and reports: chosen already holds 0
  // without a tap or a frame.
  list->SetIsViewUserInformation(true)->SetOnSelect([&](int index) { chosen.push_back(index); })->Set(9);
  ASSERT_EQ(list->Cells().size(), 1u);
  EXPECT_EQ(chosen, (std::vector<int>{0}));
  EXPECT_TRUE(list->Cells()[0]->_on->activeSelf());
  EXPECT_FALSE(list->Cells()[0]->_icons[0]->sceneObject()->activeSelf()) << "no icon item: no empty picture";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(UIViewSkinListTest, ScrollingFromTheWornSkinToTheDefaultTakesTheWornOneOff) {
  // Item 55 is the owned 8801 skin, so Set(7) has to select index 1, just after the default skin.
  Wear(7, 55);
  UIViewSkinList* list = Build();
  list->SetIsViewUserInformation(true)->SetOnSelect([](int) {})->Set(7);
  ASSERT_EQ(list->Items().size(), 3u);
  EXPECT_EQ(list->Context()->SelectIndex, 1) << "the worn skin";
  EXPECT_FALSE(platform.Played(kSpread)) << "a new servant plays no sound";
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(list->Cells()[2]->_locks[0]->activeSelf()) << "a skin not owned is locked";
  EXPECT_FALSE(list->Cells()[1]->_locks[0]->activeSelf());

  // Calls the handler that a cell's tap would call. The loop below gives the scroll at most 30
  // frames, so a scroll that never ends fails the checks instead of hanging the test.
  list->Context()->OnClick(0);
  for (int i = 0; i < 30 && list->Scroller().IsScrolling(); ++i) frames.Step();
  ASSERT_EQ(Sent().size(), 1u);
  // Taking off is sent as action 4 with the id of the worn item, 55, since that is the item
  // leaving the servant.
  EXPECT_EQ(Sent()[0]->action_type(), 4);
  EXPECT_EQ(Sent()[0]->item_id(), 55);
  EXPECT_TRUE(platform.Played(kSpread));

  // Entry 2 is skin 8802, which is not in the inventory. The carousel still scrolls there, but the
  // count of requests stays at 1.
  list->Context()->OnClick(2);
  for (int i = 0; i < 30 && list->Scroller().IsScrolling(); ++i) frames.Step();
  EXPECT_EQ(Sent().size(), 1u) << "a skin not owned is not put on";

  // Buying it plays its cell's unlock effect, each time it is bought.
  const std::shared_ptr<Data::Servant::DataSkin>& bought = list->Items()[2];
  // Both the skin and its callback are checked first, because calling an empty std::function
  // throws.
  ASSERT_TRUE(bought && bought->OnSkinUnlock);
  bought->OnSkinUnlock();
  EXPECT_EQ(list->Cells()[2]->_unlockEffect->Particles().size(), 1u);
}

// A tap on a cell's picture chooses that skin, as the scroll to it does.
TEST_F(UIViewSkinListTest, ATapOnACellChoosesItsSkin) {
  Wear(7, 55);
  // Unlike the tests that call OnClick directly, this one sends a tap through the event system, so
  // the list needs a canvas above it and a size of its own.
  engine::EventSystem* events = engine::testing::UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Screen");
  UIViewSkinList* list = Build();
  list->transform()->SetParent(canvas->transform(), false);
  engine::RectTransform::Of(list->sceneObject())->SetSizeDelta({600, 200});
  list->SetIsViewUserInformation(true)->SetOnSelect([](int) {})->Set(7);
  // The tap point is read from the cell's rectangle, so any scroll has to end before it is
  // measured.
  for (int i = 0; i < 30 && list->Scroller().IsScrolling(); ++i) frames.Step();
  engine::testing::UiTestInput input{frames, true};
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(list->Cells()[0]->_icons[0]->sceneObject())));
  for (int i = 0; i < 30 && list->Scroller().IsScrolling(); ++i) frames.Step();
  EXPECT_EQ(list->Context()->SelectIndex, 0) << "the tapped cell's skin";
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->action_type(), 4) << "the default skin takes the worn one off";
  engine::SceneObject::Destroy(canvas->sceneObject());
  engine::SceneObject::Destroy(events->sceneObject());
}

TEST_F(UIViewSkinListTest, AnotherServantSettlesOnItsWornSkinSilently) {
  Wear(7, 55);
  Wear(9, 0);
  UIViewSkinList* list = Build();
  list->SetIsViewUserInformation(true)->SetOnSelect([](int) {})->Set(7);
  // The selection moves from 1 to 0 here. In player mode the same move by a scroll takes the worn
  // skin off, so this checks that a change of servant is not mistaken for the player's choice.
  list->Set(9);
  EXPECT_EQ(list->Context()->SelectIndex, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(platform.Played(kSpread));
}

TEST_F(UIViewSkinListTest, BrowseModeSendsNothingAndShowsNoLocks) {
  Wear(9, 0);
  Wear(7, 55);
  UIViewSkinList* list = Build();
  std::vector<int> chosen;
  // SetIsViewUserInformation is left out, so the context keeps its default of false, which is
  // browse mode.
  list->SetOnSelect([&](int index) { chosen.push_back(index); })->Set(7);
  list->Scroller().JumpTo(0);
  list->Scroller().JumpTo(2);
  // The leading 1 is Set(7) settling on the worn skin; 0 and 2 are the two jumps, which report at
  // once without a frame being stepped.
  EXPECT_EQ(chosen, (std::vector<int>{1, 0, 2}));
  EXPECT_TRUE(Sent().empty());
  // Skin 8802 is not owned, so in player mode this same cell would show its lock.
  EXPECT_FALSE(list->Cells()[2]->_locks[0]->activeSelf());
}

TEST_F(UIViewSkinListTest, TheMiddleCellSitsHighestAndTheEndsAQuarterLower) {
  UIViewSkinList* list = Build();
  // Delivered after the list is built but before Set, which is when the worn skin is looked up.
  Wear(7, 55);
  list->Set(7);
  UIViewSkinItem* cell = list->Cells()[0];
  // The position moves the cell itself sideways, while only its inner root is raised: 0.5 at the
  // middle and 0.25 at either end.
  for (const auto& [p, height] : {std::pair{0.5f, 0.5f}, std::pair{0.0f, 0.25f}, std::pair{1.0f, 0.25f}}) {
    cell->UpdatePosition(p);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(cell->sceneObject())->anchorMin().x, p);
    EXPECT_FLOAT_EQ(cell->_root->anchorMin().y, height) << p;
  }
  // KEY_INT answers with the servant's key, 7, and 2 answers with 0 for this first cell. std::get
  // throws if the value holds another type, so the type is checked too.
  EXPECT_EQ(std::get<int>(cell->GetTutorialDynamicItemValue(UIViewSkinItem::KEY_INT, "")), 7);
  EXPECT_EQ(std::get<int>(cell->GetTutorialDynamicItemValue(2, "")), 0);
  EXPECT_NE(dynamic_cast<ITutorialDynamicItem*>(cell), nullptr) << "the tutorial's target lookup finds the cell";
}

TEST_F(UIViewSkinListTest, ATutorialStepFindsASkinCellByTheSkinItShows) {
  UIViewSkinList* list = Build();
  Wear(7, 55);
  list->Set(7);
  ASSERT_FALSE(list->Cells().empty());
  UIViewSkinItem* cell = list->Cells()[0];
  // The lookup matches on the values the cell answers with: 0 and 7 find its select button, while
  // 8 matches no cell and gives null.
  EXPECT_EQ(tutorials.FindTarget(UIViewSkinItem::kTutorialTag, 0, 7), cell->_selectButton->sceneObject());
  EXPECT_EQ(tutorials.FindTarget(UIViewSkinItem::kTutorialTag, 0, 8), nullptr);
}

}  // namespace
