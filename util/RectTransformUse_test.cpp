// The rect frame numbers the UI helpers rely on.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

class RectFrames : public engine::testing::EngineTest {};

TEST_F(RectFrames, SizesOffsetsAndStretch) {
  auto* root = SceneObject::CreateWith<RectTransform>("root");
  auto* rootFrame = static_cast<RectTransform*>(root->transform());
  rootFrame->SetSizeDelta({200, 100});
  auto* child = SceneObject::CreateWith<RectTransform>("child", rootFrame);
  auto* frame = static_cast<RectTransform*>(child->transform());
  EXPECT_EQ(frame->rect().width, 100);
  frame->SetAnchorMin({0, 0});
  frame->SetAnchorMax({1, 1});
  frame->SetSizeDelta({0, 0});
  EXPECT_EQ(frame->rect().width, 200);
  EXPECT_EQ(frame->rect().height, 100);
  frame->SetOffsetMin({10, 5});
  frame->SetOffsetMax({-10, -5});
  EXPECT_EQ(frame->rect().width, 180);
  EXPECT_EQ(frame->offsetMin(), Vector2(10, 5));
  EXPECT_EQ(frame->anchoredPosition(), Vector2(0, 0));
  frame->SetAnchoredPosition({3, 4});
  EXPECT_EQ(frame->localPosition().x, 3);
  rootFrame->SetSizeDelta({400, 100});  // a stretched child follows its parent
  EXPECT_EQ(frame->rect().width, 380);
  EXPECT_EQ(frame->anchoredPosition(), Vector2(3, 4));
  auto corners = frame->GetWorldCorners();
  EXPECT_EQ(corners[0].x, 3 - 190);
}

}  // namespace
