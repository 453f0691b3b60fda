/*
 * Covers bracket stripping, box geometry and click counting on a label that is laid out at once.
 * Each test builds its label through one helper, reads the boxes from the resulting layout and,
 * for clicks, maps a box back to a tap position.
 */
#include "ui/widgets/controls/TextCustom.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

class TextCustomTest : public widgets_test::WidgetsTestBed {
 protected:
  TextCustom* Label(const std::string& text) {
    engine::RectTransform* rect = UiTestScene::MakeRect("Label", canvas->transform(), {0, 0}, {400, 100});
    auto* label = rect->sceneObject()->AddComponent<TextCustom>();
    label->SetFontSize(20);
    label->SetText(text);
    // Rebuilding here fills the mesh and the boxes immediately, so tests can read them without
    // stepping a frame.
    label->Rebuild();
    return label;
  }
};

TEST_F(TextCustomTest, BracketsAreDroppedAndEachPairBecomesABox) {
  TextCustom* label = Label("Go [here] or [there]");
  // 16 characters drawn, four vertices each.
  EXPECT_EQ(label->mesh().currentVertCount(), 16 * 4);
  ASSERT_EQ(label->bounds().size(), 2u);
  const TextCustom::Bounds2D& first = label->bounds()[0];
  // "here" starts at character 3 and ends before character 7; a character is
  // half the font size wide, the box one line high.
  EXPECT_FLOAT_EQ(first.max.x - first.min.x, 4 * 10.0f);
  EXPECT_GT(first.max.y - first.min.y, 0.0f);
  EXPECT_TRUE(first.Inside({(first.min.x + first.max.x) / 2, (first.min.y + first.max.y) / 2}));
  EXPECT_FALSE(first.Inside(first.min));  // the edge is outside
}

TEST_F(TextCustomTest, AnUnpairedMarkerMakesNoBoxAndEmptyTextNoMesh) {
  // One marker has no partner, so the pairing loop never runs.
  EXPECT_TRUE(Label("[open")->bounds().empty());
  EXPECT_EQ(Label("")->mesh().currentVertCount(), 0);
  const TextCustom::Bounds2D fresh;
  // An untouched box has min at plus infinity and max at minus infinity, so no point can be inside
  // it.
  EXPECT_FALSE(fresh.Inside({0, 0}));
}

TEST_F(TextCustomTest, AClickIsTakenIntoTheLabelsSpaceAndStartsNothing) {
  TextCustom* label = Label("Go [here] now");
  const TextCustom::Bounds2D& box = label->bounds()[0];
  engine::RectTransform* rect = engine::RectTransform::Of(label->sceneObject());
  // The box is in label space, so its centre is transformed to world coordinates before it is used
  // as a tap position.
  const engine::Vector3 world = rect->TransformPoint({(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, 0});
  input.Tap({world.x, world.y});
  EXPECT_EQ(label->LastClickHits(), 1);
  // The label is 400 by 100, so an offset of 180 and -40 from the centre is still on it. The click
  // arrives and resets the count, but lies outside the box.
  input.Tap(UiTestScene::CentreOf(rect) + engine::Vector2{180, -40});
  EXPECT_EQ(label->LastClickHits(), 0);
}

}  // namespace
