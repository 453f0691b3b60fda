#include <gtest/gtest.h>

#include "actor/presentation/ActorModelTemplates.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorAssetAsyncLoader.h"
#include "actor/presentation/MirelActorBoneBinder.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "data/rows/GameNpcType.h"
#include "net/connector/records/channel.pb.h"
#include "services/SceneLifecycle.h"
#include "ui/framework/UIRichText.h"

namespace headinfo_test {
namespace {

// Whole actors: their models load from the sample bundle through the
// presentation, which gives each its plate, and the play scene's frames
// refresh the plates and run the billboard pass.
class MirelActorHeadInfosTest : public HeadInfoTestBed {
 protected:
  bool PacksActorModels() const override { return true; }

  void SetUp() override {
    HeadInfoTestBed::SetUp();
    ActorModelTemplates::Register();
    SceneLifecycle::Start(LifecycleScene::Play);
  }

  void TearDown() override {
    SceneLifecycle::End(LifecycleScene::Play);
    MirelActorManager::Clear(true);
    HeadInfoTestBed::TearDown();
    MirelActorAssetAsyncLoader::ClearVariablesSingleton();
    MirelActorBoneBinder::ClearBoneCache();
  }

  // Actor frames with the play scene's update after each.
  void PlayFrame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      SceneLifecycle::Update(LifecycleScene::Play, static_cast<float>(driver.frameDelta()));
    }
  }

  bool PlayFramesUntil(const std::function<bool()>& done, int frames = 90) {
    for (int i = 0; i < frames && !done(); ++i) PlayFrame();
    return done();
  }

  MirelActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
};

TEST_F(MirelActorHeadInfosTest, TheLocalPlayerAndANeighbourShowTheirPlatesAtTheirHeadsOnceTheirModelsAreIn) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(self);
  self->PlayerData().nickName = "Tester";
  self->PlayerData().displayName = "Tester";
  MirelActor* neighbour = SpawnOther(7, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(neighbour);
  neighbour->NpcType()->nameOn = true;
  neighbour->PlayerData().nickName = "Neighbour";
  neighbour->PlayerData().displayName = "<b>Neighbour";
  MirelActorHeadInfo* selfPlate = MirelActorHeadInfo::Find(*self);
  MirelActorHeadInfo* neighbourPlate = MirelActorHeadInfo::Find(*neighbour);
  ASSERT_TRUE(selfPlate && neighbourPlate) << "plates come with the model request";
  EXPECT_EQ(selfPlate->Actor(), self);
  neighbour->Context().SetCameraCulling(true);  // the culling group sees it
  ASSERT_TRUE(PlayFramesUntil([&] { return selfPlate->IsShow() && neighbourPlate->IsShow(); }));
  // Each stands where its model's head socket is.
  for (MirelActor* actor : {static_cast<MirelActor*>(self), neighbour}) {
    MirelModelAssets* model = MirelActorPresentation::FindModel(*actor);
    ASSERT_TRUE(model);
    const engine::Transform* head = model->GetSocketTransform(BodySocketType::HEAD, true);
    ASSERT_TRUE(head);
    EXPECT_LT(engine::Vector3::Distance(MirelActorHeadInfo::Find(*actor)->transform()->position(), head->position()),
              1e-3f);
  }
  EXPECT_TRUE(MirelActorHeadInfo::HeadInfoCalculate().Contains(selfPlate));
  EXPECT_GT(selfPlate->FromCameraDistance(), 0.0f) << "the billboard pass ran";
  UIActorHeadNickname* name = neighbourPlate->HeadInfoAsset().HeadNickName().Get().Get();
  ASSERT_TRUE(name);
  EXPECT_EQ(name->Text(), UIRichText::Escape("<b>Neighbour"));
}

TEST_F(MirelActorHeadInfosTest, APooledActorsPlateIsResetAndItsPiecesGoBack) {
  SpawnSelf();
  MirelActor* neighbour = SpawnOther(7, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(neighbour);
  neighbour->NpcType()->nameOn = true;
  neighbour->Context().SetCameraCulling(true);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*neighbour);
  ASSERT_TRUE(plate);
  ASSERT_TRUE(PlayFramesUntil([&] { return plate->IsShow(); }));
  UIActorHeadNickname* name = plate->HeadInfoAsset().HeadNickName().Get().Get();
  ASSERT_TRUE(name);
  MirelActorManager::RemoveActor(7, 0.0f, 0, 0);
  PlayFrame();
  EXPECT_FALSE(plate->IsShow());
  EXPECT_FALSE(plate->IsEnable());
  EXPECT_TRUE(MirelActorHeadInfoAssetPool::IsPooled(name));
  EXPECT_FALSE(MirelActorHeadInfo::HeadInfoCalculate().Contains(plate));
}

TEST_F(MirelActorHeadInfosTest, TheFacesGroggyAndShieldCallsAndTheActorsHpReachItsPlate) {
  SpawnSelf();
  MirelActor* monster = SpawnOther(8, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(monster);
  monster->NpcType()->hpGaugeOn = true;
  monster->NpcType()->stringKey = "other";  // not a player type: its HP shows
  monster->Context().SetCameraCulling(true);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*monster);
  ASSERT_TRUE(plate);
  ASSERT_TRUE(PlayFramesUntil([&] { return plate->IsShow(); }));
  EXPECT_FALSE(plate->HeadInfoAsset().HeadGauge().IsValidation()) << "full health: no gauge yet";
  KVNF::PCUpdate hurt;
  hurt.set_id(8);
  hurt.add_hp(40);
  monster->PlayerData().SetPlayerData(hurt, 1);
  ASSERT_TRUE(plate->HeadInfoAsset().HeadGauge().Get().Get());
  EXPECT_FLOAT_EQ(plate->EnergyGaugeFraction(), 0.4f);
  ActorPresentationFace& face = ActorPresentationFace::Get();
  face.ShowShieldSlider(8, 1, 4);
  EXPECT_FLOAT_EQ(plate->ShieldSliderValue(), 0.25f);
  face.StopShieldSlider(8);
  EXPECT_EQ(plate->ShieldSliderValue(), -1.0f);
  face.SetGroggy(8, 20000, 1, true);
  EXPECT_TRUE(plate->IsPossibleRescue());
  EXPECT_FLOAT_EQ(plate->RemainGroggyTime(), 20.0f);
  face.SetGroggy(404, 20000, 1, true);  // no such actor: nothing
}

TEST_F(MirelActorHeadInfosTest, ThePlaySceneBuildsThePoolsAtItsStartAndDestroysThemAtItsEnd) {
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(MirelActorHeadInfoAssetPool::IsInit());
  EXPECT_TRUE(MirelActorHeadInfoAssetPool::ReleasePool().empty());
  SceneLifecycle::Start(LifecycleScene::Play);
  EXPECT_TRUE(MirelActorHeadInfoAssetPool::IsInit());
  EXPECT_EQ(MirelActorHeadInfoAssetPool::ReleasePool().size(), 37u);
}

}  // namespace
}  // namespace headinfo_test
