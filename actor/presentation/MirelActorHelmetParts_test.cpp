// The helmet setting on a player's model loaded from the sample bundle: a
// worn helmet that hides hair is the head part and leaves the hair out;
// with helmets hidden the head part goes and the hair comes.
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/testing/PresentationTestBed.h"
#include "services/testing/RecordingSettings.h"
#include "actor/MirelControlActor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace presentation_test {
namespace {

class MirelActorHelmetPartsTest : public PresentationTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([
        {"Key": 801, "equipItemType": 0, "model_pc": "Parts/Head/helmet01", "hairEnable": false},
        {"Key": 803, "equipItemType": 10, "model_pc": "Parts/Hair/hair01"}])");
  }

  static MirelActorAsset* Part(MirelActor* actor, int partsType) {
    return MirelActorPresentation::FindModel(*actor)->ModelAssetBundle().GetModelAsset(partsType);
  }

  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
};

TEST_F(MirelActorHelmetPartsTest, TheHelmetSettingSwapsTheHelmetAndTheHair) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  self->PlayerData().PlayerEquipItem().Updatetem(801, 801, nullptr);
  self->PlayerData().PlayerEquipItem().Updatetem(803, 803, nullptr);
  self->LoadAsyncModelParts(false, false);
  ASSERT_TRUE(FramesUntil([&] { return Part(self, ModelPartsType::HEAD)->loadState() == LoadStatus::Loaded; }));
  EXPECT_EQ(Part(self, ModelPartsType::HEAD)->loadedModel(), "Parts/Head/helmet01");
  EXPECT_TRUE(Part(self, ModelPartsType::HEAD)->renderer());
  EXPECT_FALSE(Part(self, ModelPartsType::HAIR)->renderer()) << "the helmet hides the hair";

  settings.isShowHelmetModel = false;
  ActorsFace::Get().UpdateShowHelmetOption();
  ASSERT_TRUE(FramesUntil([&] { return Part(self, ModelPartsType::HAIR)->loadState() == LoadStatus::Loaded; }));
  EXPECT_EQ(Part(self, ModelPartsType::HAIR)->loadedModel(), "Parts/Hair/hair01");
  EXPECT_FALSE(Part(self, ModelPartsType::HEAD)->renderer());
  EXPECT_EQ(Part(self, ModelPartsType::HEAD)->loadState(), LoadStatus::None);
}

// With helmets hidden the head slot keeps an object that still reaches it
// off; shown again, the slot lets it on.
TEST_F(MirelActorHelmetPartsTest, WhileHelmetsAreHiddenTheHeadSlotKeepsItsObjectOff) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(FramesUntil([&] { return self->Model().IsLoadedBaseModel(); }));
  settings.isShowHelmetModel = false;
  self->PlayerData().PlayerEquipItem().Updatetem(801, 801, nullptr);
  self->PlayerData().PlayerEquipItem().Updatetem(803, 803, nullptr);
  self->LoadAsyncModelParts(false, false);
  MirelActorAsset* head = Part(self, ModelPartsType::HEAD);
  EXPECT_TRUE(head->IsAssetObjectHide());
  engine::SceneObject* late = engine::SceneObject::Create("late_helmet");
  head->SetAssetObject(late);
  EXPECT_FALSE(late->activeSelf()) << "a helmet that arrives late shows nothing";

  settings.isShowHelmetModel = true;
  self->LoadAsyncModelParts(false, false);  // the helmet is asked for again
  EXPECT_FALSE(head->IsAssetObjectHide());
  EXPECT_TRUE(late->activeSelf());
  engine::Object::Destroy(late);
}

}  // namespace
}  // namespace presentation_test
