/*
 * Drives a spawned actor's model component through template loads, frame by frame, and checks its
 * socket lookups, visibility, body colours, transform reset and the dropping of waiting loads.
 * Most tests start from LoadedSelf, which returns once the base model is in; the parts arrive on
 * their own schedule, so the player's renderer and colour tests wait a second time for
 * IsLoadedPartsModel. Some calls go straight to the component and others through
 * ActorPresentationFace, which takes the actor instead.
 */
#include "actor/presentation/MirelModelAssets.h"

#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "actor/MirelControlActor.h"
#include "assets/MirelAddressables.h"

namespace presentation_test {
namespace {

class MirelModelAssetsTest : public PresentationTestBed {
 protected:
  // Spawns the actor and runs frames until its base model is in; its parts may still be loading on
  // return. The wait is an EXPECT because gtest's ASSERT macros return void and do not compile in
  // a function that returns a reference.
  MirelModelAssets& LoadedSelf(const engine::Vector3& at) {
    self = SpawnSelf(at);
    EXPECT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
    return *MirelActorPresentation::FindModel(*self);
  }
  // The actor under test, set by LoadedSelf or by the test itself; a test that destroys the actor
  // clears it.
  MirelControlActor* self = nullptr;
};

TEST_F(MirelModelAssetsTest, TheNearestHitMissileSocketIsFoundOnTheGroundPlaneWithTheLowerTypeOnATie) {
  MirelModelAssets& model = LoadedSelf(engine::Vector3(4, 0, -3));
  const MirelActorAssetBundle& bundle = model.ModelAssetBundle();
  // The hit-missile types are consecutive numbers, so the second and third sockets are reached by
  // adding 1 and 2 to the first.
  engine::Transform* mi01 = bundle.socketTransform(BodySocketType::HITMI01);
  engine::Transform* mi02 = bundle.socketTransform(BodySocketType::HITMI01 + 1);
  engine::Transform* mi03 = bundle.socketTransform(BodySocketType::HITMI01 + 2);
  ASSERT_TRUE(mi01 && mi02 && mi03);
  struct Case {
    const char* what;
    engine::Vector3 start;
    engine::Transform* expected;
  };
  // Height must not count. Starting 7 below mi01 gives a distance of 0 on x and z to both mi01 and
  // mi03, so the lower type wins. The offset (0.1, 3, -1) from mi02 counts as 0.01 + 1 = 1.01
  // squared, whatever the 3. At 100 units the square is 10000, which is not below the limit of
  // 9999, so no socket is returned.
  const Case cases[] = {
      // mi03 stands straight above mi01: the same distance on x and z.
      {"under the first and third", mi01->position() + engine::Vector3(0, -7, 0), mi01},
      {"at the second", mi02->position(), mi02},
      {"nearer the second", mi02->position() + engine::Vector3(0.1f, 3, -1), mi02},
      {"100 units away", mi01->position() + engine::Vector3(100, 0, 0), nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(model.GetMinDistHitSocketTransform(c.start), c.expected) << c.what;
}

// A pooled actor is reset for its next life: what its earlier self still
// waited for is dropped, while another requester's load of the same
// template still arrives.
TEST_F(MirelModelAssetsTest, ResettingTheModelDropsTheLoadsTheActorStillWaitsFor) {
  MirelModelAssets& model = LoadedSelf(engine::Vector3());
  // A copy of the path, taken before the reset empties the bundle it comes from.
  const std::string path = model.ModelAssetBundle().loadedTemplate();
  ASSERT_FALSE(path.empty());
  // Makes a load callback that notes the arrival and gives the instance straight back. It holds
  // the flag by reference, so the flag has to outlive the load.
  const auto keep = [](bool& arrived) {
    return [&arrived](engine::SceneObject* instance) {
      arrived = true;
      if (instance) MirelAddressables::ReleaseInstance(instance);
    };
  };
  bool late = false;
  bool other = false;
  // The load is requested under the instance ID of the actor's own scene object, which is what
  // ties it to the actor when the model is reset.
  MirelAddressables::InstantiateAsync(self->sceneObject()->GetInstanceID(), path, keep(late));
  ActorPresentationFace::Get().ResetModel(*self);
  // A second object has its own instance ID, so its request for the same path is separate from the
  // dropped one.
  engine::SceneObject* requester = engine::SceneObject::Create("OtherRequester");
  MirelAddressables::InstantiateAsync(requester->GetInstanceID(), path, keep(other));
  // The later request serves as a fence: once it has arrived, an earlier load of the same template
  // that is still unreported was dropped and is not just slow.
  ASSERT_TRUE(FramesUntil([&] { return other; }));
  EXPECT_FALSE(late);
  engine::Object::Destroy(requester);
}

// An actor destroyed outright (not pooled) takes its waiting loads along.
TEST_F(MirelModelAssetsTest, DestroyingTheActorDropsTheLoadsItStillWaitsFor) {
  MirelModelAssets& model = LoadedSelf(engine::Vector3());
  const std::string path = model.ModelAssetBundle().loadedTemplate();
  ASSERT_FALSE(path.empty());
  bool late = false;
  bool other = false;
  const auto note = [](bool& arrived) {
    return [&arrived](engine::SceneObject* instance) {
      arrived = true;
      if (instance) MirelAddressables::ReleaseInstance(instance);
    };
  };
  MirelAddressables::InstantiateAsync(self->sceneObject()->GetInstanceID(), path, note(late));
  // Immediate destruction matters here: the actor has to be gone before the second request is
  // made. The model reference is dead from this point on, so only the copied path is used below.
  engine::Object::DestroyImmediate(self->sceneObject());
  self = nullptr;
  engine::SceneObject* requester = engine::SceneObject::Create("OtherRequester");
  MirelAddressables::InstantiateAsync(requester->GetInstanceID(), path, note(other));
  ASSERT_TRUE(FramesUntil([&] { return other; }));
  EXPECT_FALSE(late);
  engine::Object::Destroy(requester);
}

TEST_F(MirelModelAssetsTest, CentreAndHeadPositionsComeFromTheSocketsOnceTheBaseModelIsIn) {
  self = SpawnSelf(engine::Vector3(2, 0, 1));
  MirelModelAssets& before = MirelActorPresentation::ModelOf(*self);
  // The load may already be finished right after the spawn, so the fallback values are checked
  // only while it is still pending.
  if (!self->Model().IsLoadedBaseModel()) {
    EXPECT_EQ(before.GetCenterSocketPos(), self->Position());
    EXPECT_EQ(before.GetHeadSocketPosition(), engine::Vector3());
  }
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  MirelModelAssets& model = *MirelActorPresentation::FindModel(*self);
  engine::Transform* center = model.GetSocketTransform(BodySocketType::CENTER, false);
  // GetSocketTransform falls back to the component's own transform when a socket is missing.
  // Ruling that out first shows that the position checks below compare against a real socket.
  ASSERT_NE(center, model.transform());
  EXPECT_EQ(model.GetCenterSocketPos(), center->position());
  // The position before the load was the actor's own, so a centre that differs from it cannot come
  // from that fallback.
  EXPECT_NE(model.GetCenterSocketPos(), self->Position());
  EXPECT_EQ(model.GetHeadSocketPosition(), model.GetSocketTransform(BodySocketType::HEAD, false)->position());
  EXPECT_EQ(model.GetDefaultViewTargetTransform(), center);
  // The face answers the same for the actors' centre query.
  EXPECT_EQ(ActorPresentationFace::Get().GetCenterSocketPos(*self), std::optional(center->position()));
}

TEST_F(MirelModelAssetsTest, HidingTheSocketsLeavesTheModelItselfAndOtherSocketsAlone) {
  MirelModelAssets& model = LoadedSelf(engine::Vector3());
  engine::Transform* head = model.GetSocketTransform(BodySocketType::HEAD, false);
  engine::Transform* hit = model.GetSocketTransform(BodySocketType::HITMI01, false);
  // SBOOK_B is missing: it falls back to the model's own object.
  ASSERT_EQ(model.GetSocketTransform(BodySocketType::SBOOK_B, false), model.transform());
  // Covers the centre, head, floor, weapon, sub-weapon and cape sockets; the hit socket is outside
  // that set and has to stay active.
  model.SetVisibleSocket(false);
  EXPECT_FALSE(head->sceneObject()->activeSelf());
  // A missing cape socket would resolve to the model's own object, which is required to be active
  // two checks further down. Together the two checks prove that a real cape socket was hidden.
  EXPECT_FALSE(model.GetSocketTransform(BodySocketType::CAPE_B, false)->sceneObject()->activeSelf());
  EXPECT_TRUE(hit->sceneObject()->activeSelf());
  EXPECT_TRUE(model.sceneObject()->activeSelf());
  ActorPresentationFace::Get().SetVisibleSocket(*self, true);
  EXPECT_TRUE(head->sceneObject()->activeSelf());
}

TEST_F(MirelModelAssetsTest, AnAttachedParticleObjectShowsAndHidesWithTheModelUntilItIsDetached) {
  LoadedSelf(engine::Vector3());
  ActorPresentationFace& face = ActorPresentationFace::Get();
  // The object is a child of the actor and not of a socket, so it follows the render state only
  // through being registered on the next line.
  engine::SceneObject* loop = engine::SceneObject::Create("buff_loop", self->transform());
  face.AddAttachedRealTimeParticle(*self, loop);
  face.SetModelRenderState(*self, false);
  EXPECT_FALSE(loop->activeSelf());
  face.SetModelRenderState(*self, true);
  EXPECT_TRUE(loop->activeSelf());
  // Detached while shown: the hide that follows must no longer reach the object, so it keeps its
  // active state.
  face.RemoveAttachedRealTimeParticle(*self, loop);
  face.SetModelRenderState(*self, false);
  EXPECT_TRUE(loop->activeSelf());
}

TEST_F(MirelModelAssetsTest, ThePartRenderersFollowTheRenderStateOnceThePartsAreIn) {
  MirelModelAssets& model = LoadedSelf(engine::Vector3());
  ASSERT_TRUE(FramesUntil([&] { return model.ModelAssetBundle().IsLoadedPartsModel(); }));
  std::vector<engine::Renderer*> renderers;
  for (MirelActorAsset* part : model.ModelAssetBundle().GetActivedModelAsset()) {
    // A part may have no renderer, and such parts are left out of the list.
    if (part->renderer()) renderers.push_back(part->renderer());
  }
  // With an empty list the loops below would pass without checking anything.
  ASSERT_FALSE(renderers.empty());
  ActorPresentationFace& face = ActorPresentationFace::Get();
  face.SetModelRenderState(*self, false);
  for (engine::Renderer* r : renderers) EXPECT_FALSE(r->enabled());
  face.SetModelRenderState(*self, true);
  for (engine::Renderer* r : renderers) EXPECT_TRUE(r->enabled());
  // An actor hidden later through its own masks (a skill's invisibility) draws nothing.
  self->SetRender(false, ModelRenderType::SKILL);
  // No face call comes between SetRender and this check, so the actor's own mask has to reach the
  // part renderers by itself.
  for (engine::Renderer* r : renderers) EXPECT_FALSE(r->enabled());
}

TEST_F(MirelModelAssetsTest, BodyColoursReachOnlyModelsWhoseNpcTypeAsksForThem) {
  MirelModelAssets& model = LoadedSelf(engine::Vector3());
  ASSERT_TRUE(FramesUntil([&] { return model.ModelAssetBundle().IsLoadedPartsModel(); }));
  const engine::Color red(1, 0, 0, 1);
  // The colours are set on the actor's model data first; the Apply calls then write them to the
  // slots shown at that moment, which is why the parts had to be in.
  self->Model().skinColor = red;
  self->Model().hairColor = red;
  model.ApplySkinColor();
  model.ApplyHairColor();
  for (MirelActorAsset* part : model.ModelAssetBundle().GetActivedModelAsset()) {
    EXPECT_EQ(part->GetSkinColorFactor(), red) << "the player's type applies body colours";
  }
  MirelActor* monster = SpawnOther(7, actortest::kMonsterKey, actortest::kMonsterType, {3, 0, 0});
  ASSERT_TRUE(FramesUntil([&] { return monster->Model().IsLoadedBaseModel(); }));
  MirelModelAssets& other = *MirelActorPresentation::FindModel(*monster);
  // Guards the last loop, which would prove nothing about the monster if it had no active parts.
  ASSERT_FALSE(other.ModelAssetBundle().GetActivedModelAsset().empty());
  monster->Model().skinColor = red;
  other.ApplySkinColor();
  for (MirelActorAsset* part : other.ModelAssetBundle().GetActivedModelAsset()) {
    EXPECT_NE(part->GetSkinColorFactor(), red) << "a monster's type does not";
  }
}

TEST_F(MirelModelAssetsTest, ResettingTheModelObjectsTransformAlsoResetsItsScale) {
  LoadedSelf(engine::Vector3());
  engine::Transform* t = ActorPresentationFace::Get().ModelObject(*self)->transform();
  // Local values are used throughout, so the expected results do not depend on where the actor
  // stands.
  t->SetLocalPosition(engine::Vector3(1, 2, 3));
  t->SetLocalRotation(engine::Quaternion::Euler(0, 40, 0));
  t->SetLocalScale(engine::Vector3(2, 2, 2));
  ActorPresentationFace::Get().ResetModelObjectTransform(*self);
  EXPECT_EQ(t->localPosition(), engine::Vector3());
  // The reset scale is one on each axis, not zero as for the position.
  EXPECT_EQ(t->localScale(), engine::Vector3::One());
}

}  // namespace
}  // namespace presentation_test
