// The book's index list: its start-up after the first frame, filling and
// emptying, and how parent and child rows draw and sound.
#include "features/collections/book/UIPictorialIndexList.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/collections/book/UIPictorialIndexChild.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Fold = PictorialFoldState;

// Builds the list but runs no frame, so each test decides by frames.Step when the start-up
// happens.
class UIPictorialIndexListTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    list = UIPictorialIndexList::Build(canvas->transform(), "ScrollRectIndexList");
  }
  // Reads the image object's own flag, so the answer does not depend on whether the list around it
  // is active.
  static bool Shown(const engine::Ref<engine::Image>& image) { return image->sceneObject()->activeSelf(); }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  UIPictorialIndexList* list = nullptr;
};

// Hide is called too early to have an effect, then two frame steps carry the routine past its
// wait, after which the list is both ready and hidden.
TEST_F(UIPictorialIndexListTest, HideBeforeStartUpKeepsTheListAndStartUpHidesIt) {
  list->Hide();
  EXPECT_TRUE(list->sceneObject()->activeSelf());
  list->MakeList(3, [](int, UIPictorialIndexItem*) {});
  frames.Step(2);
  ASSERT_TRUE(list->IsInit());
  EXPECT_FALSE(list->sceneObject()->activeSelf());
}

// Three rows bind as 0, 1, 2 during the MakeList call itself. After a count of zero, a count of
// two binds 0 and 1 again, so emptying leaves the list fit for use.
TEST_F(UIPictorialIndexListTest, ACountFillsFromTheFirstRowAndZeroEmptiesTheList) {
  frames.Step(2);
  list->Show();
  std::vector<int> bound;
  const auto binder = [&](int index, UIPictorialIndexItem* cell) {
    bound.push_back(index);
    cell->SetChild("row " + std::to_string(index), false, nullptr);
  };
  list->MakeList(3, binder);
  EXPECT_EQ(bound, (std::vector<int>{0, 1, 2}));
  ASSERT_NE(list->Cell(2), nullptr);
  EXPECT_EQ(list->Count(), 3);
  list->MakeList(0, binder);
  EXPECT_EQ(list->Count(), 0);
  // Forgetting the earlier indexes lets the next check see only what the following call binds.
  bound.clear();
  list->MakeList(2, binder);
  EXPECT_EQ(bound, (std::vector<int>{0, 1}));
}

TEST_F(UIPictorialIndexListTest, AParentRowIsMarkedByItsFoldStateAndSoundsByIt) {
  frames.Step(2);
  list->Show();
  // The first two fields go into SetParent; the others are the expected selection mark, open mark,
  // fold mark and click sound.
  struct Case {
    Fold fold;
    bool selected;
    bool marked;
    bool open;
    bool folded;
    const char* sound;
  };
  // The two folding cases pass a `selected` flag opposite to the expected mark: Open with false is
  // marked and Fold with true is not, which proves that the fold state decides there.
  const Case cases[] = {
      {Fold::None, true, true, false, false, "event:/es2d/ui/select_tab"},
      {Fold::None, false, false, false, false, "event:/es2d/ui/select_tab"},
      {Fold::Open, false, true, true, false, "event:/es2d/ui/ui_menu_spread"},
      {Fold::Fold, true, false, false, true, "event:/es2d/ui/ui_menu_spread"},
  };
  for (const Case& c : cases) {
    int clicks = 0;
    list->MakeList(1, [&](int, UIPictorialIndexItem* cell) {
      cell->SetParent("heading", "", c.selected, c.fold, [&] { ++clicks; });
    });
    UIPictorialIndexItem* cell = list->Cell(0);
    ASSERT_NE(cell, nullptr);
    UIPictorialIndexParent& parent = *cell->PanelParent;
    EXPECT_TRUE(cell->IsParent());
    EXPECT_FALSE(cell->PanelChild->sceneObject()->activeSelf());
    EXPECT_EQ(Shown(parent.ImageSelectedParent), c.marked) << static_cast<int>(c.fold);
    EXPECT_EQ(Shown(parent.ImageOpen), c.open);
    EXPECT_EQ(Shown(parent.ImageFold), c.folded);
    EXPECT_FALSE(Shown(parent.ImageParentIcon)) << "no icon path";
    // Sounds recorded earlier are dropped, so the comparison below holds exactly the one sound of
    // this click.
    platform.played.clear();
    parent.OnClickParentButton();
    EXPECT_EQ(clicks, 1);
    // The click marks the row in every case, including the folded one that began unmarked.
    EXPECT_TRUE(Shown(parent.ImageSelectedParent));
    EXPECT_EQ(platform.played, (std::vector<std::string>{c.sound}));
  }
}

// The second argument of SetNoti sends the dot to the child drawing. The binder runs once here, so
// the mark seen after the click comes from the click itself and not from a new binding.
TEST_F(UIPictorialIndexListTest, AChildRowShowsItsSelectionAndRedDot) {
  frames.Step(2);
  list->Show();
  int clicks = 0;
  list->MakeList(1, [&](int, UIPictorialIndexItem* cell) {
    cell->SetChild("entry", false, [&] { ++clicks; });
    cell->SetNoti(true, true);
  });
  UIPictorialIndexItem* cell = list->Cell(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->IsParent());
  UIPictorialIndexChild& child = *cell->PanelChild;
  EXPECT_FALSE(Shown(child.ImageSelectedChild));
  EXPECT_TRUE(child._childSubNoti->activeSelf());
  child.OnClickChildButton();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Shown(child.ImageSelectedChild));
}

}  // namespace
