// Interaction seats of housing objects: an object registers under its
// capsule's uid and its id once it hangs inside the capsule, a target text
// names one of its seats by number, and the nearest seat wins a tap.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "features/privateland/scene/interaction/Interaction.h"
#include "features/privateland/scene/interaction/InteractionObject.h"
#include "features/privateland/scene/interaction/InteractionObjects.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "world/capsule/MirelCapsuleIdentifier.h"

namespace {

using Interaction::InteractionObject;
using Interaction::InteractionSocket;

// Builds its scenes by hand and drives the objects directly, without running frames.
class InteractionSocketsTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    // The seat look-ups are static calls, so what one test registers has to be cleared before the
    // next one starts. This is done before the base class tears down.
    Interaction::Interaction::ResetForTests();
    EngineTest::TearDown();
  }

  // A sofa with two seats at x 1 and x 3, not yet inside a capsule.
  InteractionObject* Sofa(std::vector<InteractionSocket*>& seats) {
    // The seats are handed back in the order they are made, so seats[0] is the one at x 1 with
    // number 1, and seats[1] the one at x 3 with number 2. The InteractionObject is added last,
    // when both seats already hang under the sofa.
    engine::SceneObject* sofa = engine::SceneObject::Create("sofa");
    for (float x : {1.0f, 3.0f}) {
      engine::SceneObject* seat = engine::SceneObject::Create("seat", sofa->transform());
      seat->transform()->SetPosition({x, 0, 0});
      seats.push_back(seat->AddComponent<InteractionSocket>());
    }
    return sofa->AddComponent<InteractionObject>();
  }
};

TEST_F(InteractionSocketsTest, AnObjectRegistersOnceInsideItsCapsuleAndTargetTextsNameItsSeats) {
  std::vector<InteractionSocket*> seats;
  InteractionObject* sofa = Sofa(seats);
  sofa->SetId("25");
  // The id is set but there is no capsule above the sofa yet, so the full text must not find it.
  EXPECT_EQ(Interaction::Interaction::GetTargetSocket("C17#25&2"), nullptr) << "outside a capsule";

  engine::SceneObject* capsule = engine::SceneObject::Create("capsule");
  capsule->AddComponent<MirelCapsuleIdentifier>()->SetUniqueID("C17");
  sofa->transform()->SetParent(capsule->transform());
  // Called by hand because no frame runs here; after it the id has the capsule's uid in front,
  // from "25" to "C17#25".
  sofa->Update();
  EXPECT_EQ(sofa->Id(), "C17#25");
  EXPECT_EQ(Interaction::Interaction::GetTargetSocket("C17#25&2"), seats[1]);
  EXPECT_EQ(seats[0]->Id(), 1);
  InteractionObject* found = nullptr;
  EXPECT_EQ(Interaction::Interaction::GetTargetSocket("C17#25&x", &found), nullptr);
  EXPECT_EQ(found, sofa) << "the object is found, the seat number is not";
  // In order: no seat part, a seat beyond the two, another capsule, an empty text, and a seat
  // without an object.
  for (const std::string text : {"C17#25", "C17#25&3", "C18#25&1", "", "&1"}) {
    EXPECT_EQ(Interaction::Interaction::GetTargetSocket(text, &found), nullptr) << text;
  }

  const auto info = Interaction::InteractionObjects::GetTargetSocket("C17#25&1");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->transform, seats[0]->transform());
  EXPECT_EQ(info->capsuleId, "C17");
  // The seats keep the default emotion type, AttachSocket, which the look-up turns into true.
  EXPECT_TRUE(info->attachSocket);
  EXPECT_EQ(info->pickableObject, sofa->sceneObject());
}

TEST_F(InteractionSocketsTest, TheNearestSeatWinsAndTheFirstOfEquals) {
  std::vector<InteractionSocket*> seats;
  InteractionObject* sofa = Sofa(seats);
  // The point is 0.2 from the seat at x 3 and 2.2 from the one at x 1.
  EXPECT_EQ(sofa->GetNearSocket({3.2f, 0, 0}), seats[1]);
  // x 2 lies 1 away from both seats, so the lower number has to win.
  EXPECT_EQ(sofa->GetNearSocket({2, 0, 0}), seats[0]) << "equally near";
  // Seat numbers start at 1, so 2 is the last seat and 3 names none.
  EXPECT_EQ(sofa->GetSocketById(2), seats[1]);
  EXPECT_EQ(sofa->GetSocketById(3), nullptr);
}

}  // namespace
