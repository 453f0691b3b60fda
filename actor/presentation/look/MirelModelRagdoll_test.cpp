/*
 * Exercises a spawned player's looks through MirelModelLooks and the presentation: the death fall
 * and revival, the looping sound, the rebinding of the animation event receiver, the occlusion
 * switch and the abnormal-state materials. Each test starts with LoadedLooks, which spawns the
 * player and sets `self`; Model() and ArmForFall depend on that. Rigid bodies and audio sources
 * are added by the tests on top of the loaded model, so the same model also serves the cases where
 * they are absent.
 */
#include "actor/presentation/look/MirelModelRagdoll.h"

#include "actor/ActorCodes.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/effect/MirelEffect.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "actor/presentation/look/testing/LooksTestBed.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "engine/anim/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace presentation_test {
namespace {

// Adds to the looks' test bed what a fall needs: an item row for the sword, and the bodies that
// ArmForFall puts on the model. `sword` stays null until ArmForFall has run.
class MirelModelRagdollTest : public LooksTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([{"Key": 900, "stringIdx": "sword", "equipItemSortType": 1, "equipItemType": 14}])");
  }

  // The loaded player's sword in hand, and a rigid body on the sword and on
  // two bones (the sample's model carries none), each with a disabled
  // collider.
  void ArmForFall() {
    // The callback writes to this local by reference, so the wait below has to see it set before
    // the function goes on to read the weapon's asset.
    bool done = false;
    ActorPresentationFace::Get().LoadModelParts(
        *self, {{ModelPartsType::WEAPON, "Parts/Weapon/sword01", 14, {}}}, [&] { done = true; });
    EXPECT_TRUE(FramesUntil([&] { return done; }));
    sword = Model().ModelAssetBundle().GetModelAsset(ModelPartsType::WEAPON)->assetObject();
    engine::Transform* root = Model().ModelAssetBundle().modelObjectTransform();
    // Three objects, hence the three saved poses the fall test expects.
    for (engine::Transform* at : {sword->transform(), root->FindDeep("Bip001 Spine"), root->FindDeep("Bip001 Head")}) {
      // Kinematic with the collider off is the opposite of what a fall with `value` false leaves,
      // so both changes can be seen.
      at->sceneObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
      at->sceneObject()->AddComponent<engine::BoxCollider>()->SetEnabled(false);
    }
  }

  engine::SceneObject* sword = nullptr;
};

TEST_F(MirelModelRagdollTest, TheFallHandsTheBodyToItsRigidBodiesAndTheRevivalTakesItBack) {
  MirelModelLooks& looks = LoadedLooks();
  ArmForFall();
  engine::Animator* animator = Model().ModelAssetBundle().ModelAnimator();
  ASSERT_TRUE(animator);
  engine::Transform* spine = Model().ModelAssetBundle().modelObjectTransform()->FindDeep("Bip001 Spine");
  // Read before the fall, as the pose the revival has to bring back.
  const engine::Vector3 spineAt = spine->localPosition();
  const engine::Transform* weaponSocket = Model().GetSocketTransform(BodySocketType::WEAP_B, false);
  ASSERT_TRUE(weaponSocket);

  looks.DeadRagdollMotion(false, engine::Vector3(0.0f, 2.0f, -3.0f));
  EXPECT_TRUE(looks.Ragdoll().IsDeadPhysics());
  EXPECT_EQ(looks.Ragdoll().SavedPoseCount(), 3u) << "the sword's body with the bones'";
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(sword->transform()->parent(), nullptr) << "the sword drops to the scene";
  EXPECT_EQ(self->ActorTransform()->MoveController(), nullptr);
  auto* body = spine->sceneObject()->GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body->isKinematic);
  // An impulse changes velocity by impulse over mass, so the two are equal here for a body that
  // starts at rest with a mass of 1.
  EXPECT_EQ(body->velocity, engine::Vector3(0.0f, 2.0f, -3.0f));
  EXPECT_TRUE(spine->sceneObject()->GetComponent<engine::BoxCollider>()->enabled());
  looks.DeadRagdollMotion(false, engine::Vector3(9.0f, 9.0f, 9.0f));  // once fallen, nothing more
  // Had the second call pushed again, the velocity would be (9, 11, 6).
  EXPECT_EQ(body->velocity, engine::Vector3(0.0f, 2.0f, -3.0f));

  spine->SetLocalPosition(spineAt + engine::Vector3(0.0f, -1.0f, 0.5f));  // the body fell
  engine::Transform* head = Model().ModelAssetBundle().modelObjectTransform()->FindDeep("Bip001 Head");
  // No frame has run since the fall and the spine's move leaves the head's local position alone,
  // so this still equals the pose saved for the head.
  const engine::Vector3 headAt = head->localPosition();
  // The head is moved along another axis than the spine, and both are compared with their own
  // start, so poses handed to the wrong bodies would show up.
  head->SetLocalPosition(headAt + engine::Vector3(2.0f, 0.0f, 0.0f));
  Frame();  // the controller's destruction lands
  looks.RevertDeadRagdoll();
  EXPECT_FALSE(looks.Ragdoll().IsDeadPhysics());
  EXPECT_EQ(looks.Ragdoll().SavedPoseCount(), 0u);
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(spine->localPosition(), spineAt) << "each body takes its own saved pose back";
  EXPECT_EQ(head->localPosition(), headAt);
  EXPECT_EQ(sword->transform()->parent(), weaponSocket);
  // The zero comes from ReattachPart, which places a part at its socket's origin after any saved
  // pose has been applied.
  EXPECT_EQ(sword->transform()->localPosition(), engine::Vector3());
  engine::CharacterController* controller = self->ActorTransform()->MoveController();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->enabled());
  EXPECT_FLOAT_EQ(controller->slopeLimit, 90.0f);
  // Follows the two branches of RestoreController, so the test holds whether or not the model's
  // object carries a capsule.
  if (auto* capsule = Model().ModelAssetBundle().modelObject()->GetComponent<engine::CapsuleCollider>()) {
    EXPECT_EQ(controller->center, capsule->center);
    EXPECT_FLOAT_EQ(controller->skinWidth, 0.0001f);
    EXPECT_FALSE(capsule->enabled());
  } else {
    EXPECT_EQ(controller->center, engine::Vector3(0.0f, 1.12f, 0.0f));
  }
}

TEST_F(MirelModelRagdollTest, WithoutRigidBodiesNothingFallsAndThePoolResetForgetsAFall) {
  MirelModelLooks& looks = LoadedLooks();
  // ArmForFall has not run, so the body list is empty and DeadRagdollMotion returns before it
  // touches the controller or the animator.
  looks.DeadRagdollMotion(false, engine::Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_FALSE(looks.Ragdoll().IsDeadPhysics());
  EXPECT_TRUE(Model().ModelAssetBundle().ModelAnimator()->enabled());
  EXPECT_NE(self->ActorTransform()->MoveController(), nullptr);

  ArmForFall();
  // With `value` true the bodies stay kinematic and the impulse is zero, yet the model still
  // counts as fallen: the flag depends on neither argument.
  looks.DeadRagdollMotion(true, engine::Vector3());
  ASSERT_TRUE(looks.Ragdoll().IsDeadPhysics());
  looks.ResetLooks();
  EXPECT_FALSE(looks.Ragdoll().IsDeadPhysics());
  EXPECT_EQ(looks.Ragdoll().SavedPoseCount(), 0u);
}

TEST_F(MirelModelRagdollTest, TheLoopSoundPlaysOnceAndStopsWhenTheTemplateBringsOne) {
  MirelModelLooks& looks = LoadedLooks();
  looks.PlayLoopSound();  // the sample's model has none: nothing happens
  EXPECT_EQ(looks.LoopSound(), nullptr);
  // Added after a call that found no source, so the next PlayLoopSound also shows that an earlier
  // miss is not remembered.
  auto* sound = Model().ModelAssetBundle().modelObject()->AddComponent<engine::AudioSource>();
  sound->loop = true;
  looks.PlayLoopSound();
  EXPECT_TRUE(sound->isPlaying());
  looks.PlayLoopSound();
  EXPECT_TRUE(sound->isPlaying());
  presentation.StopLoopSound(*self);  // as the actor does when it dies
  EXPECT_FALSE(sound->isPlaying());
}

// The model going on its own (its objects stay) stops its looping sound.
TEST_F(MirelModelRagdollTest, TheLoopSoundStopsWhenTheModelIsDestroyed) {
  MirelModelLooks& looks = LoadedLooks();
  auto* sound = Model().ModelAssetBundle().modelObject()->AddComponent<engine::AudioSource>();
  sound->loop = true;
  looks.PlayLoopSound();
  ASSERT_TRUE(sound->isPlaying());
  // Destroys the model component at once, so the sound can be checked without running a frame.
  // Model() must not be used after this, while `sound` stays valid because it belongs to the
  // model's object.
  engine::Object::DestroyImmediate(&Model());
  EXPECT_FALSE(sound->isPlaying());
}

// An entry into a capsule binds the model's animation event receiver to
// the actor again and stops the model's looping sound; a model without a
// receiver, or an id no actor has, is left as it is.
TEST_F(MirelModelRagdollTest, AnEntrySettlesTheReceiverAndStopsTheLoopSoundOnlyWhereTheModelHasAReceiver) {
  MirelModelLooks& looks = LoadedLooks();
  MirelModel* animated = self->sceneObject()->GetComponent<MirelModel>();
  ASSERT_TRUE(animated);
  // The receiver comes with the model's base object, on its first update.
  ASSERT_TRUE(FramesUntil([&] { return animated->GameAnimEvent() != nullptr; }));
  // Kept in a local so that it can be put back after the step that runs without a receiver.
  MirelAnimationEventReceiver* receiver = animated->GameAnimEvent();
  auto* sound = Model().ModelAssetBundle().modelObject()->AddComponent<engine::AudioSource>();
  sound->loop = true;

  looks.PlayLoopSound();
  presentation.BindAnimationEventReceiver(self->InstanceID() + 1);  // nobody's
  EXPECT_TRUE(sound->isPlaying());

  animated->SetGameAnimEvent(nullptr);
  // The id is the right one this time, so the missing receiver is the only thing that can keep the
  // sound playing.
  presentation.BindAnimationEventReceiver(self->InstanceID());
  EXPECT_TRUE(sound->isPlaying()) << "no receiver: the sound plays on";

  animated->SetGameAnimEvent(receiver);
  // Unbound first; otherwise the check on Actor() could pass on a binding left from loading.
  receiver->SetActor(nullptr);
  presentation.BindAnimationEventReceiver(self->InstanceID());
  EXPECT_EQ(receiver->Actor(), self);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(MirelModelRagdollTest, DynamicOcclusionFollowsTheCutSceneSwitch) {
  MirelModelLooks& looks = LoadedLooks();
  const auto& shown = Model().ModelAssetBundle().GetActivedModelAsset();
  // An empty list would let the loops below pass without checking anything.
  ASSERT_FALSE(shown.empty());
  // Both values are tried, so whatever the flags were at the start, at least one round has to
  // change them.
  for (bool value : {false, true}) {
    looks.SetDynamicOccusion(value);
    for (MirelActorAsset* asset : shown) {
      ASSERT_TRUE(asset->renderer());
      EXPECT_EQ(asset->renderer()->allowOcclusionWhenDynamic, value);
      if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(asset->renderer())) {
        // The two flags are opposites: with `value` true the renderer may be occluded and is not
        // updated offscreen. Renderers that are not skinned are checked for occlusion alone.
        EXPECT_EQ(skinned->updateWhenOffscreen, !value);
      }
    }
  }
}

TEST_F(MirelModelRagdollTest, AnAbnormalStateWearsItsSharedMaterialFromTheBundlesAndGivesItBack) {
  LoadedLooks();
  MirelActorAsset* asset = Model().ModelAssetBundle().GetActivedModelAsset().front();
  const auto own = asset->renderer()->sharedMaterial();
  presentation.SetAbnormalEffectMaterial(self->InstanceID(), "ice");
  const auto ice = MirelEffect::Instance()->GetAbnormalEffectMaterial("ice");
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->name(), "ice");
  EXPECT_EQ(ice->shader()->name(), "Shader/Toon/MirelCharIce");
  // Compares with the very material the effect player hands out, so a private copy on the renderer
  // would fail here.
  EXPECT_EQ(asset->renderer()->sharedMaterial(), ice);
  EXPECT_TRUE(MirelEffect::Instance()->GetAbnormalEffectMaterial("stone"));
  EXPECT_TRUE(MirelEffect::Instance()->GetAbnormalEffectMaterial("timestop"));
  // A name without a material gives null, not a fallback.
  EXPECT_FALSE(MirelEffect::Instance()->GetAbnormalEffectMaterial("lava"));
  presentation.RevertOriginSharedMaterial(self->InstanceID());
  // The part's own record of its original shared material is the reference for the way back.
  EXPECT_EQ(asset->renderer()->sharedMaterial(), asset->originSharedMaterial());
  (void)own;
}

}  // namespace
}  // namespace presentation_test
