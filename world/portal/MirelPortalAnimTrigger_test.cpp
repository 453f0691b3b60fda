/*
 * Runs the door trigger on a real gate portal built by the capsule, moving the player's recorded
 * position and stepping frames around the check interval.
 */
#include "world/portal/MirelPortalAnimTrigger.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/testing/RecordingActors.h"
#include "world/capsule/MirelCapsule.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

// The asserts in SetUp stop a test before it could use a null trigger or animator.
class MirelPortalAnimTriggerTest : public WorldTestBed {
 protected:
  void SetUp() override {
    WorldTestBed::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadFields());
    // A gate (type 4, the template with a door box of 6 by 3 by 6) at (5, 0, 5).
    engine::SceneObject* gate = cap1->AddPortal({5, 0, 5}, "cap1", 2, "cap2", 1, 4, "", 0);
    ASSERT_NE(gate, nullptr);
    engine::Transform* door = gate->transform()->Find("door_trigger");
    ASSERT_NE(door, nullptr);
    trigger = door->sceneObject()->GetComponent<MirelPortalAnimTrigger>();
    animator = door->sceneObject()->GetComponent<engine::Animator>();
    ASSERT_TRUE(trigger && animator);
    services.actors.controlActorId = 1001;
  }
  // Moves only the recorded position; no body is needed, because the trigger reads the position
  // and not physics contacts.
  void At(const engine::Vector3& p) { services.actors.spawned[1001].position = p; }

  MirelPortalAnimTrigger* trigger = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(MirelPortalAnimTriggerTest, TheDoorOpensWhileThePlayerStandsInItsBox) {
  At({20, 0, 20});
  frames.StepSeconds(0.5f);
  EXPECT_FALSE(trigger->isTriggerEnter());
  At({6, 0, 4});  // inside the box 2..8 by 2..8
  frames.Step(3);  // within the 0.2 s between checks
  EXPECT_FALSE(trigger->isTriggerEnter());
  // Longer than the 0.2 s interval, so a check must fall within it.
  frames.StepSeconds(0.3f);
  EXPECT_TRUE(trigger->isTriggerEnter());
  EXPECT_TRUE(animator->GetBool(MirelPortalAnimTrigger::kIsOpen));
  // x = 9 is past the box's edge at 8 while z = 5 is still within 2..8: leaving on one axis is
  // enough.
  At({9, 0, 5});
  frames.StepSeconds(0.3f);
  EXPECT_FALSE(trigger->isTriggerEnter());
  EXPECT_FALSE(animator->GetBool(MirelPortalAnimTrigger::kIsOpen));
}

}  // namespace
}  // namespace world_test
