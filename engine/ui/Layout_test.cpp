/*
 * Checks the layout system through whole scenes: each test builds frames under a canvas, adds
 * components and compares the resulting sizes or positions with numbers worked out by hand. Layout
 * runs either with frames.Step, which covers the queue at the end of a frame, or with
 * ForceRebuildLayoutImmediate for one root. The last test runs neither, since LayoutUtility reads
 * the components directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

using testing::UiTestScene;

class LayoutTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the canvas is created in the engine it sets up.
    testing::EngineTest::SetUp();
    canvas = UiTestScene::MakeCanvas("Canvas");
  }
  RectTransform* Child(RectTransform* parent, const char* name, Vector2 size) {
    return UiTestScene::MakeRect(name, parent, {0, 0}, size);
  }
  // The child's rect relative to the parent's top-left corner: (left, top
  // downwards, width, height).
  static Rect FromTopLeft(const RectTransform* parent, const RectTransform* child) {
    // Corners run from bottom-left through top-left to top-right, so index 1 is the top-left.
    // World y grows upwards, hence the parent's y minus the child's.
    const auto p = parent->GetWorldCorners();
    const auto c = child->GetWorldCorners();
    return Rect(c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y);
  }
  Canvas* canvas = nullptr;
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
  RectTransform* panel = UiTestScene::MakeRect("panel", canvas->transform(), {0, 0}, {300, 400});
  auto* group = panel->sceneObject()->AddComponent<VerticalLayoutGroup>();
  // 300 wide less 10 on each side leaves rows of 280.
  group->SetPadding(RectOffset(10, 10, 20, 20));
  group->SetSpacing(5);
  // With this off the rows keep their preferred 50 although the panel has room to spare.
  group->SetChildForceExpandHeight(false);
  std::vector<RectTransform*> rows;
  for (const char* name : {"a", "b", "c"}) {
    // Before any layout the child sits centred: (300 - 10) / 2 = 145 and (400 - 10) / 2 = 195.
    RectTransform* r = Child(panel, name, {10, 10});
    r->sceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    rows.push_back(r);
  }
  // Layout waits for the end of the frame.
  ExpectRect(FromTopLeft(panel, rows[1]), 145, 195, 10, 10);
  frames.Step();
  ExpectRect(FromTopLeft(panel, rows[0]), 10, 20, 280, 50);
  // 20 padding + 50 + 5 spacing = 75, and the next row is another 55 down at 130.
  ExpectRect(FromTopLeft(panel, rows[1]), 10, 75, 280, 50);
  ExpectRect(FromTopLeft(panel, rows[2]), 10, 130, 280, 50);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(panel), 20 + 50 * 3 + 5 * 2 + 20);

  // An inactive or ignoring child takes no room; a rebuild can be forced.
  rows[0]->sceneObject()->SetActive(false);
  rows[1]->sceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  // The rebuild collects the children anew, so the third row moves up to the top padding.
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  ExpectRect(FromTopLeft(panel, rows[2]), 10, 20, 280, 50);
}

TEST_F(LayoutTest, HorizontalGroupSharesRoomByFlexibleSizeOrAligns) {
  RectTransform* bar = UiTestScene::MakeRect("bar", canvas->transform(), {0, 0}, {400, 100});
  auto* group = bar->sceneObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // The group leaves heights alone, so the children keep their 40.
  group->SetChildControlHeight(false);
  RectTransform* a = Child(bar, "a", {0, 40});
  RectTransform* b = Child(bar, "b", {0, 40});
  a->sceneObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
  b->sceneObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(3);
  LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
  // The 400 are shared 1 to 3: 100 and 300, the second starting where the first ends.
  ExpectRect(FromTopLeft(bar, a), 0, 0, 100, 40);
  ExpectRect(FromTopLeft(bar, b), 100, 0, 300, 40);

  // Without flexible children the row sits where the alignment says.
  a->sceneObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(-1);
  // A negative size means no opinion, so neither child claims a share of the free room.
  b->sceneObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(-1);
  a->sceneObject()->GetComponent<LayoutElement>()->SetPreferredWidth(50);
  b->sceneObject()->GetComponent<LayoutElement>()->SetPreferredWidth(50);
  group->SetSpacing(10);
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
  // The row takes 50 + 10 + 50 = 110, so it starts at (400 - 110) / 2 = 145 and the second child
  // at 205; vertically (100 - 40) / 2 = 30.
  ExpectRect(FromTopLeft(bar, a), 145, 30, 50, 40);
  ExpectRect(FromTopLeft(bar, b), 205, 30, 50, 40);
  group->SetReverseArrangement(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
  ExpectRect(FromTopLeft(bar, b), 145, 30, 50, 40);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  RectTransform* panel = UiTestScene::MakeRect("panel", canvas->transform(), {0, 0}, {330, 300});
  auto* grid = panel->sceneObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 5});
  std::vector<RectTransform*> cells;
  for (const char* name : {"0", "1", "2", "3"}) cells.push_back(Child(panel, name, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  ExpectRect(FromTopLeft(panel, cells[0]), 0, 0, 100, 50);
  // Three columns fit: 3 * 100 + 2 * 10 = 320 of 330. The third starts at 2 * 110 = 220, and the
  // fourth cell wraps to 50 + 5 = 55.
  ExpectRect(FromTopLeft(panel, cells[2]), 220, 0, 100, 50);
  ExpectRect(FromTopLeft(panel, cells[3]), 0, 55, 100, 50);

  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  grid->SetChildAlignment(TextAnchor::UpperRight);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // Two columns (210 wide) against the right edge, filled right to left.
  ExpectRect(FromTopLeft(panel, cells[0]), 230, 0, 100, 50);
  // The columns start at 330 - 210 = 120 and 120 + 110 = 230; the first cell takes the right one.
  ExpectRect(FromTopLeft(panel, cells[1]), 120, 0, 100, 50);
  ExpectRect(FromTopLeft(panel, cells[2]), 230, 55, 100, 50);
  // Two rows of 50 and one gap of 5.
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 105.0f);
}

TEST_F(LayoutTest, ContentSizeFitterSizesToTheText) {
  RectTransform* rt = UiTestScene::MakeRect("label", canvas->transform(), {0, 0}, {10, 10});
  Text* text = rt->sceneObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  auto* fitter = rt->sceneObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("abcd");
  frames.Step();
  // Four characters at font size 20 measure 40 here, so 10 each.
  EXPECT_FLOAT_EQ(rt->rect().width, 40.0f);
  EXPECT_FLOAT_EQ(rt->rect().height, 20.0f);
  text->SetText("abcdefgh\nx");
  EXPECT_FLOAT_EQ(rt->rect().width, 40.0f);  // until the end of the frame
  frames.Step();
  // The longer line of eight characters sets the width, and two lines of 20 the height.
  EXPECT_FLOAT_EQ(rt->rect().width, 80.0f);
  EXPECT_FLOAT_EQ(rt->rect().height, 40.0f);
}

TEST_F(LayoutTest, LayoutElementOutranksGraphicSizes) {
  RectTransform* rt = UiTestScene::MakeRect("label", canvas->transform(), {0, 0}, {100, 100});
  Text* text = rt->sceneObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("abcd");
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 40.0f);
  auto* element = rt->sceneObject()->AddComponent<LayoutElement>();
  element->SetPreferredWidth(100);
  element->SetMinWidth(120);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 120.0f);  // at least the minimum
  element->SetLayoutPriority(-1);
  // Below the text in priority, the element's 120 no longer counts; the 0 comes from the text, as
  // a negative answer would have let the 120 through.
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rt), 0.0f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rt), 40.0f);
}

}  // namespace
}  // namespace engine
