// The client walks the main road against the local servers, frame by frame
// on the manual clock: the launcher patching the empty data folder (versions
// file, manifests, bundles, static data, sound banks), the root and main
// scenes, the login scene with the developer sign-in, the start menu, the
// lobby with the listed character, character select, channel enter, the
// play scene with the relay-start actors, and play start. Between frames
// the test waits a little for the network, with caps on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "app/ClientHost.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"
#include "app/DeveloperAutoPilot.h"
#include "engine/core/SceneManager.h"
#include "assets/AssetBundleDownloadManager.h"
#include "core/MirelCommon.h"
#include "core/MirelDimensionManager.h"
#include "core/RemoteVersions.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/MirelPlayer.h"
#include "core/SceneLoader.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/lobby/UIActorListItem.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "core/play/MirelPlayScene.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorCullingGroupManager.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "combat/MirelCombat.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/hud/UIHUDQuestStory.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/journal/UIQuestInfoPanel.h"
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/mission/UIMissionPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "services/QuestsFace.h"
#include "engine/ui/RichTextLabel.h"
#include "services/HudFace.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/window/UIEnchantInventoryControl.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UICharacterShowDamage.h"
#include "ui/hud/field/UIDamageAttribute.h"
#include "ui/hud/contents/UIContentsButton.h"
#include "ui/hud/contents/UIContentsMenuPanel.h"
#include "ui/hud/field/UIMessageQuestProgress.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/field/UINearTargetListItem.h"
#include "ui/hud/field/UINearTargetListPanel.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/range/MirelTargetFocusEffects.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelDoSkillManager.h"
#include "combat/skill/MirelProjectileItem.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UISkillSlotEffect.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSetSelectDescriptionPanel.h"
#include "combat/ui/skillsetting/UISkillSlotListItem.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "actor/MirelControlActor.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/UIIntegratedAlarmItem.h"
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/hud/target/UISelectedActorInfo.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "ui/hud/menu/UIHUDCharacterInformation.h"
#include "ui/hud/menu/UIWealthInfoHUD.h"
#include "ui/hud/menu/UIWealthInfoItem.h"
#include "data/rows/GameQuickMenuData.h"
#include "ui/hud/menu/UIViewQuickMenuButton.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "engine/ui/Text.h"
#include "actor/ActorCodes.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/WorldFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/testing/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/render/soft/PngFile.h"
#include "engine/render/soft/ScreenCapture.h"
#include "engine/render/soft/ScreenLayout.h"
#include "data/strings/GameStringData.h"
#include "engine/render/soft/SoftRenderer.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIFadeInOut.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/io/Paths.h"
#include "engine/testing/FrameDriver.h"
#include "input/MirelTouchDpadControl.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "core/create/UICreateActorPanel.h"
#include "engine/timeline/PlayableDirector.h"
#include "services/AssetsFace.h"
#include "input/cutscene/UICutsceneDialogue.h"
#include "data/strings/ScenarioStringData.h"
#include "net/connector/CreateOption.h"
#include "net/connector/DEZConnector.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/testing/SessionTestFixture.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"
#include "tools/devserver/http/DevHttpSite.h"
#include "tools/devserver/http/DevWebEndpoints.h"
#include "platform/UICreatorSupportDetailInfoPopup.h"
#include "engine/io/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Toggle.h"
#include "services/ItemsFace.h"
#include "services/CraftingFace.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingPanelMaking.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/SettingsFace.h"
#include "services/WidgetsFace.h"
#include "settings/options/UIGameOptionListItem.h"
#include "settings/options/UIAccountLinkView.h"
#include "settings/options/UIAccountServices.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "settings/store/MirelSetting.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/rewards/UICostumeRewardPanel.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/framework/ButtonCustom.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/UICreatorSupportPanel.h"
#include "platform/UICreatorSupportRegistPopup.h"
#include "platform/web/UIEventWebview.h"
#include "platform/web/UIWebview.h"
#include "sdk/webview/WebView.h"
#include "services/PlatformFace.h"
#include "services/HudFace.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "data/strings/MirelLanguageSetting.h"
#include "ui/hud/menu/UIMessageNotice.h"
#include "ui/hud/menu/UIMessageTop.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "launcher/MirelLauncher.h"
#include "platform/MirelAudioManager.h"
#include "platform/MirelFirebaseControl.h"
#include "launcher/UIAlramPanel.h"
#include "engine/io/Files.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIPopupView.h"
#include "engine/camera/Camera.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/capsule/MirelCapsuleCullingGroupManager.h"
#include "world/portal/MirelStreamDeferredLoadManager.h"
#include "engine/render/RenderTexture.h"
#include "world/render/KvWater.h"
#include "world/render/KvWaterControl.h"

namespace {

namespace fs = std::filesystem;
using Mode = MirelCommon::GameMode;

void ResetClientState() { LocalClientState::Reset(); }

class ClientMainRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
  }

  // Starts the client with the given developer settings against the local
  // servers.
  void StartClient(const std::string& developer = R"("options": "on")") {
    host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
        developer, getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
  }

  void TearDown() override {
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    ResetClientState();
  }

  // Steps frames until done, waiting a little between frames for the
  // network; false after the cap.
  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }

  static MirelLoginScene* Login() { return LocalFieldRoad::Login(); }
  // The wolf of the add push is there with its model.
  static bool WolfStands() {
    MirelActor* wolf = MirelActorManager::GetActor(3001);
    return wolf && wolf->Model().IsLoadedBaseModel();
  }
  static UILobbyMain* Lobby() { return LocalFieldRoad::Lobby(); }
  std::vector<std::string> Requests() const { return field_.RequestNames(); }
  // A number of a request's text: field `name` of record `record`.
  static float FieldOf(const std::string& text, const std::string& record, const std::string& name) {
    const std::size_t at = text.find(record + " {");
    const std::size_t end = text.find('}', at);
    const std::size_t field = text.find(name + ": ", at);
    if (at == std::string::npos || field == std::string::npos || field > end) return 0.0f;
    return std::stof(text.substr(field + name.size() + 2));
  }
  // The texts of the position requests received, in order.
  std::vector<std::string> PositionRequests() const {
    std::vector<std::string> texts;
    for (const devfield::DevFieldRequest& request : field_.Requests()) {
      if (request.name == "cs_channel_update_position_req") texts.push_back(request.text);
    }
    return texts;
  }

  // The road up to the lobby's listed character.
  void SignInToTheLobby() {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(Pump(LocalFieldRoad::SignInShown)) << "the login scene's buttons never showed";
    EXPECT_TRUE(MirelHelper::isLauncherMode());
    ASSERT_TRUE(MirelHelper::CurrentVersion.has_value());
    EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerPort, gw_.Port());
    EXPECT_EQ(SceneLoader::CurGameMode(), Mode::Login);
    // The screens' sounds reach the audio middleware: the installed sample
    // banks resolve them, and the login screen's music plays.
    MirelAudioManager* audio = MirelAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(Pump([audio] { return audio->IsReady(); }));
    const MirelSoundClip* music = audio->CurrentClip(MirelAudioManager::MainBGM);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->_eventName, "event:/bgm/title 2");
    EXPECT_TRUE(audio->EventExists("event:/es2d/ui/UI_common_click"));

    Login()->OnClickedLoginDevelopButton("dev");
    ASSERT_TRUE(Pump([] { return Login() && Login()->IsStartReady(); })) << ::testing::PrintToString(Requests());
    // The start menu asks for the dimensions it shows (the field server
    // hears of it on its own thread, maybe a frame later).
    ASSERT_TRUE(Pump([this] { return Requests().size() >= 2; })) << ::testing::PrintToString(Requests());
    EXPECT_EQ(Requests(), (std::vector<std::string>{"cs_login_req", "cs_dimension_info_req"}));

    Login()->OnClickStartButton();
    ASSERT_TRUE(Pump(LocalFieldRoad::CharacterListed)) << "no character listed";
    EXPECT_EQ(SceneLoader::CurGameMode(), Mode::SelectCharacter);
    EXPECT_EQ(MirelPlayer::instanceId, 1);  // the account of the login answer
    const MirelSoundClip* ambience = MirelAudioManager::Instance()->CurrentClip(MirelAudioManager::MainSE);
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->_eventName, "event:/ambience2d/forest");
  }

  LocalFieldServers servers_;
  const fs::path& base_ = servers_.base();
  devgateway::DevGateway& gw_ = servers_.gateway();
  devfield::DevFieldServer& field_ = servers_.field();
  devserver::DevWebEndpoints& web_ = servers_.web();
  devserver::DevHttpSite& Site() { return servers_.site(); }
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  // Two hits of the slash kill the wolf (each hit waits for the skill to be
  // ready), unless `done` holds first; a kill is pushed as quest progress.
  void SlashTheWolfUntil(const std::function<bool()>& done) {
    ActorsFace& actors = ActorsFace::Get();
    ASSERT_TRUE(Pump([&] { return actors.HasActor(3001); })) << "the wolf never came";
    auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
    ASSERT_NE(combat, nullptr);
    ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }));
    const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
    ASSERT_TRUE(actors.SetTargetActor(3001));
    ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }));
    for (int hit = 0; hit < 2 && !done(); ++hit) {
      ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager()->IsPossibleUseSkill() && slot->state == 0; }, 3000));
      road_.TapSkillSlot(1);
      ASSERT_TRUE(Pump([&] { return slot->state != 0 || done(); }, 600));
    }
  }
  LocalFieldRoad road_{frames_};
};

TEST_F(ClientMainRoadTest, TheClientWalksFromTheVersionsFileToPlayStart) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The lobby replaced the login scene; the character's slot is the one sent.
  EXPECT_EQ(MirelHelper::LoginScene.Get(), nullptr);
  EXPECT_TRUE(MirelHelper::mirelSelectCharacterScene.Get());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }))
      << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  // Each request once, in the road's order.
  // The channel enter also refreshes the web events' badge (their list
  // first); the skill HUD, made with the play scene, reads the stored
  // auto-battle settings. The login list's quests ask for their rewards,
  // and the play scene's load for the completed quests.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"cs_login_req", "cs_dimension_info_req", "cs_login_select_pc_req",
                                                  "cs_reward_info_req", "cs_channel_enter_req", "cs_web_event_info_req",
                                                  "cs_quest_completed_list_req", "cs_mapdata_list_req",
                                                  "cs_pc_option_change_req", "cs_channel_relaystart_req",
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
  EXPECT_EQ(model()->ModelAssetBundle().loadedTemplate(), "Character/humanM/body");
  EXPECT_TRUE(model()->GetSocketTransform(BodySocketType::HEAD, true));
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

TEST_F(ClientMainRoadTest, ThePlayerWalksTheFieldWithTheTouchPad) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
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

  // A finger on the move pad in the lower left of the screen, pushed up
  // the screen: the player walks away from the camera, along the mesh.
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(0, {200, 200});
  Pump([] { return false; }, 2);
  touches.MoveTouch(0, {200, 296});
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_update_position_req") >= 3; }, 600))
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

// In play the event panel opens from the interface bundle, lists the
// field server's web events and shows the first one's page for the player.
TEST_F(ClientMainRoadTest, TheEventPanelShowsTheServersEventPageInPlay) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  int closed = 0;
  PlatformFace::Get().OpenEventWebview([&closed] { ++closed; });
  ASSERT_EQ(closed, 0) << "the panel did not open";
  ASSERT_NE(UIEventWebview::Get(), nullptr);
  // The channel enter's badge refresh asked for the list already; the panel
  // asks again when that answer has not come yet.
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_web_event_info_req") >= 1; }))
      << ::testing::PrintToString(Requests());
  UIEventWebview* panel = UIEventWebview::Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Pump([this, panel] {
    UI::Webview::UIWebview* view = panel->_uiViewWebView.Get();
    sdk::webview::WebView* page = view ? view->GetWebView() : nullptr;
    return page && !page->IsLoading() && web_.Hits("/event/attendance.php").count >= 1;
  })) << panel->CurrentUrl();
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_EQ(web_.Hits("/event/attendance.php").query.rfind("guid=pc-1001&t=", 0), 0u)
      << web_.Hits("/event/attendance.php").query;
  panel->OnClickClose();
  EXPECT_EQ(closed, 1);
}

// In play the creator support panel opens from the interface bundle; the
// player's stored code is read from and kept by the field server, and the
// sample creator's code registers.
TEST_F(ClientMainRoadTest, ACreatorSupportCodeRegistersWithTheFieldServer) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  int closed = 0;
  PlatformFace::Get().ShowCreatorSupport([&closed] { ++closed; });
  ASSERT_EQ(closed, 0) << "the panel did not open";
  UICreatorSupportPanel* panel = UICreatorSupportPanel::Get();
  ASSERT_NE(panel, nullptr);
  UICreatorSupportRegistPopup* regist = panel->_uiviewUicreatorsupportregistpopup.Get();
  UICreatorSupportDetailInfoPopup* detail = panel->_uiviewUicreatorsupportinfopopup.Get();
  ASSERT_TRUE(Pump([regist] { return regist->sceneObject()->activeSelf(); })) << ::testing::PrintToString(Requests());
  regist->_richTextInputFieldCode->SetText("MIRA");
  regist->OnClickConfirm();
  ASSERT_TRUE(detail->sceneObject()->activeSelf());
  EXPECT_EQ(detail->_textNickname->text(), "Mira");
  detail->OnClickSupport();
  ASSERT_TRUE(Pump([detail] { return detail->IsSupported(); })) << ::testing::PrintToString(Requests());
  // The auto-battle settings' read at play start, then the panel's read,
  // register and read.
  EXPECT_EQ(field_.Count("cs_pc_option_change_req"), 4u);
  EXPECT_EQ(panel->SponCode(), "MIRA");
  EXPECT_FALSE(detail->_buttonConfirm->interactable());
  panel->Hide();
  EXPECT_EQ(closed, 1);
}

TEST_F(ClientMainRoadTest, TheOperatorsNoticeRollsAndATopMessageShowsInPlay) {
  // A player who plays in English (headless, the device names no language).
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The login answer's rolling notice plays on the banner.
  ASSERT_TRUE(Pump([] { return UI::Message::UIMessageNotice::IsOpened(); }));
  EXPECT_EQ(UI::Message::UIMessageNotice::Get()->_richTextLabelMessage->text(), "Welcome to the sample world");
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  HudFace::Get().OpenTopMessageByKey("comn_move");
  UI::Message::UIMessageItem* line = nullptr;
  ASSERT_TRUE(UI::Message::UIMessageItem::TryGetOpenedUIById("MessageTop#100", line));
  EXPECT_TRUE(line->sceneObject()->activeInHierarchy());
  EXPECT_EQ(line->_richTextLabelMessage->text(), "Move");
  // It fades after its three seconds.
  EXPECT_TRUE(Pump([] { return !UI::Message::UIMessageTop::IsOpened(); }, 30 * 6));
  MirelLanguageSetting::_languageApp = language;
}

TEST_F(ClientMainRoadTest, TheLocalPlayerWalksIntoAPortalAndTheEntryTakesItToTheOtherCapsule) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  ASSERT_EQ(player, 1001);
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(player);
    return info && info->inCapsule == "cap1";
  }));
  // Into the jump portal of cap1 at (18, 0, 10), which leads to cap2's portal 1.
  actors.SetNaviPosition(player, {18, 0, 10}, true);
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_enter_req") == 2; }, 600))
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
  EXPECT_EQ(field_.Count("cs_channel_enter_req"), 2u) << ::testing::PrintToString(Requests());
  const std::optional<MirelActorInfo> later = actors.GetActor(player);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->inCapsule, "cap2");
}

TEST_F(ClientMainRoadTest, ALostLinkInPlayShowsTheReconnectScreenAndReturnsToLoginAfterTheWait) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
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

TEST_F(ClientMainRoadTest, TheDeveloperPilotWalksTheRoadByItself) {
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("options": "on", "autoLogin": "dev")"));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }))
      << ::testing::PrintToString(Requests());
  // The channel enter also refreshes the web events' badge (their list
  // first); the skill HUD, made with the play scene, reads the stored
  // auto-battle settings. The login list's quests ask for their rewards,
  // and the play scene's load for the completed quests.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"cs_login_req", "cs_dimension_info_req", "cs_login_select_pc_req",
                                                  "cs_reward_info_req", "cs_channel_enter_req", "cs_web_event_info_req",
                                                  "cs_quest_completed_list_req", "cs_mapdata_list_req",
                                                  "cs_pc_option_change_req", "cs_channel_relaystart_req",
                                                  "cs_channel_playstart_req"}));
  const std::vector<devfield::DevFieldRequest> sent = field_.Requests();
  EXPECT_NE(sent[0].text.find("login_id: \"dev\""), std::string::npos) << sent[0].text;
  // In the field the pilot walks a few steps with the move pad and stops.
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([this] {
    const std::vector<std::string> texts = PositionRequests();
    return !texts.empty() && texts.back().find("event_type: 2") != std::string::npos;
  })) << ::testing::PrintToString(Requests());
  EXPECT_GT(actors.Position(actors.ControlActorId()).z, 5.5f);
  // Then it talks to the elder and takes his quest.
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_quest_action_req") == 1; }, 1200))
      << ::testing::PrintToString(Requests());
  // Then it fights the wolf with the skill of its first slot until it dies.
  ASSERT_TRUE(Pump([] {
    MirelActor* wolf = MirelActorManager::GetActor(3001);
    return !wolf || wolf->IsDead();
  })) << ::testing::PrintToString(Requests());
  EXPECT_GE(field_.Count("cs_channel_action_req"), 2u);
  // Then it walks into cap1's portal, and the entry takes it to cap2.
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_enter_req") == 2; }, 1200))
      << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
    return info && info->inCapsule == "cap2";
  })) << ::testing::PrintToString(Requests());
  // From there back to the character select, where the road ends: the
  // lobby lists the character again and nothing enters the field anew.
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_return_to_select_pc_req") == 1; }))
      << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([] {
    auto* pilot = engine::SceneManager::FindObjectOfType<DeveloperAutoPilot>();
    return pilot && pilot->RoadEnded();
  }, 1200)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(Lobby()->status(), UILobbyMain::Status::SELECT_ACTOR);
  for (int i = 0; i < 60; ++i) frames_.Step();
  EXPECT_EQ(field_.Count("cs_login_select_pc_req"), 1u);
  // Without the screenshots option it leaves no captures.
  EXPECT_FALSE(fs::exists(base_ / "data" / "screenshots"));
}

// The capture of a step of the pilot's road named `step`, when there is one.
static std::optional<fs::path> CaptureOfStep(const fs::path& folder, const std::string& step) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("pilot_") && name.ends_with("_" + step + ".png")) return e.path();
  }
  return std::nullopt;
}

// With the screenshots option the pilot leaves a capture of each step of
// its road in the data folder: at play start a picture of the field at the
// screen's size, with the world's ground under the sky and the HUD over it.
TEST_F(ClientMainRoadTest, WithTheScreenshotsOptionThePilotCapturesEachStepIntoTheDataFolder) {
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("options": "on", "autoLogin": "dev", "screenshots": "on")"));
  const fs::path shots = base_ / "data" / "screenshots";
  ASSERT_TRUE(Pump([&] { return CaptureOfStep(shots, "select").has_value(); }, 20000))
      << ::testing::PrintToString(Requests());
  for (const char* step :
       {"signin", "start", "gamestart", "playstart", "walked", "talk", "fight", "hit", "kill", "tooltip", "equip", "potion",
        "postbox", "portal", "select"}) {
    EXPECT_TRUE(CaptureOfStep(shots, step).has_value()) << step;
  }
  std::string error;
  const std::optional<engine::RgbaImage> picture = engine::PngFile::Read(CaptureOfStep(shots, "playstart")->string(), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), engine::Screen::width());
  EXPECT_EQ(picture->height(), engine::Screen::height());
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture->height(); y += 4) {
    for (int x = 0; x < picture->width(); x += 4) {
      const engine::RgbaImage::Pixel p = picture->At(x, y);
      colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
  }
  EXPECT_GT(colours.size(), 20u);
  // The sign-in and the character select draw from their scenes' cameras,
  // over the sky rather than black (at the left edge's middle, where no
  // panel lies).
  for (const char* step : {"signin", "gamestart"}) {
    const std::optional<engine::RgbaImage> screen = engine::PngFile::Read(CaptureOfStep(shots, step)->string(), error);
    ASSERT_TRUE(screen) << error;
    const engine::RgbaImage::Pixel corner = screen->At(2, screen->height() / 2);
    EXPECT_GT(static_cast<int>(corner.r) + corner.g + corner.b, 200) << step;
  }
  // The character select's camera stands in front of the preview model:
  // the whole model shows in the middle, the sky beside and below it.
  // Back there at the end of the road, the field's camera is gone and the
  // model shows again.
  const auto same = [](engine::RgbaImage::Pixel a, engine::RgbaImage::Pixel b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  };
  for (const char* step : {"gamestart", "select"}) {
    const std::optional<engine::RgbaImage> lobby = engine::PngFile::Read(CaptureOfStep(shots, step)->string(), error);
    ASSERT_TRUE(lobby) << error;
    // The sky beside the model (between the character list and it), under
    // it, and not where the model stands.
    const int middle = lobby->width() / 2;
    const engine::RgbaImage::Pixel sky = lobby->At(middle - lobby->width() / 6, lobby->height() / 2);
    EXPECT_TRUE(same(lobby->At(middle, lobby->height() - 3), sky)) << step;
    EXPECT_FALSE(same(lobby->At(middle, lobby->height() / 5), sky)) << step;
  }
}

// With "developer.road" the pilot walks only the steps named, in the road's
// order: into the field and straight back to the character select, without
// walking, fighting or the portal, and captures only those steps.
TEST_F(ClientMainRoadTest, ThePilotWalksOnlyTheStepsTheSettingsName) {
  ASSERT_NO_FATAL_FAILURE(StartClient(
      R"("options": "on", "autoLogin": "dev", "screenshots": "on", "road": ["select", "signin", "start", "gamestart"])"));
  ASSERT_TRUE(Pump([] {
    auto* pilot = engine::SceneManager::FindObjectOfType<DeveloperAutoPilot>();
    return pilot && pilot->RoadEnded();
  }, 20000)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(field_.Count("cs_channel_playstart_req"), 1u);
  EXPECT_EQ(field_.Count("cs_return_to_select_pc_req"), 1u);
  EXPECT_EQ(field_.Count("cs_channel_action_req"), 0u);
  EXPECT_EQ(field_.Count("cs_channel_enter_req"), 1u);
  EXPECT_EQ(Lobby()->status(), UILobbyMain::Status::SELECT_ACTOR);
  const fs::path shots = base_ / "data" / "screenshots";
  for (const char* step : {"signin", "start", "gamestart", "select"}) {
    EXPECT_TRUE(CaptureOfStep(shots, step).has_value()) << step;
  }
  for (const char* step : {"download", "playstart", "walked", "fight", "hit", "kill", "portal"}) {
    EXPECT_FALSE(CaptureOfStep(shots, step).has_value()) << step;
  }
}

// A road naming a step the pilot does not have refuses the start, naming
// it and the road's steps, before anything runs.
TEST_F(ClientMainRoadTest, ARoadNamingAnUnknownStepRefusesTheStart) {
  host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
      R"("options": "on", "autoLogin": "dev", "road": ["signin", "fihgt"])", engine::LogLevel::Warning));
  std::string error;
  EXPECT_FALSE(host_->Start(error));
  EXPECT_NE(error.find("developer.road: \"fihgt\" is not a step of the pilot's road"), std::string::npos) << error;
  EXPECT_NE(error.find("download, signin, start, gamestart, playstart, walked, talk, fight, kill, tooltip, inventory, equip, potion, postbox, portal, select"),
            std::string::npos)
      << error;
}

// The layout of the UI beside a step's capture.
static std::vector<engine::ScreenLayout::Item> LayoutOfStep(const fs::path& folder, const std::string& step) {
  const std::optional<fs::path> capture = CaptureOfStep(folder, step);
  if (!capture) return {};
  std::ifstream in(engine::ScreenCapture::LayoutPathOf(capture->string()));
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::ScreenLayout::FromJson(json);
}

// The drawn items whose path ends with `suffix`.
static std::vector<engine::ScreenLayout::Item> ItemsEndingWith(const std::vector<engine::ScreenLayout::Item>& items,
                                                               const std::string& suffix) {
  std::vector<engine::ScreenLayout::Item> found;
  for (const engine::ScreenLayout::Item& i : items) {
    if (i.path.ends_with(suffix)) found.push_back(i);
  }
  return found;
}

static engine::Vector2 CentreOf(const engine::ScreenLayout::Item& item) {
  return {item.box.x + item.box.width * 0.5f, item.box.y + item.box.height * 0.5f};
}

// The pilot's captures read as a player would read them, from the layout
// written beside each: no missing image or text on the whole road; at the
// sign-in the developer sign-in button carries its label; in the fight the
// skill slots lie in the bottom right, the portrait at the top left and the
// minimap at the top right, every text stays inside its box, every image
// that shows a sprite has its pixels, and no text shows a raw string key.
// The launcher's canvas is gone by the sign-in; the wolf stands in view
// with its plate in the fight and its damage text shows after a hit; the
// character select offers the live character its start.
TEST_F(ClientMainRoadTest, ThePilotsCapturesShowTheScreensLaidOutForAPlayer) {
  engine::testing::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("options": "on", "autoLogin": "dev", "screenshots": "on")"));
  const fs::path shots = base_ / "data" / "screenshots";
  ASSERT_TRUE(Pump([&] { return CaptureOfStep(shots, "select").has_value(); }, 20000))
      << ::testing::PrintToString(Requests());
  for (const engine::testing::LogCapture::Line& line : log.lines()) {
    // No image, template, material or controller the road loads is missing.
    EXPECT_EQ(line.text.find("no bundle holds"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("no text for"), std::string::npos) << line.text;
  }

  const std::vector<engine::ScreenLayout::Item> signin = LayoutOfStep(shots, "signin");
  const auto button = ItemsEndingWith(signin, "LoginTextInput/LoginButton");
  const auto label = ItemsEndingWith(signin, "LoginTextInput/LoginButton/Label");
  ASSERT_EQ(button.size(), 1u);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].text, MirelLoginScene::kDevelopButtonLabel);
  EXPECT_TRUE(label[0].textFits);
  EXPECT_GE(label[0].box.x, button[0].box.x);
  EXPECT_LE(label[0].box.x + label[0].box.width, button[0].box.x + button[0].box.width);
  // The launcher has handed over: its canvas and its loading mark are gone.
  for (const engine::ScreenLayout::Item& i : signin) EXPECT_FALSE(i.path.starts_with("Canvas/")) << i.path;

  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const std::vector<engine::ScreenLayout::Item> fight = LayoutOfStep(shots, "fight");
  ASSERT_FALSE(fight.empty());
  for (int k = 1; k <= UISkillHUDPanel::_skillSlotCount; ++k) {
    const auto slot = ItemsEndingWith(fight, "UISkillHUDPanel(Clone)/SkillRoot/SkillSlotRoot/SkillSlot" + std::to_string(k));
    ASSERT_EQ(slot.size(), 1u) << k;
    EXPECT_GT(CentreOf(slot[0]).x, w * 0.5f) << k;
    EXPECT_GT(CentreOf(slot[0]).y, h * 0.5f) << k;
  }
  const auto portrait = ItemsEndingWith(fight, "UIHUDCharacterInformation(Clone)/Root/StatusBtn");
  ASSERT_EQ(portrait.size(), 1u);
  EXPECT_LT(CentreOf(portrait[0]).x, w * 0.25f);
  EXPECT_LT(CentreOf(portrait[0]).y, h * 0.25f);
  const auto minimap = ItemsEndingWith(fight, "UIMinimapNpcTarget(Clone)/root/moveContent/uiLocationNavigation/buttonBg");
  ASSERT_EQ(minimap.size(), 1u);
  EXPECT_GT(CentreOf(minimap[0]).x, w * 0.75f);
  EXPECT_LT(CentreOf(minimap[0]).y, h * 0.5f);
  // The player's hit points and the HUD menu show; the wolf stands in view
  // with its plate, and after a hit its damage text stands by the plate.
  const auto hp = ItemsEndingWith(fight, "UIHUDCharacterInformation(Clone)/Root/HPGauge/acGaugeText");
  ASSERT_EQ(hp.size(), 1u);
  EXPECT_FALSE(hp[0].text.ends_with("/0")) << hp[0].text;
  EXPECT_TRUE(std::any_of(fight.begin(), fight.end(),
                          [](const auto& i) { return i.path.find("UIHUDMenu(Clone)/Root/") != std::string::npos; }));
  const auto plateOf = [](const std::vector<engine::ScreenLayout::Item>& items, const std::string& text) {
    return std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.kind == "plate" && i.text == text; });
  };
  const auto wolf = plateOf(fight, "Wolf");
  ASSERT_NE(wolf, fight.end());
  EXPECT_GT(wolf->box.x, 0.0f);
  EXPECT_LT(wolf->box.x, w);
  EXPECT_GT(wolf->box.y, 0.0f);
  EXPECT_LT(wolf->box.y, h);
  const std::vector<engine::ScreenLayout::Item> hit = LayoutOfStep(shots, "hit");
  const auto hitWolf = plateOf(hit, "Wolf");
  ASSERT_NE(hitWolf, hit.end());
  const auto damage = std::find_if(hit.begin(), hit.end(), [](const auto& i) {
    return i.kind == "plate" && i.path.find("DamageText") != std::string::npos && !i.text.empty() &&
           std::all_of(i.text.begin(), i.text.end(), [](char c) { return c >= '0' && c <= '9'; });
  });
  ASSERT_NE(damage, hit.end());
  EXPECT_LT(std::abs(damage->box.x - hitWolf->box.x), w * 0.1f);
  EXPECT_LT(std::abs(damage->box.y - hitWolf->box.y), h * 0.2f);
  for (const engine::ScreenLayout::Item& i : fight) {
    if (i.kind == "text") {
      EXPECT_TRUE(i.textFits) << i.path << " \"" << i.text << "\"";
    }
    if (i.kind == "image" && !i.sprite.empty()) {
      EXPECT_TRUE(i.spritePixels) << i.path << " " << i.sprite;
    }
  }
  // The kill's loot in the twin item tooltip: the fang's name on its right
  // panel, inside its box.
  bool fangShown = false;
  for (const engine::ScreenLayout::Item& i : LayoutOfStep(shots, "tooltip")) {
    if (i.kind != "text" || i.path.find("UIItemDetailTwinTooltip") == std::string::npos) continue;
    if (i.text == "Wolf Fang") fangShown = i.textFits && i.box.width > 0;
  }
  EXPECT_TRUE(fangShown) << "the tooltip capture shows no twin tooltip of the fang";
  // Back at the character select the live character can start again.
  const std::vector<engine::ScreenLayout::Item> select = LayoutOfStep(shots, "select");
  const auto start = ItemsEndingWith(select, "UILobbyMain/ActionButton/ButtonText");
  ASSERT_EQ(start.size(), 1u) << ::testing::PrintToString([&] {
    std::vector<std::string> paths;
    for (const auto& i : start) paths.push_back(i.path + " " + i.text);
    return paths;
  }());
  EXPECT_FALSE(start[0].text.empty());
  for (const auto& i : ItemsEndingWith(select, "UILobbyMain/acRebirthButton/Text")) ADD_FAILURE() << i.path << " " << i.text;
  // The loading screen's cover has gone: none of its texts shows.
  for (const auto& i : select) EXPECT_EQ(i.path.find("UILoadingScreen"), std::string::npos) << i.path;
  for (const char* step : {"signin", "start", "gamestart", "playstart", "fight", "hit", "tooltip", "select"}) {
    for (const engine::ScreenLayout::Item& i : LayoutOfStep(shots, step)) {
      if (i.kind == "text") {
        EXPECT_FALSE(i.text.starts_with(GameStringData::kMissPrefix)) << step << " " << i.path;
      }
    }
  }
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
  EXPECT_EQ(field_.Count("cs_login_req"), 0u);
}

// In the field the player selects the wolf of the sample world and uses the
// sword's skill from its slot: the request names the skill and the wolf,
// the server's cast puts the player in the skill state and its clip throws
// the skill's projectile at the wolf, the hit takes the
// wolf's hit points down and leaves the buff's look on it until the buff
// ends, the cool-down comes and goes on the slot, and a second use kills it.
// Each use is a finger on the skill HUD's first slot.
TEST_F(ClientMainRoadTest, ThePlayerFightsTheWolfWithASkillFromItsSlot) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(3001); })) << "the wolf never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }))
      << "the relay start placed no slot";
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
  EXPECT_EQ(slot->slotIndex, 1);
  EXPECT_EQ(slot->gameSkill->skillUseType, SkillUseType::Direct_Enemy);
  MirelActor* wolf = MirelActorManager::GetActor(3001);
  ASSERT_TRUE(wolf);
  const std::int64_t startHp = wolf->PlayerData().CurHP();
  ASSERT_TRUE(actors.SetTargetActor(3001));

  // The skill HUD shows the slot's skill on its first icon.
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }))
      << "the skill HUD shows no skill on its first slot";
  auto tapFirstSlot = [this] { road_.TapSkillSlot(1); };
  auto sentSkills = [this] {
    std::vector<std::string> texts;
    for (const devfield::DevFieldRequest& r : field_.Requests()) {
      if (r.name == "cs_channel_action_req" && r.text.find("id: 7 ") != std::string::npos) texts.push_back(r.text);
    }
    return texts;
  };
  tapFirstSlot();
  ASSERT_TRUE(Pump([&] { return !sentSkills().empty(); }, 600)) << ::testing::PrintToString(Requests());
  const std::string request = sentSkills().front();
  EXPECT_NE(request.find("value: 1101"), std::string::npos) << request;
  EXPECT_NE(request.find("target_id: 3001"), std::string::npos) << request;
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ReserveServer);
  // The server's cast: the player plays the skill; the slot's wait ends
  // with the cool-down.
  const std::int64_t self = actors.ControlActorId();
  bool cast = false;
  // As its clip starts the skill throws its projectile at the wolf.
  std::int64_t thrownAt = 0;
  auto watchProjectile = [&] {
    for (const auto& projectile : combat->DoSkillManager().Projectiles()) {
      if (projectile.Get() && !projectile.Get()->Targets().empty()) thrownAt = projectile.Get()->Targets()[0].targetId;
    }
  };
  ASSERT_TRUE(Pump([&] {
    cast |= actors.CurrentStateType(self) == MirelActorStateType::Skill;
    watchProjectile();
    return cast && slot->state == 2;
  }, 600));
  EXPECT_FLOAT_EQ(slot->duration, 500.0f);
  // The first icon counts the cool-down down in the sample's seconds text.
  const UISkillSlotEffect* coolDown = UISkillHUDPanel::Get()->GetCurrentUISkillSlotIcon(1)->SlotEffect();
  ASSERT_NE(coolDown, nullptr);
  EXPECT_TRUE(coolDown->coolTimeText->sceneObject()->activeInHierarchy());
  EXPECT_EQ(coolDown->coolTimeText->text(), "0s");
  ASSERT_TRUE(Pump([&] {
    watchProjectile();
    return thrownAt != 0;
  }, 600)) << "no projectile flew";
  EXPECT_EQ(thrownAt, 3001);
  ASSERT_TRUE(Pump([&] { return combat->DoSkillManager().Projectiles().empty(); }, 600)) << "it never arrived";
  // The hit: damage and the buff's look on the wolf.
  UICharacterShowDamage* texts = MirelHudField::DamageLayer();
  ASSERT_NE(texts, nullptr);
  ASSERT_TRUE(Pump([&] { return wolf->PlayerData().CurHP() < startHp; }, 600));
  EXPECT_EQ(wolf->PlayerData().CurHP(), 30);
  // The struck wolf turns on the player: a focus line runs from it to the
  // player for two seconds.
  const MirelTargetFocusEffect2* lines = MirelTargetFocusEffects::Find(wolf->InstanceID());
  ASSERT_NE(lines, nullptr) << "no focus line";
  ASSERT_EQ(lines->ActiveEffects().size(), 1u);
  EXPECT_EQ(lines->ActiveEffects()[0]->targetActorID, self);
  // The hit's damage text over the wolf, on the HUD's damage layer that the
  // play scene made from the HUD's template: the server's hit command
  // reaches combat's buff effects, which hand the text to the HUD; the
  // bleed the hit brings shows its abnormal text beside it.
  auto textOf = [&](int type) -> const ShowDamageData* {
    for (const ShowDamageData& d : texts->ShowDamageList()) {
      if (d.type == type && d.character.Get() == wolf) return &d;
    }
    return nullptr;
  };
  ASSERT_TRUE(Pump([&] { return textOf(ShowDamageType::Damage_Target) != nullptr; }, 10));
  engine::SceneObject* damageText = textOf(ShowDamageType::Damage_Target)->obj.Get();
  ASSERT_TRUE(Pump([&] { return damageText->activeSelf(); }, 10));
  EXPECT_EQ(textOf(ShowDamageType::Damage_Target)->damageAttribute->Label()->text(),
            std::to_string(startHp - wolf->PlayerData().CurHP()));
  if (wolf->Model().IsLoadedBaseModel()) {
    EXPECT_LT(engine::Vector3::Distance(damageText->transform()->position(), wolf->Position()), 3.0f);
  }
  ASSERT_TRUE(Pump([&] { return textOf(ShowDamageType::StateAbnormalDamage) != nullptr; }, 10));
  EXPECT_EQ(texts->ShowDamageList().size(), 2u);
  ASSERT_TRUE(Pump([&] { return texts->ShowDamageList().empty(); }, 120));
  EXPECT_FALSE(damageText->activeSelf());
  auto buffOn = [] {
    const GameActorBuffEffect* effects = MirelActorBuffEffects::Find(3001);
    return effects && effects->IsContainKey(2101);
  };
  ASSERT_TRUE(Pump(buffOn, 600));
  // The buff ends 1.5 s of client time later; the cool-down's end comes.
  ASSERT_TRUE(Pump([&] { return !buffOn(); }, 600));
  ASSERT_TRUE(Pump([&] { return slot->state == 0 && slot->GetUseStatus() == SkillSlotClickStatus::None; }, 3000));
  EXPECT_FALSE(coolDown->coolTimeText->sceneObject()->activeInHierarchy()) << "the count stays after the cool-down";
  // The second use takes the last hit points: the wolf dies.
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager()->IsPossibleUseSkill(); }, 60));
  tapFirstSlot();
  ASSERT_TRUE(Pump([&] { return sentSkills().size() == 2; }, 600)) << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([&] {
    MirelActor* w = MirelActorManager::GetActor(3001);
    return !w || w->IsDead();
  }, 600));
}

// In play the skill HUD's auto button asks for the player's stored
// auto-battle settings and marks that auto battle uses skills.
TEST_F(ClientMainRoadTest, TheAutoButtonShowsTheStoredAutoBattleSettingInPlay) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() != nullptr; })) << "no skill HUD in play";
  auto askedForAutoBattle = [this] {
    for (const devfield::DevFieldRequest& r : field_.Requests()) {
      if (r.name == "cs_pc_option_change_req" && r.text.find("type: 8") != std::string::npos) return true;
    }
    return false;
  };
  ASSERT_TRUE(Pump(askedForAutoBattle)) << ::testing::PrintToString(Requests());
  const UISkillHUDAutoButton& autoButton = UISkillHUDPanel::Get()->AutoButton();
  ASSERT_TRUE(Pump([&] { return autoButton._skillOn->activeSelf(); })) << "the answer was not shown";
  EXPECT_FALSE(autoButton._skillOff->activeSelf());
}

// In play an empty skill slot opens the skill screen: the field server's
// skill list fills the sword tree, and the level-up button's request comes
// back with the skill's next level, which the screen shows.
TEST_F(ClientMainRoadTest, AnEmptySlotOpensTheSkillScreenWhereTheSlashLevelsUp) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }))
      << "the skill HUD shows no skill on its first slot";
  const auto tap = [this](const engine::Component* c) {
    const auto corners = engine::RectTransform::Of(c)->GetWorldCorners();
    engine::ManualInputSource& touches = engine::Input::manualSource();
    touches.BeginTouch(2, {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Pump([] { return false; }, 1);
    touches.EndTouch(2);
  };
  const UISkillSlotIcon* empty = UISkillHUDPanel::Get()->GetCurrentUISkillSlotIcon(2);
  ASSERT_NE(empty, nullptr);
  ASSERT_EQ(empty->context().SkillKey, -1);
  tap(empty);
  ASSERT_TRUE(Pump([] { return UIContentsTopbar::IsShow<UISkillSettingPanel>(); }, 60)) << "the skill screen did not open";
  UISkillSettingPanel* panel = UISkillSettingPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Pump([&] { return panel->Selected() != nullptr; }, 600)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(field_.Count("cs_skill_list_req"), 1u);
  EXPECT_EQ(panel->Selected()->SkillKey, 1101);
  EXPECT_EQ(panel->Selected()->SkillLevel, 1);
  EXPECT_EQ(panel->uiSkillSetSelectDescriptionPanel->curLvText->text(), "Lv.1");
  EXPECT_EQ(panel->uiSkillSetSelectDescriptionPanel->maxLvText->text(), "3");
  // The equip area draws the sword's slots: the slash sits in the first.
  const UISkillSetEquipSlot* equip = panel->EquipSlot();
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->Item(1).SkillKey(), 1101);
  EXPECT_TRUE(equip->Item(1).ItemActive());
  EXPECT_EQ(equip->Item(1).IconPath(), "icon_skill_slash.png");
  EXPECT_FALSE(equip->Item(2).ItemActive());
  // A finger on the screen's level-up button: the skill screen lies on the
  // field's content canvas, which takes touches while the HUD is hidden.
  tap(panel->acSkillLvlUpBtn.Get());
  ASSERT_TRUE(Pump([&] { return panel->Selected()->SkillLevel == 2; }, 600)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(field_.Count("cs_skill_change_req"), 1u);
  EXPECT_EQ(panel->uiSkillSetSelectDescriptionPanel->curLvText->text(), "Lv.2");
  EXPECT_EQ(MirelPlayer::haveSkillDataDic.at(1101)->level(), 2);
  UIContentsTopbar::PopContent<UISkillSettingPanel>();
  ASSERT_TRUE(Pump([] { return !UIContentsTopbar::IsShow<UISkillSettingPanel>(); }, 60));
}

// In the field the selected-target panel follows the player's target: the
// wolf's name and hit points, the hit taking them down and the buff's icon
// while it lasts; another target takes the panel over, and untargeting it
// closes the panel.
// The project's layers are named by the time the field opens: the wolf's
// actor stands on the character layer, and a tap on it picks it through
// that layer, so the selected-target panel shows it.
TEST_F(ClientMainRoadTest, ATapOnTheWolfPicksItThroughTheCharacterLayer) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  const int character = engine::Layers::NameToLayer("Character");
  ASSERT_GE(character, 0);
  EXPECT_EQ(MirelHelper::CharacterLayer, character);
  EXPECT_GE(MirelHelper::CharacterTLayer, 0);
  EXPECT_GE(MirelHelper::EnemyTargetOutLineLayer, 0);
  EXPECT_EQ(MirelHelper::WalkableGroundLayer, engine::Layers::NameToLayer("WalkableGround"));
  engine::testing::LogCapture log;
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump(WolfStands)) << "the wolf's model never loaded";
  MirelActor* wolf = MirelActorManager::GetActor(3001);
  const int layer = wolf->sceneObject()->layer();
  EXPECT_TRUE(layer == character || layer == MirelHelper::CharacterTLayer) << layer;
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "layer -1"), 0);
  HudFace& hud = HudFace::Get();
  ASSERT_FALSE(hud.IsSelectActorInfoShow());
  // A finger down and up on the wolf's body, where the main camera shows it.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 body = wolf->Position() + engine::Vector3{0.0f, 0.6f, 0.0f};
  const engine::Vector3 point = camera->WorldToScreenPoint(body);
  ASSERT_GT(point.z, 0.0f);
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(2, {point.x, point.y});
  Pump([] { return false; }, 1);
  touches.EndTouch(2);
  ASSERT_TRUE(Pump([&] { return hud.IsSelectActorInfoShow(); }, 60)) << "the tap picked nothing at " << point.x << ","
                                                                      << point.y;
  EXPECT_EQ(hud.SelectActorInfoActorID(), 3001);
  // The pick stands at the wolf's centre socket and keeps where the tap hit it.
  const MirelPickableObject& pick = wolf->GetPickableObject();
  EXPECT_NE(pick.targetTransform.Get(), wolf->transform());
  EXPECT_LT(engine::Vector3::Distance(pick.hitPoint, body), 1.0f);
}

TEST_F(ClientMainRoadTest, TheSelectedTargetPanelFollowsThePlayersTarget) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(3001) && actors.HasActor(2002); })) << "the wolf never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }));
  HudFace& hud = HudFace::Get();
  EXPECT_FALSE(hud.IsSelectActorInfoShow());

  ASSERT_TRUE(actors.SetTargetActor(3001));
  ASSERT_TRUE(hud.IsSelectActorInfoShow());
  EXPECT_EQ(hud.SelectActorInfoActorID(), 3001);
  UISelectedActorInfo* panel = MirelSelectActorInfo::getDefault()->CurrentView();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
  EXPECT_NE(panel->_nameText->text().find("Wolf"), std::string::npos) << panel->_nameText->text();
  EXPECT_EQ(panel->_uiHPGauge->MaxHP(), 100);
  EXPECT_EQ(panel->_uiHPGauge->CurHP(), 80);

  // The skill's hit and its buff reach the panel.
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
  combat->SkillSlotManager()->OnClickSkillBtn(slot, 1.0f, -1, {});
  ASSERT_TRUE(Pump([&] { return panel->_uiHPGauge->CurHP() < 80; }, 1200));
  EXPECT_EQ(panel->_uiHPGauge->CurHP(), 30);
  ASSERT_TRUE(Pump([&] { return panel->_buffState->GetBuffCount() == 1; }, 600));
  ASSERT_TRUE(Pump([&] { return panel->_buffState->GetBuffCount() == 0; }, 600));

  // Another target takes the panel; untargeting it closes the panel.
  ASSERT_TRUE(actors.SetTargetActor(2002));
  EXPECT_EQ(hud.SelectActorInfoActorID(), 2002);
  MirelControlActor::Get()->UnTarget();
  EXPECT_FALSE(hud.IsSelectActorInfoShow());
}

// The selected character's login notices light the friend request; in play
// the action center lists it, and its list shows the sample's line.
TEST_F(ClientMainRoadTest, TheActionCenterListsTheLoginsFriendRequestInPlay) {
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  EXPECT_EQ(HudFace::Get().GetNoticeValue("friend_recv"), 1);
  MirelIntegratedAlarm& alarm = *MirelIntegratedAlarm::getDefault();
  ASSERT_TRUE(Pump([&alarm] { return alarm.ShowingItems().size() == 1; }));
  EXPECT_EQ(alarm.ShowingItems()[0]->Data.KeyStr(), "friend_recv");
  alarm.Show();
  ASSERT_NE(UIIntegratedAlarmPanel::Get(), nullptr);
  ASSERT_TRUE(Pump([] {
    UIIntegratedAlarmPanel* panel = UIIntegratedAlarmPanel::Get();
    auto* row = panel ? panel->sceneObject()->GetComponentInChildren<UIIntegratedAlarmItem>() : nullptr;
    return row && row->_nameText->text() == "A friend request is waiting";
  }));
  // The option window's alarm tab reaches the same entries.
  const std::vector<ActionCenterOption> options = HudFace::Get().ActionCenterOptions();
  ASSERT_EQ(options.size(), 4u);
  EXPECT_EQ(options[0].noticeKey, "friend_recv");
  MirelLanguageSetting::_languageApp = language;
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
  ResetClientState();
  ASSERT_NO_FATAL_FAILURE(playUntilTheWolfStands());
}

// In play the minimap area opens with the HUD; its near tab searches the
// actors in sight and lists the wolf of the add push with its name.
TEST_F(ClientMainRoadTest, TheMinimapsNearTabListsTheWolfInSight) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([] { return ActorsFace::Get().HasActor(3001); })) << "the wolf never came";
  ASSERT_TRUE(Pump([] { return UIMinimapNpcTarget::IsOpened(); }));
  EXPECT_TRUE(HudFace::Get().HasMinimapNavigation());
  UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CurMode(), UIMinimapNpcTarget::HUDMode::MiniMap);
  view->OnClickCatagoryTab(1, true);
  EXPECT_EQ(view->CurMode(), UIMinimapNpcTarget::HUDMode::Near_Target);
  UINearTargetListPanel* near = view->NearTargetListPanel();
  auto listsWolf = [near] {
    for (const auto& actor : near->Targets())
      if (actor.Get() && actor->InstanceID() == 3001) return true;
    near->FindTargets();
    return false;
  };
  ASSERT_TRUE(Pump(listsWolf, 600)) << "the wolf never came into the list";
  UINearTargetListItem* row = nullptr;
  for (int i = 0; i < static_cast<int>(near->Targets().size()); ++i)
    if (near->Targets()[static_cast<std::size_t>(i)]->InstanceID() == 3001) row = near->ShownRow(i);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->nameText->text().find("]"), std::string::npos) << row->nameText->text();
}

// In play the quest-and-party block makes the party column behind its
// quest tab, a quest progress message shows the sample's text on its line
// for the time limit's five seconds, and the HUD menu's button refresh
// reaches the skill HUD.
TEST_F(ClientMainRoadTest, TheQuestProgressLineAndThePartyColumnAreThereInPlay) {
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([] { return UIPartyMemberListPanel::IsOpened(); })) << "no party column in play";
  EXPECT_TRUE(HudFace::Get().HasPartyMemberList());
  EXPECT_FALSE(HudFace::Get().IsPartyListActive());
  HudFace::Get().QuestProgressMessageAdd("comn_move", HudFace::kMsgQuestTimeLimit);
  ASSERT_TRUE(Pump([] {
    UIMessageQuestProgress* line = UIMessageQuestProgress::Get();
    return line && line->CurrentText() == "Move";
  }));
  EXPECT_FLOAT_EQ(UIMessageQuestProgress::Get()->TimeLimit(), 5.0f);
  EXPECT_TRUE(Pump([] { return !UIMessageQuestProgress::IsOpened(); }, 30 * 7));
  // The HUD menu's button refresh makes the skill HUD's auto-battle button
  // follow the AI mode again.
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() && UISkillHUDPanel::Get(); }));
  engine::SceneObject* autoOn = UISkillHUDPanel::Get()->_autoButton._autoOn.Get();
  ASSERT_NE(autoOn, nullptr);
  const bool on = !TutorialsFace::Get().IsAIModeState(TutorialsFace::AI_NONE);
  autoOn->SetActive(!on);
  HudFace::Get().RefreshHudMenuButton();
  EXPECT_EQ(autoOn->activeSelf(), on);
  MirelLanguageSetting::_languageApp = language;
}

// In play the contents menu opens by name over the HUD with every content
// unlocked (no content is locked without the tutorials' rows); its option
// button closes it and opens the option window under the contents top bar.
TEST_F(ClientMainRoadTest, TheContentsMenusOptionButtonOpensTheOptionWindow) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  UIFrameworkFace::Get().OpenView("UIContentsMenuPanel");
  ASSERT_TRUE(Pump([] { return UIContentsMenuPanel::IsOpened(); }));
  UIContentsMenuPanel* menu = UIContentsMenuPanel::Get();
  ASSERT_EQ(menu->Contents().size(), UIContentsMenuPanel::_commonContensMenuList.size());
  for (const auto& button : menu->Contents()) EXPECT_FALSE(button->IsLocked()) << static_cast<int>(button->ButtonType());
  menu->_optionBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow() && !UIContentsMenuPanel::IsOpened();
  }));
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
}

// In play the enchant window opens through the crafting face and lists the
// equipped blade; touched, the blade is previewed one level up, and the
// enchant raises it: the server's pushed record reaches the bag with the
// new level, and the panel takes the blade again for the next try.
TEST_F(ClientMainRoadTest, TheEnchantWindowRaisesTheBladesLevelInTheBag) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  const auto blade = [] () -> std::shared_ptr<KVNF::InvenItem> {
    const auto* bag = ItemsFace::Get().GetInvenItemList(2);
    if (!bag) return nullptr;
    for (const auto& item : *bag) {
      if (item && item->item().key() == 2101) return item;
    }
    return nullptr;
  };
  ASSERT_TRUE(Pump([&] { return blade() != nullptr; }));
  const std::int64_t bladeId = blade()->item().id();
  const auto levelOf = [&] {
    KVNFCopyClass::InvenItem copy;
    if (const auto item = blade()) copy.CopyEx(*item);
    return static_cast<int>(copy.elv());
  };
  EXPECT_EQ(levelOf(), 0);
  CraftingFace::Get().OpenEnchant("enchant");
  ASSERT_TRUE(Pump([] {
    UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
    return window && window->IsShow();
  }));
  UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
  int frames = 0;
  ASSERT_TRUE(Pump([&frames] { return ++frames > 2; }));  // the panel has started
  ASSERT_TRUE(window->InventoryControl()->Touch(bladeId));
  UIEnchantPanel* panel = window->EnchantPanel();
  ASSERT_TRUE(Pump([panel] { return panel->Stage() == UIEnchantPanel::UpgradeValueStage::VIEW; }));
  EXPECT_EQ(CraftingFace::Get().EnchantAttachItemId(), bladeId);
  EXPECT_TRUE(panel->CanPressEnchant()) << "500 gold cover the first step";
  panel->EnchantButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return levelOf() == 1; })) << "the enchanted blade never reached the bag";
  ASSERT_TRUE(Pump([panel] { return !panel->IsEnchantEffectPlay(); }));
  EXPECT_EQ(panel->ResultPacket().result, UIEnchantPanel::kUpgrade);
  ASSERT_TRUE(Pump([panel] { return panel->Stage() == UIEnchantPanel::UpgradeValueStage::VIEW; }));
  ASSERT_NE(panel->GetAttachItem(), nullptr);
  EXPECT_EQ(panel->GetAttachItem()->elv(), 1);
  UIContentsTopbar::PopContent<UIEnchantSystemPanel>();
  ASSERT_TRUE(Pump([] { return UIEnchantSystemPanel::uiEnchantSystemPanel.Get() == nullptr; }));
}

// In play a tap on the HUD menu's sub-menu button slides in the quick menu,
// whose contents line (the sample's quick-menu row) opens the contents
// menu by its view name; the quick menu closes and the contents menu stays.
TEST_F(ClientMainRoadTest, ATapThroughTheQuickMenusContentsLineOpensTheContentsMenu) {
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() != nullptr; })) << "no HUD menu in play";
  engine::testing::UiTestInput input(frames_);
  const auto centre = [](engine::Component* c) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()));
  };
  UITopButtonTemplate* subMenu = UI::HUD::Menu::UIHUDMenu::Get()->GetTopButton(ContentsButtonType::SubMenuBtn);
  ASSERT_NE(subMenu, nullptr);
  input.Tap(centre(subMenu->_actionBtn.Get()));
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  UI::HUD::Menu::UIViewQuickMenuButton* line = nullptr;
  ASSERT_TRUE(Pump([&line] {
    for (auto* b : UI::HUD::Menu::UIHUDQuickMenu::Get()->sceneObject()->GetComponentsInChildren<
                   UI::HUD::Menu::UIViewQuickMenuButton>())
      if (b->data() && b->data()->key.str() == "UIContentsMenuPanel") line = b;
    return line != nullptr;
  })) << "the quick menu has no contents line";
  EXPECT_EQ(line->_name->text(), "Contents");
  Pump([] { return false; }, 30);  // the quick menu has slid in
  input.Tap(centre(line->_button.Get()));
  ASSERT_TRUE(Pump([] { return UIContentsMenuPanel::IsOpened(); })) << "the contents menu did not open";
  EXPECT_TRUE(Pump([] { return !UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  Pump([] { return false; }, 30);
  EXPECT_TRUE(UIContentsMenuPanel::IsOpened()) << "the contents menu closed on the tap that opened it";
  MirelLanguageSetting::_languageApp = language;
}

// In play the option window opens from the settings face as a full-screen
// content; a graphics level chosen on its graphic tab is stored and reaches
// the engine's quality preset at once, and closing the window sends the
// battle options back to the field server.
TEST_F(ClientMainRoadTest, TheOptionWindowOpensInPlayAndAChosenGraphicsLevelApplies) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  const auto optionChanges = field_.Count("cs_pc_option_change_req");
  SettingsFace::Get().OpenGameOptionWindow();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow();
  }));
  UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
  EXPECT_EQ(panel->OpenTab(), UIGameOptionSettingPanel::kBattleTab);
  ASSERT_TRUE(Pump([panel] { return !panel->BattleOptions().rows().empty(); }))
      << ::testing::PrintToString(Requests());
  panel->_categoryTabs[UIGameOptionSettingPanel::kGraphicTab]->toggle->SetIsOn(true);
  ASSERT_TRUE(panel->acGraphicOptionScrollView->sceneObject()->activeInHierarchy());
  UIGameOptionListItem* levelRow = nullptr;
  ASSERT_TRUE(Pump([panel, &levelRow] {
    for (UIGameOptionListItem* cell : panel->GraphicList()->GetPhysicsArray())
      if (cell && cell->sceneObject()->activeInHierarchy() && cell->Index() == 3) levelRow = cell;
    return levelRow != nullptr;
  }));
  levelRow->_ToggleButtons[MirelSetting::QualityLevel::LOWEST]->SetIsOn(true);
  EXPECT_EQ(MirelSetting::Instance()->GraphicsLevel(), MirelSetting::QualityLevel::LOWEST);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("GraphicsLevel", -1), MirelSetting::QualityLevel::LOWEST);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
  ASSERT_TRUE(Pump([this, optionChanges] { return field_.Count("cs_pc_option_change_req") == optionChanges + 2; }))
      << ::testing::PrintToString(Requests());
  EXPECT_EQ(field_.Count("cs_pc_option_set_push_req"), 0u);
}

// In play a costume purchase opens the costume reward panel through the
// widgets' face: without the directing views its steps go on at once, the
// player's own character wears the costume, and the result grid closes on
// its confirm button.
TEST_F(ClientMainRoadTest, ACostumePurchaseInPlayShowsThePlayerWearingItAndEndsInTheGrid) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  KVNF::InvenItem costume;
  costume.mutable_item()->set_key(4001);
  costume.mutable_item()->set_id(400100);
  costume.mutable_item()->set_count(1);
  WidgetsFace::Get().SetCashShopCostumeRewardData({costume});
  UICostumeRewardPanel* panel = UICostumeRewardPanel::Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->CurState(), UICostumeRewardPanel::StepState::PickUpShow);
  const std::int64_t dummy = panel->_actorModelView->Actor();
  EXPECT_NE(dummy, 0);
  EXPECT_TRUE(ActorsFace::Get().HasActor(dummy));
  panel->OnClickNextPickUp();
  EXPECT_EQ(panel->CurState(), UICostumeRewardPanel::StepState::Result);
  ASSERT_TRUE(Pump([panel] { return panel->_buttonOk->interactable(); }));
  panel->OnClickOkButton();
  ASSERT_TRUE(Pump([] { return !UICostumeRewardPanel::IsOpened(); }));
}

// In play the option window's account tab shows the character's guid as
// the member id and, for the development sign-in, the notice that no other
// account can be linked; the field server's answer shows the coupon button,
// and the customer-service button asks the field server for its address.
TEST_F(ClientMainRoadTest, TheAccountTabInPlayShowsTheMemberIdAndTheServersCouponSwitch) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  SettingsFace::Get().OpenGameOptionWindow();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow();
  }));
  UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_pc_option_coupon_status_check_req") == 1; }));
  panel->_categoryTabs[UIGameOptionSettingPanel::kAccountTab]->toggle->SetIsOn(true);
  ASSERT_TRUE(panel->acSocialOptionView->activeInHierarchy());
  UIAccountLinkView& links = panel->AccountLinks();
  EXPECT_EQ(links.SocialMemberID->text(), "pc-1001");
  EXPECT_TRUE(links.CannotObject->activeSelf());
  EXPECT_FALSE(links.GoogleLoginButton->activeSelf());
  ASSERT_TRUE(Pump([panel] { return panel->AccountServices().CouponButton->activeSelf(); }));
  EXPECT_EQ(field_.Count("cs_pc_option_account_link_list_req"), 0u);
  panel->AccountServices().OnClickedCustomerButton();
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_pc_option_cs_link_req") == 1; }));
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
}

// In play the HUD main menu stands on the HUD; its sub-menu button slides in
// the quick menu, whose option button opens the option window.
TEST_F(ClientMainRoadTest, TheHudMenuOpensTheQuickMenuWhoseOptionButtonOpensTheOptionWindow) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() != nullptr; })) << "no HUD menu in play";
  UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get();
  EXPECT_TRUE(HudFace::Get().HasHudMenu());
  ASSERT_NE(menu->GetTopButton(ContentsButtonType::SubMenuBtn), nullptr);
  menu->GetTopButton(ContentsButtonType::SubMenuBtn)->_actionBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  EXPECT_TRUE(HudFace::Get().HasHudQuickMenu());
  UI::HUD::Menu::UIHUDQuickMenu::Get()->_optionButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow();
  }));
  ASSERT_TRUE(Pump([] { return !UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
}

// In play the HUD shows the player's portrait (name, level, HP) and the
// resource bar with the sample table's resources.
TEST_F(ClientMainRoadTest, ThePlayHudShowsThePlayersPortraitAndTheResourceBar) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return field_.Count("cs_channel_playstart_req") == 1; }));
  using UI::HUD::CharacterInformation::UIHUDCharacterInformation;
  ASSERT_TRUE(Pump([] { return UIHUDCharacterInformation::Get() != nullptr && MirelControlActor::Get(); }))
      << "no portrait in play";
  UIHUDCharacterInformation* portrait = UIHUDCharacterInformation::Get();
  const MirelPlayerData& player = MirelControlActor::Get()->PlayerData();
  ASSERT_TRUE(Pump([portrait, &player] { return portrait->_nameText->text() == player.nickName; }));
  EXPECT_FALSE(player.nickName.empty());
  EXPECT_EQ(portrait->_levelText->text(), "Lv" + std::to_string(player.Level()));
  using UI::HUD::WealthInfo::UIWealthInfoHUD;
  ASSERT_TRUE(Pump([] { return UIWealthInfoHUD::Get() != nullptr; })) << "no resource bar in play";
  const auto& items = UIWealthInfoHUD::Get()->Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->CurItemKey(), 101);
  EXPECT_EQ(items[1]->CurItemKey(), 2);
  // The HUD menu's first run set the skill HUD's auto button: off, no AI
  // mode runs.
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() && UISkillHUDPanel::Get(); }));
  frames_.Step();
  UISkillHUDAutoButton& autoButton = UISkillHUDPanel::Get()->AutoButton();
  EXPECT_TRUE(autoButton._autoOff->activeSelf());
  EXPECT_FALSE(autoButton._autoOn->activeSelf());
}

TEST_F(ClientMainRoadTest, TheLoginScreensGuildChoicePlaysTheSampleWorldsCutScene) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_TRUE(Pump(LocalFieldRoad::SignInShown));
  Login()->OnClickedLoginDevelopButton("dev");
  ASSERT_TRUE(Pump([] { return Login() && Login()->IsStartReady(); }));
  Login()->OnChangeServerBtn();
  // The cut scene's row and template come from the sample world; the
  // player loads it behind its fade and plays it.
  MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  ASSERT_TRUE(Pump([player] { return player->GetVirtualCameraObject() != nullptr; }));
  engine::SceneObject* cutScene = player->GetVirtualCameraObject();
  UICutsceneDialogue* box = cutScene->GetComponentInChildren<UICutsceneDialogue>(true);
  ASSERT_NE(box, nullptr);
  const std::string line = ScenarioStringData::Find2("cut_intro_01");
  ASSERT_FALSE(line.empty());
  // Its dialogue clip types the scenario line out, then the scene ends.
  ASSERT_TRUE(Pump([box, &line] { return box->IsShown() && box->Text() == line; }));
  ASSERT_TRUE(Pump([player] { return player->GetVirtualCameraObject() == nullptr; }, 300));
  EXPECT_TRUE(Login() != nullptr);
}

TEST_F(ClientMainRoadTest, TheCreationCutSceneOfTheSampleWorldPlaysOnThePlayerAndJumpsToItsPoints) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The creation panel's cut scene: the lobby's template from the sample
  // world, played by the cut-scene player in its creation mode.
  engine::SceneObject* cutScene = AssetsFace::Get().Instantiate(UICreateActorPanel::kCreateCutScenePath);
  ASSERT_NE(cutScene, nullptr);
  cutScene->SetActive(false);
  const engine::Ref<engine::SceneObject> kept(cutScene);
  int started = 0;
  InputCameraFace::Get().PlayCreateActor(
      cutScene, CutSceneMode::CREATE_ACTOR, [&](engine::SceneObject* object) { started += object == cutScene; }, {});
  EXPECT_EQ(started, 1);
  MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  EXPECT_EQ(player->GetMode(), CutSceneMode::CREATE_ACTOR);
  EXPECT_FALSE(player->IsPlaying());  // no in-game cut scene
  ASSERT_NE(player->CurPlayableDirector(), nullptr);
  EXPECT_TRUE(player->CurPlayableDirector()->isPlaying());
  // The class change and weapon points the creation control jumps to.
  ASSERT_TRUE(InputCameraFace::Get().GotoTimePoint("humanw_appear", nullptr));
  EXPECT_DOUBLE_EQ(player->CurrentPlayTime(), 4.0);
  bool finished = false;
  ASSERT_TRUE(InputCameraFace::Get().GotoTimePoint("humanm_bow_skill", [&finished] { finished = true; }));
  ASSERT_TRUE(Pump([&finished] { return finished; }, 120));
  EXPECT_FALSE(InputCameraFace::Get().GotoTimePoint("no_such_point", nullptr));
  InputCameraFace::Get().Stop();
  EXPECT_FALSE(player->IsRemainPlayItem());
  engine::Object::Destroy(cutScene);
}

TEST_F(ClientMainRoadTest, AnEmptySlotOfTheLobbyOpensTheCreationPanelAndItsCutScene) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The lobby of the assembled client holds its creation panel, hidden.
  auto* panel = engine::SceneManager::FindObjectOfType<UICreateActorPanel>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->sceneObject()->activeInHierarchy());
  UIActorListItem* empty = nullptr;
  for (UIActorListItem* row : engine::SceneManager::FindObjectsOfType<UIActorListItem>()) {
    if (row->IsEmpty() && !empty) empty = row;
  }
  ASSERT_NE(empty, nullptr) << "no empty slot in the lobby";
  empty->EmptyBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([panel] { return panel->sceneObject()->activeInHierarchy(); }));
  EXPECT_EQ(panel->SlotIndex(), empty->_Index);
  // Once both previews are in, the creation cut scene plays on the player
  // with their streams bound.
  MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  ASSERT_TRUE(Pump([player] { return player->HasMode() && player->GetMode() == CutSceneMode::CREATE_ACTOR &&
                                      player->CurPlayableDirector() != nullptr; }, 300))
      << "previews in: " << panel->Slot(0).IsBaseModelLoaded() << panel->Slot(1).IsBaseModelLoaded() << " mode "
      << player->HasMode() << " dummies " << panel->Slot(0)._dummyActor << "," << panel->Slot(1)._dummyActor;
  EXPECT_FALSE(player->IsPlaying());  // no in-game cut scene
  engine::PlayableDirector* director = player->CurPlayableDirector();
  EXPECT_NE(director->GetGenericBinding("pc_humanm1_anim"), nullptr);
  EXPECT_NE(director->GetGenericBinding("pc_humanw1_anim"), nullptr);
  // The create button asks for the nickname.
  panel->_createBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([panel] { return panel->CreatePopup()->IsVisible(); }));
}

// The main scene's one screen fade, in the assembled client: an in-game cut
// scene whose row asks for fades darkens the screen to black over its start
// delay (the black goes when the cut scene starts), and when it ends its
// fade-in clears the screen from black, frame by frame.
TEST_F(ClientMainRoadTest, AnInGameCutSceneFadesTheScreenToBlackAndItsEndFadesItBackIn) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_EQ(road_.EnterPlay(servers_), nullptr);
  UIFadeInOut* fade = MirelHelper::GetUIFadeInOut();
  ASSERT_NE(fade, nullptr);
  const engine::Canvas* canvas = fade->sceneObject()->GetComponent<engine::Canvas>();
  // How bright the middle of the screen is: 0 is black.
  const auto brightness = [] {
    const engine::RgbaImage picture = engine::SoftRenderer(nullptr).Render(64, 36);
    const engine::RgbaImage::Pixel p = picture.At(32, 18);
    return static_cast<int>(p.r) + p.g + p.b;
  };
  const int field = brightness();
  ASSERT_GT(field, 0);
  EXPECT_FALSE(canvas->IsDrawn());
  bool stopped = false;
  InputCameraFace::Get().Play("story_00/intro", "cap1", CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                              CutSceneMode::INGAME, false, [&stopped] { stopped = true; });
  // The row's 0.5 s start delay: darker every frame, down to black, until
  // the cut scene's template is in.
  ASSERT_TRUE(fade->IsFadeOut());
  EXPECT_TRUE(canvas->IsDrawn());
  int last = field;
  int frame = 0;
  for (; frame < 600 && fade->IsFadeOut(); ++frame) {
    frames_.Step();
    if (!fade->IsFadeOut()) break;
    const int now = brightness();
    EXPECT_LE(now, last) << "frame " << frame;
    last = now;
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  EXPECT_GE(frame, 14) << "the delay is 15 frames";
  EXPECT_LE(last, field / 10) << "the darkest frame";
  // The cut scene starts: its black screen goes at once.
  EXPECT_TRUE(InputCameraFace::Get().HasPlayableDirector());
  EXPECT_FALSE(fade->IsFade());
  EXPECT_FALSE(canvas->IsDrawn());
  // Its end fades the screen in from black over the row's 0.5 s.
  ASSERT_TRUE(Pump([fade] { return fade->IsFadeIn(); }, 600));
  EXPECT_EQ(brightness(), 0);
  last = 0;
  for (frame = 0; frame < 20 && fade->IsFade(); ++frame) {
    frames_.Step();
    const int now = brightness();
    EXPECT_GE(now, last) << "frame " << frame;
    last = now;
  }
  EXPECT_LE(frame, 17);
  EXPECT_FALSE(fade->IsFade());
  EXPECT_FALSE(canvas->IsDrawn());
  EXPECT_TRUE(stopped);
  EXPECT_EQ(brightness(), field) << "the field shows again";
}

// In play the equip tab's crafting window shows the sample recipe, makeable
// twice from the two boxes in the bag; making both takes the boxes and the
// gold, the run lists both daggers and they reach the bag.
TEST_F(ClientMainRoadTest, ARecipeCraftedInPlayPutsItsItemsInTheBag) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_EQ(road_.EnterPlay(servers_), nullptr);
  ItemsFace& items = ItemsFace::Get();
  ASSERT_TRUE(Pump([&items] { return items.GetHaveInvenItemTotalCount(6001) == 2; }));
  const std::int64_t daggers = items.GetHaveInvenItemTotalCount(2102);
  const std::int64_t gold = items.GetHaveInvenItemTotalCount(101);
  CraftingFace::Get().OpenMaking("equip", 0);
  UIMakingPanel* panel = UIMakingPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  UIMakingPanelMaking* making = panel->GetMaking();
  ASSERT_TRUE(Pump([making] { return making->RecipeData() != nullptr; }));
  EXPECT_EQ(making->RecipeData()->Key, 1);
  EXPECT_EQ(making->MakableCount(), 2);
  making->OnClickMax();
  making->OnClickMakeButton();
  ASSERT_TRUE(Pump([] { return UIMakingCraftPanel::GetDefault() != nullptr; }));
  UIMakingCraftPanel* craft = UIMakingCraftPanel::GetDefault();
  craft->OnClickSkip();
  EXPECT_TRUE(craft->ResultPartShown());
  EXPECT_EQ(craft->ResultItemList().size(), 2u);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemTotalCount(2102) == daggers + 2; }));
  EXPECT_EQ(items.GetHaveInvenItemTotalCount(6001), 0);
  EXPECT_EQ(items.GetHaveInvenItemTotalCount(101), gold - 200);
  craft->Hide();
  panel->OnHide();
}

// The sample world's quest: the elder's quest of the login list is taken,
// the wolf's kill is pushed and counts, and the quest is handed in, all
// through the quest store the quests face answers from.
TEST_F(ClientMainRoadTest, TheWolfQuestIsAcceptedCountedAndHandedIn) {
  constexpr const char* kQuest = "main_100_1_1";
  constexpr int kElder = 30001;
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  QuestsFace& face = QuestsFace::Get();
  auto* quests = dynamic_cast<MirelQuests*>(&face);
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  ASSERT_NE(manager.GetQuest(kQuest), nullptr) << "the login list held no quest";
  EXPECT_EQ(manager.GetQuest(kQuest)->status(), QuestStat::ACTIVE);
  ASSERT_EQ(face.GetQuestsByNpcID(kElder).size(), 1u);
  ASSERT_TRUE(Pump([&] { return face.FindActorQuestIcon(kElder).has_value(); }, 600)) << "the elder has no mark";
  EXPECT_EQ(face.FindActorQuestIcon(kElder)->locationNaviItemType, QuestMarks::Quest_Accept);
  EXPECT_EQ(face.GetFormattedQuestParameters(kQuest, "[npc_start]"), "Elder");
  ASSERT_TRUE(Pump([&] { return face.GetQuestReward(kQuest) != nullptr; }, 600)) << "no reward info came";
  EXPECT_EQ(face.GetQuestReward(kQuest)->at(0).item().key(), 5001);

  int accepted = -1;
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, kQuest, 77,
                          [&](int result, int) { accepted = result; });
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::ACCEPTED); }, 600));
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(manager.SelectedQuestId(), kQuest);
  EXPECT_TRUE(face.GetQuestsByNpcID(kElder).empty());
  EXPECT_FALSE(face.FindActorQuestIcon(kElder).has_value());

  // Two hits of the slash kill the wolf; its kill is pushed as progress.
  ASSERT_NO_FATAL_FAILURE(SlashTheWolfUntil([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }));
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }, 3000))
      << "the kill was not counted";
  const QuestState* state = manager.GetQuest(kQuest);
  ASSERT_EQ(state->missions.size(), 1u);
  EXPECT_EQ(state->missions[0].progress, 1);
  EXPECT_TRUE(state->missions[0].completed);
  ASSERT_EQ(face.GetQuestsByNpcID(kElder).size(), 1u);
  EXPECT_EQ(face.GetQuestsByNpcID(kElder)[0].status, QuestStat::COMPLETABLE);
  EXPECT_EQ(face.FindActorQuestIcon(kElder)->locationNaviItemType, QuestMarks::Quest_Complete);

  int handedIn = -1;
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, kQuest, 78,
                          [&](int result, int) { handedIn = result; });
  ASSERT_TRUE(Pump([&] { return manager.GetQuest(kQuest) == nullptr; }, 600)) << "the quest was not handed in";
  EXPECT_EQ(handedIn, 0);
  EXPECT_TRUE(manager.IsCompletedQuestList(kQuest));
  EXPECT_TRUE(face.GetQuestsByNpcID(kElder).empty());
  EXPECT_FALSE(face.FindActorQuestIcon(kElder).has_value());
}

// The HUD menu's quest button opens the journal; its main tab lists the
// first field's floor and, once the server has named the open sub-tabs and
// the reward, the wolf quest's row.
TEST_F(ClientMainRoadTest, TheQuestJournalListsTheWolfQuestOnItsFloor) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  QuestsFace::Get().OpenQuestInfoPanel(-1);
  ASSERT_TRUE(Pump([] {
    UIQuestInfoPanel* panel = UIQuestInfoPanel::GetDefault();
    return panel && panel->IsShow() && panel->TabMain() && !panel->TabMain()->Rows().empty() &&
           !panel->IsEmptyShown();
  }, 600)) << "the journal listed no quest";
  UIQuestInfoPanel* panel = UIQuestInfoPanel::GetDefault();
  EXPECT_EQ(panel->SelectedIndex(), 0);
  ASSERT_EQ(panel->TabMain()->ShownFloors().size(), 1u);
  EXPECT_EQ(panel->TabMain()->Rows()[0].quest_id, "main_100_1_1");
  ASSERT_TRUE(Pump([&] {
    UIQuestInfoPanelRowItem* cell = panel->QuestList()->Get(0);
    return cell && cell->_uiQuestItem->_titleText->text() == "The wolf at the gate";
  }));
  UIQuestInfoPanelFloorListItem* floor = panel->FloorList()->Get(0);
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->_floorText->text(), "The first field");
  UIContentsTopbar::PopContent<UIQuestInfoPanel>();
  ASSERT_TRUE(Pump([] { return UIQuestInfoPanel::GetDefault() == nullptr; }));
}

// The quest HUD lists the accepted quest with its count, which the pushed
// kill moves; the settlement quest the wolf's kill also finishes is handed
// in from the settle button.
TEST_F(ClientMainRoadTest, TheQuestHudFollowsTheAcceptedQuestAndTheSettleButtonHandsInTheSettlementQuest) {
  constexpr const char* kQuest = "main_100_1_1";
  constexpr const char* kSettle = "settle_100_1";
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  ASSERT_TRUE(Pump([] { return UIHUDQuest::Get() != nullptr; }, 600)) << "the quest HUD never opened";
  // The settlement quest starts in progress: the settle button shows it, unlit.
  ASSERT_TRUE(Pump([] { return UIHUDQuestSettle::Get() != nullptr; }, 600)) << "no settle button";
  EXPECT_EQ(UIHUDQuestSettle::Get()->_questId, kSettle);
  EXPECT_FALSE(UIHUDQuestSettle::Get()->IsQuestCompleteable());

  auto row = [](const std::string& id) -> UIHUDQuestMission* {
    UIHUDQuest* view = UIHUDQuest::Get();
    if (!view || !view->_uiHUDQuestStory) return nullptr;
    for (engine::RecyclingListItem* item : view->_uiHUDQuestStory->_missionScrollView->shownItems()) {
      auto* mission = item->sceneObject()->GetComponent<UIHUDQuestMission>();
      if (mission && mission->questId == id) return mission;
    }
    return nullptr;
  };
  auto count = [&](const std::string& id) {
    UIHUDQuestMission* mission = row(id);
    return mission && !mission->_missionCounts.empty() ? mission->_missionCounts[0]->text() : std::string();
  };
  ASSERT_TRUE(Pump([&] { return row(kQuest) != nullptr; }, 600)) << "the offered quest is not listed";
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, kQuest, 77, nullptr);
  ASSERT_TRUE(Pump([&] { return count(kQuest) == "0/1"; }, 600)) << count(kQuest);
  EXPECT_EQ(row(kQuest)->_title->text(), "The wolf at the gate");
  EXPECT_EQ(row(kQuest)->_missionScrollTexts[0]->text(), "Defeat the wolf");

  ASSERT_NO_FATAL_FAILURE(SlashTheWolfUntil([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }));
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kSettle, QuestStat::COMPLETABLE); }, 3000))
      << "the kill was not counted";
  // The hand-in text replaces the finished quest's count; the settle button lights.
  ASSERT_TRUE(Pump([&] { return row(kQuest) && row(kQuest)->_missionScrollTexts[0]->text() != "Defeat the wolf"; }, 600));
  UIHUDQuestSettle* settle = UIHUDQuestSettle::Get();
  ASSERT_NE(settle, nullptr);
  EXPECT_TRUE(settle->IsQuestCompleteable());
  settle->_buttonAction->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return manager.GetQuest(kSettle) == nullptr; }, 600)) << "the settlement quest stayed";
  EXPECT_TRUE(manager.IsCompletedQuestList(kSettle));
  ASSERT_TRUE(Pump([] { return !UIHUDQuestSettle::IsOpened(); }, 600)) << "the settle button stayed";
  // The hand-in's reward window lists the reward and goes with its OK.
  ASSERT_TRUE(Pump([] { return UIQuestRewardPanel::IsOpened(); }, 600)) << "no reward window";
  UIQuestRewardPanel* reward = UIQuestRewardPanel::Get();
  EXPECT_EQ(reward->_title->text(), "Quest complete");
  EXPECT_EQ(reward->_subTitle->text(), "Settle in");
  ASSERT_EQ(reward->_invenItemDataList.size(), 1u);
  EXPECT_EQ(reward->_invenItemDataList[0]->Key(), 5001);
  ASSERT_TRUE(Pump([&] { return reward->_buttonOk->interactable(); }, 600));
  reward->_buttonOk->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return !UIQuestRewardPanel::IsOpened(); }, 600)) << "the reward window stayed";
}

// The mission window lists the daily mission from the field server's tab
// list, follows the wolf's kill to its claim and claims it.
TEST_F(ClientMainRoadTest, TheMissionWindowListsTheDailyMissionAndClaimsItOnceTheWolfFalls) {
  constexpr const char* kMission = "daily_m_100_1";
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  QuestsFace::Get().OpenMissionPanel();
  ASSERT_TRUE(Pump([] { return UIMissionPanel::Get() && !UIMissionPanel::Get()->MissionList().empty(); }, 600))
      << ::testing::PrintToString(Requests());
  UIMissionPanel* panel = UIMissionPanel::Get();
  ASSERT_EQ(panel->MissionList().size(), 1u);
  EXPECT_EQ(panel->MissionList()[0]->quest_id(), kMission);
  EXPECT_EQ(panel->MissionList()[0]->status(), QuestStat::ACCEPTED);

  auto completable = [&] {
    return !panel->MissionList().empty() && panel->MissionList()[0]->status() == QuestStat::COMPLETABLE;
  };
  ASSERT_NO_FATAL_FAILURE(SlashTheWolfUntil(completable));
  ASSERT_TRUE(Pump(completable, 3000)) << "the kill did not reach the mission window";
  UIMissionItem* item = nullptr;
  ASSERT_TRUE(Pump([&] {
    engine::RecyclingListItem* shown = panel->_listView->GetShownItemByItemIndex(0);
    item = shown ? shown->sceneObject()->GetComponent<UIMissionItem>() : nullptr;
    return item && item->_curState == UIMissionItem::MissionState::Completable;
  }, 600));
  item->_button->onClick.Invoke();
  // The claim goes out, the field server drops the mission and the window,
  // asking for its tab again, lists it no more.
  ASSERT_TRUE(Pump([&] { return panel->MissionList().empty(); }, 600))
      << "the claimed mission stayed listed: " << ::testing::PrintToString(Requests());
  EXPECT_EQ(field_.Count("cs_quest_action_req"), 1u);
}

}  // namespace

namespace {

// The sample world's elder is talked to: the control actor is sent to him,
// his menu opens with the quest's accept dialog, the two pages play with
// the typewriter and the accept button takes the quest; once the wolf is
// killed his complete dialog hands it in.
TEST_F(ClientMainRoadTest, TheElderIsTalkedToAndHisDialogsTakeAndHandInTheQuest) {
  constexpr const char* kQuest = "main_100_1_1";
  constexpr std::int64_t kElderId = 4001;
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  MirelDialogManager& dialog = quests->Dialog();
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(kElderId); })) << "the elder never came";
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::ACTIVE); }));

  ASSERT_TRUE(Pump([&] { return actors.IsReadyToPick(true); }));
  actors.DoMoveTargetActor(kElderId, 3, false);  // NpcTalk: the walk is the client's own (false)
  ASSERT_TRUE(Pump([&] { return dialog.CurrentQuestId() == kQuest; }, 900)) << "no dialog with the elder";
  EXPECT_TRUE(QuestsFace::Get().IsNPCInteractionMenuShown());
  EXPECT_TRUE(QuestsFace::Get().IsDialogShow());
  UINPCGameDialog* window = UINPCGameDialog::GetDefault();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShow());
  EXPECT_EQ(window->parts._nickNameText->text(), "Elder");
  ASSERT_TRUE(Pump([&] { return !dialog.IsTyping(); }, 600));
  EXPECT_EQ(window->parts.Text(), "Wolves prowl by the old road, Tester. Will you drive one off?");

  ASSERT_TRUE(Pump([&] { return window->parts._buttonNext->sceneObject()->activeInHierarchy(); }));
  for (int i = 0; i < 10; ++i) Pump([] { return false; }, 1);  // past the button guard
  QuestsFace::Get().DoClickSpaceKey();
  ASSERT_TRUE(Pump([&] { return dialog.RemainingPages() == 0 && !dialog.IsTyping(); }, 600));
  EXPECT_EQ(window->parts._nickNameText->text(), "Tester");
  EXPECT_EQ(window->parts.Text(), "Leave it to me.");
  ASSERT_TRUE(window->parts._questAcceptBtn->sceneObject()->activeInHierarchy());
  window->parts._questAcceptBtn->onClick.Invoke();

  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::ACCEPTED); }, 600))
      << "the quest was not accepted";
  EXPECT_FALSE(QuestsFace::Get().IsNPCInteractionMenuShown());
  EXPECT_EQ(dialog.CurrentQuestId(), "");
  EXPECT_FALSE(window->IsShow());

  // The wolf's kill makes the quest completable; the elder's complete
  // dialog hands it in with its finish button.
  ActorsFace& field = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return field.HasActor(3001); })) << "the wolf never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }));
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
  ASSERT_TRUE(field.SetTargetActor(3001));
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }));
  for (int hit = 0; hit < 2 && !manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); ++hit) {
    ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager()->IsPossibleUseSkill() && slot->state == 0; }, 3000));
    road_.TapSkillSlot(1);
    ASSERT_TRUE(Pump([&] { return slot->state != 0 || manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }, 600));
  }
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }, 3000));
  // Still beside him after the fight: the player reaches him at once.
  ASSERT_TRUE(Pump([&] { return field.IsReadyToPick(true); }, 600));
  QuestsFace::Get().ShowNPCActionMenu(kElderId);
  ASSERT_TRUE(Pump([&] { return dialog.CurrentQuestId() == kQuest && !dialog.IsTyping(); }, 900))
      << "no complete dialog with the elder";
  EXPECT_TRUE(dialog.IsCompletedQuest());
  EXPECT_EQ(window->parts.Text(), "The road is safe again. Thank you.");
  ASSERT_TRUE(window->parts._questFinishBtn->sceneObject()->activeInHierarchy());
  window->parts._questFinishBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return manager.GetQuest(kQuest) == nullptr; }, 600)) << "the quest was not handed in";
  EXPECT_TRUE(manager.IsCompletedQuestList(kQuest));
  ASSERT_TRUE(Pump([] { return !QuestsFace::Get().IsNPCInteractionMenuShown(); }, 600));
  MirelLanguageSetting::_languageApp = language;
}

}  // namespace
