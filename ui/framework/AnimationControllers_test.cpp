/*
 * Tests the helpers that play an animator state or a timeline and report its end through
 * callbacks. Time moves only through frames.Step, at a fixed 0.25 s per frame, so each expectation
 * is a count of frames. The callbacks append to the shared list calls, which shows both whether
 * and in what order they ran. Recording doubles stand in for asset loading and the cut-scene
 * player, so that loads, releases and stops can be counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/timeline/PlayableDirector.h"
#include "ui/framework/AnimatorController.h"
#include "ui/framework/AnimatorEndEvent.h"
#include "ui/framework/AnimatorPlayer.h"
#include "ui/framework/PlaybleDirectorController.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingInputCamera.h"

namespace animation_controllers_test {

using engine::Animator;
using engine::SceneObject;

// Supplies clip lengths without real animation data: "open" lasts 0.5 s and ends, "loop" lasts 1 s
// and repeats. At 0.25 s a frame they reach their end after two and four frames. Other names give
// no clip.
std::optional<Animator::ClipInfo> Clips(std::string_view state) {
  if (state == "open") return Animator::ClipInfo{0.5f, false};
  if (state == "loop") return Animator::ClipInfo{1.0f, true};
  return std::nullopt;
}

// Adds nothing to Behaviour; it gives the controllers under test a component to be constructed
// with.
class Host : public engine::Behaviour {};

class AnimationControllers : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A quarter of a second has an exact binary form, so the summed times reach 0.5 and 1.0
    // without rounding.
    frames.SetFrameDelta(0.25);
    controller = std::make_unique<engine::TextAsset>("ui/levelup.controller", "");
    host = SceneObject::Create("view")->AddComponent<Host>();
  }
  // The asset facade that loads the controllers, and the cut-scene player.
  RecordingAssets assets;
  // Each face is declared after its double, so it is destroyed before the double it refers to.
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};

  Animator* ModelWithAnimator(const char* name, SceneObject* parent = nullptr) {
    SceneObject* model = SceneObject::Create(name);
    if (parent) model->transform()->SetParent(parent->transform());
    auto* animator = model->AddComponent<Animator>();
    animator->SetClipSource(Clips);
    // The animator gets a raw pointer; the fixture keeps ownership and must outlive its use.
    animator->SetController(controller.get());
    return animator;
  }

  std::unique_ptr<engine::TextAsset> controller;
  engine::Behaviour* host = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AnimationControllers, AnimatorControllerReportsTheEndThenTheDelayedEnd) {
  SceneObject* root = SceneObject::Create("box");
  SceneObject* hidden = SceneObject::Create("hidden");
  hidden->transform()->SetParent(root->transform());
  hidden->SetActive(false);
  Animator* animator = ModelWithAnimator("model", hidden);  // found though inactive
  hidden->SetActive(true);
  UI::Common::AnimatorController play(host, root);
  UI::Common::AnimationData data;
  data.context = "start";
  data.animationName = "open";
  // Two frames at 0.25 s, which is why the second callback is expected two steps after the first.
  data.endDelayTime = 0.5f;
  data.animationEndEvent = [this](const std::string& c) { calls.push_back("end " + c); };
  data.normalizedTimeEndEvent = [this](const std::string& c) { calls.push_back("after " + c); };
  play.Play(data);
  // The state is already current before any frame has run.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  // The check runs with the routines, before this frame's animator step: it
  // sees 1 in the third frame.
  frames.Step(2);
  EXPECT_TRUE(calls.empty());
  frames.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"end start"}));
  frames.Step(2);
  // The whole list is compared, so a repeated end report would fail here as well.
  EXPECT_EQ(calls, (std::vector<std::string>{"end start", "after start"}));
  play.Stop();
  EXPECT_TRUE(animator->playbackStopped());
}

TEST_F(AnimationControllers, AnimatorPlayerPlaysAOneShotUntilItEndsOrIsReplaced) {
  // Registers the asset under its path; a path not entered here, such as "missing", makes the play
  // fail.
  assets.assets["ui/levelup.controller"] = controller.get();
  SceneObject* obj = SceneObject::Create("housing_object");
  auto* player = obj->AddComponent<Core::AnimatorPlayer::AnimatorPlayer>();
  // The failing call comes first on purpose: it already creates the animator, which lets the test
  // set the clip source before a state is played.
  EXPECT_FALSE(player->PlayOneShot("missing", "open", 0, [] {}));
  Animator* animator = player->Animator();
  ASSERT_NE(animator, nullptr);  // added to the object
  EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
  animator->SetClipSource(Clips);
  ASSERT_TRUE(player->PlayOneShot("ui/levelup.controller", "open", 0, [this] { calls.push_back("done"); }));
  EXPECT_EQ(animator->runtimeAnimatorController(), controller.get());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
  frames.Step(2);
  EXPECT_TRUE(calls.empty());  // checked from the frame after the play
  frames.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"done"}));

  // Another state taking over ends the trace too.
  ASSERT_TRUE(player->PlayOneShot("ui/levelup.controller", "loop", 0, [this] { calls.push_back("loop done"); }));
  frames.Step();
  animator->Play("open");
  frames.Step();
  EXPECT_EQ(calls.back(), "loop done");
  // One load for each PlayOneShot call: the missing one, "open" and "loop". The controller is
  // loaded again even though it is already set.
  EXPECT_EQ(assets.Count("LoadAsset("), 3);
}

TEST_F(AnimationControllers, AnimatorPlayerReleasesItsControllerAnimatorAndItself) {
  assets.assets["ui/levelup.controller"] = controller.get();
  SceneObject* obj = SceneObject::Create("housing_object");
  auto* player = obj->AddComponent<Core::AnimatorPlayer::AnimatorPlayer>();
  ASSERT_TRUE(player->PlayOneShot("ui/levelup.controller", "open", 0, [this] { calls.push_back("done"); }));
  EXPECT_FALSE(player->PlayOneShot("missing", "open", 0, [] {}));
  Animator* animator = player->Animator();
  EXPECT_EQ(animator->runtimeAnimatorController(), controller.get());  // a failed load keeps it
  // The raw pointers cannot be examined once the components are destroyed; the Refs can, and turn
  // false then.
  engine::Ref<Animator> animatorRef(animator);
  engine::Ref<Core::AnimatorPlayer::AnimatorPlayer> playerRef(player);
  // Taken as a baseline so that only what Release itself gives back is counted.
  const std::size_t releasedBefore = assets.released.size();
  player->Release();
  EXPECT_EQ(assets.released.size(), releasedBefore + 1);
  // The controller is detached at once, whereas the two components are checked after some frames
  // have run.
  EXPECT_EQ(animator->runtimeAnimatorController(), nullptr);
  frames.Step(5);
  EXPECT_FALSE(animatorRef);
  EXPECT_FALSE(playerRef);
  // Five frames are more than "open" needs to finish, so an empty list shows that releasing
  // cancels the callback.
  EXPECT_TRUE(calls.empty());
}

TEST_F(AnimationControllers, AnimatorEndEventWaitsForEveryLayer) {
  SceneObject* obj = SceneObject::Create("levelup");
  // Kept inactive until layers, states and callback are in place, so that the watch does not start
  // on a half-prepared animator.
  obj->SetActive(false);
  auto* animator = obj->AddComponent<Animator>();
  animator->SetClipSource(Clips);
  animator->SetController(controller.get());
  animator->SetLayerCount(2);
  // Layer 0 is through after 0.5 s and layer 1 after 1 s. If one finished layer were enough, the
  // list would not be empty after four frames.
  animator->Play("open", 0);
  animator->Play("loop", 1);
  obj->AddComponent<Core::AnimatorUtilly::AnimatorEndEvent>()->SetOnEnd([this] { calls.push_back("end"); });
  obj->SetActive(true);
  frames.Step(4);
  EXPECT_TRUE(calls.empty());  // the 1 s loop was at 0.75 when checked
  frames.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
  frames.Step(4);
  // The loop goes on in layer 1, yet the end is reported once.
  EXPECT_EQ(calls.size(), 1u);

  // An animator without a controller has no layers: the watch ends at
  // creation, before a callback can be set.
  SceneObject* bare = SceneObject::Create("bare");
  // This object is active, so the watch starts within AddComponent, and it adds the missing
  // Animator itself.
  auto* watch = bare->AddComponent<Core::AnimatorUtilly::AnimatorEndEvent>();
  watch->SetOnEnd([this] { calls.push_back("bare end"); });
  EXPECT_NE(bare->GetComponent<Animator>(), nullptr);
  EXPECT_EQ(watch->RunningRoutineCount(), 0);
  frames.Step();
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AnimationControllers, DirectorControllerReportsTheTimelinesStop) {
  SceneObject* root = SceneObject::Create("direction");
  SceneObject* child = SceneObject::Create("timeline");
  child->transform()->SetParent(root->transform());
  // The director sits on a child, while the controller is given the root and has to find it below.
  auto* director = child->AddComponent<engine::PlayableDirector>();
  auto asset = std::make_shared<engine::TimelineAsset>();
  // The one clip spans 0 to 0.5 s, so the timeline stops in the second frame.
  asset->tracks.push_back({"fx", "Activation", false, {engine::TimelineClip{"show", 0.0, 0.5, "Activation", nullptr}}});
  UI::Common::PlaybleDirectorController play(host, root);
  UI::Common::AnimationData data;
  data.context = "open";
  data.animationEndEvent = [this](const std::string& c) { calls.push_back("end " + c); };
  // Called before the director starts, so the controller is already listening when the timeline
  // stops.
  play.Play(data);
  director->Play(asset);
  frames.Step();
  EXPECT_TRUE(calls.empty());
  frames.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"end open"}));
  EXPECT_EQ(director->stopped().Count(), 0u);  // unsubscribed after the report

  play.Play(data);
  play.Stop();
  // The count covers the whole test, so it also shows that the timeline's own end made no such
  // call.
  EXPECT_EQ(camera.Count("Stop("), 1);  // the cut-scene player stops too
  // Stopping early has to remove the subscription too, or the next Play would add a second one.
  EXPECT_EQ(director->stopped().Count(), 0u);
}

}  // namespace animation_controllers_test
