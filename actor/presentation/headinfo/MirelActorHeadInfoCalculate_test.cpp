/*
 * Tests the billboard pass with real plates over spawned monsters and a camera at the origin. Each
 * test shows plates at chosen distances, runs ApplyActiveBillboard by hand and reads back root
 * scales, rotations, stored distances or sorting orders. The game camera's position and the main
 * camera's rotation come from separate objects, so tests can take either one away alone.
 */
#include <gtest/gtest.h>

#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/MirelActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "services/testing/RecordingInputCamera.h"

namespace headinfo_test {
namespace {

// Puts the camera and the game camera at the origin, so the z a monster is spawned at is its
// distance from the camera.
class MirelActorHeadInfoCalculateTest : public HeadInfoTestBed {
 protected:
  void SetUp() override {
    HeadInfoTestBed::SetUp();
    camera_->transform()->SetPosition(engine::Vector3());
    // A turned camera makes the facing check meaningful, since an untouched plate root would not
    // match this rotation.
    camera_->transform()->SetEulerAngles(engine::Vector3(10.0f, 30.0f, 0.0f));
    camera.gameCamera = engine::Vector3();
  }

  // A shown plate over a monster at `distance` along +z from the camera.
  MirelActorHeadInfo* ShownAt(std::int64_t id, float distance) {
    MirelActor* monster = SpawnOther(id, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, distance});
    MirelActorHeadInfo* plate = PlateOf(*monster);
    plate->Show();
    return plate;
  }

  // The pass writes the same factor to all three axes, so x stands for the whole scale.
  static float RootScale(const MirelActorHeadInfo& plate) { return plate.BillboardTransform()->localScale().x; }

  // The pass the plates themselves register with, not a private copy, so Show and Hide change what
  // it holds.
  MirelActorHeadInfoCalculate& pass = MirelActorHeadInfo::HeadInfoCalculate();
};

TEST_F(MirelActorHeadInfoCalculateTest, ShownPlatesGrowWithTheirDistanceAndFaceTheCamera) {
  struct Case {
    float distance;
    float scale;
  };
  // Each scale is 1.4 times the distance factor. Up to 13 the factor stays 1, 19.5 is halfway and
  // gives 1.55, and from 26 on it stays at 2.1, which makes 2.94.
  const Case cases[] = {{10.0f, 1.4f}, {13.0f, 1.4f}, {19.5f, 1.4f * 1.55f}, {26.0f, 2.94f}, {40.0f, 2.94f}};
  std::int64_t id = 10;
  std::vector<std::pair<MirelActorHeadInfo*, float>> plates;
  for (const Case& c : cases) plates.emplace_back(ShownAt(++id, c.distance), c.scale);
  pass.ApplyActiveBillboard();
  for (const auto& [plate, scale] : plates) {
    EXPECT_NEAR(RootScale(*plate), scale, 1e-4f) << plate->FromCameraDistance();
    const engine::Quaternion facing = plate->BillboardTransform()->rotation();
    const engine::Quaternion cameraRotation = camera_->transform()->rotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(facing, cameraRotation)), 1.0f, 1e-4f);
  }
  EXPECT_NEAR(plates[0].first->FromCameraDistance(), 10.0f, 1e-4f);
}

TEST_F(MirelActorHeadInfoCalculateTest, WithoutACameraOrWhileHiddenNothingChanges) {
  MirelActorHeadInfo* shown = ShownAt(20, 30.0f);
  MirelActorHeadInfo* hidden = ShownAt(21, 30.0f);
  hidden->Hide();
  // Hiding takes the plate out of the list, so later passes do not reach it.
  EXPECT_FALSE(pass.Contains(hidden));
  // A main camera without a game camera (outside the field) turns nothing.
  camera.gameCamera.reset();
  pass.ApplyActiveBillboard();
  // A distance still at 0 shows that the pass returned before its loop, not merely that the scale
  // came out as 1.
  EXPECT_EQ(shown->FromCameraDistance(), 0.0f);
  EXPECT_EQ(RootScale(*shown), 1.0f);
  camera.gameCamera = engine::Vector3();
  // Now the opposite case: the game camera has a position, but the main camera is gone.
  engine::Object::DestroyImmediate(camera_->sceneObject());
  pass.ApplyActiveBillboard();
  EXPECT_EQ(shown->FromCameraDistance(), 0.0f);
  EXPECT_EQ(RootScale(*shown), 1.0f);
  engine::SceneObject* cameraObject = engine::SceneObject::Create("MainCamera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  pass.ApplyActiveBillboard();
  // With both back, distance 30 lies past twice the reference distance, so the scale is the full
  // 1.4 * 2.1.
  EXPECT_NEAR(RootScale(*shown), 2.94f, 1e-4f);
  EXPECT_EQ(RootScale(*hidden), 1.0f);
  EXPECT_EQ(hidden->FromCameraDistance(), 0.0f);
}

TEST_F(MirelActorHeadInfoCalculateTest, TouchablePlatesDrawNearerOverFartherWithoutSharingAnOrder) {
  MirelActorHeadInfo* nearSign = ShownAt(30, 5.0f);
  MirelActorHeadInfo* farSign = ShownAt(31, 8.0f);
  MirelActorHeadInfo* groggyPlate = ShownAt(32, 12.0f);
  // The nearest plate of all, but without a touchable piece. It must not use up a layer, or the
  // orders below would shift.
  MirelActorHeadInfo* plain = ShownAt(33, 3.0f);
  UIActorHeadPrivateShop* nearPiece = nearSign->HeadInfoAsset().HeadPrivateShop().CreateOrGet().Get();
  UIActorHeadPrivateShop* farPiece = farSign->HeadInfoAsset().HeadPrivateShop().CreateOrGet().Get();
  UIActorHeadGroggy* groggy = groggyPlate->HeadInfoAsset().HeadGroggy().CreateOrGet().Get();
  ASSERT_TRUE(nearPiece && farPiece && groggy);
  EXPECT_FALSE(plain->IsCalculateOrderLayer());
  pass.ApplyActiveBillboard();
  // The farthest gets 0; each plate takes its sprites' order and its text's.
  EXPECT_EQ(groggy->RescueSprite()->sortingOrder, 0);
  // The farthest touchable plate, at 12, owns orders 0 and 1. The sign at 8 follows with 2 and 3,
  // and the one at 5 ends on top with 4 and 5.
  EXPECT_EQ(groggy->RescueTextRenderer()->sortingOrder, 1);
  EXPECT_EQ(farPiece->SpriteRenders()[0].Get()->sortingOrder, 2);
  EXPECT_EQ(farPiece->TextRenderer()->sortingOrder, 3);
  EXPECT_EQ(nearPiece->SpriteRenders()[0].Get()->sortingOrder, 4);
  EXPECT_EQ(nearPiece->TextRenderer()->sortingOrder, 5);
}

TEST_F(MirelActorHeadInfoCalculateTest, APlateLeavesThePassAndGivesItsPiecesBackWhenItsActorGoes) {
  MirelActorHeadInfo* plate = ShownAt(40, 6.0f);
  ASSERT_TRUE(pass.Contains(plate));
  MirelActor* actor = plate->Actor();
  UIActorHeadNickname* nickname = nullptr;
  plate->SetNickName("x");
  nickname = plate->HeadInfoAsset().HeadNickName().Get().Get();
  ASSERT_NE(nickname, nullptr);
  // The ref turns null if the piece is destroyed, which lets the test tell a returned piece from a
  // destroyed one.
  engine::Ref<UIActorHeadNickname> piece(nickname);
  engine::Object::DestroyImmediate(actor->sceneObject());
  EXPECT_FALSE(pass.Contains(plate));
  // The borrowed piece went back to its pool instead of down with the plate.
  ASSERT_NE(piece.Get(), nullptr);
  EXPECT_TRUE(MirelActorHeadInfoAssetPool::IsPooled(piece.Get()));
  // The pass must also run cleanly once its last plate has left.
  pass.ApplyActiveBillboard();
  EXPECT_EQ(pass.ActiveCount(), 0u);
}

}  // namespace
}  // namespace headinfo_test
