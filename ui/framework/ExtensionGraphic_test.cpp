/*
 * Checks the chainable colour setters on real images: a table drives the four channel setters
 * through one loop, and a second test covers nesting and null graphics.
 */
#include "ui/framework/ExtensionGraphic.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"

namespace {

using Core::UI::ExtensionGraphic;
using ExtensionGraphicTest = engine::testing::EngineTest;

struct ChannelCase {
  const char* name;
  // A plain function pointer fits because the setters are static templates, instantiated here for
  // Image.
  engine::Image* (*set)(engine::Image*, float);
  engine::Color expected;
};

TEST_F(ExtensionGraphicTest, EachChannelSetterReplacesItsChannelAndKeepsTheOthers) {
  const ChannelCase cases[] = {
      {"red", &ExtensionGraphic::SetRed<engine::Image>, {0.5f, 0.2f, 0.3f, 0.4f}},
      {"green", &ExtensionGraphic::SetGreen<engine::Image>, {0.1f, 0.5f, 0.3f, 0.4f}},
      {"blue", &ExtensionGraphic::SetBlue<engine::Image>, {0.1f, 0.2f, 0.5f, 0.4f}},
      {"alpha", &ExtensionGraphic::SetAlpha<engine::Image>, {0.1f, 0.2f, 0.3f, 0.5f}},
  };
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* image = engine::SceneObject::Create("Image")->AddComponent<engine::Image>();
    // Four different start values, none of them 0.5, so a write to the wrong channel shows up in
    // the comparison.
    image->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(c.set(image, 0.5f), image);
    EXPECT_EQ(image->color(), c.expected);
  }
}

TEST_F(ExtensionGraphicTest, SettersChainAndLeaveAMissingGraphicAlone) {
  auto* image = engine::SceneObject::Create("Image")->AddComponent<engine::Image>();
  // The inner call returns the image, which the outer one then changes: red with alpha 1 becomes
  // red with alpha 0.25.
  ExtensionGraphic::SetAlpha(ExtensionGraphic::SetColor(image, engine::Color::Red()), 0.25f);
  EXPECT_EQ(image->color(), engine::Color(1.0f, 0.0f, 0.0f, 0.25f));

  engine::Image* none = nullptr;
  EXPECT_EQ(ExtensionGraphic::SetColor(none, engine::Color::Red()), nullptr);
  EXPECT_EQ(ExtensionGraphic::SetBlue(none, 1.0f), nullptr);
}

}  // namespace
