/*
 * Checks the socket components and the bone binder on small hand-built hierarchies. Each test
 * starts from a reset engine, creates its scene objects, runs one component and compares
 * transforms by pointer, so a different object with the same name counts as a failure. Several
 * tests place two objects under one name, because which of them wins differs: the effect socket
 * and the bone binder keep the first, the bone dictionary the last.
 */
#include "actor/presentation/MirelBaseSocket.h"

#include <gtest/gtest.h>

#include "actor/presentation/MirelActorBoneBinder.h"
#include "actor/presentation/MirelEffectSocket.h"
#include "actor/presentation/MirelModelSocket.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/FrameDriver.h"

namespace {

class MirelBaseSocketTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override {
    // The bone cache is static and outlives the fixture; entries left in it would upset the exact
    // counts that the binder test expects.
    MirelActorBoneBinder::ClearBoneCache();
    engine::Engine::Reset();
  }
  engine::testing::FrameDriver driver;
};

TEST_F(MirelBaseSocketTest, SocketNamesMapToTheirTypesExactly) {
  // Covers an exact match, a wrong case, the name of type 0, the last type, an empty text and an
  // unlisted name. Wrong case, empty and unlisted all end at CENTER.
  const struct {
    const char* name;
    int type;
  } cases[] = {{"socket_hit03", 19}, {"SOCKET_HIT03", BodySocketType::CENTER}, {"position", 0},
               {"socket_r_eye_b", 50}, {"", BodySocketType::CENTER}, {"socket_add09", BodySocketType::CENTER}};
  for (const auto& c : cases) EXPECT_EQ(MirelBaseSocket::GetBodySocketTypeByStr(c.name), c.type) << c.name;
  EXPECT_EQ(BodySocketType::SOCKET_NAMES()[BodySocketType::SBOOK_B], "socket_sbook_b");
}

TEST_F(MirelBaseSocketTest, OnlyTypesOneToFiftyHoldASocket) {
  engine::SceneObject* root = engine::SceneObject::Create("model");
  auto* socket = root->AddComponent<MirelModelSocket>();
  // Takes both ends of the valid range, the value just outside each end and a negative one. The
  // writes at 0, 51 and -3 have to be ignored without touching the array.
  for (int type : {0, 1, 50, 51, -3}) socket->SetSocketTransform(type, root->transform());
  EXPECT_EQ(socket->GetSocketTransform(0), nullptr);
  EXPECT_EQ(socket->GetSocketTransform(1), root->transform());
  EXPECT_EQ(socket->GetSocketTransform(50), root->transform());
  EXPECT_EQ(socket->GetSocketTransform(51), nullptr);
  socket->ClearSocket();
  EXPECT_EQ(socket->GetSocketTransform(1), nullptr);
}

TEST_F(MirelBaseSocketTest, AnEffectSocketFindsItsObjectsDepthFirst) {
  engine::SceneObject* part = engine::SceneObject::Create("weapon");
  engine::SceneObject* deep = engine::SceneObject::Create("mesh", part->transform());
  engine::SceneObject* first = engine::SceneObject::Create("socket_weap_b", deep->transform());
  // This second match sits nearer the root but comes after "mesh" in child order. A breadth-first
  // search would return it, so the test tells the two orders apart.
  engine::SceneObject::Create("socket_weap_b", part->transform());
  auto* effects = part->AddComponent<MirelEffectSocket>();
  effects->ApplySocket();
  EXPECT_EQ(effects->GetSocketTransform(BodySocketType::WEAP_B), first->transform());
  EXPECT_EQ(effects->GetSocketTransform(BodySocketType::HEAD), nullptr);
}

TEST_F(MirelBaseSocketTest, TheBoneDictionaryTakesTheLaterOfTwoEqualNames) {
  engine::SceneObject* root = engine::SceneObject::Create("model");
  engine::SceneObject* a = engine::SceneObject::Create("Bip001", root->transform());
  engine::SceneObject* b = engine::SceneObject::Create("Bip001", root->transform());
  auto* socket = root->AddComponent<MirelModelSocket>();
  // Names and transforms pair up by index. The empty name comes with a valid transform, yet
  // looking it up must still give null.
  socket->SetCachedBones({"Bip001", "Bip001", ""}, {a->transform(), b->transform(), root->transform()});
  EXPECT_EQ(socket->GetBone("Bip001"), b->transform());
  EXPECT_EQ(socket->GetBone(""), nullptr);
  EXPECT_EQ(socket->GetBone("Bip002"), nullptr);
}

TEST_F(MirelBaseSocketTest, TheBoneBinderKeepsBoneOrderAndTheFirstOfEachName) {
  engine::SceneObject* skeleton = engine::SceneObject::Create("base");
  engine::SceneObject* spine = engine::SceneObject::Create("spine", skeleton->transform());
  engine::SceneObject* head = engine::SceneObject::Create("head", spine->transform());
  engine::SceneObject::Create("head", skeleton->transform());  // met later in hierarchy order
  engine::SceneObject* part = engine::SceneObject::Create("part");
  std::vector<engine::Transform*> own;
  // The part's own bones bear the names to look up in the skeleton; "tail" has no counterpart
  // there.
  for (const char* name : {"spine", "tail", "head"}) own.push_back(engine::SceneObject::Create(name, part->transform())->transform());
  auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->SetBones(own);
  MirelActorBoneBinder::ProcessBonedObject(renderer, part, skeleton);
  const std::vector<engine::Transform*> bound = renderer->bones();
  ASSERT_EQ(bound.size(), 3u);
  EXPECT_EQ(bound[0], spine->transform());
  EXPECT_EQ(bound[1], nullptr) << "a bone the skeleton lacks keeps its place";
  EXPECT_EQ(bound[2], head->transform());
  // Binding leaves one cache entry for the skeleton, not one per bone, and clearing by that same
  // skeleton object removes it.
  EXPECT_EQ(MirelActorBoneBinder::CachedCount(), 1u);
  MirelActorBoneBinder::ClearBoneCacheFor(skeleton);
  EXPECT_EQ(MirelActorBoneBinder::CachedCount(), 0u);
}

}  // namespace
