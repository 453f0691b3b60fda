// The book's board and its entry cells: points, filling and emptying the
// lists, item entries with their rarities, monster entries with their kill
// gauge, and the point effect.
#include "features/collections/book/UIPictorialPanel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/collections/book/PictorialBookParts.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Each test gets a fresh board on the test canvas, with strings and assets served by recorders, so
// a load finishes when the test says so.
class UIPictorialPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    // The lists are not ready straight after Build: two frames have to pass first. The assertion
    // stops a test here rather than letting it fill lists that do not exist yet.
    board = UIPictorialPanel::Build(canvas->transform());
    frames.Step(2);
    ASSERT_TRUE(board->IsListsMade());
  }
  // Fills the common list with a single cell and a binder that does nothing, so the cell arrives
  // undrawn and the test itself calls the setters it wants to check.
  UIPictorialItem& Cell() {
    board->MakeCommonList(1, [](int, UIPictorialItem*) {});
    return *board->GetCommonCollectionItemBy(0);
  }
  // One flag per rarity, true while the cover is shown. Index 0 stands for rarity 1, so index i
  // belongs to rarity i + 1.
  static std::vector<bool> Covers(UIPictorialItem& cell) {
    std::vector<bool> out;
    for (const auto& cover : cell._sceneObjectRarityDisable) out.push_back(cover->activeSelf());
    return out;
  }
  // The same order as Covers, but for the rarity marks: true means the mark for rarity i + 1 is
  // lit.
  static std::vector<bool> Marks(UIPictorialItem& cell) {
    std::vector<bool> out;
    for (const auto& mark : cell._sceneObjectRarity) out.push_back(mark->activeSelf());
    return out;
  }

  // Each recorder is declared before the scope that holds its address. Members are destroyed in
  // reverse order, so the scope ends while its recorder still exists.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  UIPictorialPanel* board = nullptr;
};

// The cell owns the grey material it asks for, and the load can end on either side of the cell's
// life. Both orders have to finish with exactly one release: none would leak the material, two
// would give back something no longer held.
TEST_F(UIPictorialPanelTest, TheGreyMaterialIsGivenBackWhenTheCellGoesAndALateOneAtOnce) {
  for (const bool arrivesFirst : {true, false}) {
    SCOPED_TRACE(arrivesFirst ? "loaded, then the cell goes" : "the cell goes while it loads");
    assets.released.clear();
    // The cell is built on its own, outside the board's lists, so the test can destroy it without
    // the board still holding it.
    engine::SceneObject* object = UIPictorialItem::Build(canvas->transform());
    UIPictorialItem* cell = object->GetComponent<UIPictorialItem>();
    // An entry with no rarity registered is what makes the cell ask for the grey material.
    cell->SetByItem(2101, 1, 0);
    if (arrivesFirst) {
      assets.CompleteAll();
      ASSERT_TRUE(cell->HasGrayScale());
      EXPECT_TRUE(assets.released.empty()) << "held while the cell lives";
    }
    engine::Object::DestroyImmediate(object);
    // In the second round this delivers the material to a cell that is already gone, so it must be
    // released on arrival.
    assets.CompleteAll();
    EXPECT_EQ(assets.released, std::vector<std::string>{"gui/uigrayscale.mat"});
  }
}

TEST_F(UIPictorialPanelTest, TheBoardGivesItsPointIconBackWhenItGoes) {
  engine::Image* icon = board->ImagePpIcon.Get();
  ASSERT_NE(icon, nullptr);
  // The load is made under the board's own instance id and into the board's own image, the way the
  // board would do it, so that destroying the board has something to give back.
  PictorialBookParts::LoadSpriteInto(board->GetInstanceID(), "UI/point.png", board->ImagePpIcon);
  assets.CompleteAll();
  ASSERT_NE(icon->sprite(), nullptr);
  assets.released.clear();
  engine::Object::DestroyImmediate(board->sceneObject());
  // The fixture's raw pointer dangles once the board is destroyed, so it is cleared at once.
  board = nullptr;
  EXPECT_EQ(assets.released, std::vector<std::string>{"UI/point.png"});
}

// 3 points plus a diff of 2 show as 5 / 10. The last diff proves that the (0, 0) call left the
// kept value alone as well as the text: 5 + 1 gives 6, where a value reset to 0 would give 1.
TEST_F(UIPictorialPanelTest, PointsShowAsToldAndDiffsAddToThem) {
  board->SetData(3, 10);
  board->SetDataDiff(2);
  EXPECT_EQ(board->TextPpAmount->text(), "5 / 10");
  board->SetData(0, 0);
  EXPECT_EQ(board->TextPpAmount->text(), "5 / 10") << "a reply without points leaves the shown ones";
  board->SetDataDiff(1);
  EXPECT_EQ(board->TextPpAmount->text(), "6 / 10") << "a diff adds to the kept value";
}

TEST_F(UIPictorialPanelTest, AnEmptyFillEmptiesTheListAndTheModeChoosesTheLists) {
  std::vector<int> bound;
  board->Show(false);
  // The binder runs inside the call, once per cell and in index order, so the indexes can be
  // checked straight away.
  board->MakeCommonList(3, [&](int index, UIPictorialItem*) { bound.push_back(index); });
  EXPECT_EQ(bound, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(board->CommonInfo->activeSelf());
  EXPECT_FALSE(board->MonsterInfo->activeSelf());
  board->MakeCommonList(0, [&](int index, UIPictorialItem*) { bound.push_back(index); });
  EXPECT_EQ(board->Count(2), 0) << "the last group's cells are gone";
  board->Show(true);
  EXPECT_TRUE(board->MonsterInfo->activeSelf());
  EXPECT_FALSE(board->CommonInfo->activeSelf());
}

// The third argument of SetByItem is a bit mask in which bit r stands for rarity r. A mask of 2 is
// rarity 1 alone, so just the first cover is off. 2 | 8 is rarities 1 and 3, and the icon takes
// the higher one, 3. A mask of 0 leaves all five covers on and turns the icon grey.
TEST_F(UIPictorialPanelTest, AnItemEntryCoversTheRaritiesNotRegisteredAndIsGreyWithoutAny) {
  UIPictorialItem& cell = Cell();
  cell.SetByItem(2101, 1, 2);
  EXPECT_EQ(Covers(cell), (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(cell.ShownRarity(), 1);
  EXPECT_FALSE(cell.IsGrey());
  EXPECT_TRUE(items_.Has("SetInvenItemByKey(2101,1,1,0,0)")) << "the icon at its tier and highest registered rarity";
  EXPECT_EQ(items_.icons.at(cell._uiViewItemIcon.Get()).material, nullptr) << "a registered item is drawn normally";
  cell.SetByItem(2101, 4, 2 | 8);
  EXPECT_EQ(cell.ShownRarity(), 3);
  EXPECT_TRUE(items_.Has("SetInvenItemByKey(2101,4,3,0,0)"));
  cell.SetByItem(2101, 1, 0);
  EXPECT_EQ(Covers(cell), (std::vector<bool>(5, true)));
  EXPECT_TRUE(cell.IsGrey());
  EXPECT_EQ(items_.icons.at(cell._uiViewItemIcon.Get()).material, nullptr) << "the grey material is still loading";
  // IsGrey is already true while the material loads. The icon gets the material when the load
  // ends, without another SetByItem.
  assets.CompleteAll();
  ASSERT_TRUE(cell.HasGrayScale());
  EXPECT_TRUE(items_.Has("SetInvenItemIconMaterial(gui/uigrayscale.mat)")) << "nothing registered: the icon is grey";
  cell.SetByItem(2101, 1, 2);
  EXPECT_EQ(items_.icons.at(cell._uiViewItemIcon.Get()).material, nullptr) << "registered again: normal drawing";
  cell.SetByItem(2101, 1, 0);
  EXPECT_NE(items_.icons.at(cell._uiViewItemIcon.Get()).material, nullptr) << "a loaded material is applied at once";
  const std::vector<int> some{2, 4};
  // The list holds rarities, not indexes: {2, 4} lights the second and fourth marks. A null list
  // lights all five.
  cell.SetRaritySlot(&some);
  EXPECT_EQ(Marks(cell), (std::vector<bool>{false, true, false, true, false}));
  cell.SetRaritySlot(nullptr);
  EXPECT_EQ(Marks(cell), (std::vector<bool>(5, true)));
}

TEST_F(UIPictorialPanelTest, AClickRunsTheCallbackThenItsSound) {
  UIPictorialItem& cell = Cell();
  int clicks = 0;
  cell.SetOnClick([&] { ++clicks; }, "");
  // Drops whatever was played earlier, so the check below sees the sound of this click alone.
  platform.played.clear();
  cell.OnClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click"}));
  // SetByItem clears the stored callback, so code that fills a cell has to call SetOnClick after
  // drawing the entry, not before.
  cell.SetByItem(2101, 1, 0);
  cell.OnClick();
  EXPECT_EQ(clicks, 1) << "drawing an entry forgets the click";
}

TEST_F(UIPictorialPanelTest, TheQuestionMarkMonsterShowsAnEmptyCell) {
  UIPictorialItem& cell = Cell();
  // The question image is turned on beforehand to show that SetByMonster hides the view, the icon
  // and the gauge but leaves this image to SetQuestionImage.
  cell.SetQuestionImage(true);
  cell.SetByMonster(UIPictorialItem::kQuestionActorKey, "T1", "Lv.1", true);
  EXPECT_FALSE(cell._servantView->activeSelf());
  EXPECT_FALSE(cell._uiViewItemIcon->activeSelf());
  EXPECT_FALSE(cell.KillCountGauge->sceneObject()->activeSelf());
  EXPECT_TRUE(cell.ImageQuestion->activeSelf()) << "the question image keeps its state";
}

TEST_F(UIPictorialPanelTest, TheKillGaugeCountsTowardsTheNextRankAndNeverDividesByNothing) {
  UIPictorialItem& cell = Cell();
  struct Case {
    int lastReward, next, maxRank, kills;
    bool isMax;
    const char* text;
    float gauge;
  };
  // The gauge is kills divided by the need, written here before clamping: 5 of 10 is 0.5 and 130
  // of 100 is 1.3. The first two rows differ just in the last claimed rank: one below the maximum
  // the count is cut to 100, further below it stays 130. The rows with a need of -1 and 0 cannot
  // be divided sensibly and have fixed results, full and empty.
  const Case cases[] = {
      {1, 100, 2, 130, false, "100/100", 1.3f},  // the last rank to claim: the count stops at the need
      {0, 100, 2, 130, false, "130/100", 1.3f},
      {1, 10, 3, 5, false, "5/10", 0.5f},
      {3, 10, 3, 12, true, "MAX", 1.0f},
      {1, -1, 3, 4, false, "4/-1", 1.0f},  // no next row
      {1, 0, 3, 0, false, "0/0", 0.0f},
  };
  for (const Case& c : cases) {
    cell.SetMonsterGaugeAndRpPoint(c.lastReward, c.next, c.maxRank, c.kills, c.isMax);
    EXPECT_EQ(cell.KillCountText->text(), c.text);
    // The slider tops out at 1, so the 1.3 rows are expected as a full gauge.
    EXPECT_FLOAT_EQ(cell.KillCountGauge->value(), std::min(c.gauge, 1.0f)) << c.text;
    EXPECT_EQ(cell.CurRankText->text(), std::to_string(c.lastReward) + "/" + std::to_string(c.maxRank));
  }
}

TEST_F(UIPictorialPanelTest, ThePointEffectIsACopyThatGoesAfterItsLifeTime) {
  engine::SceneObject* copy = board->PlayEffect(2.0f);
  ASSERT_NE(copy, nullptr);
  // The Ref empties when the copy is destroyed, while the raw pointer would dangle. After the step
  // of 2.5 seconds, past the life time of 2, just the Ref may be asked.
  engine::Ref<engine::SceneObject> watch(copy);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_FALSE(board->eff_collectionboard_pointup->activeSelf());
  frames.StepSeconds(2.5);
  EXPECT_FALSE(watch);
}

}  // namespace
