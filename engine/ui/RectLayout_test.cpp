#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class RectLayoutTest : public testing::EngineTest {};

TEST_F(RectLayoutTest, ALineReadsAsTenOrElevenNumbers) {
  const std::optional<RectLayout> l = RectLayout::Parse("0 1 0.5 1 0 1 20 -20 460 150");
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->anchorMin, Vector2(0, 1));
  EXPECT_EQ(l->anchorMax, Vector2(0.5f, 1));
  EXPECT_EQ(l->pivot, Vector2(0, 1));
  EXPECT_EQ(l->position, Vector2(20, -20));
  EXPECT_EQ(l->size, Vector2(460, 150));
  EXPECT_FALSE(l->order.has_value());
  EXPECT_EQ(RectLayout::Parse("0 0 1 1 0.5 0.5 0 0 0 0 2")->order, 2);
  for (const char* bad : {"", "1 2 3", "0 0 1 1 0.5 0.5 0 0 0 0 1 2", "0 0 1 1 half 0.5 0 0 0 0"}) {
    EXPECT_FALSE(RectLayout::Parse(bad).has_value()) << bad;
  }
}

// A template's layout places the root and the frames below it by path, in
// a parent of 1000 x 500; a line naming no frame stops with the reason.
TEST_F(RectLayoutTest, ALayoutPlacesFramesByPathAndSaysWhatItCannotPlace) {
  SceneObject* screen = SceneObject::CreateWith<RectTransform>("Screen");
  RectTransform::Of(screen)->SetSizeDelta({1000, 500});
  SceneObject* root = SceneObject::CreateWith<RectTransform>("Root", screen->transform());
  SceneObject* panel = SceneObject::CreateWith<RectTransform>("Panel", root->transform());
  SceneObject* label = SceneObject::CreateWith<RectTransform>("Label", panel->transform());
  SceneObject::CreateWith<RectTransform>("Other", panel->transform());
  std::string error;
  ASSERT_TRUE(RectLayout::ApplyAll(*root->transform(),
                                   ".: 0 0 1 1 0.5 0.5 0 0 0 0\n"
                                   "Panel: 1 1 1 1 1 1 -10 -10 200 100; Panel/Label: 0 0 1 1 0.5 0.5 0 0 -20 -20 1",
                                   &error))
      << error;
  const auto corners = RectTransform::Of(label)->GetWorldCorners();
  // The panel's top right is 10 in from the screen's (500, 250); the label
  // is 10 in from the panel's edges.
  EXPECT_FLOAT_EQ(corners[2].x, 480.0f);
  EXPECT_FLOAT_EQ(corners[2].y, 230.0f);
  EXPECT_FLOAT_EQ(corners[0].x, 300.0f);
  EXPECT_FLOAT_EQ(corners[0].y, 150.0f);
  EXPECT_EQ(label->transform()->GetSiblingIndex(), 1);

  EXPECT_FALSE(RectLayout::ApplyAll(*root->transform(), "Missing: 0 0 1 1 0.5 0.5 0 0 0 0", &error));
  EXPECT_NE(error.find("Missing"), std::string::npos);
  EXPECT_FALSE(RectLayout::ApplyAll(*root->transform(), "Panel 0 0 1 1", &error));
}

}  // namespace
}  // namespace engine
