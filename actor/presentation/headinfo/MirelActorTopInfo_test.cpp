#include "actor/presentation/headinfo/MirelActorTopInfo.h"

#include <gtest/gtest.h>

#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "net/connector/records/shared_character.pb.h"
#include "engine/core/SceneObject.h"
#include "services/HudFace.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingCharacterTopInfoPlate.h"
#include "services/testing/RecordingHud.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelControlActor.h"

namespace headinfo_test {
namespace {

// The screen plates over test plates: the manager pools them, binds them
// to actors and shows those in view.
class MirelActorTopInfoTest : public HeadInfoTestBed {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameActionMenuData", R"([{"key": 1, "type": "npc", "klass": "npc", "abilityIcon": ["ingame_npc_shop"]}])");
  }
  void SetUp() override {
    HeadInfoTestBed::SetUp();
    RecordingCharacterTopInfoPlate::RegisterTemplate(HudFace::kCharacterTopInfoTemplate);
    presentation.modelObject = engine::SceneObject::Create("model");
    topInfo = engine::SceneObject::Create("TopInfo")->AddComponent<MirelActorTopInfo>();
  }

  static RecordingCharacterTopInfoPlate* Plate(CharacterTopInfoPlate* plate) {
    return dynamic_cast<RecordingCharacterTopInfoPlate*>(plate);
  }
  // The plates the manager made, in and out of use.
  std::size_t MadePlates() const { return topInfo->transform()->childCount(); }

  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  MirelActorTopInfo* topInfo = nullptr;
};

TEST_F(MirelActorTopInfoTest, AnActorGetsOnePlateAndItsKindsShowBits) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* monster = SpawnOther(5, actortest::kMonsterKey, actortest::kMonsterType, {1.0f, 0.0f, 3.0f});
  monster->NpcType()->nameOn = true;
  monster->NpcType()->hpGaugeOn = true;
  EXPECT_EQ(MadePlates(), static_cast<std::size_t>(MirelActorTopInfo::kPoolSize));
  CharacterTopInfoPlate* plate = topInfo->Add(monster);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(topInfo->Add(monster), plate);  // the same plate, none popped
  EXPECT_EQ(topInfo->BoundCount(), 1u);
  EXPECT_EQ(Plate(plate)->owner, monster);
  EXPECT_EQ(Plate(plate)->defaultShowType, 1 | 4);
  EXPECT_FALSE(plate->Enable());  // placed once and hidden until an update shows it
  EXPECT_EQ(Plate(plate)->placements, 1);
  EXPECT_EQ(topInfo->Find(monster), plate);
  EXPECT_EQ(topInfo->Find(std::int64_t{5}), plate);

  // The local player always shows its name.
  self->NpcType()->nameOn = false;
  EXPECT_EQ(Plate(topInfo->Add(self))->defaultShowType, 1);
  // An NPC shows the first icon of its action menu as its mark.
  MirelActor* npc = SpawnOther(6, actortest::kNpcKey, actortest::kNpcType, {2.0f, 0.0f, 3.0f});
  npc->ActorData()->type = "npc";
  EXPECT_EQ(Plate(topInfo->Add(npc))->npcMarkIcon, "ingame_npc_shop");
  // Objects and shadows get none and the plate goes back to the pool.
  for (int type : {actortest::kObjectType, actortest::kShadowType}) {
    MirelActor* thing = SpawnOther(10 + type, actortest::kMonsterKey, type, {0.0f, 0.0f, 3.0f});
    thing->SetActorTypeValue(type == actortest::kObjectType ? ActorType::OBJECT : ActorType::SHADOW);
    EXPECT_EQ(topInfo->Add(thing), nullptr);
  }
  EXPECT_EQ(topInfo->BoundCount(), 3u);
  // A sixth plate makes five more.
  for (std::int64_t id = 20; id < 23; ++id) topInfo->Add(SpawnOther(id, actortest::kMonsterKey, actortest::kMonsterType));
  EXPECT_EQ(MadePlates(), 2u * MirelActorTopInfo::kPoolSize);

  topInfo->Remove(monster);
  EXPECT_EQ(topInfo->Find(monster), nullptr);
  EXPECT_EQ(Plate(plate)->owner, nullptr);
  EXPECT_TRUE(plate->IsExternalShowControl());
}

TEST_F(MirelActorTopInfoTest, SummonsShowOnlyForTheirOwnerWithItsColour) {
  MirelControlActor* self = SpawnSelf();
  struct Case {
    std::int64_t owner;
    bool mine;
  };
  for (const Case c : {Case{self->InstanceID(), true}, Case{77, false}}) {
    MirelActor* stone = SpawnOther(c.mine ? 30 : 31, actortest::kStoneKey, actortest::kStoneType, {1, 0, 2}, c.owner);
    stone->SetActorTypeValue(ActorType::STONE_MONSTER);
    stone->NpcType()->nameOn = true;
    MirelActorHeadInfo* head = PlateOf(*stone);
    CharacterTopInfoPlate* plate = topInfo->Add(stone);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(Plate(plate)->defaultShowType, c.mine ? 1 : 0) << c.mine;
    EXPECT_EQ(head->IsNicnameColorType(NicknameColorType::MYSUMMON_DEFAULT), c.mine);
  }
}

TEST_F(MirelActorTopInfoTest, TheUpdateShowsThePlatesInViewAndNearby) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* near = SpawnOther(5, actortest::kMonsterKey, actortest::kMonsterType, {1.0f, 0.0f, 3.0f});
  MirelActor* far = SpawnOther(6, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, 25.0f});
  MirelActor* held = SpawnOther(7, actortest::kMonsterKey, actortest::kMonsterType, {-1.0f, 0.0f, 3.0f});
  for (MirelActor* actor : {near, far, held}) PlateOf(*actor);
  CharacterTopInfoPlate* nearPlate = topInfo->Add(near);
  CharacterTopInfoPlate* farPlate = topInfo->Add(far);
  CharacterTopInfoPlate* heldPlate = topInfo->Add(held);
  topInfo->SetExternalShowControl(7, false);
  topInfo->ManualUpdate();
  EXPECT_TRUE(nearPlate->Enable());
  EXPECT_FALSE(farPlate->Enable());   // beyond 20 from the local player
  EXPECT_FALSE(heldPlate->Enable());  // left as it was
  EXPECT_EQ(Plate(nearPlate)->placements, 2);
  // A boss capsule's reach of 50 takes the far one in, and back at 20 out.
  MirelActorTopInfo::SetViewDistance(50.0f);
  topInfo->ManualUpdate();
  EXPECT_TRUE(farPlate->Enable());
  MirelActorTopInfo::SetViewDistance(MirelActorTopInfo::kDefaultViewDistance);
  topInfo->ManualUpdate();
  EXPECT_FALSE(farPlate->Enable());

  // A dead monster's plate hides, a dead player's stays.
  KVNF::PC record = Record(8, actortest::kMonsterKey, actortest::kMonsterType);
  record.set_hp(0);
  MirelActor* dead = MirelActorSpawnManager::SpawnActor(record, {1.0f, 0.0f, 4.0f}, {}, 0.0f, 0.0f,
                                                         actortest::kCapsule, "", 0, -1, 0);
  ASSERT_NE(dead, nullptr);
  PlateOf(*dead);
  dead->PlayerData().SetServerActorState(ServerActorState::Dead);
  CharacterTopInfoPlate* deadPlate = topInfo->Add(dead);
  topInfo->ManualUpdate();
  EXPECT_FALSE(deadPlate->Enable());
  dead->SetActorTypeValue(ActorType::PC);
  topInfo->ManualUpdate();
  EXPECT_TRUE(deadPlate->Enable());
  // A cut scene hides every plate.
  camera.loaded = true;
  topInfo->ManualUpdate();
  EXPECT_FALSE(nearPlate->Enable());
  camera.loaded = false;
  // Without a model nothing is in view.
  presentation.modelObject = nullptr;
  topInfo->ManualUpdate();
  EXPECT_FALSE(nearPlate->Enable());
  (void)self;
}

}  // namespace
}  // namespace headinfo_test
