// The assembled client's world map moves against the local servers, on the
// manual clock over loopback: the item source panel of the wolf's fang asks
// where the wolf stands, and the walk of its move action moves the control
// actor toward the wolf's capsule, with the distance left reaching the move
// target's subscribers. The world map opens in play, its panel shows once
// the map ids and layouts of the player's floor have come, and a walk to a
// tapped point of the map moves the control actor there. Opened from its
// key, the map switches to a tower and between its floors, and a tap on a
// field's model walks the control actor there; a tap on the neighbouring
// field walks it to the portal, the guide line shrinking as it goes. A move
// through the unlocked waypoint of the player's field jumps the control
// actor to it, and a walk to the point a quest's marker shows on the map
// leads, guided, to the quest's NPC. A capsule's head-info marker loads
// from the sample bundle over the map, follows the map camera, shows the
// capsule's quest and opens the capsule's detail list.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "data/rows/GameContentsMapData.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/markers/MirelQuestIconManager.h"
#include "features/quests/markers/QuestInfoData.h"
#include "features/worldmap/icons/UIWorldmapCommunityIcon.h"
#include "features/worldmap/icons/UIWorldmapCommunityIconItem.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "app/ClientHost.h"
#include "data/rows/GameItemData.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ManualInputSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Button.h"
#include "features/tooltips/source/UIDropInfoItem.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"
#include "features/worldmap/MirelWorldMap.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfo.h"
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"
#include "features/worldmap/headinfo/WorldmapIconHeadInfo.h"
#include "features/worldmap/icons/UIWorldmapCommunityIcon.h"
#include "features/worldmap/icons/UIWorldmapCommunityIconItem.h"
#include "features/worldmap/map/MirelWorldmapModelLoader.h"
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"
#include "features/worldmap/floorinfo/UIFloorInfoItem.h"
#include "features/worldmap/panel/UIWorldMapInfoPopup.h"
#include "features/worldmap/panel/UIWorldmapPanel.h"
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"
#include "net/connector/DEZConnector.h"
#include "input/camera/CameraMode.h"
#include "services/InputCameraFace.h"
#include "services/QuestsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "services/testing/RecordingTutorials.h"
#include "services/WorldMapFace.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

namespace {

constexpr int kFang = 2102;
constexpr int kFieldArea = 2;
constexpr const char* kWolfCapsule = "cap1";
constexpr const char* kRepeatQuest = "repeat_100_1";
const engine::Vector3 kElder(3, 0, 6);
constexpr int kGoddessTower = 101;

class WorldMapRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalClientState::Reset();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
    host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
        R"("options": "on")", getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void TearDown() override {
    if (handle_ != 0) WorldMapFace::Get().UnsubscribeMoveTarget(handle_);
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    LocalClientState::Reset();
  }

  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }
  // The control actor's distance on the ground from the capsule's origin.
  static float FromOrigin() {
    MirelControlActor* self = MirelControlActor::Get();
    if (!self) return -1;
    const engine::Vector3 at = self->sceneObject()->transform()->position();
    return std::sqrt(at.x * at.x + at.z * at.z);
  }

  static engine::Vector3 At() {
    MirelControlActor* self = MirelControlActor::Get();
    return self ? self->sceneObject()->transform()->position() : engine::Vector3();
  }
  static float Ground(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
  }

  void PressKey(engine::KeyCode key) {
    engine::Input::manualSource().PressKey(key);
    Pump([] { return false; }, 1);
    engine::Input::manualSource().ReleaseKey(key);
    Pump([] { return false; }, 1);
  }
  // The shown floor's model of a capsule, once it has loaded.
  static engine::SceneObject* ModelOf(MirelWorldmap& map, const std::string& cuid) {
    MirelWorldmapModelLoader* loader = map.ModelLoader();
    if (!loader) return nullptr;
    for (const auto& loaded : loader->OutsideModels())
      if (loaded.loadParam.cuid == cuid && loaded.obj) return loaded.obj.Get();
    return nullptr;
  }
  // A tap straight down onto a capsule-local point of a capsule's model.
  static void Tap(MirelWorldMap& face, engine::SceneObject& model, const engine::Vector3& local) {
    const engine::Vector3 at = model.transform()->TransformPoint(local);
    const engine::Ray ray(at + engine::Vector3(0, 1, 0), engine::Vector3(0, -1, 0));
    face.TouchMoveBegin(engine::Vector3(400, 300, 0));
    face.TouchMoveUp(engine::Vector3(400, 300, 0), 0, 0, ray);
  }
  // The length of the guide line on the ground.
  static float LineLength(MirelNaviInstruction& navi) {
    engine::LineRenderer* line = navi.Line();
    if (!line || !line->sceneObject()->activeInHierarchy()) return -1;
    float length = 0;
    for (int i = 1; i < line->positionCount(); ++i) length += Ground(line->GetPosition(i - 1), line->GetPosition(i));
    return length;
  }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
  int handle_ = 0;
};

TEST_F(WorldMapRoadTest, TheItemSourcePanelsWalkMovesTheControlActorTowardTheSource) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return WorldMapFace::Get().IsEnableFloor(0, 0, kFieldArea); }, 600))
      << "the relay start's waypoints did not reach the waypoint manager";
  std::vector<int> distances;
  handle_ = WorldMapFace::Get().SubscribeMoveTarget([&](int d) { distances.push_back(d); }, false);
  ASSERT_NE(handle_, 0);

  // The fang's sources: the wolf, asked of the field server.
  auto fang = GameItemData::Find(kFang);
  ASSERT_NE(fang, nullptr);
  TooltipsFace::Get().ShowItemDropInfomationPanel(*fang, 3);
  UIItemDropInfomationPanel* sources = UIItemDropInfomationPanel::Get();
  ASSERT_NE(sources, nullptr);
  ASSERT_TRUE(Pump([&] { return !sources->Rows().empty(); }, 600)) << "no source row: the wolf was not located";
  ASSERT_TRUE(servers_.FieldCount("cs_actor_tower_location_req") >= 1);

  // Its move action closes the panel for the walk-or-scroll question. The
  // sample bundle holds no popup window template, so the question cannot
  // show here: its walk button's request is sent as that button sends it,
  // for the capsule the wolf was located in.
  const float before = FromOrigin();
  ASSERT_GT(before, 1.0f);
  sources->Rows()[0]->_moveButton->onClick.Invoke();
  EXPECT_FALSE(UIItemDropInfomationPanel::IsOpened()) << "the move closes the panel";
  WorldMapFace::Get().SendAutoMove(kWolfCapsule, std::string(), nullptr);
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_ttowermap_dest_req") == 1; }, 600))
      << "the walk never reached the field server";

  // The answer moves the control actor toward the wolf's capsule.
  ASSERT_TRUE(Pump([&] { return !distances.empty(); }, 600)) << "no move target";
  EXPECT_GT(distances.front(), 0);
  ASSERT_TRUE(Pump([&] { return FromOrigin() < before - 1.0f; }, 1200)) << "the control actor did not walk";
  ASSERT_TRUE(Pump([&] { return FromOrigin() < 1.0f; }, 3000)) << "the walk stopped short, at " << FromOrigin();
}

TEST_F(WorldMapRoadTest, TheMapsPanelOpensInPlayAndAWalkToATappedPointMovesTheControlActor) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  WorldMapFace& map = WorldMapFace::Get();
  ASSERT_FALSE(map.IsWorldmapShow());

  map.ShowWorldmap(kFieldArea);
  ASSERT_TRUE(Pump([&] { return map.IsWorldmapShow(); }, 600))
      << "the world map panel did not open: " << servers_.FieldCount("cs_worldmap_keylist_req") << " "
      << servers_.FieldCount("cs_worldmap_datalist_req") << " " << servers_.FieldCount("cs_ttowermap_overall_req")
      << " open " << (UIWorldmapPanel::GetDefault() != nullptr);
  EXPECT_GE(servers_.FieldCount("cs_worldmap_keylist_req"), 1);
  // The overall question leaves with the panel's opening.
  EXPECT_TRUE(Pump([&] { return servers_.FieldCount("cs_ttowermap_overall_req") >= 1; }, 600));
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  ASSERT_NE(panel, nullptr);

  // A tap on the map's model of the player's capsule, 6 units from where
  // the player stands: the move panel asks, its button walks.
  const engine::Vector3 from = At();
  const engine::Vector3 to(from.x + 6.0f, from.y, from.z);
  MirelControlActor* self = MirelControlActor::Get();
  ASSERT_NE(self, nullptr);
  const engine::Vector3 hit(0.5f, 0.25f, -0.5f);
  panel->CapsuleModelClickMove(self->CurCUID(), to, hit);
  ASSERT_TRUE(panel->_touchMovePanel->IsShow());
  EXPECT_EQ(servers_.FieldCount("cs_ttowermap_dest_req"), 0);
  panel->_touchMovePanel->_buttonMove->onClick.Invoke();
  // The map stays open with the tapped point marked.
  EXPECT_TRUE(map.IsWorldmapShow());
  UIWorldmapCommunityIcon* layer = panel->_root->GetComponentInChildren<UIWorldmapCommunityIcon>(true);
  ASSERT_NE(layer, nullptr);
  UIWorldmapCommunityIconItem* mark = layer->GetItemByGuid("moveTarget");
  ASSERT_NE(mark, nullptr) << "the walk's target has no mark";
  EXPECT_EQ(mark->IconType(), WorldmapIconType::MOVE_POINT);
  ASSERT_NE(mark->Anchor(), nullptr);
  EXPECT_EQ(mark->Anchor()->transform()->position(), hit);
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_ttowermap_dest_req") == 1; }, 600))
      << "the walk never reached the field server";
  ASSERT_TRUE(Pump([&] { return Ground(At(), to) < 1.0f; }, 3000))
      << "the control actor did not walk to the tapped point, it stands " << Ground(At(), to) << " away";
}

TEST_F(WorldMapRoadTest, AnUnlockedWaypointJumpsThereAndAQuestMarkerLeadsToTheQuestsNpc) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  WorldMapFace& map = WorldMapFace::Get();
  ASSERT_TRUE(Pump([&] { return map.IsEnableFloor(0, 0, kFieldArea); }, 600))
      << "the relay start's waypoints did not reach the waypoint manager";
  ASSERT_TRUE(Pump([] { return FromOrigin() > 1.0f; }, 600)) << "the control actor never left the origin";

  // The field's waypoint is registered, and the waypoint content's row is
  // given as open.
  {
    RecordingTutorials unlocked;
    auto waypointRow = std::make_shared<GameContentsMapData>();
    unlocked.firstRowsByName[MirelWaypoint::kWaypointContent] = waypointRow;
    unlocked.openRows.insert(waypointRow.get());
    ScopedFace<TutorialsFace> tutorials{&unlocked};
    map.OnMoveReqWayPoint(0, 0, kFieldArea, 0);
  }
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_waypoint_move_req") == 1; }, 600))
      << "the waypoint move never reached the field server";
  // The field teleports the player: a channel entry of the waypoint kind,
  // after which the player stands at the waypoint.
  ASSERT_TRUE(Pump([] { return FromOrigin() < 1.0f; }, 600))
      << "the jump did not land at the waypoint, the control actor stands at " << At().x << ", " << At().z;

  // The repeat quest's marker stands in the player's capsule, where the
  // elder waits.
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  MirelQuestIconManager& markers = quests->QuestIcons();
  ASSERT_TRUE(Pump([&] { return !markers.GetQuestIconStateByCUID(kWolfCapsule).empty(); }, 600))
      << "the quest markers never learned where the repeat quest leads";
  const QuestInfoData entry = markers.GetQuestIconStateByCUID(kWolfCapsule).front();
  EXPECT_EQ(entry.quest_id, kRepeatQuest);
  const QuestPositionData* position = entry.GetCurrentData(quests->Manager());
  ASSERT_NE(position, nullptr);
  ASSERT_FALSE(position->lstPositionUnitData.empty());
  const QuestPositionUnitData& unit = position->lstPositionUnitData.front();
  ASSERT_FALSE(unit.pos.empty());

  // On the map, the marker's point is tapped and walked to.
  map.ShowWorldmap(kFieldArea);
  ASSERT_TRUE(Pump([&] { return map.IsWorldmapShow(); }, 600)) << "the world map panel did not open";
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  panel->CapsuleModelClickMove(unit.cuid, unit.pos.front(), engine::Vector3());
  panel->_touchMovePanel->_buttonMove->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return map.IsNaviInstructionShow(); }, 600)) << "no guide line to the quest's NPC";
  ASSERT_TRUE(Pump([&] { return Ground(At(), kElder) < 1.0f; }, 3000))
      << "the walk did not reach the elder, it stands " << Ground(At(), kElder) << " away";
}

TEST_F(WorldMapRoadTest, TheMapOpensFromItsKeySwitchesFloorsAndATapOnTheFieldWalksThereWithAShrinkingGuideLine) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  auto* face = dynamic_cast<MirelWorldMap*>(&WorldMapFace::Get());
  ASSERT_NE(face, nullptr);
  MirelWorldmap& map = face->Map();

  PressKey(engine::KeyCode::M);
  ASSERT_TRUE(Pump([&] { return face->IsWorldmapShow(); }, 900)) << "the map key opened no map";
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  ASSERT_NE(panel, nullptr);

  // The tower the panel's area choice names: its first floor shows the
  // sample world's capsules.
  ASSERT_NE(panel->Worldmap(), nullptr);
  panel->Worldmap()->ChangeArea(MirelAreaType::Field, kGoddessTower, 1);
  ASSERT_TRUE(Pump([&] { return ModelOf(map, "cap1") && ModelOf(map, "cap2"); }, 900))
      << "floor 1 drew no capsule models, at floor " << map.GetPhysicalFloor();
  // Up to floor 2 and, animated, back down.
  map.GotoFloor(2, false);
  ASSERT_TRUE(Pump([&] { return map.ModelLoader()->IsLoad(kGoddessTower, 2) && ModelOf(map, "cap1"); }, 900))
      << "floor 2 did not load, at floor " << map.GetPhysicalFloor();
  EXPECT_EQ(map.GetPhysicalFloor(), 2);
  map.GotoFloor(1, true);
  ASSERT_TRUE(Pump([&] { return map.ModelLoader()->IsLoad(kGoddessTower, 1) && ModelOf(map, "cap1"); }, 900))
      << "floor 1 did not come back, at floor " << map.GetPhysicalFloor();

  // The map camera looks down on the floor's capsule models: both stand in
  // its view, below its height.
  engine::Camera* mapCamera = face->WorldmapCamera();
  ASSERT_NE(mapCamera, nullptr);
  frames_.Step(2);
  for (const char* cuid : {"cap1", "cap2"}) {
    const engine::Vector3 model = ModelOf(map, cuid)->transform()->position();
    const engine::Vector3 view = mapCamera->WorldToViewportPoint(model);
    EXPECT_GT(view.z, 0.0f) << cuid << " is behind the map camera";
    EXPECT_TRUE(view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f)
        << cuid << " is out of the map camera's view at (" << view.x << ", " << view.y << ")";
    EXPECT_GT(mapCamera->transform()->position().y, model.y + 1.0f) << "the camera does not look down on " << cuid;
  }

  // The right menu lists the tower's floors with floor 1 marked, and the
  // info button opens the floor's popup with the monsters the server lists
  // for its field; closing it gives the map its touches back.
  ASSERT_TRUE(panel->HasFloorInfoScrollView()) << "the panel made no floor list";
  ASSERT_TRUE(Pump([&] { return panel->SelectedFloorItem() && panel->SelectedFloorItem()->ItemFloor() == 1; }, 300))
      << "the floor list marks no floor 1";
  panel->OnClickWorldMapInfoBtn();
  UIWorldMapInfoPopup* popup = panel->InfoPopup();
  ASSERT_NE(popup, nullptr) << "the info button opened no popup";
  EXPECT_FALSE(map.IsTouchEnable());
  ASSERT_TRUE(Pump([&] { return !popup->FieldMonsterInfo().empty(); }, 600)) << "the popup got no monster list";
  EXPECT_EQ(popup->FieldMonsterInfo()[0].monster_key, 20001);
  EXPECT_EQ(popup->TowerSuid(), "ttower_1_101_1");
  popup->Hide();
  EXPECT_TRUE(map.IsTouchEnable());
  frames_.Step(2);

  // A tap on the field, 6 units from the player: the move menu offers the
  // walk, and the walk moves the control actor there.
  const engine::Vector3 from = At();
  const engine::Vector3 to(from.x + 6.0f, from.y, from.z);
  Tap(*face, *ModelOf(map, "cap1"), to);
  ASSERT_TRUE(panel->_touchMovePanel->IsShow()) << "the tap offered no move";
  panel->_touchMovePanel->_buttonMove->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_ttowermap_dest_req") == 1; }, 600));
  ASSERT_TRUE(Pump([&] { return Ground(At(), to) < 1.0f; }, 3000))
      << "the control actor did not walk to the tapped point, it stands " << Ground(At(), to) << " away";

  // A tap on the neighbouring field: the way leads through the portal, and
  // the guide line to it shrinks as the control actor walks.
  ASSERT_TRUE(face->IsWorldmapShow());
  ASSERT_NE(ModelOf(map, "cap2"), nullptr);
  frames_.Step(40);  // past the half second between taps
  Tap(*face, *ModelOf(map, "cap2"), engine::Vector3(5, 1, 5));
  ASSERT_TRUE(panel->_touchMovePanel->IsShow());
  panel->_touchMovePanel->_buttonMove->onClick.Invoke();
  MirelNaviInstruction& navi = face->Navi();
  ASSERT_TRUE(Pump([&] { return LineLength(navi) > 0; }, 900)) << "no guide line";
  const float first = LineLength(navi);
  ASSERT_TRUE(Pump([&] { return LineLength(navi) > 0 && LineLength(navi) < first - 2.0f; }, 1200))
      << "the guide line stayed at " << LineLength(navi) << " of " << first;
}

TEST_F(WorldMapRoadTest, TheMapKeyOpensTheMapThroughItsCameraAndClosesItAgain) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  auto* face = dynamic_cast<MirelWorldMap*>(&WorldMapFace::Get());
  ASSERT_NE(face, nullptr);
  MirelWorldmap& map = face->Map();
  InputCameraFace& camera = InputCameraFace::Get();

  PressKey(engine::KeyCode::M);
  ASSERT_TRUE(Pump([&] { return face->IsWorldmapShow(); }, 900)) << "the map key opened no map";
  EXPECT_TRUE(camera.IsCameraState(CameraMode::WORLDMAP)) << "the map opened without its camera";
  // The camera's opening blend hands the map its finish; the map then
  // draws and, a moment later, takes input.
  ASSERT_TRUE(Pump([&] { return map.IsStatus(MirelWorldmap::WorldmapStatus::REFRESH); }, 900))
      << "the map never finished opening";
  ASSERT_TRUE(Pump([&] { return face->IsWorldmapShowUI(); }, 900)) << "the map never took input";
  // The map is seen through its own camera meanwhile.
  engine::Camera* mapCamera = face->WorldmapCamera();
  ASSERT_NE(mapCamera, nullptr);
  EXPECT_TRUE(mapCamera->isActiveAndEnabled());
  // A marker of the shown floor reaches the panel's icon layer, over an
  // anchor under the floor's map model (the sample field is no tower
  // floor, so the player's own marker does not show there).
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  map.PositionIcon().AddIcon(engine::Vector3(5, 0, 5), "npc_marker", WorldmapIconType::NPC, "UI/npc_w.png");
  auto* layer = panel->_root->GetComponentInChildren<UIWorldmapCommunityIcon>(true);
  ASSERT_NE(layer, nullptr) << "the panel has no icon layer";
  UIWorldmapCommunityIconItem* marker = layer->GetItemByGuid("npc_marker");
  ASSERT_NE(marker, nullptr) << "the marker did not reach the icon layer";
  ASSERT_NE(marker->Anchor(), nullptr);
  EXPECT_EQ(marker->Anchor()->transform()->parent(), map.GetCurrentFloorFieldModelParent(true));

  // In play a shown content panel refuses every hot key, the map's own too:
  // the back key closes it.
  PressKey(engine::KeyCode::M);
  Pump([] { return false; }, 5);
  EXPECT_TRUE(face->IsWorldmapShow()) << "the map key closed the map in play";
  PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(Pump([&] { return !face->IsWorldmapShow(); }, 900)) << "the back key did not close the map";
  EXPECT_FALSE(camera.IsCameraState(CameraMode::WORLDMAP)) << "the camera stayed on the map";
  EXPECT_FALSE(face->IsWorldmapShowUI());
  EXPECT_FALSE(mapCamera->isActiveAndEnabled());
}

TEST_F(WorldMapRoadTest, ACapsulesHeadInfoMarkerFollowsTheMapAndOpensItsDetailList) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  auto* face = dynamic_cast<MirelWorldMap*>(&WorldMapFace::Get());
  ASSERT_NE(face, nullptr);
  MirelWorldmap& map = face->Map();
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  ASSERT_TRUE(Pump([&] { return !quests->QuestIcons().GetQuestIconStateByCUID(kWolfCapsule).empty(); }, 600))
      << "the quest markers never learned where the repeat quest leads";

  PressKey(engine::KeyCode::M);
  ASSERT_TRUE(Pump([&] { return face->IsWorldmapShowUI(); }, 900)) << "the map never took input";
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  // The camera placement drives the map's own camera, and the field view
  // has its focus point.
  EXPECT_EQ(face->CameraState().activeCamera(), face->WorldmapCamera());
  ASSERT_NE(map.ModelLoader(), nullptr);
  EXPECT_NE(map.ModelLoader()->FieldTargetTransform(), nullptr);
  map.PositionIcon().ShowHeadInfoIcon(At(), kWolfCapsule, kRepeatQuest, WorldmapIconType::QUEST_ACTIVE);
  auto* heads = panel->_root->GetComponentInChildren<WorldmapIconHeadInfo>(true);
  ASSERT_NE(heads, nullptr) << "the panel has no head-info plates";
  ASSERT_TRUE(Pump([&] { return heads->Get(kWolfCapsule) != nullptr; }, 300)) << "the marker never loaded";
  UIWorldmapIconHeadInfo* marker = heads->Get(kWolfCapsule);
  EXPECT_EQ(marker->IconFlag(), WorldmapIconFlag::QUEST_ACTIVE);
  ASSERT_NE(marker->_posObject.Get(), nullptr);
  EXPECT_EQ(marker->_posObject->transform()->parent(), map.GetCurrentFloorFieldModelParent(true));
  auto* questIcon = marker->_iconArray[UIWorldmapIconHeadInfo::kQuestIcon]->GetComponentInChildren<UIQuestIcon>(true);
  ASSERT_NE(questIcon, nullptr);
  EXPECT_EQ(questIcon->QuestIds(), std::vector<std::string>{kRepeatQuest});
  EXPECT_TRUE(questIcon->sceneObject()->activeSelf()) << "the capsule's quest is not shown as marked";
  Pump([] { return false; }, 2);
  const engine::Vector3 expected =
      face->WorldmapCamera()->WorldToScreenPoint(marker->_posObject->transform()->position());
  EXPECT_LT((marker->sceneObject()->transform()->position() - expected).SqrMagnitude(), 0.01f)
      << "the marker does not stand where the map camera shows its anchor";

  marker->ShowDetail();
  UIWorldmapIconDetailHeadInfo* detail = UIWorldmapIconDetailHeadInfo::GetDefault();
  ASSERT_NE(detail, nullptr) << "the detail list did not open";
  EXPECT_TRUE(detail->IsShow());
  ASSERT_EQ(detail->Rows().size(), 1u);
  EXPECT_EQ(detail->Rows()[0].questId, kRepeatQuest);
  EXPECT_FALSE(detail->Rows()[0].descStr.empty()) << "the quest row has no title";

  // Closing the map closes the list and releases the markers.
  // In play a shown content panel refuses every hot key, the map's own too:
  // the back key closes it.
  PressKey(engine::KeyCode::M);
  Pump([] { return false; }, 5);
  EXPECT_TRUE(face->IsWorldmapShow()) << "the map key closed the map in play";
  PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(Pump([&] { return !face->IsWorldmapShow(); }, 900)) << "the back key did not close the map";
  EXPECT_EQ(UIWorldmapIconDetailHeadInfo::GetDefault(), nullptr);
  EXPECT_TRUE(heads->Entries().empty());
}

}  // namespace
