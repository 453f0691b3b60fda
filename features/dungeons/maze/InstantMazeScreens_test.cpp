/*
 * Drives the dungeon select screen, its pooled cards and cells, the floor and summon slot widgets
 * and the maze panel, and checks what they show, report and hand out. Data enters as a
 * DungeonGroupPageInfo: the background of its row names the template whose pool gives a cell its
 * card. A click on the card's entrance travels back through the cell to the screen, which keeps
 * the entry and raises DungeonSelected. The fixture registers the templates before a test body
 * runs, so cards, topbar and panel can be made from them. Tests that fill
 * GameInstantPageGroupData::CachedData clear it at their end, since that table is shared beyond a
 * single test.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/dungeons/instant/DungeonLevelData.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/dungeons/maze/DataSummonInfo.h"
#include "features/dungeons/maze/DungeonSelectCardPool.h"
#include "features/dungeons/maze/UIDungeonSelect.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIDungeonSelectItemLoader.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoSummonSlot.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonLevelItem.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/MirelBackEventManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

// Floors 1 to five of group 401 (ids 4001...), the ones from `closedFrom` on closed.
std::vector<DungeonLevelData> Floors(int closedFrom) {
  std::vector<DungeonLevelData> floors;
  for (int level = 1; level <= 5; ++level) {
    DungeonLevelData floor;
    floor.DungeonGroup = 401;
    floor.DungeonID = 4000 + level;
    floor.DungeonLevel = level;
    // Floors(4) closes floors 4 and 5, Floors(1) closes all five, and Floors(6) closes none
    // because no level reaches 6.
    floor.IsClosed = level >= closedFrom ? 1 : 0;
    floors.push_back(floor);
  }
  return floors;
}

// SelectFloorIndex takes both ids by reference and changes them: an id that led to a floor is set
// back to 0, so it decides one selection and not the next. An id that could not be followed stays
// as it was, as 4999 and 4005 do in the table.
TEST(InstantMazeFloorSelection, TheFloorFirstSelectedFollowsTheRetryOrTheOpenFloors) {
  struct Case {
    const char* what;
    int closedFrom, firstSelect, firstSelectNext;
    // Counts from 0 into the floor list, while ids and levels count from 1: with floors 4 and 5
    // closed the last open floor is level 3, hence index 2. A win on 4002 asks for 4003, which is
    // index 2 as well.
    std::size_t index;
    // What the two ids must hold once the call returns; 0 means used up or never set.
    int firstSelectAfter, firstSelectNextAfter;
  };
  const Case cases[] = {
      {"floors 4 and 5 closed: the last open floor", 4, 0, 0, 2, 0, 0},
      {"no floor closed: the last floor", 6, 0, 0, 4, 0, 0},
      {"the first floor is taken whatever its state", 1, 0, 0, 0, 0, 0},
      {"a retry after a loss on floor 2", 6, 4002, 0, 1, 0, 0},
      {"a floor not in the group: the first, the id kept", 6, 4999, 0, 0, 4999, 0},
      {"a retry after a win on floor 2: floor 3", 6, 0, 4002, 2, 0, 0},
      {"a win on the last floor keeps the last floor", 6, 0, 4005, 4, 0, 4005},
  };
  for (const Case& c : cases) {
    // Working copies, because the call writes to both ids and the table is const.
    int firstSelect = c.firstSelect;
    int firstSelectNext = c.firstSelectNext;
    EXPECT_EQ(UIInstantMazeInfo::SelectFloorIndex(Floors(c.closedFrom), firstSelect, firstSelectNext), c.index)
        << c.what;
    EXPECT_EQ(firstSelect, c.firstSelectAfter) << c.what;
    EXPECT_EQ(firstSelectNext, c.firstSelectNextAfter) << c.what;
  }
  // An empty list also answers 0. That is no valid index into it, so a caller cannot tell from the
  // result alone that a floor exists.
  int none = 0;
  int noneNext = 0;
  EXPECT_EQ(UIInstantMazeInfo::SelectFloorIndex({}, none, noneNext), 0u);
}

class InstantMazeScreensTest : public widgets_test::WidgetsTestBed {
 protected:
  static constexpr const char* kCardA = "GUI/Templates/Test/CardA";
  static constexpr const char* kCardB = "GUI/Templates/Test/CardB";
  // The base bed is set up first and Pack comes last, once every template has been added. Each
  // card path is registered with the ".template" suffix, while rows and pool calls use the bare
  // path.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    for (const char* card : {kCardA, kCardB}) {
      AddTemplate(std::string(card) + ".template", UIDungeonSelectItem::kBuilder,
                  [](engine::SceneObject& root) { UIDungeonSelectItem::BuildTemplate(root); });
    }
    AddContentsTopbarTemplate();
    AddTemplate(std::string(UIInstantMazePanel::kTemplatePath) + ".template", UIInstantMazePanel::kBuilder,
                [](engine::SceneObject& root) { UIInstantMazePanel::BuildTemplate(root); });
    Pack();
  }
  // Makes the smallest entry a cell or the panel accepts here: a row and no group infos, so a card
  // built from it has no season to show. The background doubles as the card's template path, and
  // type 4 is the number the panel test later finds in the HUD's record.
  static DungeonGroupPageInfo Row(const char* background) {
    auto row = std::make_shared<GameInstantPageGroupData>();
    row->background = NullableString(background);
    row->dungeonType = 4;
    return {row, nullptr};
  }
  // Each recorder stands before the ScopedFace that is given its address. Members are destroyed in
  // reverse order, so the face goes first and never outlives the object it points to; swapping a
  // pair would break that.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  // A card loads its ticket's icon whenever the item rows know the ticket.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
};

TEST_F(InstantMazeScreensTest, ASlotShowsItsServantAndALockedSlotCannotBeTouched) {
  UIInstantMazeInfoCombatSummonInfoSummonSlot* slot =
      UIInstantMazeInfoCombatSummonInfoSummonSlot::Build(canvas->transform(), 2, 0);
  std::vector<int> touched;
  auto onClick = [&touched](int index) { touched.push_back(index); };
  // A null summon info means an empty slot: the inactive frame shows and the servant item stays
  // hidden, yet the slot can still be touched and reports its index, 2.
  slot->SetData(2, nullptr, onClick);
  // The lock state is set after each SetData and before the frame and servant objects are checked,
  // so these checks cover the two calls in this order.
  slot->SetLock(false);
  EXPECT_TRUE(slot->_inactiveObject->activeSelf());
  EXPECT_FALSE(slot->_servantItem->activeSelf());
  slot->_selectButton->onClick.Invoke();
  EXPECT_EQ(touched, std::vector<int>{2});

  EXPECT_TRUE(servants.Has("BuildServantSlot(servantItem)")) << "the servants build the slot";
  const Data::InstantMaze::DataSummonInfo chosen(2, ServantRecord{nullptr, 40001, 1, 1});
  slot->SetData(2, &chosen, onClick);
  EXPECT_TRUE(servants.Has("ShowServantSlot(servantItem,40001)")) << "and draw the chosen servant";
  slot->SetLock(false);
  EXPECT_TRUE(slot->_servantItem->activeSelf());
  EXPECT_TRUE(slot->_activeObject->activeSelf());
  EXPECT_TRUE(slot->_inactiveObject->activeSelf()) << "an open floor's slot keeps its frame under the servant";

  // Locking needs no new SetData: the slot still holds the chosen servant, and the lock alone
  // swaps the inactive frame for the lock object and makes the button refuse input.
  slot->SetLock(true);
  EXPECT_TRUE(slot->_lockObject->activeSelf());
  EXPECT_FALSE(slot->_inactiveObject->activeSelf());
  EXPECT_FALSE(slot->_selectButton->IsInteractable());
}

// A tap on a slot showing its servant reaches the slot, though the servants'
// slot drawn in it is a toggle of its own.
TEST_F(InstantMazeScreensTest, ATapOnASlotShowingItsServantReachesTheSlot) {
  UIInstantMazeInfoCombatSummonInfoSummonSlot* slot =
      UIInstantMazeInfoCombatSummonInfoSummonSlot::Build(canvas->transform(), 2, 0);
  // The image and the toggle play the part of the servants' own control, lying over the slot's
  // button where the tap lands.
  slot->_servantItem->AddComponent<engine::Image>();
  slot->_servantItem->AddComponent<engine::Toggle>();
  std::vector<int> touched;
  const Data::InstantMaze::DataSummonInfo chosen(2, ServantRecord{nullptr, 40001, 1, 1});
  slot->SetData(2, &chosen, [&touched](int index) { touched.push_back(index); });
  slot->SetLock(false);
  ASSERT_TRUE(slot->_servantItem->activeInHierarchy());
  frames.Step();
  input.SetUseMouse(true);
  // Goes through the input system at the centre of the slot's rectangle. Calling onClick.Invoke,
  // as the test above does, would reach the button whatever lies over it and prove nothing about
  // the tap's path.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(slot->sceneObject())));
  EXPECT_EQ(touched, std::vector<int>{2});
}

// The first argument of SetData is the id of the selected floor, and the row compares it with its
// own floor. With 4001 selected, the row of 4002 shows no selection mark and the row of 4001 does.
TEST_F(InstantMazeScreensTest, AFloorRowShowsItsStateAndReportsItsTouch) {
  UIInstantMazeInfoDungeonLevelItem* item = UIInstantMazeInfoDungeonLevelItem::Build(canvas->transform(), 0);
  // Only floor 1 is open here. Floor 2 is then marked as cleared as well, which shows that the
  // clear tag does not depend on the floor being open.
  std::vector<DungeonLevelData> floors = Floors(2);
  floors[1].IsClear = true;
  int touched = 0;
  item->SetData(4001, floors[1], [&touched](const DungeonLevelData& floor) { touched = floor.DungeonID; });
  EXPECT_TRUE(item->_inactiveObject->activeSelf()) << "a closed floor";
  EXPECT_FALSE(item->_activeObject->activeSelf());
  EXPECT_TRUE(item->_clearTag->activeSelf());
  EXPECT_FALSE(item->_selectObject->activeSelf());
  item->_floorButton->onClick.Invoke();
  EXPECT_EQ(touched, 4002) << "a closed floor can be selected";

  item->SetData(4001, floors[0], nullptr);
  EXPECT_TRUE(item->_activeObject->activeSelf());
  EXPECT_TRUE(item->_selectObject->activeSelf());
  // A default floor, with id 0, empties a reused row: the active object of the floor shown before
  // has to go off, and LevelData must no longer return that floor.
  item->SetData(4001, DungeonLevelData{}, nullptr);
  EXPECT_FALSE(item->_activeObject->activeSelf());
  EXPECT_EQ(item->LevelData().DungeonID, 0);
}

// A card's season: the status text, the time left and the last rank show
// only with a season (taken from the first group info that has one); the
// red dot needs the maze notice and a ticket owned.
TEST_F(InstantMazeScreensTest, ACardShowsItsSeasonAndItsRedDotNeedsATicket) {
  UIDungeonSelectItem* card = UIDungeonSelectItem::Build(canvas->transform(), "card", {0, 0});
  auto row = std::make_shared<GameInstantPageGroupData>();
  row->dungeonType = 4;
  row->ticketItemKey = 501;
  DungeonGroupPageInfo entry{row, nullptr};
  // The arguments are the card's index, whether there is a maze notice, the entry, the ticket's
  // item key and the click handler, which may be null. The red dot needs both the notice and an
  // owned ticket, so the three calls go through notice without ticket, both, and ticket without
  // notice.
  card->SetData(0, true, entry, 501, nullptr);
  EXPECT_FALSE(card->_noticeObject->activeSelf()) << "no ticket owned";
  EXPECT_FALSE(card->_statusObject->activeSelf()) << "no season";
  items_.haveInvenItemCounts[501] = 1;
  card->SetData(0, true, entry, 501, nullptr);
  EXPECT_TRUE(card->_noticeObject->activeSelf());
  card->SetData(0, false, entry, 501, nullptr);
  EXPECT_FALSE(card->_noticeObject->activeSelf()) << "no maze notice";

  // The info without a season takes the first place in the list and the one with a season the
  // second. A card that looked at the first info alone would show no status here.
  KVNF::InstanceDungeonSelectMenuInfo seasonless, seasonal;
  seasonal.mutable_season_info()->set_season(2);
  seasonal.mutable_season_info()->set_status(3);
  // Zero time left and zero last rank each hide their own object even though the season itself
  // exists, so the status can stand on the card alone.
  seasonal.mutable_season_info()->set_duration(0);
  seasonal.mutable_season_info()->set_last_rank(0);
  auto groups = std::make_shared<std::vector<DungeonTypeGroupInfo>>(2);
  (*groups)[0].Copy(seasonless, 2, 0.0f);
  (*groups)[1].Copy(seasonal, 2, 0.0f);
  entry.GroupInfoList = groups;
  card->SetData(0, false, entry, 501, nullptr);
  EXPECT_TRUE(card->_statusObject->activeSelf()) << "the second group info's season";
  // Status 3 gives the key unionRanking_ui_27, as in the table below; the text the label receives
  // carries "W!" in front of that key.
  EXPECT_EQ(card->_statusLabel->text(), "W!unionRanking_ui_27");
  EXPECT_FALSE(card->_remainTimeObject->activeSelf()) << "no time left";
  EXPECT_FALSE(card->_rankingObject->activeSelf()) << "no last rank";

  // Statuses 0 and 1 share one key, and 9, a number outside the listed range, falls back to it
  // too, so an unexpected status still yields a text key and not a null.
  const std::pair<int, const char*> statuses[] = {{0, "unionRanking_ui_26"}, {1, "unionRanking_ui_26"},
                                                  {2, "unionRanking_ui_12"}, {3, "unionRanking_ui_27"},
                                                  {4, "comn_seasonEnd"},     {5, "comn_checking"},
                                                  {9, "unionRanking_ui_26"}};
  // EXPECT_STREQ compares the characters; a plain EXPECT_EQ on two C strings would compare their
  // addresses.
  for (const auto& [status, key] : statuses) EXPECT_STREQ(UIDungeonSelectItem::SeasonStatusKey(status), key) << status;

  int touched = 0;
  // The entry holds a shared pointer to this same row, so the change reaches the card at the next
  // SetData without the entry being built again.
  row->lockOn = 1;
  card->SetData(0, false, entry, 501, [&touched] { ++touched; });
  EXPECT_TRUE(card->_inactiveObject->activeSelf());
  card->_entranceButton->onClick.Invoke();
  EXPECT_EQ(touched, 1) << "a locked row without a content lock still answers its touch";
}

// A cell keeps its card while its rows name the same template; another
// template puts the card back into the pool and takes one of that template.
// A pool without a free card grows by ten.
TEST_F(InstantMazeScreensTest, CellsTakeTheirCardsFromThePoolOfTheirRowsTemplate) {
  engine::SceneObject* container = engine::SceneObject::Create("pool", canvas->transform());
  DungeonSelectCardPool pool;
  pool.SetContainer(container->transform());
  pool.Load(kCardA, 2);
  EXPECT_EQ(pool.Count(kCardA), 2);
  // Load takes the number of cards wanted in total, not a number to add: asking for 1 when 2 exist
  // creates nothing.
  pool.Load(kCardA, 1);
  EXPECT_EQ(pool.Count(kCardA), 2) << "enough cards already";

  UIDungeonSelectItemLoader* cell = UIDungeonSelectItemLoader::Build(canvas->transform());
  int touched = 0;
  // The cell takes its card from the pool and hangs it under its own root, active and named after
  // the index. The cell's handler receives the whole entry, whereas the card's own handler takes
  // no argument.
  cell->SetData(0, false, Row(kCardA), [&touched](const DungeonGroupPageInfo&) { ++touched; }, pool);
  UIDungeonSelectItem* first = cell->Card();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject()->transform()->parent(), cell->_transformRoot.Get());
  EXPECT_TRUE(first->sceneObject()->activeSelf());
  EXPECT_EQ(first->sceneObject()->name(), "index:0");
  first->_entranceButton->onClick.Invoke();
  EXPECT_EQ(touched, 1) << "the card's entrance reaches the cell's click";

  cell->SetData(1, false, Row(kCardA), nullptr, pool);
  EXPECT_EQ(cell->Card(), first) << "the same template keeps its card";
  EXPECT_EQ(first->sceneObject()->name(), "index:1");

  // Card B was never loaded, so the first request loads five. Count goes on saying five although
  // the cell already holds one: it counts the cards that are out as well as the free ones.
  cell->SetData(2, false, Row(kCardB), nullptr, pool);
  ASSERT_NE(cell->Card(), nullptr);
  EXPECT_NE(cell->Card(), first);
  EXPECT_EQ(cell->ItemPath(), kCardB);
  EXPECT_EQ(pool.Count(kCardB), DungeonSelectCardPool::kFirstLoad) << "a template's first use loads five";
  EXPECT_EQ(first->sceneObject()->transform()->parent(), container->transform()) << "the old card went back";
  EXPECT_FALSE(first->sceneObject()->activeSelf());

  // Every card of a template taken: the next one grows the pool by ten.
  for (int i = 1; i < DungeonSelectCardPool::kFirstLoad; ++i) ASSERT_NE(pool.Pop(kCardB, canvas->transform()), nullptr);
  // The cell holds one card and the loop took four more, so all five are out. This sixth request
  // adds ten, and Count becomes 5 + 10 = 15.
  EXPECT_NE(pool.Pop(kCardB, canvas->transform()), nullptr);
  EXPECT_EQ(pool.Count(kCardB), DungeonSelectCardPool::kFirstLoad + DungeonSelectCardPool::kGrowBy);

  // A template that does not load gets the plain card.
  EXPECT_NE(pool.Pop("GUI/Templates/Test/Missing", canvas->transform()), nullptr);
  // Clear takes away the cards in use too, not just the free ones. The cell must then answer null
  // after the next frame and not a pointer to a card that no longer exists.
  pool.Clear();
  EXPECT_EQ(pool.Count(kCardA), 0);
  frames.Step();
  EXPECT_EQ(cell->Card(), nullptr) << "the cleared pool's cards are gone";
}

// The screen last shown is the one handed out; destroying it clears its
// pool and forgets it.
TEST_F(InstantMazeScreensTest, TheShownSelectScreenIsHandedOutUntilItIsDestroyed) {
  // Building a screen does not make it the current one; Show does. Both screens exist here while
  // Get still returns null.
  UIDungeonSelect* first = UIDungeonSelect::Build(canvas->transform());
  UIDungeonSelect* second = UIDungeonSelect::Build(canvas->transform());
  EXPECT_EQ(UIDungeonSelect::Get(), nullptr) << "none before a showing";
  first->Show(2);
  EXPECT_EQ(UIDungeonSelect::Get(), first);
  second->Show(2);
  EXPECT_EQ(UIDungeonSelect::Get(), second);
  second->Pool().Load(kCardA, 2);
  // A screen being destroyed may reset the remembered one only if that is itself. If it did so
  // regardless, the end of this older screen would make Get lose the second one, which is still
  // shown.
  engine::Object::DestroyImmediate(first->sceneObject());
  EXPECT_EQ(UIDungeonSelect::Get(), second) << "an older screen going keeps the newer";
  engine::Object::DestroyImmediate(second->sceneObject());
  EXPECT_EQ(UIDungeonSelect::Get(), nullptr);
}

// The screen shows its page's rows in page order; a touched card's entry is
// kept as the one touched last and announced; the cards and cells keep
// their entry, and screen and cells find the maze panel once it exists.
TEST_F(InstantMazeScreensTest, ATouchedCardsEntryIsKeptAndAnnounced) {
  auto& rows = GameInstantPageGroupData::CachedData.MutableList();
  // Adds a row to page 2 of the shared table. The row with page order 2 goes in before the one
  // with order 1, so a screen that kept the order of insertion would put "first" at index 1 and
  // fail the checks below.
  auto row = [&](int order, const char* groupType, int ticket) {
    auto made = std::make_shared<GameInstantPageGroupData>();
    made->groupPage = 2;
    made->pageOrder = order;
    made->groupType = NullableString(groupType);
    made->background = NullableString(kCardA);
    made->ticketItemKey = ticket;
    rows.push_back(made);
  };
  row(2, "second", 71);
  row(1, "first", 70);
  UIDungeonSelect* screen = UIDungeonSelect::Build(canvas->transform());
  // Before Show the screen stands on page 1 and has no touched entry, so CurDungeonInfo has to be
  // tested for a value before it is read.
  EXPECT_EQ(screen->CurGroupPage(), 1);
  EXPECT_FALSE(screen->CurDungeonInfo().has_value());
  std::vector<std::string> announced;
  screen->DungeonSelected += (
      [&announced](const DungeonGroupPageInfo& entry) { announced.push_back(entry.row->groupType.str()); });
  screen->Show(2);
  frames.Step();
  EXPECT_EQ(screen->CurGroupPage(), 2);
  UIDungeonSelectItem* second = screen->Card(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->DungeonInfoData().row->groupType.str(), "second");
  EXPECT_EQ(second->TicketItemKey(), 71);
  EXPECT_EQ(screen->Cell(1)->GroupPage(), 2);
  // Compares the pointers: cell and card must refer to the same row object, not to two rows with
  // equal contents.
  EXPECT_EQ(screen->Cell(1)->DungeonInfo().row, second->DungeonInfoData().row);
  second->_entranceButton->onClick.Invoke();
  EXPECT_EQ(announced, std::vector<std::string>{"second"});
  ASSERT_TRUE(screen->CurDungeonInfo().has_value());
  EXPECT_EQ(screen->CurDungeonInfo()->row->groupType.str(), "second");

  EXPECT_EQ(screen->GetInstantMazePanel(), nullptr) << "no maze panel yet";
  EXPECT_EQ(UIDungeonSelectItemLoader::GetCashShopPanel(), nullptr);
  // The same screen answered null just before and must find the panel now, so a failed lookup may
  // not be remembered. GetCashShopPanel hands out this maze panel as well.
  UIInstantMazePanel* panel = UIInstantMazePanel::CreateOrGetDefault(canvas->transform());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(screen->GetInstantMazePanel(), panel);
  EXPECT_EQ(UIDungeonSelectItemLoader::GetCashShopPanel(), panel);
  // After the release and one frame both lookups must answer null again, so a panel found earlier
  // may not be handed out once it is gone.
  UIInstantMazePanel::ReleaseDefault();
  frames.Step();
  EXPECT_EQ(screen->GetInstantMazePanel(), nullptr) << "a panel gone is not handed out";
  EXPECT_EQ(UIDungeonSelectItemLoader::GetCashShopPanel(), nullptr);
  engine::Object::DestroyImmediate(screen->sceneObject());
  GameInstantPageGroupData::Clear();
}

// A tutorial finds a card, and the list cell holding it, by the group
// type for a string key and by the index for any other kind, as shown now.
TEST_F(InstantMazeScreensTest, ACardAndItsCellAnswerTheTutorialByGroupTypeOrIndex) {
  engine::SceneObject* container = engine::SceneObject::Create("pool", canvas->transform());
  DungeonSelectCardPool pool;
  pool.SetContainer(container->transform());
  DungeonGroupPageInfo entry = Row(kCardA);
  // The entry exposes its row as const. Casting that away is valid because Row created the object
  // as non-const, and it has to happen before SetData so that cell and card see the group type.
  std::const_pointer_cast<GameInstantPageGroupData>(entry.row)->groupType = NullableString("infinite");
  UIDungeonSelectItemLoader* cell = UIDungeonSelectItemLoader::Build(canvas->transform());
  cell->SetData(0, false, entry, nullptr, pool);  // the cell showed another place before
  cell->SetData(3, false, entry, nullptr, pool);
  ASSERT_NE(cell->Card(), nullptr);
  const std::pair<int, TutorialDynamicValue> cases[] = {{ITutorialDynamicItem::kKeyString, std::string("infinite")},
                                                        {ITutorialDynamicItem::kIndex, 3},
                                                        {ITutorialDynamicItem::kKeyInt, 3}};
  for (const auto& [type, expected] : cases) {
    EXPECT_EQ(cell->GetTutorialDynamicItemValue(type, "tag"), expected) << type;
    EXPECT_EQ(cell->Card()->GetTutorialDynamicItemValue(type, "tag"), expected) << type;
  }
  // A step finds the cell and its card by what they show now.
  struct Step {
    // The order counts from 1 while the cell's index counts from 0, so index 3 answers to order 4.
    // With order 0 the key decides. Order 1 would match index 0, where the cell was first put, and
    // finding nothing there shows that the old place is forgotten. The tag chooses the result: the
    // loader's gives the cell's object, the card's gives the entrance button's.
    const char* tag;
    int order;
    const char* keyStr;
    engine::SceneObject* found;
  } steps[] = {{UIDungeonSelectItemLoader::kTutorialTag, 4, "", cell->sceneObject()},
               {UIDungeonSelectItemLoader::kTutorialTag, 0, "infinite", cell->sceneObject()},
               {UIDungeonSelectItemLoader::kTutorialTag, 1, "", nullptr},
               {UIDungeonSelectItem::kTutorialTag, 4, "infinite", cell->Card()->_entranceButton->sceneObject()},
               {UIDungeonSelectItem::kTutorialTag, 1, "", nullptr},
               {UIDungeonSelectItem::kTutorialTag, 0, "tower", nullptr}};
  for (const Step& c : steps) {
    EXPECT_EQ(widgetsTutorials.FindTarget(c.tag, c.order, 0, c.keyStr), c.found) << c.tag << " " << c.order;
  }
}

// The shown screen's cards and cells are registered tutorial targets: a
// step finds the card of a group type and a tap on what it found enters.
TEST_F(InstantMazeScreensTest, ATutorialFindsTheCardOfAGroupTypeAndATapOnItEntersThatGroup) {
  auto& rows = GameInstantPageGroupData::CachedData.MutableList();
  // The deduction of std::pair turns both literals into const char*, so the two pairs have one
  // type and fit into one initializer list although the strings differ in length.
  for (const auto& [order, groupType] : {std::pair{1, "first"}, std::pair{2, "second"}}) {
    auto made = std::make_shared<GameInstantPageGroupData>();
    made->groupPage = 2;
    made->pageOrder = order;
    made->groupType = NullableString(groupType);
    made->background = NullableString(kCardA);
    rows.push_back(made);
  }
  UIDungeonSelect* screen = UIDungeonSelect::Build(canvas->transform());
  std::vector<std::string> announced;
  screen->DungeonSelected +=
      ([&announced](const DungeonGroupPageInfo& entry) { announced.push_back(entry.row->groupType.str()); });
  screen->Show(2);
  frames.Step();
  engine::SceneObject* found = widgetsTutorials.FindTarget(UIDungeonSelectItem::kTutorialTag, 0, 0, "second");
  UIDungeonSelectItem* card = screen->Card(1);
  ASSERT_NE(card, nullptr);
  // Ties the lookup to the tap below: since the object found is this card's entrance button,
  // tapping the button is tapping what the tutorial was given.
  EXPECT_EQ(found, card->_entranceButton->sceneObject()) << "the second card answers the tutorial's key lookup";
  EXPECT_EQ(widgetsTutorials.FindTarget(UIDungeonSelectItemLoader::kTutorialTag, 0, 0, "second"),
            screen->Cell(1)->sceneObject());
  frames.Step();
  input.SetUseMouse(true);
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(card->_entranceButton->sceneObject())));
  EXPECT_EQ(announced, std::vector<std::string>{"second"});
  engine::Object::DestroyImmediate(screen->sceneObject());
  GameInstantPageGroupData::Clear();
}

// Checks two effects of the panel that lie outside it: the tooltip position, set from the anchor
// by OnShow and put back to zero by OnHide, and the HUD's note that a dungeon type was seen.
TEST_F(InstantMazeScreensTest, ThePanelHoldsTheTooltipPositionWhileShownAndAPickedCardsSeasonCountsAsSeen) {
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIInstantMazePanel");
  UIInstantMazePanel::BuildTemplate(*root);
  root->SetActive(true);
  UIInstantMazePanel* panel = root->GetComponent<UIInstantMazePanel>();
  ASSERT_NE(panel, nullptr);
  // A position away from the origin, so that the value taken on OnShow can be told from the zero
  // that OnHide leaves.
  panel->_tooltipAnchor->transform()->SetPosition({120, 40, 0});
  panel->OnShow(nullptr, {});
  EXPECT_EQ(tooltips.TooltipPosition(), engine::Vector3(120, 40, 0));
  // The row made by Row has dungeon type 4, and that is the number in the HUD's record; the
  // background "bg" plays no part in it.
  panel->OnClickDungeonSelect(Row("bg"));
  EXPECT_TRUE(hud.Has("MazeDungeonOpenSeen(4)"));
  panel->OnHide(nullptr);
  EXPECT_EQ(tooltips.TooltipPosition(), engine::Vector3(0, 0, 0));
  engine::Object::DestroyImmediate(root);
}

// A refresh after a reconnect shows the information again without a second
// back entry: one back press still returns to the cards.
TEST_F(InstantMazeScreensTest, ARefreshInTheInformationKeepsOneBackEntry) {
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UIContentsTopbar* bar = MakeContentsTopbar();
  ASSERT_NE(bar, nullptr);
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIInstantMazePanel");
  UIInstantMazePanel::BuildTemplate(*root);
  root->SetActive(true);
  UIInstantMazePanel* panel = root->GetComponent<UIInstantMazePanel>();
  ASSERT_NE(panel, nullptr);
  panel->OnShow(nullptr, {});
  panel->OnClickDungeonSelect(Row("bg"));
  ASSERT_EQ(panel->CurShowType, UIInstantMazePanel::ShowType::Info);
  // Counted once the information is open, so the entry that opening it added is included. The
  // refresh must leave exactly this number; one more would mean that a back press had to use up a
  // duplicate first.
  const std::size_t entries = bar->ContentsParams().size();
  ASSERT_GE(entries, 1u);
  panel->OnRefresh();
  EXPECT_EQ(panel->CurShowType, UIInstantMazePanel::ShowType::Info);
  EXPECT_EQ(bar->ContentsParams().size(), entries);
  // True says that a handler took the back press. The panel must be back at the cards after this
  // single press.
  EXPECT_TRUE(MirelBackEventManager::Instance()->ExecuteBackEvent());
  EXPECT_EQ(panel->CurShowType, UIInstantMazePanel::ShowType::Select);
  panel->OnHide(nullptr);
  engine::Object::DestroyImmediate(root);
}

}  // namespace
