// MirelPlayScene: creation, the start-up routine, the per-frame update, the
// scene's share of the entry road (relay start, fade-in, play start) and
// unload, destruction, clean-up and quit.
#include "core/play/MirelPlayScene.h"

#include "core/MirelCommon.h"
#include "engine/camera/Camera.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "services/PlatformFace.h"
#include "core/MirelPlayer.h"
#include "core/SceneLoader.h"
#include "core/UILoadingScreen.h"
#include "assets/InventoryIconCache.h"
#include "assets/MirelSpriteCache.h"
#include "data/rows/GameSystemValueData.h"
#include "data/strings/GameDataCache.h"
#include "data/strings/GameStringCommon.h"
#include "engine/assets/Resources.h"
#include "net/session/model/DataObserver.h"
#include "services/MiniGamesFace.h"
#include "services/SettingsFace.h"
#include "core/playfx/CheckSkipActorEvent.h"
#include "core/playfx/MirelIconCache.h"
#include "core/playfx/PlaySceneActorEvents.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UICanvasRoot.h"
#include "engine/io/Prefs.h"
#include "net/connector/records/channel.pb.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelPacketRelayStart.h"
#include "services/InputCameraFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldFace.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/CashShopFace.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/SceneLifecycle.h"
#include "services/TutorialsFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kMirelPlaySceneTag = "MirelPlayScene";
constexpr const char* kDebugStringPref = "bDebugString";
constexpr const char* kApplicationQuitPref = "ON_APPLICATION_QUIT";

// The HUD views a connected scene opens, in this order.
constexpr const char* kHudViews[] = {
    "UIHUDCharacterInformation", "UIExpSystemHUDPanel", "UIChattingHUDPanel", "UISkillHUDPanel",
    "UIMinimapNpcTarget",        "UIPartyMatchingPanel", "UIHUDLayoutGroup",  "UIChattingPanel",
    "UICharacterInfoHUDPanel",   "UIHUDQuestAndParty",   "UIHUDMenu",         "UIWealthInfoHUD",
};

MirelMainScene* MainScene() { return dynamic_cast<MirelMainScene*>(MirelHelper::mirelMainScene.Get()); }

UILoadingScreen* LoadingScreen() { return UILoadingScreen::Find(); }

}  // namespace

std::int64_t MirelPlayScene::WaitAddActorData::id() const { return pc ? pc->id() : 0; }

void MirelPlayScene::WaitAddActorData::Clear() {
  pc.reset();
  cuid.clear();
  ciid.clear();
  for (auto& c : commands) c.Clear();
  for (auto& u : updates) u.Clear();
  for (auto& p : positions) p.Clear();
  commands.clear();
  updates.clear();
  positions.clear();
}

MirelPlayScene::MirelPlayScene() = default;
MirelPlayScene::~MirelPlayScene() = default;

// A function-local static, so one event is shared by all play scenes and keeps its listeners when
// a scene is destroyed; whoever subscribes has to unsubscribe.
engine::Event<const KVNF::sc_channel_playstart_res&>& MirelPlayScene::EventPlayStartRes() {
  static engine::Event<const KVNF::sc_channel_playstart_res&> event;
  return event;
}

MirelPlayScene* MirelPlayScene::Current() { return dynamic_cast<MirelPlayScene*>(MirelHelper::mirelPlayScene.Get()); }

void MirelPlayScene::RegisterSceneBuilder() {
  engine::SceneManager::RegisterBuilder(kSceneName, [](engine::Scene&) {
    engine::SceneObject* root = engine::SceneObject::Create(kSceneName);
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera", root->transform());
    // Every capsule instance of the field goes under it.
    engine::SceneObject::Create("RootCapsule", root->transform());
    // StartUpSecondStep looks this object up by name under the main camera, so its name and parent
    // must stay as they are.
    engine::SceneObject::Create("OverlayFXCamera", camera->transform());
    MirelPlayScene* scene = root->AddComponent<MirelPlayScene>();
    scene->SetMainCamera(camera);
    // The field's canvases, named by depth; the HUD's panels go on "HUD",
    // the content screens (under the contents top bar) on "Contents", drawn
    // over the HUD and taking touches while the HUD is hidden for them, and
    // the tutorial overlay on "Tutorial", over both; the roulette's HUD goes
    // on "CasinoHUD" while the field HUD is hidden for it.
    engine::SceneObject* canvasRoot = engine::SceneObject::CreateWith<engine::RectTransform>("UICanvasRoot");
    for (const auto& [name, order] : {std::pair{"HUD", 0}, std::pair{"Contents", kContentsSortingOrder},
                                      std::pair{"Tutorial", kTutorialSortingOrder},
                                      std::pair{"CasinoHUD", kCasinoHudSortingOrder}}) {
      engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvasRoot->transform());
      layer->AddComponent<engine::Canvas>()->SetSortingOrder(order);
      layer->AddComponent<engine::GraphicRaycaster>();
    }
    canvasRoot->AddComponent<UICanvasRoot>();
  });
}

engine::SceneObject* MirelPlayScene::MainCamera() const { return _mainCamera.Get(); }
// Null when there is no current scene, no camera object or no Camera component on it.
const engine::Camera* MirelPlayScene::CurrentMainCamera() {
  MirelPlayScene* scene = Current();
  engine::SceneObject* camera = scene ? scene->MainCamera() : nullptr;
  return camera ? camera->GetComponent<engine::Camera>() : nullptr;
}
engine::SceneObject* MirelPlayScene::FxCamera() const { return _fxCamera.Get(); }
void MirelPlayScene::SetMainCamera(engine::SceneObject* camera) { _mainCamera = camera; }

// ---- creation ----

void MirelPlayScene::Awake() {
  // Made first, because the damage layer read below belongs to it.
  presentation_ = std::make_unique<PlayScenePresentation>(transform());
  // Commands raised by actor events come back through this lambda into the scene's
  // AddWaitPCCommand. It captures this, so actorEvents_ must not outlive the scene.
  actorEvents_ = std::make_unique<PlaySceneActorEvents>(
      [this](const KVNF::PCCommand& command, std::int64_t timestamp, const std::string& cuid) {
        AddWaitPCCommand(command, timestamp, cuid);
      });
  WorldFace& world = WorldFace::Get();
  if (engine::SceneObject* layer = presentation_->uiCharacterShowDamage.Get()) layer->SetActive(false);
  world.SetSkyboxFog(true);
  world.SetLightmapNonDirectional();
  // From here Current() finds this scene, until OnDestroy clears the entry.
  MirelHelper::mirelPlayScene = this;
  MirelPlayer::MaxQuestMedal = GameSystemValueData::GetValueByKeystring("repeatQuestMedal");
  MirelIconCache::InitPlaySceneSprites();
  // The per-login reset drops the icon tables it names with the rest.
  MirelIconCache::RegisterClearVariablesHook();
}

void MirelPlayScene::Start() {
  // The rest of the start-up is spread over frames, so Start returns before the HUD and camera are
  // ready.
  StartRoutine([this]() { return StartUp(); });
}

// ---- start-up ----

engine::Routine MirelPlayScene::StartUp() {
  MirelSpriteCache::Initialized();
  MirelNetwork::ClearEmptyReceiver();
  // Registers the scene for the packet handlers below, such as On_sc_channel_playstart_res;
  // CleanUp takes it out again with RemoveMethod.
  MirelNetwork::AssignMethod(this);
  co_await engine::NextFrame();
  StartUpSecondStep();
  co_await engine::NextFrame();
}

// Runs one frame after StartUp began. It removes the login scene first, then finds the cameras,
// opens the HUD when connected, and announces the play scene to SceneLifecycle last, once the rest
// is in place.
void MirelPlayScene::StartUpSecondStep() {
  InputCameraFace& camera = InputCameraFace::Get();

  if (MirelSceneBehaviour* login = MirelHelper::LoginScene.Get()) {
    // The object is destroyed and the scene unloaded while their handles are still set; the
    // handles are then cleared, and unused assets are released last, when nothing here refers to
    // them.
    engine::Object::Destroy(login->sceneObject());
    SceneLoader::backend().UnloadScene(MirelHelper::mirelLoginSceneInstance);
    MirelHelper::mirelLoginSceneInstance = {};
    MirelHelper::LoginScene = nullptr;
    engine::Resources::UnloadUnusedAssets();
  }
  if (engine::Scene* own = engine::SceneManager::GetSceneByName(kSceneName);
      own && !own->GetRootObjects().empty() && camera.GameCameraPosition()) {
    camera.SetGameCameraClipPlanes(1.0f, 20.0f);
  }
  if (engine::SceneObject* main = _mainCamera.Get()) {
    if (engine::Transform* fx = main->transform()->Find("OverlayFXCamera")) _fxCamera = fx->sceneObject();
  }
  // Taken once here; without a connection the HUD views stay closed. A later play-start answer
  // sets the flag to true but does not open them.
  IsNetworkMode = MirelNetwork::IsConnect;
  if (IsNetworkMode) OpenHud();
  // Paired with PopCanvasRootScalers in OnDestroy.
  UIFrameworkFace::Get().PushCanvasRootScalers();
  presentation_->InitCameraShaker();
  // No day blends while the field comes up: the relay-start answer resumes
  // the day control with the field's own sky.
  WorldFace::Get().StopDayControl();
  bInitPlayScene = true;
  camera.SetInputActiveGroup(true, {InputActionGroup::Ingame});
  camera.SetInputActiveGroup(false, {InputActionGroup::Lobby, InputActionGroup::Prologue});
  HudFace::Get().SetActiveSetType(true, HudFace::ActiveSetType::DEFAULT);
  // The callback is kept until a content map change and may outlive the scene, so it holds a Ref
  // and checks it instead of capturing this.
  engine::Ref<MirelPlayScene> self(this);
  TutorialsFace::Get().AddContentMapChangeOnce([self] {
    if (MirelPlayScene* scene = self.Get()) scene->presentation_->OnChangeContentMap();
  });
  MirelUtil::WriteTimeStampBySystemResetTime("CashShopItemMonltyPack");
  SceneLifecycle::Start(LifecycleScene::Play);
}

// The views are opened before InitUIManager runs, in the order of kHudViews, and the damage and PK
// message layers are added after it.
void MirelPlayScene::OpenHud() {
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  ActorPresentationFace::Get().EnableOutlineFeatures(false);
  for (const char* view : kHudViews) ui.OpenView(view);
  ui.InitUIManager(UIFrameworkFace::kGameModePlay);
  presentation_->CreateShowDamage();
  presentation_->CreateShowPKMessage();
  QuestsFace::Get().StartQuestIconManager();
}

// ---- per frame ----

void MirelPlayScene::Update() {
  const float dt = static_cast<float>(engine::Time::deltaTime());
  presentation_->UpdateShowDamage();
  presentation_->UpdateShowPKMessage();
  UpdateWaitAddActorQueue();
  SceneLifecycle::Update(LifecycleScene::Play, dt);
}

// ---- entry road ----

void MirelPlayScene::On_sc_channel_relaystart_res(AGENTTYPE, std::int64_t, const KVNF::sc_channel_relaystart_res& res) {
  MirelPacketRelayStart::getDefault()->ProcessPacket(res);
}

void MirelPlayScene::FadeInPlayScene() {
  StartRoutine([this]() { return FadeInRoutine(); });
}

engine::Routine MirelPlayScene::FadeInRoutine() {
  co_await engine::Seconds(kFadeInDelaySeconds);
  // Captures nothing, so the loading screen may call it even after this scene is gone. A fade that
  // reports false does not reach OnFadeInPlayScene, and the relay start gets no notice from here.
  const std::function<void(bool)> onFadeIn = [](bool success) {
    if (success) MirelPacketRelayStart::getDefault()->OnFadeInPlayScene();
  };
  // Looked up after the delay, since the screen can come or go during it.
  UILoadingScreen* screen = LoadingScreen();
  if (!screen) {
    // Nothing covers the scene, so it is already in view.
    engine::Log::Warning(kMirelPlaySceneTag, "no loading screen to fade in; the scene counts as shown");
    onFadeIn(true);
    co_return;
  }
  screen->FadeIn(onFadeIn);
}

// The first part runs whatever the result: the reconnect screen goes, the enter context is told
// and the HUD canvas may be shown. Only result 0 continues to the ad answer, the event, the
// notices and the actor.
void MirelPlayScene::On_sc_channel_playstart_res(AGENTTYPE, std::int64_t, const KVNF::sc_channel_playstart_res& res) {
  engine::Log::Info(kMirelPlaySceneTag, "On_sc_channel_playstart_res - {}", res.result());
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  IsNetworkMode = true;
  if (MirelMainScene* main = MainScene()) main->HideReconnectScreen();
  MirelEnterPacketContext::getDefault()->OnPlayStartRes();
  // The debug text panel is a developer tool: a stored switch alone never
  // shows it in a player's build.
  const bool debugString =
      MirelHelper::AllowDeveloperOptions && engine::Prefs::Instance().GetInt(kDebugStringPref, 0) >= 1;
  // With 1 stored but AllowDeveloperOptions off this passes false, and so it does with no stored
  // value, which reads as 0.
  SettingsFace::Get().ShowDebugString(debugString);
  // The canvas is left as it is while the photo shoot HUD is open, when there is no UI manager, or
  // when the UI does not allow the HUD.
  if (ui.HasUIManager() && ui.IsPossibleShowHUDUI() && !MiniGamesFace::Get().IsPhotoShootHudOpen()) {
    ui.SetViewCanvas(UIFrameworkFace::kCanvasHud, true, UIFrameworkFace::kEffectCameraActive);
  }
  if (res.result() != 0) return;
  // An ad that was playing when play starts again is settled here: exactly one of completed or
  // cancelled is sent, depending on the reward flag.
  if (PlatformFace::Get().IsMobile() && MainScene() && MirelHelper::IsPlayingAds) {
    engine::Log::Info(kMirelPlaySceneTag, "[AD] RESTORE AD_MOB - _GetRewrad:{}", MirelHelper::_IsGetReward ? "True" : "False");
    if (MirelHelper::_IsGetReward) {
      UIFrameworkFace::Get().StartIndicator(true, true);
      CashShopFace::Get().SendAdCompleted();
    } else {
      CashShopFace::Get().SendAdCancelled();
    }
  }
  // Listeners run before isPlayFromLoginScene is cleared, so they can still tell a first entry
  // from login.
  EventPlayStartRes().Invoke(res);
  if (MirelHelper::isPlayFromLoginScene) {
    // Cleared even when notices cannot be played, so a later play start does not open them.
    MirelHelper::isPlayFromLoginScene = false;
    if (PlatformFace::Get().CanPlayPopupNotices()) StartRoutine([this]() { return WaitLoadingScreenAndAutoOpenPopup(); });
  }
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor()) {
    actors.PlayJumpActionAfterEvent();
    actors.EnablePhysics(actors.ControlActorId());
  }
  if (WorldFace::Get().HasDayControl()) WorldFace::Get().EnableFocusSpotLight(true);
}

// Polls once a frame until the loading screen is missing, inactive or no longer shown, then waits
// one more second before opening the notices.
engine::Routine MirelPlayScene::WaitLoadingScreenAndAutoOpenPopup() {
  while (true) {
    // Found anew each frame, because the screen may be destroyed while the routine sleeps.
    UILoadingScreen* screen = LoadingScreen();
    if (!screen || !screen->sceneObject()->activeInHierarchy() || !screen->IsShow()) break;
    co_await engine::NextFrame();
  }
  co_await MirelHelper::WaitForSeconds(1.0f);
  PlatformFace::Get().PlayPopupNotices();
}

// ---- unload, destruction, clean-up, quit ----

void MirelPlayScene::UnLoad() {
  WorldFace& world = WorldFace::Get();
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  // Waiting actors go first, and day control and weather stop before UnloadAll, so that none of
  // them works on a field being taken down.
  RemoveAllWaitAddActor();
  world.StopDayControl();
  world.StopWeather();
  world.UnloadAll();
  ui.UnloadAllUIScenes();
  ActorsFace::Get().Clear(true);
  MirelPlayer::ClearVariables();
  MirelTimerEvent::Clear();
  ui.CloseAllViews(true);
  Core::DataObserver::DataObserver::Reset();
  SceneLifecycle::Unload(LifecycleScene::Play);
}

// Releases what the scene shares with the rest of the client, whatever the reason for its end.
// CleanUp, which unloads the field and leaves the network, runs only when the app goes on; a
// restart, a closing app or a quit returns before it.
void MirelPlayScene::OnDestroy() {
  UIFrameworkFace& ui = UIFrameworkFace::Get();

  ui.PopCanvasRootScalers();
  engine::Log::Info(kMirelPlaySceneTag, "MirelPlayScene.OnDestroy");
  ui.SetPortrait(false);
  if (presentation_) {
    if (engine::SceneObject* layer = presentation_->uiCharacterShowDamage.Get()) engine::Object::Destroy(layer);
    if (engine::SceneObject* layer = presentation_->uiCharacterPKMessage.Get()) engine::Object::Destroy(layer);
  }
  MirelPlayer::ClearHaveFriend();
  MirelIconCache::CleanPlaySceneSprites();
  MirelHelper::CleanDelayedMessages();
  if (MirelMainScene* main = MainScene()) {
    (void)main;
    ui.StopScreenFade();
  }
  MirelEnterPacketContext::getDefault()->OnDestroyPlayScene();
  GameStringCommon::getDefault()->Clear();
  CheckSkipActorEvent::ClearAll();
  InventoryIconCache::Clear();
  GameDataCache::getDefault()->Clear();
  ui.Reset();
  // A new play scene may already have registered itself in its Awake; its entry must stay.
  if (MirelHelper::mirelPlayScene.Get() == this) MirelHelper::mirelPlayScene = nullptr;
  Core::DataObserver::DataObserver::Reset();
  MirelPlayer::ClearCommonItems();
  SceneLifecycle::End(LifecycleScene::Play);
  if (MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) {
    // CleanUp is skipped on this path, so routines are stopped by hand.
    StopAllRoutines();
    return;
  }
  // OnApplicationQuit has set this flag and stops the routines itself.
  if (MirelHelper::isApplicationQuit) return;
  bInitPlayScene = false;
  CleanUp();
}

// Can run after UnLoad, so its steps have to bear a second call: the queue may be empty and the
// field already unloaded.
void MirelPlayScene::CleanUp() {
  WorldFace& world = WorldFace::Get();
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  RemoveAllWaitAddActor();
  if (!world.IsCapsuleManagerQuitting() && !MirelHelper::isRestartApp()) world.UnloadAll();
  DungeonsFace::Get().CleanupBossClearTrail();
  // Undoes AssignMethod from StartUp, so that no packet is delivered to a destroyed scene.
  MirelNetwork::RemoveMethod(this);
  ui.ClearUIBlocker();
  MirelCommunityServerConnectControl::getDefault()->Clear();
  // The debug markers hold no object of their own: nothing to release.
  dicGhostDebug.clear();
  if (ui.HasUIManager()) ui.UnLoadUIManager(UIFrameworkFace::kGameModePlay);
  // Comes last, after the field and the UI manager have let go of their assets.
  engine::Resources::UnloadUnusedAssets();
}

void MirelPlayScene::OnApplicationQuit() {
  engine::Log::Info(kMirelPlaySceneTag, "MirelPlayScene.OnApplicationQuit");
  engine::Prefs& prefs = engine::Prefs::Instance();
  prefs.SetInt(kApplicationQuitPref, 1);
  // Written out now, since the process may end before another save.
  prefs.Save();
  // OnDestroy reads this flag and leaves out CleanUp, so it has to be set before the scene is
  // destroyed.
  MirelHelper::isApplicationQuit = true;
  StopAllRoutines();
}
