// The camera operations of the local player's actor: attention shots, the
// turn after a teleport and the capsule's camera preset.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "engine/math/Mathf.h"
#include "net/connector/records/control.pb.h"
#include "services/MirelAttentionCameraTarget.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingActorPresentation.h"
#include "util/MirelLocation.h"

namespace {

using namespace actortest;

// Expected positions go through the same conversion as the code under test, so the tests do not
// hard-code how server and client axes relate.
engine::Vector3 Client(const engine::Vector3& server) {
  return MirelLocation::Get(server, MirelLocation::CoordType::Server, "").clientCoord;
}

class ControlActorCameraTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    // SetAttentionPoint returns early without a camera manager and OnTeleportArriveCameraAttention
    // without play, so both start switched on and single tests turn them off.
    camera.cameraManager = true;
    camera.play = true;
    self = SpawnSelf();
  }
  const MirelAttentionCameraTarget* Target() const {
    // The pointer form of any_cast yields null when nothing was stored or the type differs. The
    // type must match the pointer to const that SetAttentionPoint passes.
    const auto* target = std::any_cast<std::shared_ptr<const MirelAttentionCameraTarget>>(&camera.contentSetParam1);
    return target ? target->get() : nullptr;
  }
  RecordingActorPresentation presentation;
  // Declared after the recorder whose address it takes, so it is destroyed before that recorder.
  // The chat pair below keeps the same order.
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  MirelControlActor* self = nullptr;
};

TEST_F(ControlActorCameraTest, AFocusShotOnAnActorLooksAtItsHeadFromTenAway) {
  MirelActor* monster = SpawnOther(5, kMonsterKey, kMonsterType, {0, 0, 10});
  ASSERT_NE(monster, nullptr);
  // The record leaves focuscameraoption at 0, which is what selects the two default flags checked
  // at the end.
  KVNF::PCControlAttention attention;
  attention.set_aid(5);
  attention.set_camera_type(1);
  self->SetAttentionPoint(attention);
  ASSERT_TRUE(camera.Has("SetContentSet(22,false)"));
  const MirelAttentionCameraTarget* target = Target();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->CameraType, MirelAttentionCameraTarget::AttentionCameraType::FOCUS);
  EXPECT_FLOAT_EQ(target->CameraMoveDist(), 10.0f);
  EXPECT_NEAR(target->CameraLookRot().x, 25.0f, 1e-4f);
  EXPECT_NEAR(target->CameraLookRot().y, 0.0f, 1e-3f);  // straight ahead along +z
  EXPECT_EQ(target->FocusTypeFlag, TYPE_FOCUS_CAMERA_FLAG::ZOOM_IN_TARGET | TYPE_FOCUS_CAMERA_FLAG::MOVE_TO_ME);
}

TEST_F(ControlActorCameraTest, AMapAttentionPointTakesItsOwnCameraPoseAndAnotherTypeTurnsTheNormalCamera) {
  // The camera offset (0, 3, -4) is a 3-4-5 triangle, so its length and direction come out as the
  // round values 5 and (0, -0.6, 0.8).
  world.attentionPoints[kCapsule] = {{"gate", 0, {0, 0, 10}, 0.0f, {0, 3, -4}, {30, 180, 0}, 50.0f}};
  KVNF::PCControlAttention attention;
  attention.set_uid("gate");
  attention.set_camera_type(1);
  // A non-zero option replaces the default flags instead of being added to them, so WAIT alone is
  // expected below.
  attention.set_focuscameraoption(TYPE_FOCUS_CAMERA_FLAG::WAIT);
  self->SetAttentionPoint(attention);
  const MirelAttentionCameraTarget* target = Target();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->TargetPos(), Client({0, 0, 10}));
  EXPECT_EQ(target->CameraLookRot(), engine::Vector3(30, 180, 0));
  EXPECT_FLOAT_EQ(target->CameraMoveDist(), 5.0f);
  EXPECT_EQ(target->CameraPosDir(), engine::Vector3(0, -0.6f, 0.8f));
  EXPECT_EQ(target->FocusTypeFlag, TYPE_FOCUS_CAMERA_FLAG::WAIT);

  camera.calls.clear();
  // Any camera type other than 1 takes the path that turns the normal camera and leaves the
  // content set alone.
  attention.set_camera_type(0);
  attention.set_camera_angle(350.0f);
  attention.set_speed(2.0f);
  attention.set_camera_distance(7.0f);
  self->SetAttentionPoint(attention);
  EXPECT_EQ(camera.Count("SetContentSet"), 0);
  // The angle 350 arrives as pitch -10, followed by the yaw 0, the speed 2, the distance 7 and the
  // unset in-game option 0.
  EXPECT_TRUE(camera.Has("SetNormalRotateYaw(-10,0,2,7,0)")) << ::testing::PrintToString(camera.calls);

  // An unknown point, or no camera manager: no shot.
  camera.calls.clear();
  attention.set_uid("nowhere");
  self->SetAttentionPoint(attention);
  // The uid goes back to a known point, so only the missing manager can stop this second call. The
  // calls of both attempts are checked together.
  camera.cameraManager = false;
  attention.set_uid("gate");
  self->SetAttentionPoint(attention);
  EXPECT_TRUE(camera.calls.empty());
}

TEST_F(ControlActorCameraTest, AfterATeleportTheCameraTurnsToTheNearestPointOfItsTypeWithin55) {
  // Each entry covers one rule: "far" has the right type but lies 60 away, "other" is nearest at 5
  // but has type 2, which leaves "east" at about 14.1.
  world.attentionPoints[kCapsule] = {{"far", 1, {60, 0, 0}, 0.0f, {}, {}, 0.0f},
                                     {"east", 1, {10, 0, 10}, 0.0f, {}, {}, 0.0f},
                                     {"other", 2, {0, 0, 5}, 0.0f, {}, {}, 0.0f}};
  self->OnTeleportArriveCameraAttention(1, engine::Vector3());
  const engine::Vector3 east = Client({10, 0, 10});
  const float yaw = std::atan2(east.x, east.z) * engine::Mathf::Rad2Deg;
  // The recorded call is compared as text, so the expected yaw is computed with the same atan2 and
  // wrap in float to print the same digits.
  EXPECT_TRUE(camera.Has("SetInitYaw(" + fmt::format("{}", yaw < 0 ? yaw + 360.0f : yaw) + ")"))
      << ::testing::PrintToString(camera.calls);
  camera.calls.clear();
  // No point has type 3, so this call finds nothing. The next one asks for type 1, which would
  // match, and is stopped by play being off.
  self->OnTeleportArriveCameraAttention(3, engine::Vector3());
  camera.play = false;
  self->OnTeleportArriveCameraAttention(1, engine::Vector3());
  EXPECT_TRUE(camera.calls.empty());
}

TEST_F(ControlActorCameraTest, TheCapsulePresetCameraSkipsTheSetItReturnsTo) {
  // Set 1 counts as the active one, so the cases that resolve to key 1 expect no switch: a preset
  // of 0, none at all, and 1 itself.
  camera.ingameContentSet = 1;
  chat.calls.clear();
  struct Case {
    std::optional<int> preset;
    bool switches;
    int key;
  };
  for (const Case& c : {Case{7, true, 7}, Case{0, false, 1}, Case{std::nullopt, false, 1}, Case{1, false, 1}}) {
    camera.calls.clear();
    // Cleared for each case, so that the one without a preset does not see the value of the case
    // before it.
    world.capsuleCameraPreset.clear();
    if (c.preset) world.capsuleCameraPreset[kCapsule] = *c.preset;
    self->SetCapsulePresetCamera();
    EXPECT_EQ(camera.Has("SetContentSet(" + std::to_string(c.key) + ",false)"), c.switches)
        << c.preset.value_or(-1);
  }
  // Each time the HUD chat's camera-mode button follows the preset.
  EXPECT_EQ(chat.Count("UpdateChangeCameraModeImage"), 4);
}

}  // namespace
