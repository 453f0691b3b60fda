// The world map's head-info markers: one per capsule with its guids per
// type, the pooled marker UIs, loads that arrive late or for a closed
// panel, and the markers following the map camera.
#include "features/worldmap/headinfo/WorldmapIconHeadInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/target/UIPartyIcon.h"

namespace {

using Type = WorldmapIconType;

// Runs the markers against recording fakes, with a container the test can hide through panelShown
// and one map model under which the anchors hang.
class HeadInfoTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets.instantiable.insert(WorldmapIconHeadInfo::kTemplate);
    container = engine::SceneObject::Create("_headInfoTransform");
    heads = engine::SceneObject::Create("worldmap")->AddComponent<WorldmapIconHeadInfo>();
    heads->headInfoContainer = [this]() -> engine::Transform* {
      return panelShown ? container->transform() : nullptr;
    };
    model = engine::SceneObject::Create("floorModel");
  }
  void Add(const std::string& cuid, const std::string& guid, Type type, const engine::Vector3& at = {}) {
    heads->AddIcon(cuid, guid, at, model->transform(), type);
  }
  // Returns -1 when the capsule has no entry, which sets it apart from an entry without flags, 0.
  int Flag(const std::string& cuid) const {
    auto found = heads->Entries().find(cuid);
    return found == heads->Entries().end() ? -1 : static_cast<int>(found->second.curIconFlag);
  }

  RecordingAssets assets;
  RecordingWorldMap worldmap;
  RecordingQuests quests;
  RecordingGuildsParties parties;
  // Declared after the fakes they point to, so they are destroyed first and no face outlives its
  // fake.
  ScopedFace<AssetsFace> assetsFace{&assets};
  ScopedFace<WorldMapFace> worldmapFace{&worldmap};
  ScopedFace<QuestsFace> questsFace{&quests};
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  engine::SceneObject* container = nullptr;
  engine::SceneObject* model = nullptr;
  WorldmapIconHeadInfo* heads = nullptr;
  bool panelShown = true;
};

// The second add uses another type and position; flag, anchor position and load count must all
// stay as the first add left them.
TEST_F(HeadInfoTest, AGuidStandsOnceInACapsuleEvenUnderAnotherType) {
  Add("c1", "friend_7", Type::FRIEND, {1, 0, 2});
  UIWorldmapIconHeadInfo* marker = heads->Get("c1");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->sceneObject()->transform()->parent(), container->transform());
  ASSERT_NE(marker->_posObject.Get(), nullptr);
  EXPECT_EQ(marker->_posObject->name(), WorldmapIconHeadInfoData::kPosObjectName);
  EXPECT_EQ(marker->_posObject->transform()->parent(), model->transform());

  Add("c1", "friend_7", Type::NPC, {5, 0, 5});
  EXPECT_EQ(Flag("c1"), static_cast<int>(WorldmapIconFlag::FRIEND));
  EXPECT_EQ(marker->_posObject->transform()->localPosition(), engine::Vector3(1, 0, 2));
  EXPECT_EQ(assets.Count("InstantiateAsync"), 1);
}

// With loads held back, the entry collects guids but has no UI, so Get returns null until
// CompleteInstances.
TEST_F(HeadInfoTest, IconsAddedWhileTheMarkerLoadsShowWhenItArrives) {
  assets.holdInstances = true;
  Add("c1", "friend_7", Type::FRIEND);
  Add("c1", "npc_3", Type::NPC);
  EXPECT_EQ(heads->Get("c1"), nullptr);
  // A loading entry is not removed by icon removals.
  heads->RemoveByGUID("friend_7");
  // Both lists are empty now and the flags are 0; only isLoadingObject keeps the entry and its
  // pending load matched.
  heads->RemoveByGUID("npc_3");
  ASSERT_EQ(heads->Entries().count("c1"), 1u);
  Add("c1", "npc_3", Type::NPC);
  Add("c1", "party_2", Type::PARTY);
  assets.CompleteInstances();
  UIWorldmapIconHeadInfo* marker = heads->Get("c1");
  ASSERT_NE(marker, nullptr);
  // NPC is 128 and PARTY 16, bits 7 and 4, which light icons 5 and 2. Icon 1 stays dark because
  // friend_7 left during the load.
  EXPECT_EQ(static_cast<int>(marker->IconFlag()), 128 + 16);
  EXPECT_FALSE(marker->_iconArray[1]->activeSelf());
  EXPECT_TRUE(marker->_iconArray[2]->activeSelf());
  EXPECT_TRUE(marker->_iconArray[5]->activeSelf());
}

// Removal goes in two steps: the first leaves the NPC flag and the marker in use, the second
// empties the capsule and pools the marker.
TEST_F(HeadInfoTest, TheLastIconOfACapsuleReturnsItsMarkerToThePool) {
  Add("c1", "friend_7", Type::FRIEND);
  Add("c1", "npc_3", Type::NPC);
  UIWorldmapIconHeadInfo* marker = heads->Get("c1");
  heads->RemoveByGUID("friend_7");
  EXPECT_EQ(Flag("c1"), 128);
  EXPECT_EQ(marker->IconFlag(), WorldmapIconFlag::NPC);
  heads->RemoveByContainGUID("npc");
  EXPECT_EQ(heads->Entries().count("c1"), 0u);
  EXPECT_EQ(heads->PoolSize(), 1u);
  EXPECT_FALSE(marker->sceneObject()->activeSelf());
  // The pooled marker serves the next capsule before any new load.
  Add("c2", "party_1", Type::PARTY);
  EXPECT_EQ(heads->Get("c2"), marker);
  EXPECT_TRUE(marker->sceneObject()->activeSelf());
  EXPECT_EQ(assets.Count("InstantiateAsync"), 1);
}

// c1 and c2 hold nothing but party guids and their markers go to the pool; c3 keeps npc_9, so its
// entry stays with 128 alone.
TEST_F(HeadInfoTest, RemovingATypeEmptiesEveryCapsuleAndDropsTheEmptyOnes) {
  Add("c1", "party_1", Type::PARTY);
  Add("c2", "party_2", Type::PARTY);
  Add("c3", "party_3", Type::PARTY);
  Add("c3", "npc_9", Type::NPC);
  heads->RemoveAllByIconType(Type::PARTY);
  EXPECT_EQ(heads->Entries().size(), 1u);
  EXPECT_EQ(Flag("c3"), 128);
  EXPECT_EQ(heads->PoolSize(), 2u);
  // A move point has no flag: alone it leaves the capsule removable.
  Add("c4", "move", Type::MOVE_POINT);
  // 0 and not -1: adding never drops an entry for lack of flags, so c4 stays until a later removal
  // by type or guid runs RemoveEmpty.
  EXPECT_EQ(Flag("c4"), 0);
}

// Two loads are pending for c1, one from the removed entry and one from its successor, and they
// are delivered one at a time.
TEST_F(HeadInfoTest, AStaleLoadGoesToThePoolWhileTheNewerEntryWaits) {
  assets.holdInstances = true;
  Add("c1", "friend_7", Type::FRIEND);
  heads->RemoveByCUID("c1");
  Add("c1", "npc_3", Type::NPC);
  ASSERT_EQ(assets.pendingInstances.size(), 2u);
  // Taken out of the list before it is called, so CompleteInstances later delivers just the second
  // load.
  auto first = std::move(assets.pendingInstances.front());
  assets.pendingInstances.erase(assets.pendingInstances.begin());
  first.second(engine::SceneObject::Create(first.first));
  // The number of the first load no longer matches, so its marker is pooled and the waiting entry
  // is not given it.
  EXPECT_EQ(heads->PoolSize(), 1u);
  EXPECT_EQ(heads->Get("c1"), nullptr);
  EXPECT_TRUE(heads->Entries().at("c1").isLoadingObject);
  assets.CompleteInstances();
  ASSERT_NE(heads->Get("c1"), nullptr);
  EXPECT_EQ(heads->Get("c1")->IconFlag(), WorldmapIconFlag::NPC);
}

// The panel hides between request and arrival, so OnLoaded gets no container, erases the entry and
// never attaches the object.
TEST_F(HeadInfoTest, AMarkerArrivingForAClosedPanelIsDestroyedWithItsEntry) {
  assets.holdInstances = true;
  Add("c1", "friend_7", Type::FRIEND);
  panelShown = false;
  assets.CompleteInstances();
  EXPECT_EQ(heads->Entries().count("c1"), 0u);
  EXPECT_EQ(heads->PoolSize(), 0u);
  EXPECT_EQ(container->transform()->childCount(), 0);
}

// A new marker sits at -1000, a hidden map leaves it there, and the first FollowMap with the map
// shown moves it.
TEST_F(HeadInfoTest, MarkersFollowTheMapCameraOnlyWhileTheMapIsShown) {
  engine::SceneObject* eye = engine::SceneObject::Create("mapCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->transform()->SetPosition(engine::Vector3(0, 0, -10));
  worldmap.worldmapCamera = camera;
  Add("c1", "friend_7", Type::FRIEND, {1, 1, 0});
  UIWorldmapIconHeadInfo* marker = heads->Get("c1");
  EXPECT_FLOAT_EQ(marker->sceneObject()->transform()->position().x, WorldmapIconHeadInfo::kOffScreenX);
  worldmap.worldmapShow = false;
  heads->FollowMap();
  EXPECT_FLOAT_EQ(marker->sceneObject()->transform()->position().x, WorldmapIconHeadInfo::kOffScreenX);
  worldmap.worldmapShow = true;
  heads->FollowMap();
  // Computed with the same camera from the anchor's world position, so the test checks which point
  // is followed and not the projection itself.
  const engine::Vector3 expected = camera->WorldToScreenPoint(marker->_posObject->transform()->position());
  EXPECT_EQ(marker->sceneObject()->transform()->position(), expected);
}

// One marker is attached and one pooled when Release runs, so both of its loops have work.
TEST_F(HeadInfoTest, ReleaseDestroysAttachedAndPooledMarkers) {
  Add("c1", "friend_7", Type::FRIEND);
  Add("c2", "npc_3", Type::NPC);
  heads->RemoveByCUID("c2");
  heads->Release();
  EXPECT_TRUE(heads->Entries().empty());
  EXPECT_EQ(heads->PoolSize(), 0u);
  // The child count is read after a frame step, once the destroyed objects have left the
  // container.
  frames.Step();
  EXPECT_EQ(container->transform()->childCount(), 0);
}

// The marker's icons: bit k + 2 shows icon k; the quest icon takes the
// capsule's lowest-numbered quest, the party icon the first member there.
TEST_F(HeadInfoTest, AMarkerShowsTheIconsOfItsFlagsWithTheCapsulesQuestAndMember) {
  // q7 comes first in the list but has the higher number; q3 and q3b tie at 3, and q3 is the one
  // expected.
  quests.capsuleQuests["c1"] = {{"q7", 7, true, "Seven"}, {"q3", 3, true, "Three"}, {"q3b", 3, true, "Other"}};
  quests.markedQuests = {{"q3", 3, false, "main", false}};
  KVNF::PartyMember far;
  // Listed first but in another capsule, so the label must come from the second member, with index
  // 2.
  far.set_cuid("c9");
  far.set_index(1);
  KVNF::PartyMember here;
  here.set_cuid("c1");
  here.set_index(2);
  parties.membersWithoutMe = {far, here};
  Add("c1", "party_2", Type::PARTY);
  Add("c1", "q3_0_0_0", Type::QUEST_ACTIVE);
  UIWorldmapIconHeadInfo* marker = heads->Get("c1");
  // 16 for PARTY plus 32 for QUEST_ACTIVE; bits 4 and 5 show icons 2 and 3.
  ASSERT_EQ(static_cast<int>(marker->IconFlag()), 48);
  for (std::size_t k = 0; k < UIWorldmapIconHeadInfo::kIconCount; ++k)
    EXPECT_EQ(marker->_iconArray[k]->activeSelf(), k == 2 || k == 3) << k;
  auto* questIcon = marker->_iconArray[3]->GetComponentInChildren<UIQuestIcon>(true);
  ASSERT_NE(questIcon, nullptr);
  EXPECT_EQ(questIcon->QuestIds(), std::vector<std::string>{"q3"});
  EXPECT_TRUE(questIcon->sceneObject()->activeSelf());
  auto* partyIcon = marker->_iconArray[2]->GetComponentInChildren<UIPartyIcon>(true);
  ASSERT_NE(partyIcon, nullptr);
  EXPECT_TRUE(partyIcon->sceneObject()->activeSelf());
  EXPECT_EQ(partyIcon->Label(), UIPartyIcon::LabelOf(2));
}

}  // namespace
