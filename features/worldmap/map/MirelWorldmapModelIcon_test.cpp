#include "features/worldmap/map/MirelWorldmapModelIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingStrings.h"

namespace {

class MirelWorldmapModelIconTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = engine::SceneObject::Create("map");
    // Off the origin, so that a mix-up of local and world positions changes the result.
    map->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    icon = engine::SceneObject::Create("icon")->AddComponent<MirelWorldmapModelIcon>();
    // A scale other than one and an inactive start let the tests see that showing the icon resets
    // both.
    icon->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    icon->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    engine::SceneObject::Destroy(map);
    EngineTest::TearDown();
  }

  engine::SceneObject* map = nullptr;
  MirelWorldmapModelIcon* icon = nullptr;
};

// The icon stands in the model's space at the game position (x, -z, y) and
// looks away from the centre point.
TEST_F(MirelWorldmapModelIconTest, ShowPlacesTheIconOnTheModelFacingAwayFromTheCentre) {
  icon->Show(map->transform(), {1.0f, 2.0f, 3.0f}, {10.0f, -3.0f, 20.0f});
  engine::Transform* t = icon->transform();
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  EXPECT_EQ(t->parent(), map->transform());
  EXPECT_EQ(t->localScale(), engine::Vector3::One());
  EXPECT_EQ(t->localPosition(), (engine::Vector3{1.0f, -3.0f, 2.0f}));
  // The icon's world position is (11, -3, 2), so the direction away from the centre is (1, 0, -18)
  // before normalising. The dot product leaves room for rounding.
  const engine::Vector3 awayFromCentre = (t->position() - engine::Vector3{10.0f, -3.0f, 20.0f}).Normalized();
  EXPECT_GT(engine::Vector3::Dot(t->forward(), awayFromCentre), 0.999f);
  icon->Hide();
  EXPECT_FALSE(icon->sceneObject()->activeSelf());
}

// A party member's icon stands at its fixed height; orders 0 and 1 step half
// a unit to either side across the line to the centre, other orders stay.
TEST_F(MirelWorldmapModelIconTest, APartyIconStepsAsideByItsOrder) {
  const engine::Vector3 spot{14.0f, 0.0f, 3.7f};  // the map's origin is at x 10
  const engine::Vector3 centre{10.0f, 5.0f, 3.7f};
  const struct {
    int order;
    engine::Vector3 expected;
  } cases[] = {
      {0, spot + engine::Vector3{0.0f, 0.0f, -0.5f}},
      {1, spot + engine::Vector3{0.0f, 0.0f, 0.5f}},
      {2, spot},
  };
  // One icon serves all the cases: each call sets the local position afresh, so an earlier side
  // step does not add to the next.
  for (const auto& c : cases) {
    icon->ShowPartyIcon(map->transform(), {4.0f, 1.0f, 0.0f}, centre, c.order);
    EXPECT_TRUE(icon->sceneObject()->activeSelf()) << c.order;
    EXPECT_EQ(icon->transform()->localScale(), engine::Vector3::One()) << c.order;
    EXPECT_EQ(icon->transform()->position(), c.expected) << c.order;
  }
}

// Goes through all five icon types; the two places must give an empty text.
TEST_F(MirelWorldmapModelIconTest, OnlyPeopleHaveAHelpText) {
  RecordingStrings strings;
  strings.texts = {{"System_Text1", "you"}, {"System_Text2", "party"}, {"System_Text3", "fallen"}};
  // Puts the recording strings behind StringsFace while this object is in scope.
  ScopedFace<StringsFace> face{&strings};
  using Type = MirelWorldmapModelIcon::ModelIconType;
  const struct {
    Type type;
    std::string text;
  } cases[] = {{Type::Town, ""}, {Type::DungeonDoor, ""}, {Type::MyActor, "you"}, {Type::PartyActor, "party"},
               {Type::DeathShadow, "fallen"}};
  for (const auto& c : cases) {
    icon->type = c.type;
    EXPECT_EQ(icon->GetHelpMessage(), c.text) << static_cast<int>(c.type);
  }
}

}  // namespace
