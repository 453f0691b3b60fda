/*
 * Checks marker placement on real rects and the arrow's shown state through plain calls. Each
 * placement case reuses one target and one marker, so only the side name varies.
 */
#include "features/tutorials/play/MirelTutorialArrow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorials/data/DataAction.h"

namespace {

class MirelTutorialArrowTest : public engine::testing::EngineTest {
 protected:
  static engine::RectTransform* Rect(const char* name, engine::Vector2 size, engine::Vector2 pos) {
    engine::RectTransform* rect = engine::RectTransform::Of(engine::SceneObject::CreateWith<engine::RectTransform>(name));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return rect;
  }
};

TEST_F(MirelTutorialArrowTest, TheMarkerTouchesTheNamedSideOfTheTargetFromOutside) {
  engine::RectTransform* target = Rect("target", {100, 40}, {500, 300});
  engine::RectTransform* mark = Rect("mark", {20, 10}, {0, 0});
  struct Case {
    const char* side;
    engine::Vector3 pos;
  };
  // The target's half extents are 50 and 20, the marker's 10 and 5, so x shifts by 60 and y by 25:
  // left is 500 - 60 = 440, top is 300 + 25 = 325. "middle" matches no side and gives zero.
  for (const Case& c : {Case{"left", {440, 300, 0}}, Case{"right", {560, 300, 0}}, Case{"top", {500, 325, 0}},
                        Case{"bottom", {500, 275, 0}}, Case{"middle", {0, 0, 0}}}) {
    const engine::Vector3 pos = MirelTutorialArrow::GetMarkerPos(*target, *mark, c.side);
    EXPECT_NEAR(pos.x, c.pos.x, 1e-3f) << c.side;
    EXPECT_NEAR(pos.y, c.pos.y, 1e-3f) << c.side;
  }
}

TEST_F(MirelTutorialArrowTest, AStepShowsTheArrowOnItsIconPositionUnlessThatIsNull) {
  MirelTutorialArrow arrow;
  Data::Tutorial::DataAction action;
  action.IconPosition = "left";
  arrow.Show(action, 12.0f);
  EXPECT_TRUE(arrow.IsShow());
  EXPECT_EQ(arrow.ArrowSide(), "left");
  action.IconPosition = "null";
  arrow.Show(action);
  EXPECT_FALSE(arrow.IsShow());
  // Hide() must leave the arrow hidden whatever the default action's icon position made Show()
  // decide.
  arrow.Show(Data::Tutorial::DataAction{});
  arrow.Hide();
  EXPECT_FALSE(arrow.IsShow());
}

}  // namespace
