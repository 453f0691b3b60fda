#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/play/PilotServerWalk.h"
#include "tests/mainroad/ClientMainRoadTest.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorCullingGroupManager.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/state/MirelAnimatorCtrlCache.h"
#include "actor/state/MirelModel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "app/ClientHost.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelPlayer.h"
#include "core/SceneLoader.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "core/play/MirelPlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Text.h"
#include "input/MirelTouchDpadControl.h"
#include "launcher/MirelLauncher.h"
#include "net/connector/CreateOption.h"
#include "net/connector/DEZConnector.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldFace.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "settings/store/MirelSetting.h"
#include "world/capsule/MirelCapsule.h"
#include "world/environment/MirelWeahterBase.h"
#include "world/environment/MirelWeatherControl_New.h"
#include "world/environment/WeatherNineGrid.h"
#include "world/environment/WeatherOverlay.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/portal/MirelStreamDeferredLoadManager.h"
#include "world/render/KvWater.h"
#include "world/render/KvWaterControl.h"
#include "tools/devgateway/DevGateway.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ClientMainRoadTest, TheClientWalksFromTheVersionsFileToPlayStart) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The lobby replaced the login scene; the character's slot is the one sent.
  EXPECT_EQ(MirelHelper::LoginScene.Get(), nullptr);
  EXPECT_TRUE(MirelHelper::mirelSelectCharacterScene.Get());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }))
      << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  // Each request once, in the road's order.
  // The channel enter also refreshes the web events' badge (their list
  // first) and the joined guilds; the skill HUD, made with the play scene,
  // reads the stored auto-battle settings. The login list's quests ask for
  // their rewards, and the play scene's load for the completed quests and,
  // with its HUD, where the quests lead on the world map; the settings ask
  // for the repeat-hunting options once the player's actor exists. The HUD chat
  // strip, bound to the player as its model loads, asks for the registered
  // creator and, without a level ranking yet, for the ranking.
  EXPECT_EQ(RequestsWithOneWebEventList(), (std::vector<std::string>{"cs_login_req", "cs_dimension_info_req", "cs_login_select_pc_req",
                                                  "cs_reward_info_req", "cs_channel_enter_req", "cs_web_event_info_req",
                                                  "cs_guild_action_req",
                                                  "cs_quest_completed_list_req", "cs_mapdata_list_req",
                                                  "cs_pc_option_change_req", "cs_quest_worldmap_info_req",
                                                  "cs_pc_option_change_req", "cs_channel_relaystart_req",
                                                  "cs_pc_option_change_req", "cs_rank_list_req",
                                                  "cs_channel_playstart_req"}));
  const std::vector<devfield::DevFieldRequest> sent = field_.Requests();
  EXPECT_NE(sent[2].text.find("slot_index: 1"), std::string::npos) << sent[2].text;

  // The field: the play scene in game mode Play, the character select gone,
  // the entered capsule, the player and the two actors of relay start.
  EXPECT_EQ(SceneLoader::CurGameMode(), Mode::Play);
  EXPECT_EQ(MirelHelper::mirelPlayScene.Get(), MirelPlayScene::Current());
  EXPECT_EQ(MirelHelper::mirelSelectCharacterScene.Get(), nullptr);
  EXPECT_EQ(MirelHelper::lobbyMain.Get(), nullptr);
  EXPECT_EQ(MirelPlayer::instanceId, 1001);
  const MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  EXPECT_EQ(context.Seq(), 1);
  EXPECT_EQ(context.SendedPlayStartSeq(), 1);
  EXPECT_EQ(context.currentLoadCapsuleGUID(), "cap1");
  // The entered capsule of the sample world, loaded from its bundle with
  // its navigation mesh, which answers path queries in world positions.
  WorldFace& world = WorldFace::Get();
  EXPECT_TRUE(world.IsLoadedCapsule("cap1"));
  EXPECT_TRUE(world.IsLoadedCapsule("cap2"));
  EXPECT_TRUE(world.CheckLoadedNavMesh("field01@0"));
  const std::vector<engine::Vector3> path = world.CalculatePath("cap1", {2, 0, 2}, {25, 0, 10});
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(path.back().x, 25, 0.1);
  EXPECT_NEAR(path.back().y, 1, 0.2);  // up the ramp
  EXPECT_NEAR(world.ServerToClientCoord({5, 1.5f, 5}, "cap2").y, 1, 0.2);
  ActorsFace& actors = ActorsFace::Get();
  EXPECT_EQ(actors.ControlActorId(), 1001);
  EXPECT_TRUE(actors.HasActor(2001));
  EXPECT_TRUE(MirelNetwork::IsConnect);
  // The pushes after play start reach the scene: the traveller of the add push.
  EXPECT_TRUE(Pump([&actors] { return actors.HasActor(2002); }));
  // The neighbour's move push runs from its queue: the move state takes
  // the neighbour, walks it on the manual clock and, once it is there,
  // hands it back to idle.
  const auto state = [&actors] { return actors.CurrentStateType(2001).value_or(-1); };
  EXPECT_TRUE(Pump([&state] { return state() == MirelActorStateType::Move; })) << state();
  EXPECT_TRUE(Pump([&state] { return state() == MirelActorStateType::Idle; })) << state();
  EXPECT_NEAR(actors.Position(2001).x, 4, 0.3);
  EXPECT_NEAR(actors.Position(2001).z, 3, 0.3);
  // The stream objects of the player's capsule near the player load: the
  // rock 5 units away and, above low graphics, the tree 6 away; the far
  // rock stays a listed entry.
  EXPECT_TRUE(Pump(
      [] {
        if (!MirelStreamDeferredLoadManager::IsCheckInstance()) return false;
        const auto& nodes = MirelStreamDeferredLoadManager::Instance()->addedNodes();
        std::size_t loaded = 0;
        for (const StreamObjectLoadParamNode* n : nodes) {
          if (n->loadedObject) ++loaded;
        }
        return nodes.size() >= 2 && loaded == nodes.size() - 1;
      }));
  // The play scene's main camera carries the water control; cap1's pond
  // near the player takes the textures it renders the reflection into.
  engine::Camera* eye = engine::Camera::main();
  ASSERT_NE(eye, nullptr);
  KvWaterControl* water = eye->sceneObject()->GetComponent<KvWaterControl>();
  ASSERT_NE(water, nullptr);
  MirelCapsule* cap1 = MirelCapsuleManager::Instance()->FindLoadedCapsule("cap1");
  ASSERT_NE(cap1, nullptr);
  KvWater* pond = cap1->sceneObject()->GetComponentInChildren<KvWater>();
  ASSERT_NE(pond, nullptr);
  EXPECT_TRUE(Pump([&] { return pond->reflectionTexture() != nullptr && pond->refractionTexture() != nullptr; }));
  EXPECT_EQ(pond->reflectionTexture(), water->reflectionTexture());
  EXPECT_EQ(water->reflectionTexture()->contents(), water->reflectionCamera());
  // The player's body came from the sample bundle's actor models, with its
  // sockets.
  engine::Ref<MirelActor> self = MirelActorManager::GetActor(1001);
  auto model = [&self]() -> MirelModelAssets* {
    MirelActor* actor = self.Get();
    return actor ? MirelActorPresentation::FindModel(*actor) : nullptr;
  };
  ASSERT_TRUE(Pump([&model] { return model() && model()->ModelAssetBundle().IsLoadedBaseModel(); }));
  EXPECT_EQ(model()->ModelAssetBundle().loadedTemplate(), "Characters/Players00/pc_humanM_0000/body");
  EXPECT_TRUE(model()->GetSocketTransform(BodySocketType::HEAD, true));
  // The body's folder names the weapon controllers the controller cache
  // loaded when play started: a sword's comes from the cache at once.
  const std::string sword = "Characters/Players00/pc_humanM_0000/AnimCtrl_humanm_sword.overrideController";
  EXPECT_TRUE(MirelAnimatorCtrlCache::IsCached(sword));
  self->ChangeAnimationCtrl("sword");
  const MirelModel* look = self->sceneObject()->GetComponent<MirelModel>();
  ASSERT_TRUE(look && look->Animator());
  const auto* controller = dynamic_cast<const engine::Asset*>(look->Animator()->runtimeAnimatorController());
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->name().ends_with(sword)) << controller->name();
  // Name plates over the player and the wolf of the add push, set up when
  // their models came in, named through the sample's name formats.
  auto plate = [](std::int64_t id) -> MirelActorHeadInfo* {
    MirelActor* actor = MirelActorManager::GetActor(id);
    return actor ? MirelActorHeadInfo::Find(*actor) : nullptr;
  };
  auto nickname = [&plate](std::int64_t id) -> std::string {
    MirelActorHeadInfo* p = plate(id);
    UIActorHeadNickname* piece = p ? p->HeadInfoAsset().HeadNickName().Get().Get() : nullptr;
    return piece ? piece->Text() : std::string();
  };
  ASSERT_TRUE(Pump([&plate] { return plate(1001) && plate(1001)->IsShow() && plate(3001) && plate(3001)->IsEnable(); }));
  EXPECT_EQ(nickname(1001).rfind("Tester", 0), 0u) << nickname(1001);
  EXPECT_GT(plate(1001)->FromCameraDistance(), 0.0f) << "the billboard pass turned it";
  EXPECT_EQ(nickname(3001), "Wolf");
  // The wolf's plate stands at its head and shows exactly while the wolf is drawn.
  MirelActor* wolf = MirelActorManager::GetActor(3001);
  const MirelModelAssets* wolfModel = MirelActorPresentation::FindModel(*wolf);
  ASSERT_TRUE(wolfModel);
  const engine::Transform* head = wolfModel->GetSocketTransform(BodySocketType::HEAD, true);
  ASSERT_TRUE(head);
  EXPECT_LT(engine::Vector3::Distance(plate(3001)->transform()->position(), head->position()), 1e-3f);
  frames_.Step(12);
  EXPECT_EQ(plate(3001)->IsShow(), wolf->IsRender(ModelRenderType::ALL));
  // The spawn entrance's effect plays at the player's centre socket through
  // the effect player, from the sample bundle's effect templates, and goes
  // after its time.
  engine::Transform* centre = model()->GetSocketTransform(BodySocketType::CENTER, false);
  ActorPresentationFace::Get().PlayEffectAtCenter(1001, "FX/common00_mirel/eff_fxspawn_common.template", 1.5f);
  engine::Ref<engine::Transform> shown;
  ASSERT_TRUE(Pump([&] {
    shown = centre->FindDeep("eff_fxspawn_common(Clone)");
    return shown.Get() != nullptr;
  }));
  EXPECT_EQ(shown.Get()->parent(), centre);
  EXPECT_TRUE(Pump([&] { return !shown.Get(); }));
}

// The field's entry announces rain for ten minutes: at the middle graphics
// level its season set's two effects load and play, the nine copies of the
// rain around the player, the middle one where the player stands, and the
// drops on the camera.
TEST_F(ClientMainRoadTest, TheRainTheServerAnnouncesPlaysAroundThePlayerAndOnTheCamera) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  MirelSetting::Instance()->SetGraphicsLevel(MirelSetting::QualityLevel::MIDDLE);
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  auto loaded = [] {
    if (!MirelWeatherControl_New::IsCheckInstance()) return false;
    const auto& active = MirelWeatherControl_New::Instance()->activeWeather();
    return active.size() == 2u && std::all_of(active.begin(), active.end(), [](const auto& kind) {
             return kind->state() == MirelWeahterBase::LOADED;
           });
  };
  ASSERT_TRUE(Pump(loaded, 1000));
  const auto& active = MirelWeatherControl_New::Instance()->activeWeather();
  const auto* grid = dynamic_cast<const WeatherNineGrid*>(active[0].get());
  ASSERT_TRUE(grid);
  const engine::Vector3 at = ActorsFace::Get().Position(ActorsFace::Get().ControlActorId());
  for (int cell = 0; cell < WeatherNineGrid::kCells; ++cell) {
    ASSERT_TRUE(grid->instance(cell)) << cell;
    EXPECT_TRUE(grid->instance(cell)->activeSelf()) << cell;
  }
  EXPECT_TRUE(grid->box(WeatherNineGrid::kMiddle).Contains(at));
  const auto* overlay = dynamic_cast<const WeatherOverlay*>(active[1].get());
  ASSERT_TRUE(overlay);
  ASSERT_TRUE(overlay->root());
  EXPECT_TRUE(overlay->root()->activeSelf()) << "a set of frequency 0 fires for the whole time";
}

TEST_F(ClientMainRoadTest, ThePlayerWalksTheFieldWithTheTouchPad) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  // Once the field is in view and play start answered, the pad takes the finger.
  ASSERT_TRUE(Pump([] {
    return MirelTouchDpadControl::getDefault()->IsCanDpad() && MirelTouchDpadControl::getDefault()->IsCanAheadMove();
  }, 600));
  const engine::Vector3 start = actors.Position(player);
  const std::optional<engine::Vector3> cameraStart = InputCameraFace::Get().GameCameraPosition();
  ASSERT_TRUE(cameraStart.has_value());
  // The play camera gave the actors' culling group its camera: the other
  // actor of the field, in front of it, counts as seen, so it is drawn.
  const MirelActorCullingGroupManager& culling = MirelActorCullingGroupManager::Instance();
  ASSERT_TRUE(culling.HasGroup());
  int seen = 0;
  for (int i = 0; i < culling.Count(); ++i) {
    const MirelActor* actor = culling.ItemActor(i);
    if (actor && actor->InstanceID() != player && culling.ItemVisible(i) && actor->Context().IsCameraCulling()) ++seen;
  }
  EXPECT_GE(seen, 1);

  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  // A finger on the move pad in the lower left of the screen, pushed up
  // the screen: the player walks away from the camera, along the mesh.
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(0, {200, 200});
  Pump([] { return false; }, 2);
  touches.MoveTouch(0, {200, 296});
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_update_position_req") >= 3; }, 600))
      << ::testing::PrintToString(Requests());
  // Each request tells where the player stands and the point ahead on the
  // mesh it heads for, up the screen (+z for the unturned camera).
  const std::vector<std::string> moving = PositionRequests();
  ASSERT_GE(moving.size(), 3u);
  EXPECT_NE(moving[0].find("event_type: 1"), std::string::npos) << moving[0];
  EXPECT_EQ(moving[1].find("event_type"), std::string::npos) << moving[1];  // 0, the default
  for (const std::string& text : moving) {
    EXPECT_NE(text.find("current_pos { x: 5"), std::string::npos) << text;
    EXPECT_NE(text.find("target_pos { x: 5"), std::string::npos) << text;
    EXPECT_NE(text.find("duration: 300"), std::string::npos) << text;
    EXPECT_GT(FieldOf(text, "target_pos", "z"), start.z + 0.5f) << text;
  }
  // The player walked up the screen on the mesh, and the camera followed.
  const engine::Vector3 walked = actors.Position(player);
  EXPECT_GT(walked.z - start.z, 0.5f) << "from " << start.z << " to " << walked.z;
  EXPECT_NEAR(walked.x, start.x, 0.05f);
  const std::optional<float> ground = WorldFace::Get().GetPolyHeight("cap1", walked);
  ASSERT_TRUE(ground.has_value());
  EXPECT_NEAR(walked.y, *ground, 0.2f);
  const std::optional<engine::Vector3> camera = InputCameraFace::Get().GameCameraPosition();
  ASSERT_TRUE(camera.has_value());
  EXPECT_LT(camera->z, walked.z);  // behind the player
  EXPECT_GT(camera->z - cameraStart->z, 0.5f);

  // The release stops the player and tells the server where it stands.
  touches.EndTouch(0);
  auto stopped = [this] {
    const std::vector<std::string> texts = PositionRequests();
    return !texts.empty() && texts.back().find("event_type: 2") != std::string::npos;
  };
  ASSERT_TRUE(Pump(stopped, 600)) << ::testing::PrintToString(PositionRequests());
  const std::vector<std::string> positions = PositionRequests();
  EXPECT_NE(positions.back().find("event_type: 2"), std::string::npos) << positions.back();
  EXPECT_NE(positions.back().find("duration: 300"), std::string::npos) << positions.back();
  // Released, the player stands and nothing more is sent.
  const engine::Vector3 stop = actors.Position(player);
  Pump([] { return false; }, 30);
  EXPECT_EQ(PositionRequests().size(), positions.size());
  EXPECT_NEAR(actors.Position(player).z, stop.z, 0.05f);
}

TEST_F(ClientMainRoadTest, TheLocalPlayerWalksIntoAPortalAndTheEntryTakesItToTheOtherCapsule) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  ASSERT_EQ(player, 1001);
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(player);
    return info && info->inCapsule == "cap1";
  }));
  // Into the jump portal of cap1 at (18, 0, 10), which leads to cap2's portal
  // 1. The server walks the player there first (it takes a portal only from
  // where it has the player).
  PilotServerWalk walk;
  ASSERT_TRUE(Pump([&] { return walk.To("cap2"); }));
  actors.SetNaviPosition(player, {18, 0, 10}, true);
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_enter_req") == 2; }, 600))
      << ::testing::PrintToString(Requests());
  const std::vector<devfield::DevFieldRequest> sent = field_.Requests();
  const auto enter = std::find_if(sent.rbegin(), sent.rend(),
                                  [](const devfield::DevFieldRequest& r) { return r.name == "cs_channel_enter_req"; });
  ASSERT_NE(enter, sent.rend());
  EXPECT_NE(enter->text.find("portalidx: 1"), std::string::npos) << enter->text;
  EXPECT_NE(enter->text.find("current_cuid: \"cap1\""), std::string::npos) << enter->text;
  // The answer names cap2: the player lands by its portal and stands in it.
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(player);
    return info && info->inCapsule == "cap2";
  })) << ::testing::PrintToString(Requests());
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID(), "cap2");
  const engine::Vector3 at = actors.Position(player);
  EXPECT_NEAR(at.x, 102, 1.5);
  EXPECT_NEAR(at.z, 5, 1.5);
  // Standing where it arrived, the portal it came through does not send it
  // back: no other entry goes out, and it stays in cap2.
  Pump([] { return false; }, 60);
  EXPECT_EQ(servers_.FieldCount("cs_channel_enter_req"), 2u) << ::testing::PrintToString(Requests());
  const std::optional<MirelActorInfo> later = actors.GetActor(player);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->inCapsule, "cap2");
}

TEST_F(ClientMainRoadTest, ALostLinkInPlayShowsTheReconnectScreenAndReturnsToLoginAfterTheWait) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  auto* main = dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get());
  ASSERT_NE(main, nullptr);

  // The gateway goes away for good: the reconnect screen covers the field
  // while the client keeps trying. (A short heartbeat time-out, so that the
  // loss is noticed within the test's time.)
  CreateOption fast;
  fast.heartbeat = 50;
  fast.heartbeatTimeout = 300;
  fast.connectTimeout = 200;
  fast.trace = 0;
  DEZConnector::SetOption(fast);
  gw_.DropLink();
  field_.Detach();
  gw_.Stop();
  ASSERT_TRUE(Pump([main] { return main->IsLoadingTimer(); })) << "no reconnect screen";
  EXPECT_EQ(SceneLoader::CurGameMode(), Mode::Play);

  // After the field server's wait (180 s of game time) the reconnect screen
  // gives way to the disconnect popup.
  frames_.SetFrameDelta(0.5);
  UIFrameworkFace& popups = UIFrameworkFace::Get();
  auto disconnectPopup = [&popups, main] { return popups.IsPopup(main->DisconnectPopup_guid()); };
  ASSERT_TRUE(Pump(disconnectPopup, 1200)) << "no disconnect popup after the wait";
  EXPECT_FALSE(main->IsLoadingTimer());
  EXPECT_GE(frames_.clock().Now(), MirelNetworkFieldServer::DEFAULT_WAITDISCONNECT_TICK);

  // It is the centre message box, with its text and its confirm button;
  // the confirm returns to the login scene; the play scene is gone.
  frames_.SetFrameDelta(1.0 / 30.0);
  UIPopupView* box = UIPopupManager::View(0);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->IsShow());
  EXPECT_TRUE(box->sceneObject()->activeInHierarchy());
  EXPECT_EQ(box->Request()->guid, main->DisconnectPopup_guid());
  // The texts of the sample string table, in the app's language.
  EXPECT_EQ(box->MainContentsText()->text(), "The connection to the server was lost. Please sign in again.");
  ASSERT_TRUE(box->_positiveBtn && box->_positiveBtn->sceneObject()->activeSelf());
  ASSERT_TRUE(box->_positiveBtnText);
  EXPECT_EQ(box->_positiveBtnText->text(), "OK");
  box->_positiveBtn->onClick.Invoke();
  EXPECT_FALSE(popups.IsPopup(main->DisconnectPopup_guid()));
  EXPECT_FALSE(box->IsShow());
  ASSERT_TRUE(Pump([] { return SceneLoader::CurGameMode() == Mode::Login && Login() != nullptr; }, 600));
  ASSERT_TRUE(Pump([main] { return !main->isReturningToLogin(); }, 600));
  EXPECT_EQ(MirelPlayScene::Current(), nullptr);
  EXPECT_EQ(MirelHelper::mirelPlayScene.Get(), nullptr);
}

// The launcher hands over once: by the character select its scene and its
// canvas are gone, whatever the time the sign-in took, and the select
// scene's base camera is the main camera.
TEST_F(ClientMainRoadTest, ByTheCharacterSelectTheLauncherIsGoneAndTheSceneDrawsFromItsCamera) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  frames_.Step(2);
  EXPECT_FALSE(engine::SceneManager::IsLoaded(MirelLauncher::kSceneName));
  EXPECT_EQ(MirelLauncher::Current(), nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->sceneObject()->name(), "BaseCamera");
}

TEST_F(ClientMainRoadTest, WithoutTheDeveloperOptionNeitherThePilotNorTheDeveloperSignInRuns) {
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("autoLogin": "dev")"));
  ASSERT_TRUE(Pump([] { return Login() && Login()->IsOpenedTunnel() == 2; }));
  for (int i = 0; i < 120; ++i) frames_.Step();  // well past the login scene's start-up
  EXPECT_EQ(Login()->loginSceneState(), MirelLoginScene::LoginSceneState::WAIT_TOUCH_LOGINBUTTON);
  Login()->OnClickedLoginDevelopButton("dev");
  for (int i = 0; i < 120; ++i) frames_.Step();
  EXPECT_EQ(servers_.FieldCount("cs_login_req"), 0u);
}

// A second run of the client in the same process, after the first ended
// with the engine's shutdown, still loads the actors' models: the wolf of
// the add push stands with its model in both runs, and the character
// select builds its lobby once.
TEST_F(ClientMainRoadTest, ASecondRunInTheProcessLoadsTheWolfsModelAgain) {
  auto playUntilTheWolfStands = [this] {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(Pump(LocalFieldRoad::SignInShown));
    Login()->OnClickedLoginDevelopButton("dev");
    ASSERT_TRUE(Pump([] { return Login() && Login()->IsStartReady(); }));
    Login()->OnClickStartButton();
    ASSERT_TRUE(Pump(LocalFieldRoad::CharacterListed));
    // One lobby over the character select, however many runs came before.
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<UILobbyMain>().size(), 1u);
    Lobby()->OnClickedConnectButton();
    ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
    ASSERT_TRUE(Pump(WolfStands)) << "the wolf's model never loaded";
  };
  ASSERT_NO_FATAL_FAILURE(playUntilTheWolfStands());
  host_->Shutdown();
  host_.reset();
  DEZConnector::Destroy();
  LocalClientState::Reset();
  ASSERT_NO_FATAL_FAILURE(playUntilTheWolfStands());
}

}  // namespace
