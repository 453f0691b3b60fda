/*
 * Checks the layer name table, the masks built from it, and how a scene object stores its layer
 * and tag. Names set by a test live in shared state until Engine::Reset drops them.
 */
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

class LayersTest : public engine::testing::EngineTest {};

TEST_F(LayersTest, NamesAndNumbers) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("Character"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(Layers::LayerToName(1), "TransparentFX");
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
  ASSERT_TRUE(Layers::SetLayerName(9, "Character"));
  EXPECT_EQ(Layers::NameToLayer("Character"), 9);
  // Bit 0 plus bit 9 gives 1 + 512 = 513; "Nope" names no layer and adds no bit.
  EXPECT_EQ(Layers::GetMask({"Default", "Character", "Nope"}), (1u << 0) | (1u << 9));
  engine::testing::LogCapture logs;
  EXPECT_FALSE(Layers::SetLayerName(40, "x"));
  // Layer 9 got its name above, so a lookup that fails after this shows the reset took it away.
  Engine::Reset();
  EXPECT_EQ(Layers::NameToLayer("Character"), -1) << "reset keeps only the built-in names";
}

TEST_F(LayersTest, ObjectLayerAndTag) {
  SceneObject* o = SceneObject::Create("o");
  EXPECT_EQ(o->layer(), 0);
  EXPECT_EQ(o->tag(), "Untagged");
  EXPECT_TRUE(o->CompareTag("Untagged"));
  o->SetLayer(Layers::NameToLayer("UI"));
  o->SetTag("Player");
  EXPECT_EQ(o->layer(), 5);
  EXPECT_TRUE(o->transform()->CompareTag("Player"));
  engine::testing::LogCapture logs;
  o->SetLayer(32);
  o->SetLayer(-1);
  EXPECT_EQ(o->layer(), 5);
  // One error for 32, just past the last layer, and one for -1; the layer stays 5.
  EXPECT_EQ(logs.Count(LogLevel::Error, "out of range"), 2);
}

}  // namespace
}  // namespace engine
