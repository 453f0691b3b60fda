/*
 * Drives trigger calls through whole frames and checks the exact lines the listeners write, order
 * included. The fixture makes a trigger sphere of radius 1 and a character at x = 5, out of its
 * reach, with a listener on each writing to one shared list. A test moves, disables or destroys
 * objects, steps the frames and takes the list.
 */
#include "engine/physics/TriggerPairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Notes each trigger call as "<call> <other object's name>".
class Listener : public Behaviour, public TriggerListener {
 public:
  std::vector<std::string>* calls = nullptr;
  void OnTriggerEnter(Collider* other) override { Note("enter", other); }
  void OnTriggerStay(Collider* other) override { Note("stay", other); }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider* other) {
    // The hearing object's name comes first, as in "portal: enter player", so both ends of a pair
    // can be told apart.
    calls->push_back(sceneObject()->name() + ": " + what + " " + other->sceneObject()->name());
  }
};

class TriggerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    frames.SetFrameDelta(Time::fixedDeltaTime());  // one fixed step per frame
    auto* portal = SceneObject::Create("portal");
    sphere = portal->AddComponent<SphereCollider>();
    sphere->radius = 1.0f;
    sphere->isTrigger = true;
    portal->AddComponent<Listener>()->calls = &calls;
    player = SceneObject::Create("player");
    player->transform()->SetPosition({5, 0, 0});
    body = player->AddComponent<CharacterController>();
    player->AddComponent<Listener>()->calls = &calls;
  }
  // Hands over the lines and leaves the list empty, so the next check sees only newer calls.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  SphereCollider* sphere = nullptr;
  SceneObject* player = nullptr;
  CharacterController* body = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(TriggerTest, EnterStayAndExitEachFixedStepOnBothObjects) {
  frames.Step();
  EXPECT_EQ(Take(), Calls{});
  player->transform()->SetPosition({1.2f, -0.5f, 0});  // the capsule's side reaches into the sphere
  frames.Step();
  EXPECT_EQ(Take(), (Calls{"portal: enter player", "player: enter portal"}));
  frames.Step(2);
  // Two steps, each heard by both objects, give four lines.
  EXPECT_EQ(Take(), (Calls{"portal: stay player", "player: stay portal", "portal: stay player", "player: stay portal"}));
  player->transform()->SetPosition({1.6f, -0.5f, 0});
  frames.Step();
  EXPECT_EQ(Take(), (Calls{"portal: exit player", "player: exit portal"}));
  // The ended pair is no longer kept, so exit is not sent again.
  frames.Step();
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(TriggerTest, DisablingEndsThePairDestroyingEndsItSilently) {
  player->transform()->SetPosition({0, 0, 0});
  frames.Step();
  Take();
  // The collider is disabled but still alive, so the pair ends with exit calls on both sides.
  body->SetEnabled(false);
  frames.Step();
  EXPECT_EQ(Take(), (Calls{"portal: exit player", "player: exit portal"}));
  body->SetEnabled(true);
  frames.Step();
  // Enter rather than stay, since the pair was dropped while the collider was off.
  EXPECT_EQ(Take(), (Calls{"portal: enter player", "player: enter portal"}));
  // Destruction ends the pair with no exit, not even for the portal, which is still there.
  Object::Destroy(player);
  frames.Step(2);
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(TriggerTest, OnlyTriggerAgainstSolidPairsAndDisabledListenersHear) {
  player->transform()->SetPosition({0, 0, 0});
  player->GetComponent<Listener>()->SetEnabled(false);
  auto* other = SceneObject::Create("other trigger")->AddComponent<SphereCollider>();
  other->isTrigger = true;
  other->sceneObject()->AddComponent<Listener>()->calls = &calls;
  auto* crate = SceneObject::Create("crate")->AddComponent<BoxCollider>();
  crate->transform()->SetPosition({0.5f, 0, 0});
  auto* box = SceneObject::Create("box trigger")->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->transform()->SetPosition({1.4f, 0, 0});  // overlaps the crate by a tenth
  box->sceneObject()->AddComponent<Listener>()->calls = &calls;
  frames.Step();
  // Five pairs give seven lines: the two with the player are heard on both sides, the three with
  // the crate only by the trigger, as the crate has no listener. Triggers that overlap each other,
  // such as the portal and the other trigger, make no pair.
  EXPECT_EQ(Take(), (Calls{"portal: enter player", "player: enter portal", "portal: enter crate",
                           "other trigger: enter player", "player: enter other trigger",
                           "other trigger: enter crate", "box trigger: enter crate"}));
}

TEST_F(TriggerTest, AGroundMeshMeetsTheSphere) {
  auto* ground = SceneObject::Create("ground");
  ground->AddComponent<MeshCollider>()->SetTriangles({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}}, {0, 1, 2});
  // The plane lies 0.9 below the centre of a sphere of radius 1, so they overlap; at 1.1 below
  // they do not. The ground has no listener, so one line is written.
  ground->transform()->SetPosition({0, -0.9f, 0});
  frames.Step();
  EXPECT_EQ(Take(), Calls{"portal: enter ground"});
  ground->transform()->SetPosition({0, -1.1f, 0});
  frames.Step();
  EXPECT_EQ(Take(), Calls{"portal: exit ground"});
}

}  // namespace
}  // namespace engine
