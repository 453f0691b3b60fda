/*
 * Runs the monster and drop panel against recording services instead of a server and checks what
 * it shows and what it sends. The fixture builds the view on a canvas, binds it to a real
 * WorldmapManager and feeds it actor rows and texts. Tests call Show, read the requests the
 * connector recorded, and play the server by handing answers to On_sc_drop_info_res or to the
 * manager. A drop answer only reaches the view if it carries the context of a request, which
 * AnswerDrops copies from the last one sent.
 */
#include "features/worldmap/floorinfo/UIMonsterDropInfo.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include <string>
#include <vector>

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/UIMonsterDropInfoSlotItem.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorldMap.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "features/worldmap/floorinfo/testing/InfoHostRecorder.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Names the same tower and floor, 101 and 3, that the fixture's Show passes. OnClickMove reads the
// tower key from this id, not from the Show argument.
constexpr const char* kSuid = "ttower_field_101_3";

// Holds the recorders, the manager and the view for each test, with helpers to show monsters and
// answer requests.
class UIMonsterDropInfoTest : public widgets_test::WidgetsTestBed {
 protected:
  // Tables and texts have to be ready before Build, because InitControl reads its label texts
  // once, at that moment.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The actor cache is static and would otherwise carry rows over from an earlier test.
    GameActorData::ActorCache.clear();
    tables
        .Add("GameActorData", R"([
            {"key": 20001, "stringKey": "wolf", "grade": 1, "klass": "beast", "actor_desc": "wolf_desc"},
            {"key": 20002, "stringKey": "bear", "grade": 4, "klass": "beast", "actor_desc": "bear_desc"},
            {"key": 20003, "stringKey": "boar", "grade": 2, "klass": "beast"}])")
        .Open({}, true);
    strings.texts = {{"wolf_desc", "A grey wolf."}, {"bear_desc", "A brown bear."},
                     {"map_info_notVisit", "Not visited"}};
    Pack();
    manager.Start();
    view = UIMonsterDropInfo::Build(canvas->transform());
    view->Bind(&manager);
    // The recorder sits on the canvas, a parent of the view, where CloseHost finds it by searching
    // upwards. It counts the hides.
    host = canvas->sceneObject()->AddComponent<InfoHostRecorder>();
    frames.Step();
  }
  void TearDown() override {
    // Requests that a test leaves unanswered have callbacks registered in shared state, which must
    // not reach the next test.
    MirelNetowrkEventReceiver::ClearVariables();
    GameActorData::ActorCache.clear();
    WidgetsTestBed::TearDown();
  }
  // The record takes the highest level before the lowest, the reverse of this helper's parameters.
  static TTowerAppearMonsterData Monster(int key, int minLvl = 10, int maxLvl = 15) {
    return {MirelAreaType::Field, key, maxLvl, minLvl};
  }
  void Show(const std::vector<TTowerAppearMonsterData>& monsters) {
    view->Show(101, 3, kSuid, monsters, MirelAreaType::Field);
  }
  // Gives the drop requests sent since the test began, in order, so the counts in a test add up
  // over several Show calls.
  std::vector<const KVNF::cs_drop_info_req*> Asked() const { return connector.SentOf<KVNF::cs_drop_info_req>(); }
  // Answers the last drop request with that many items.
  void AnswerDrops(int count, int action = UIMonsterDropInfo::kByMonster) {
    // A failed assertion here only leaves the helper; the calling test goes on.
    ASSERT_FALSE(Asked().empty());
    KVNF::sc_drop_info_res res;
    // Without the context of the last request the answer would not find the callback that
    // SendDropInfo registered.
    res.set_context(Asked().back()->context());
    res.set_action(action);
    for (int i = 0; i < count; ++i) res.add_items()->mutable_item()->set_key(1000 + i);
    view->On_sc_drop_info_res(AGENTTYPE::FIELD, res.context(), res);
  }
  // Counts the real items and passes over the null entries that fill the list up to twenty.
  int FilledDrops() const {
    int n = 0;
    for (const auto& item : view->DropItems()) n += item ? 1 : 0;
    return n;
  }
  // Dereferences the result unchecked, so the entry has to be in view.
  UIMonsterDropInfoSlotItem& Slot(int i) const { return *view->MonsterSlot(i); }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  // Each recorder stands before the ScopedFace that points to it. Members are destroyed in reverse
  // order, so the face goes first and never points to a dead recorder. The manager comes after
  // them all and is destroyed before them.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  WorldmapManager manager;
  UIMonsterDropInfo* view = nullptr;
  InfoHostRecorder* host = nullptr;
};

// Two monsters leave entries 2 to 5 as fillers, and Show alone, without a tap, has to send one
// request for entry 0.
TEST_F(UIMonsterDropInfoTest, TheMonsterListIsFilledUpToSixSlotsAndAsksForTheFirstMonstersDrops) {
  Show({Monster(20001), Monster(20002)});
  ASSERT_EQ(view->MonsterSlotCount(), 6);
  EXPECT_TRUE(Slot(0)._nameText->sceneObject()->activeSelf());
  EXPECT_TRUE(Slot(0).IsSelected());
  EXPECT_FALSE(Slot(1).IsSelected());
  // Each monster's portrait in a servant slot: element and outline, no
  // rarity ground and no label.
  const auto drawn = servants.slotLooks.find(Slot(1)._uiServantItem->sceneObject());
  ASSERT_NE(drawn, servants.slotLooks.end());
  EXPECT_EQ(drawn->second.actorKey, 20002);
  EXPECT_TRUE(drawn->second.useAttribute);
  EXPECT_TRUE(drawn->second.useOutLine);
  EXPECT_FALSE(drawn->second.useRarityBackImage);
  EXPECT_FALSE(drawn->second.labelShown);
  for (int i = 2; i < 6; ++i) {
    EXPECT_FALSE(Slot(i)._nameText->sceneObject()->activeSelf()) << "slot " << i;
    EXPECT_FALSE(Slot(i)._selectButton->interactable());
  }
  ASSERT_EQ(Asked().size(), 1u);
  // Action 2 is kByMonster, the same value OnDropInfoRes expects back in the answer.
  EXPECT_EQ(Asked()[0]->action(), 2);
  EXPECT_EQ(Asked()[0]->actor_key(), 20001);
  EXPECT_EQ(Asked()[0]->suid(), kSuid);
  EXPECT_EQ(Asked()[0]->dropgroup_key(), 0);
  EXPECT_TRUE(ui.indicatorShown);
  EXPECT_EQ(view->CurrentTab(), UIMonsterDropInfo::TabType::DropItem);

  // Eight monsters are over the minimum of six, so no filler is added.
  std::vector<TTowerAppearMonsterData> eight(8, Monster(20001));
  Show(eight);
  EXPECT_EQ(view->MonsterSlotCount(), 8);
}

// Uses 30 monsters and 60 drops, more than fit in view, to show that the entry count and the
// number of slots made are separate things.
TEST_F(UIMonsterDropInfoTest, LongListsScrollThroughTheSlotsInView) {
  std::vector<TTowerAppearMonsterData> many(30, Monster(20001));
  // The last monster differs from the others, so the list does not consist of a single actor.
  many.back() = Monster(20002);
  Show(many);
  AnswerDrops(60);
  frames.Step();
  EXPECT_EQ(view->MonsterSlotCount(), 30);
  ASSERT_NE(view->MonsterList(), nullptr);
  EXPECT_LT(view->MonsterList()->GetPhysicsArray().size(), 30u) << "only the monsters in view have a slot";
  EXPECT_TRUE(Slot(0).IsSelected());
  // Entry 29 gets its slot only when scrolled into view; that slot must be bound afresh and must
  // not bring along the selection of entry 0.
  view->MonsterList()->SetContentsPosition(29);
  ASSERT_NE(view->MonsterSlot(29), nullptr);
  EXPECT_TRUE(Slot(29)._nameText->sceneObject()->activeSelf()) << "scrolled down, the last monster is bound";
  EXPECT_FALSE(Slot(29).IsSelected());
  EXPECT_EQ(view->DropSlotCount(), 60);
  WorldmapItemSlots::Cells* drops = view->DropSlotList();
  ASSERT_NE(drops, nullptr);
  EXPECT_LT(drops->GetPhysicsArray().size(), 60u) << "only the drops in view have a slot";
  drops->SetContentsPosition(59);
  EXPECT_NE(drops->Get(59), nullptr);
}

// Runs one count above the minimum, one of zero and one in between. The view is shown again after
// each answer, which sends a new request for the next round to answer.
TEST_F(UIMonsterDropInfoTest, TheDropListHoldsTheAnsweredItemsFilledUpToTwenty) {
  Show({Monster(20001)});
  const struct {
    int items;
    std::size_t slots;
  } cases[] = {{25, 25}, {0, 20}, {3, 20}};
  for (const auto& c : cases) {
    AnswerDrops(c.items);
    EXPECT_EQ(view->DropItems().size(), c.slots) << c.items << " items";
    EXPECT_EQ(view->DropSlotCount(), static_cast<int>(c.slots));
    // Separates items from filling: with 3 items the list has 20 entries, of which 3 are not null.
    EXPECT_EQ(FilledDrops(), c.items);
    view->Show(101, 3, kSuid, {Monster(20001)}, MirelAreaType::Field);
  }
  // Puts three drops in the list first, so that the answer with another action below has something
  // to clear.
  AnswerDrops(3);
  view->Show(101, 3, kSuid, {Monster(20001)}, MirelAreaType::Field);
  // Action 1 is not kByMonster: the list is emptied and not filled up to twenty, so the slot count
  // falls to 0.
  AnswerDrops(3, 1);
  EXPECT_TRUE(view->DropItems().empty()) << "an answer of another action leaves the list empty";
  EXPECT_EQ(view->DropSlotCount(), 0) << "and no slot shows the drops asked before";
  EXPECT_FALSE(ui.indicatorShown);
}

// The tap on the locked entry moves the selection and switches the panel, while the drops and the
// monster of the last request stay.
TEST_F(UIMonsterDropInfoTest, ALockedMonsterKeepsTheDropsAndShowsTheNotVisitedPanel) {
  Show({Monster(20001), Monster(UIMonsterDropInfo::NOT_FOUND_ACTOR_KEY)});
  AnswerDrops(3);
  EXPECT_TRUE(view->_rightActivePanel->activeSelf());
  EXPECT_TRUE(Slot(1)._lockObject->activeSelf());
  Slot(1)._selectButton->onClick.Invoke();
  EXPECT_EQ(view->SelectIndex(), 1);
  EXPECT_EQ(Asked().size(), 1u) << "no drop request for a locked monster";
  EXPECT_EQ(FilledDrops(), 3);
  EXPECT_FALSE(view->_rightActivePanel->activeSelf());
  EXPECT_TRUE(view->_rightInactivePanel->activeSelf());
  EXPECT_EQ(view->_rightInactiveMessageText->text(), "Not visited");

  // Called directly, since the move button lies in the panel that was just hidden.
  view->OnClickMove();
  const auto moves = connector.SentOf<KVNF::cs_ttowermap_dest_req>();
  ASSERT_EQ(moves.size(), 1u) << "the move concerns the monster of the last drop request";
  EXPECT_EQ(moves[0]->actor_key(), 20001);
}

// Follows the tab through both ways of changing it: by code, when a monster is selected, and by a
// press on the strip.
TEST_F(UIMonsterDropInfoTest, SelectingAnotherActiveMonsterReturnsFromTheStoryTab) {
  Show({Monster(20001), Monster(20002)});
  view->OnChangeCatagoryTab(static_cast<int>(UIMonsterDropInfo::TabType::Story));
  EXPECT_EQ(view->CurrentTab(), UIMonsterDropInfo::TabType::Story);
  EXPECT_TRUE(view->_monsterStoryScrollView->activeSelf());
  EXPECT_FALSE(view->_dropItemScrollView->activeSelf());
  EXPECT_EQ(view->_monsterStoryText->text(), "A grey wolf.");

  EXPECT_TRUE(view->_uiCatagoryTab->IsToggleOn(1)) << "the strip shows the story tab on";
  // Selecting an active monster sets the tab back to the drops and sends the second request.
  Slot(1)._selectButton->onClick.Invoke();
  EXPECT_EQ(view->CurrentTab(), UIMonsterDropInfo::TabType::DropItem);
  EXPECT_TRUE(view->_uiCatagoryTab->IsToggleOn(0));
  // A press on the strip's story tab switches the view.
  view->_uiCatagoryTab->TabItem(1)->toggle->SetIsOn(true);
  EXPECT_EQ(view->CurrentTab(), UIMonsterDropInfo::TabType::Story);
  view->_uiCatagoryTab->TabItem(0)->toggle->SetIsOn(true);
  EXPECT_TRUE(view->_dropItemScrollView->activeSelf());
  EXPECT_FALSE(view->_monsterStoryScrollView->activeSelf());
  // One request came from Show and one from the tap on the second slot. The tab changes in between
  // sent none.
  ASSERT_EQ(Asked().size(), 2u);
  EXPECT_EQ(Asked()[1]->actor_key(), 20002);
  view->OnChangeCatagoryTab(static_cast<int>(UIMonsterDropInfo::TabType::Story));
  // The text follows the selected monster, although the story tab was opened for the other one
  // before.
  EXPECT_EQ(view->_monsterStoryText->text(), "A brown bear.");
}

// The drop list and the story stand under the tabs and above the move
// button, inside the right side, each where the other stands.
TEST_F(UIMonsterDropInfoTest, TheDropListAndTheStoryStandBetweenTheTabsAndTheMoveButton) {
  using engine::testing::UiTestScene;
  const engine::SceneObject* tabs = view->_uiCatagoryTab->sceneObject();
  const engine::SceneObject* move = view->_moveBtn->sceneObject();
  // The right side is the frame: both lists have to lie within its top and bottom edges.
  const engine::Rect right = UiTestScene::ScreenRectOf(view->_rightObject.Get());
  for (const engine::SceneObject* list : {view->_dropItemScrollView.Get(), view->_monsterStoryScrollView.Get()}) {
    // An empty result means that none of the three parts overlap.
    EXPECT_EQ(UiTestScene::OverlappingParts({{"tabs", tabs}, {"list", list}, {"move", move}}), "") << list->name();
    const engine::Rect at = UiTestScene::ScreenRectOf(list);
    EXPECT_TRUE(at.yMax() <= right.yMax() && at.yMin() >= right.yMin()) << list->name() << " lies inside the right side";
  }
}

// The two actors also lie on either side of the grade limit of 3, so the same slots check when the
// attribute icon shows.
TEST_F(UIMonsterDropInfoTest, ALevelRangeOfOneLevelShowsThatLevelOnly) {
  Show({Monster(20001, 10, 10), Monster(20002, 10, 15)});
  EXPECT_EQ(Slot(0)._levelText->text(), "Lv10");
  EXPECT_EQ(Slot(1)._levelText->text(), "Lv10 ~ 15");
  EXPECT_TRUE(Slot(0)._uiServantAttributeIcon->sceneObject()->activeSelf()) << "grade 1 shows its attribute";
  EXPECT_FALSE(Slot(1)._uiServantAttributeIcon->sceneObject()->activeSelf()) << "grade 4 does not";
}

TEST_F(UIMonsterDropInfoTest, TheMoveWalksToTheMonsterAndClosesThePopupWhenTheServerAgrees) {
  Show({Monster(20001)});
  view->_moveBtn->onClick.Invoke();
  const auto moves = connector.SentOf<KVNF::cs_ttowermap_dest_req>();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]->ttowerkey(), 101);
  EXPECT_EQ(moves[0]->floor(), 3);
  EXPECT_EQ(moves[0]->actor_key(), 20001);
  // The waypoint type comes from the monster's own area type, which the Monster helper sets to
  // Field.
  EXPECT_EQ(moves[0]->waypoint_type(), static_cast<int>(MirelAreaType::Field));
  EXPECT_FALSE(moves[0]->force());
  // OnClickMove passes a default vector, and the request then carries no position at all.
  EXPECT_FALSE(moves[0]->has_pos());

  KVNF::sc_ttowermap_dest_res res;
  // A result other than 0 is a refusal: the popup must stay open, and the player can try again.
  res.set_result(1);
  manager.On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, res);
  frames.Step();
  EXPECT_EQ(host->hidden, 0);
  // Sends a second request with its own callback; this time the accepting answer hides the host
  // once.
  view->OnClickMove();
  res.set_result(0);
  manager.On_sc_ttowermap_dest_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(host->hidden, 1);

  // This id yields tower key 0, so OnClickMove returns before sending and the count stays at the
  // two moves above.
  view->Show(101, 3, "no_tower_here", {Monster(20001)}, MirelAreaType::Field);
  view->OnClickMove();
  EXPECT_EQ(connector.SentOf<KVNF::cs_ttowermap_dest_req>().size(), 2u) << "a stage id without a tower moves nothing";
}

// All six entries are fillers. SendDropInfo stops before it starts the indicator, and the filler
// it stored as the current monster makes the move refuse too.
TEST_F(UIMonsterDropInfoTest, AFloorWithoutMonstersAsksForNothingAndMovesNowhere) {
  Show({});
  EXPECT_EQ(view->MonsterSlotCount(), 6);
  EXPECT_TRUE(Asked().empty());
  EXPECT_FALSE(ui.indicatorShown);
  view->OnClickMove();
  EXPECT_TRUE(connector.SentOf<KVNF::cs_ttowermap_dest_req>().empty());
}

// Only the tower side is enabled, so the flags hold Tower alone, even though the view is shown for
// the field. An area type that is neither of the two gives false.
TEST_F(UIMonsterDropInfoTest, TheDropInfoOpensOnTheSidesWhoseWaypointsAreOpen) {
  worldMap.enabledFloors = {{101, 3, static_cast<int>(MirelAreaType::Tower)}};
  Show({Monster(20001)});
  EXPECT_FALSE(view->CheckOpenDropInfo(MirelAreaType::Field));
  EXPECT_TRUE(view->CheckOpenDropInfo(MirelAreaType::Tower));
  EXPECT_FALSE(view->CheckOpenDropInfo(MirelAreaType::Union));
}

}  // namespace
