/*
 * Plays cut scenes: a request is looked up, may wait behind a fade, becomes a play item, is loaded
 * and bound, and its changes to sound, actors, UI, fog and light are undone after the stop. Play
 * leads through OnFinishPlayTimer and StartItem to a sync or async load; both end in OnLoaded. An
 * item sits in the loading slot until its director is set up, then in the loaded slot, where the
 * time and loop calls find it. optionType and currentMode belong to the player, not to an item,
 * and hold what was set last.
 */
#include "input/cutscene/MirelVirtualCameraTimeLine.h"

#include "input/cutscene/MirelVirtualCameraSkip.h"

#include <algorithm>
#include <cctype>

#include "assets/BundleFileNames.h"
#include "core/MirelHelper.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "input/cutscene/AudioActiveControlPlayableBehaviour.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "services/DungeonsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"
#include "engine/core/SceneManager.h"
#include "ui/framework/EventSquanceType.h"
#include "ui/framework/Layer.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIFadeInOut.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "util/MirelTimerEvent.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kMirelVirtualCameraTimeLineTag = "MirelVirtualCameraTimeLine";
// One key for the delayed start, so CancelPendingStart can stop the timer that Play began.
constexpr const char* kPlayTimerKey = "MirelVirtualCameraTimeLine.play";

// A null row is no dialog, so a cut scene played by path alone also hides the popup windows.
bool IsDialog(const GameCutSceneEventData* row) { return row && row->type.str() == "dialog"; }

// Dialogs and plays without a row report nothing. For the rest, "cutscene" with 0 is sent before
// loading, "cutscene_play" with 0 at the start and "cutscene" with 1 at the stop, so a load that
// fails shows as a missing "cutscene_play".
void SendUIInteractionPush(const std::string& tag, int eventType, const GameCutSceneEventData* row) {
  if (!row || IsDialog(row)) return;
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid(tag);
  push.set_event_type(eventType);
  push.set_event_str(row->cutSceneName.str());
  push.set_event_value(0);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

// The attribution event of a cut scene's start or finish: the row's key
// only, nothing of the player.
void WriteAttribution(int writeType, const GameCutSceneEventData* row) {
  if (row) PlatformFace::Get().WriteKeyRegistered(writeType, row->key.str());
}

// The navigation guide's line gives way to the cut scene and comes back
// after it while the guide still has way points.
void ShowNaviLine(bool show) {
  WorldMapFace& worldMap = WorldMapFace::Get();
  if (worldMap.IsNaviInstructionShow()) worldMap.ShowNaviLineRenderer(show);
}

void ShowHud(bool visible) {
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  if (ui.HasUIManager()) ui.SetViewCanvas(UIFrameworkFace::kCanvasHud, visible, visible ? 1 : 0);
}

}  // namespace

MirelVirtualCameraTimeLine::MirelVirtualCameraTimeLine() = default;

MirelVirtualCameraTimeLine::~MirelVirtualCameraTimeLine() {
  pendingStart_.reset();
  loadingPlayItem_.reset();
  loadedPlayItem_.reset();
}

// Play puts every name through this test before it is used for the table lookup or as part of an
// asset path.
bool MirelVirtualCameraTimeLine::IsSafeCutSceneName(const std::string& name) { return BundleFileNames::IsSafe(name); }

// Searched anew on each call and null where the scene has no fade, so callers have to test the
// result.
UIFadeInOut* MirelVirtualCameraTimeLine::MainSceneFade() {
  return engine::SceneManager::FindObjectOfType<UIFadeInOut>(true);
}

// Found on the main camera at first use and then kept. While there is no main camera, or it has no
// brain, the result is null and the next call looks again.
engine::CameraBrain* MirelVirtualCameraTimeLine::Brain() {
  if (!virtualCameraBrain) {
    engine::Camera* main = engine::Camera::main();
    virtualCameraBrain = main ? main->sceneObject()->GetComponent<engine::CameraBrain>() : nullptr;
  }
  return virtualCameraBrain.Get();
}

// The parent of the loaded cut scenes, made at first need and kept over scene changes.
engine::Transform* MirelVirtualCameraTimeLine::GetRootTransform() {
  if (!rootObj) {
    engine::SceneObject* root = engine::SceneObject::Create("cutSceneObj");
    engine::Object::DontDestroyOnLoad(root);
    rootObj = root;
  }
  return rootObj->transform();
}

// ---- requests ----

MirelVirtualCameraTimeLine& MirelVirtualCameraTimeLine::Play(const std::string& path, CutSceneMode mode,
                                                             StartCallback onStarted, StopCallback onStopped,
                                                             bool isAsync) {
  // The short form plays for no particular target, reads the table row and takes the UI away
  // during the cut scene.
  return Play(path, std::string(), std::move(onStarted), std::move(onStopped),
              CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI, mode, isAsync);
}

MirelVirtualCameraTimeLine& MirelVirtualCameraTimeLine::Play(const std::string& rawPath, const std::string& targetCuid,
                                                             StartCallback onStarted, StopCallback onStopped,
                                                             int options, CutSceneMode mode, bool) {
  // Lowered first, so the table lookup, the asset path and CurPath all work with the same
  // spelling.
  const std::string path = StringHelpers::Lower(rawPath);
  engine::CameraBrain* brain = Brain();
  activedVirtualCamera = brain ? brain->ActiveVirtualCamera() : nullptr;
  optionType = options;
  GameCutSceneEventData::Ptr row;
  float delay = 0.0f;
  if (options & CutSceneOption::READ_DATA) {
    row = IsSafeCutSceneName(path) ? GameCutSceneEventData::Find(NullableString(path)) : nullptr;
    // A name without a row answers both callbacks with null at once, so a caller that waits for
    // the stop is not left waiting. A request that waits or an item that plays is not stopped by
    // this.
    if (!row) {
      engine::Log::Warning(kMirelVirtualCameraTimeLineTag, "no cut scene named {}", path);
      if (onStarted) onStarted(nullptr);
      if (onStopped) onStopped(nullptr);
      OnFailLoad();
      return *this;
    }
    // The table holds milliseconds and the fade and the timer take seconds: a fadeOut of 500 gives
    // 0.5.
    delay = static_cast<float>(row->fadeOut) * 0.001f;
  } else if (!IsSafeCutSceneName(path)) {
    engine::Log::Warning(kMirelVirtualCameraTimeLineTag, "refused the cut-scene path {}", path);
    OnFailLoad();
    return *this;
  }
  // The caller's callback comes before OnStarted, so a SetHideContents made in it still counts for
  // this start. The refusals above return before this wrapper exists and never run OnStarted.
  StartCallback started = [onStarted = std::move(onStarted), this](engine::SceneObject* object) {
    if (onStarted) onStarted(object);
    OnStarted();
  };
  CancelPendingStart();
  Request request{row, std::move(onStopped), mode, path, targetCuid, std::move(started)};
  if (delay > 0.0f) {
    if (UIFadeInOut* fade = MainSceneFade()) fade->FadeOut(nullptr, delay, false);
    pendingStart_ = std::make_shared<Request>(std::move(request));
    // Marks which request a timer belongs to. If one waits under 1 and another comes,
    // CancelPendingStart raises the number to 2 and the new delay makes it 3; a late finish of the
    // first still carries 1 and returns.
    const std::uint64_t generation = ++pendingGeneration_;
    std::function<void()> finish = [this, generation] {
      if (generation != pendingGeneration_ || !pendingStart_) return;
      // The slot is emptied before the start, so a Play made from one of the callbacks does not
      // find this request waiting again.
      std::shared_ptr<Request> pending = std::move(pendingStart_);
      OnFinishPlayTimer(std::move(*pending));
    };
    MirelTimerEvent::Play(kPlayTimerKey, 0.0f, delay, nullptr, MirelTimerEvent::FinishEvent(std::move(finish)));
  } else {
    OnFinishPlayTimer(std::move(request));
  }
  return *this;
}

void MirelVirtualCameraTimeLine::CancelPendingStart() {
  // A request finishes the delayed start of the one before at once.
  if (!pendingStart_) return;
  // Slot and number change before the timer is stopped, so neither a late finish nor a nested Play
  // can start the request twice. It is started, not dropped: it gives way to the newer request as
  // any loading or playing item does, and its caller still hears the stop.
  std::shared_ptr<Request> pending = std::move(pendingStart_);
  ++pendingGeneration_;
  MirelTimerEvent::Stop(kPlayTimerKey, false);
  OnFinishPlayTimer(std::move(*pending));
}

std::shared_ptr<MirelVirtualCameraPlayItem> MirelVirtualCameraTimeLine::NewItem() {
  GetRootTransform();
  // The item gets a way back to RefreshPlayItem, through which it clears the slot that holds it.
  return std::make_shared<MirelVirtualCameraPlayItem>([this](MirelVirtualCameraPlayItem* item) { RefreshPlayItem(item); },
                                                      this);
}

// The point where a delayed and an immediate request meet. It notes where the local player stands
// before the cut scene can move it, builds the item with its stop callbacks and hands it to
// StartItem.
void MirelVirtualCameraTimeLine::OnFinishPlayTimer(Request request) {
  ActorsFace& actors = ActorsFace::Get();
  if (actors.HasControlActor()) {
    controlActorPos = actors.Position(actors.ControlActorId());
    // Only the yaw is kept; the other two angles are stored as 0.
    controlActorRot = engine::Vector3(0.0f, actors.ControlActorYaw(), 0.0f);
  }
  std::shared_ptr<MirelVirtualCameraPlayItem> item = NewItem();
  item->cutSceneEventData = request.row;
  // The caller hears the stop first, then the skip rule forgets this play,
  // then the player restores what it changed.
  item->onStopped.push_back(request.onStopped);
  item->onStopped.push_back([](const GameCutSceneEventData*) {
    if (MirelVirtualCameraSkip::IsDefault()) MirelVirtualCameraSkip::getDefault()->Reset();
  });
  item->onStopped.push_back([this](const GameCutSceneEventData* row) { OnStoped(row); });
  // The local copy keeps the item alive while its stop clears the slot. An item that is still
  // loading goes now, but one that already plays continues until OnLoaded has the new object, so a
  // failed load does not cut it off.
  if (std::shared_ptr<MirelVirtualCameraPlayItem> loading = loadingPlayItem_) loading->Stop();
  loadingPlayItem_ = item;
  StartItem(item, request);
}

// Two fields of the row act independently: useAsyncInnerLoadFile picks the file and
// useAsyncLoadFile the way of loading. "story_01/alone" becomes "Events/story_01/alone.template",
// or "Events/story_01/alone_async.template" with the first field at 1. Without READ_DATA the path
// is used as it stands and loaded synchronously.
void MirelVirtualCameraTimeLine::StartItem(const std::shared_ptr<MirelVirtualCameraPlayItem>& item,
                                           const Request& request) {
  currentMode = request.mode;
  hasMode_ = true;
  item->path = request.path;
  item->mode = request.mode;
  item->target_cuid = request.targetCuid;
  std::string assetPath = request.path;
  bool async = false;
  if (optionType & CutSceneOption::READ_DATA) {
    const GameCutSceneEventData* row = request.row.get();
    assetPath = "Events/" + request.path + (row && row->useAsyncInnerLoadFile >= 1 ? "_async" : "") + ".template";
    async = row && row->useAsyncLoadFile > 0;
  }
  SendUIInteractionPush("cutscene", 0, request.row.get());
  if (async) {
    LoadAsync(item, assetPath, request.onStarted);
  } else {
    LoadSync(item, assetPath, request.onStarted);
  }
}

// Plays an object the caller already has. There is no loading and no OnStarted, so sound, UI and
// skip rule stay as they are, and the object remains the caller's because the item is told not to
// release it. The given actors are bound instead of the in-game tracks, and starting the director
// is not done here.
void MirelVirtualCameraTimeLine::PlayCreateActor(engine::SceneObject* cutSceneObject, CutSceneMode mode,
                                                 StartCallback onStarted, const std::vector<std::int64_t>& actors) {
  std::shared_ptr<MirelVirtualCameraPlayItem> item = NewItem();
  if (std::shared_ptr<MirelVirtualCameraPlayItem> loading = loadingPlayItem_) loading->Stop();
  currentMode = mode;
  hasMode_ = true;
  item->mode = mode;
  item->isReleaseInstance = false;
  // An in-game scene started this way (a directing's) hides the field's
  // actors while it plays, as one played by path does; it gives them back
  // when it stops, as that one does, or they stay hidden (and their models
  // switched off) after it.
  if (mode == CutSceneMode::INGAME) {
    item->onStopped.push_back([](const GameCutSceneEventData*) { ActorsFace::Get().RemoveVirtualCameraEnable(); });
  }
  // Without an object the item takes no slot and the caller gets a null start. An item that was
  // loading has been stopped by then.
  if (!cutSceneObject) {
    if (onStarted) onStarted(nullptr);
    return;
  }
  cutSceneObject->SetActive(true);
  item->InitPlayableDirector(cutSceneObject, Brain());
  loadedPlayItem_ = item;
  loadingPlayItem_ = nullptr;
  item->BindCommonTimeLineTrack();
  item->BindCreateActorTimeLinTrack(actors);
  if (onStarted) onStarted(cutSceneObject);
}

// ---- loading ----

void MirelVirtualCameraTimeLine::LoadSync(const std::shared_ptr<MirelVirtualCameraPlayItem>& item,
                                          const std::string& assetPath, const StartCallback& onStarted) {
  // Runs to the end within the call: without a start delay, the start callbacks have already been
  // called when Play returns.
  OnLoaded(item, AssetsFace::Get().Instantiate(assetPath), onStarted, false);
}

void MirelVirtualCameraTimeLine::LoadAsync(const std::shared_ptr<MirelVirtualCameraPlayItem>& item,
                                           const std::string& assetPath, const StartCallback& onStarted) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
  // Held weakly, so a request that was replaced during the load is not kept alive by its own
  // callback.
  std::weak_ptr<MirelVirtualCameraPlayItem> weak = item;
  AssetsFace::Get().InstantiateAsync(0, assetPath, [this, weak, onStarted](engine::SceneObject* object) {
    // First in the callback, so the indicator goes away on every path, also when the load failed.
    UIFrameworkFace::Get().StopIndicator();
    std::shared_ptr<MirelVirtualCameraPlayItem> alive = weak.lock();
    // With the item gone nobody would own the late object, so it is destroyed here instead of
    // staying in the scene.
    if (!alive) {
      if (object) engine::Object::Destroy(object);
      OnFailLoad();
      return;
    }
    OnLoaded(alive, object, onStarted, true);
  });
}

// Both loads end here. The object is destroyed if its item was stopped meanwhile; otherwise it
// replaces the playing cut scene, moves the item to the loaded slot, is bound, announces the start
// and plays. A null object or a director that cannot be set up leads to the failure path at the
// end.
void MirelVirtualCameraTimeLine::OnLoaded(const std::shared_ptr<MirelVirtualCameraPlayItem>& item,
                                          engine::SceneObject* object, const StartCallback& onStarted, bool async) {
  if (item->IsStopped()) {
    if (object) engine::Object::Destroy(object);
    OnFailLoad();
    return;
  }
  if (object) {
    // The old cut scene is hidden and then stopped while the new item still sits in the loading
    // slot, so its OnStoped can tell that another one follows and leaves the UI hidden.
    if (std::shared_ptr<MirelVirtualCameraPlayItem> loaded = loadedPlayItem_) {
      if (engine::SceneObject* old = loaded->Current()) old->SetActive(false);
      loaded->Stop();
    }
    if (item->InitPlayableDirector(object, Brain())) {
      // The slots change before the start callback runs, because OnStarted takes the row, the
      // director and the object from the loaded slot.
      loadingPlayItem_ = nullptr;
      loadedPlayItem_ = item;
      engine::Transform* root = GetRootTransform();
      root->SetLocalPosition(engine::Vector3());
      object->transform()->SetParent(root, false);
      object->transform()->SetLocalPosition(engine::Vector3());
      object->transform()->SetLocalRotation(engine::Quaternion::Identity());
      // An async load can end when there is no local player any more; the tracks then stay
      // unbound. A sync load binds them in any case.
      if (!async || ActorsFace::Get().HasControlActor()) {
        item->BindCommonTimeLineTrack();
        item->BindInGameTimeLineTrack((optionType & CutSceneOption::READ_DATA) != 0);
      }
      // The start handling comes before the clips at the first moment, as
      // the timeline evaluates them when it plays.
      if (onStarted) onStarted(object);
      // A start callback may have stopped the item already, and then its director must not be
      // played.
      if (engine::PlayableDirector* director = item->IsStopped() ? nullptr : item->Director()) director->Play();
      return;
    }
  }
  // Reached with no object or without a usable director. Stopping the item lets its stop callbacks
  // run, so the caller is not left waiting.
  if (!item->IsStopped()) item->Stop();
  OnFailLoad();
}

// Clears what a failed request could leave behind: a SetHideContents meant for it, the actors'
// cut-scene state and a running screen fade.
void MirelVirtualCameraTimeLine::OnFailLoad() {
  isHideContents = true;
  ActorsFace::Get().RemoveVirtualCameraEnable();
  UIFrameworkFace::Get().StopScreenFade();
}

// ---- start and stop ----

void MirelVirtualCameraTimeLine::OnStarted() {
  // Null for a cut scene played by path without a row; the reports and the skip rule are then left
  // out, while sound, actors and scene objects are still handled.
  const GameCutSceneEventData* row = loadedPlayItem_ ? loadedPlayItem_->cutSceneEventData.get() : nullptr;
  // Every start begins with ALL, so a choice made for the stop of an earlier cut scene does not
  // carry over.
  onStopSetType = AudioActiveControlPlayableBehaviour::AudioActiveControlType::ALL;
  SwitchAudioForStart(row);
  if (row) {
    WriteAttribution(PlatformFace::WRITE_TYPE_START_CUTSCENE, row);
    SendUIInteractionPush("cutscene_play", 0, row);
  }
  if (optionType & CutSceneOption::CONTROL_UI) HideUIForStart(row);
  // HideUIForStart has read the value by now. Setting it back makes a SetHideContents(false) count
  // for one start only.
  isHideContents = true;
  cutSceneActorShowType = 0;
  cutSceneShowSubActorType = 0;
  // The actors learn at once that a cut scene plays and shows none of them
  // until a show clip says otherwise: one that spawns meanwhile stays hidden,
  // also in a cut scene without show clips.
  ActorsFace::Get().SetCutSceneShow(IsPlaying(), cutSceneActorShowType, cutSceneShowSubActorType, isUseShowSubActor);
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, true);
  // The skip rule is set up from the row, so a cut scene without one gets no skip set-up here.
  if (row && loadedPlayItem_) {
    MirelVirtualCameraSkip::getDefault()->Set(loadedPlayItem_->Director(), loadedPlayItem_->Current(), *row);
  }
  // The start delay's black screen goes at once.
  if (UIFadeInOut* fade = MainSceneFade(); fade && fade->IsFadeOut()) fade->Stop();
  ShowNaviLine(false);
  Core::UI::Manager::CloseAllByLayer({Core::UI::Layer::Webview});
}

void MirelVirtualCameraTimeLine::OnStoped(const GameCutSceneEventData* row) {
  // While the app restarts or closes nothing is reported and nothing is put back.
  if (MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  SetStopAudioActive(false);
  ActorsFace::Get().RemoveVirtualCameraEnable();
  isUseShowSubActor = false;
  if (row) {
    WriteAttribution(PlatformFace::WRITE_TYPE_FINISH_CUTSCENE, row);
    SendUIInteractionPush("cutscene", 1, row);
  }
  RevertActorsAtStop();
  // Undoes the popup part of HideUIForStart; the HUD follows in OnStopRevertUI. While another play
  // item remains, the UI stays hidden for it, which avoids a flash of windows between two cut
  // scenes.
  if ((optionType & CutSceneOption::CONTROL_UI) && !IsRemainPlayItem()) {
    UIPopupManager::SetScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    UIFrameworkFace::Get().SetPopupWindowsVisible(true);
    if (currentMode == CutSceneMode::INGAME) {
      ShowNaviLine(true);
      MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, false);
    }
  }
  RevertFogAndLight();
}

// A dialog leaves the field's sound on. The type is compared in lower case, and a missing row
// counts as a cut scene.
void MirelVirtualCameraTimeLine::SwitchAudioForStart(const GameCutSceneEventData* row) {
  if (row && StringHelpers::Lower(row->type.str()) == "dialog") return;
  using Type = AudioActiveControlPlayableBehaviour::AudioActiveControlType;
  AudioActiveControlPlayableBehaviour::ApplyMask(Type::CutScene, false);
}

// A forced call switches ALL back, whatever was chosen for the stop. OnStoped passes false and so
// uses the choice in onStopSetType.
void MirelVirtualCameraTimeLine::SetStopAudioActive(bool isForceInitialize) {
  if (isForceInitialize) onStopSetType = AudioActiveControlPlayableBehaviour::AudioActiveControlType::ALL;
  AudioActiveControlPlayableBehaviour::ApplyMask(onStopSetType, isForceInitialize);
}

// The local player leaves the cut scene's placement.
void MirelVirtualCameraTimeLine::RevertActorsAtStop() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::int64_t id = actors.ControlActorId();
  // Only the cut-scene status is taken back; a status that something else has set meanwhile stays.
  // The model's own transform is reset either way.
  if (actors.TransformStatus(id) == ActorsFace::TRANSFORM_STATUS_CUTSCENE) {
    actors.SetTransformStatus(id, ActorsFace::TRANSFORM_STATUS_DEFAULT);
  }
  actors.ResetModelObjectTransform(id);
}

// The scene's own fog and main light come back.
void MirelVirtualCameraTimeLine::RevertFogAndLight() {
  WorldFace& world = WorldFace::Get();
  // Fog and light are reset only while they still show the cut-scene status, so a change made by
  // something else is not overwritten.
  if (world.FogCurrentStatus() == WorldFace::FOG_STATUS_CUTSCENE) world.SetFogStatus(WorldFace::FOG_STATUS_DEFAULT, true);
  constexpr int kLightStatusCutScene = 1;
  if (world.HasMainLightSetting() && world.MainLightCurrentStatus() == kLightStatusCutScene) {
    world.SetMainLightStatus(0, true);
  }
}

// The HUD, the content panels, the chat and (but for a dialog) the popup
// windows make way for the cut scene.
void MirelVirtualCameraTimeLine::HideUIForStart(const GameCutSceneEventData* row) {
  CombatFace::Get().HideSkillDPad();
  TutorialsFace::Get().StopTutorials(false);
  ActorsFace::Get().UnTarget();
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  if (ui.HasUIManager()) {
    // SetHideContents(false) spares the content top bar only; the HUD and the chat go regardless.
    if (isHideContents) WidgetsFace::Get().HideContentsTopbar();
    ShowHud(false);
    ChatFace& chat = ChatFace::Get();
    // At once, also while the player teleports: no chat over the cut scene.
    if (chat.IsChattingPanelShown()) chat.ForceHideChattingPanel();
  }
  // Does not depend on the UI manager. OnStoped reverses both the scale and the visibility, so the
  // two places have to change together.
  if (!IsDialog(row)) {
    UIPopupManager::SetScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    ui.SetPopupWindowsVisible(false);
  }
}

// After the closing fade, unless another cut scene follows: the HUD and the
// popup windows come back (not over an NPC menu), and an upgraded story
// boss reward box opens.
void MirelVirtualCameraTimeLine::OnStopRevertUI() {
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  if (!ui.HasUIManager() || IsRemainPlayItem()) return;
  if (!QuestsFace::Get().IsNPCInteractionMenuShown()) {
    ShowHud(true);
    ui.SetPopupWindowsVisible(true);
  }
  DungeonsFace& dungeons = DungeonsFace::Get();
  // Not tied to the NPC menu check above: the box opens over a menu too, but not while another
  // play item remains.
  if (ClientCoreFace::Get().HasPlayScene() && dungeons.IsStoryBossStatus(DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX)) {
    dungeons.ChangeStoryBossStep(DungeonsFace::STORY_BOSS_OPEN_REWARD_BOX);
  }
}

// Has to be set before the start handling runs. After a Play with a start delay or an async load,
// a chained call is in time; after an immediate sync load the start is already over, and the value
// would only meet the next one.
MirelVirtualCameraTimeLine& MirelVirtualCameraTimeLine::SetHideContents(bool value) {
  isHideContents = value;
  return *this;
}

// Added behind the callbacks the item already has, so it is heard after OnStoped has put things
// back. With nothing in the loaded slot, as during a start delay or a first load, the callback is
// dropped.
void MirelVirtualCameraTimeLine::SetOnStoppedEvent(StopCallback onStopped) {
  if (loadedPlayItem_) loadedPlayItem_->onStopped.push_back(std::move(onStopped));
}

// Comparing with the item matters: a late stop of an old item must not empty a slot that a newer
// one has taken.
void MirelVirtualCameraTimeLine::RefreshPlayItem(MirelVirtualCameraPlayItem* item) {
  // The slots let go; the item lives on until its stop has returned.
  if (loadingPlayItem_.get() == item) loadingPlayItem_.reset();
  if (loadedPlayItem_.get() == item) loadedPlayItem_.reset();
}

void MirelVirtualCameraTimeLine::Stop() {
  // Local copies again, because each stop clears the slot it was read from.
  if (std::shared_ptr<MirelVirtualCameraPlayItem> loading = loadingPlayItem_) loading->Stop();
  if (std::shared_ptr<MirelVirtualCameraPlayItem> loaded = loadedPlayItem_) loaded->Stop();
}

// Leaves the loading slot alone, so skipping one cut scene does not cancel the next one that is
// already on its way.
void MirelVirtualCameraTimeLine::DoSkip() {
  if (std::shared_ptr<MirelVirtualCameraPlayItem> loaded = loadedPlayItem_) loaded->Stop();
}

void MirelVirtualCameraTimeLine::DoCheckSkip() { MirelVirtualCameraSkip::getDefault()->DoCheckSkip(); }

void MirelVirtualCameraTimeLine::AddUserInfo(std::int64_t aid, int status) {
  MirelVirtualCameraSkip::getDefault()->AddUserInfo(aid, status);
}

// ---- relay start ----

// While the local player's model still loads, the screen goes black and
// the field's sound layers quiet for the cut scene to come; the model's
// arrival plays it. A model that is in already (loaded at once behind the
// loading screen) has had its arrival: the cut scene plays now, rather than
// waiting for the next field's player and playing there, out of place.
void MirelVirtualCameraTimeLine::PushPlayRelayStartAfter(const std::string& name) {
  // Stored before the checks, because PlayRelayStartAfter reads the name from here. Without a
  // control actor it simply stays until that method is called.
  relayStartResCutScenePath = name;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // The player's model loaded before the name came: its load will not call
  // for the cut scene any more, so it plays now instead of never.
  if (actors.IsBaseModelLoaded(actors.ControlActorId())) {
    PlayRelayStartAfter();
    return;
  }
  // A duration of 0 makes the screen black at once, so the field is not seen before the cut scene.
  if (UIFadeInOut* fade = MainSceneFade()) fade->FadeOut(nullptr, 0.0f, false);
  AudioActiveControlPlayableBehaviour::ApplyMask(0, false);
}

// The next camp and the death's camp wait their turn in the presentation
// queue; their cut scene plays when it comes and ends it when it stops.
void MirelVirtualCameraTimeLine::PlayRelayStartAfter() {
  // An empty name means nothing waits, so this can be called for any model arrival.
  // "NextFloor/NextCamp" is lowered, matches and waits under SEQ_KEY_NEXT_CAMP; a name such as
  // "story_01/alone" leaves seqKey at 0 and plays at once.
  if (relayStartResCutScenePath.empty()) return;
  const std::string name = StringHelpers::Lower(relayStartResCutScenePath);
  int seqKey = 0;
  if (name == "nextfloor/nextcamp") seqKey = EventSquanceType::SEQ_KEY_NEXT_CAMP;
  if (name == "dead2camp/dead2camp") seqKey = EventSquanceType::SEQ_KEY_PLAYER_DEAD;
  if (seqKey == 0) {
    // Cleared before playing, so another model arrival does not play it a second time.
    relayStartResCutScenePath.clear();
    PlayRelayStart(name, nullptr);
    return;
  }
  MirelEventSequanceManager::Play(
      seqKey, 0.0f,
      [](EventSquanceParam param) {
        // The player of the run, not one that went meanwhile.
        if (!IsDefault()) return;
        MirelVirtualCameraTimeLine& player = *getDefault();
        // Read again when the turn comes, since the name may have been replaced or used up while
        // the entry waited.
        const std::string stored = StringHelpers::Lower(player.relayStartResCutScenePath);
        player.relayStartResCutScenePath.clear();
        if (stored.empty()) return;
        player.PlayRelayStart(stored,
                              [param](const GameCutSceneEventData*) { MirelEventSequanceManager::Stop(param); });
      },
      nullptr, 0.0f);
}

// The target id is taken from the load capsule that is current when the cut scene plays, not when
// its name was pushed.
void MirelVirtualCameraTimeLine::PlayRelayStart(const std::string& name, StopCallback onStopped) {
  Play(name, MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID(), nullptr, std::move(onStopped),
       CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI, CutSceneMode::INGAME, false);
}

// ---- queries ----

bool MirelVirtualCameraTimeLine::IsPlaying() const { return currentMode == CutSceneMode::INGAME && IsRemainPlayItem(); }

bool MirelVirtualCameraTimeLine::IsSyncAfter() const {
  // The playing item answers before the loading one, and an item without a row is passed over.
  if (loadedPlayItem_ && loadedPlayItem_->cutSceneEventData) return loadedPlayItem_->IsSyncAfter();
  if (loadingPlayItem_ && loadingPlayItem_->cutSceneEventData) return loadingPlayItem_->IsSyncAfter();
  return false;
}

bool MirelVirtualCameraTimeLine::IsBossClearActor(std::int64_t instanceId) const {
  // Ids of 0 and below never match, even if the list should hold one.
  return instanceId > 0 && std::find(lstBossClearActor.begin(), lstBossClearActor.end(), instanceId) != lstBossClearActor.end();
}

engine::PlayableDirector* MirelVirtualCameraTimeLine::CurPlayableDirector() const {
  return loadedPlayItem_ ? loadedPlayItem_->Director() : nullptr;
}

engine::SceneObject* MirelVirtualCameraTimeLine::GetVirtualCameraObject() const {
  return loadedPlayItem_ ? loadedPlayItem_->Current() : nullptr;
}

std::string MirelVirtualCameraTimeLine::CurPath() const {
  // The other way round than IsSyncAfter: while one cut scene replaces another, the path is that
  // of the one to come.
  if (loadingPlayItem_) return loadingPlayItem_->path;
  if (loadedPlayItem_) return loadedPlayItem_->path;
  return {};
}

double MirelVirtualCameraTimeLine::CurrentPlayTime() const {
  // -1 stands for nothing loaded, which keeps it apart from a cut scene at its very beginning, at
  // 0.
  return loadedPlayItem_ ? loadedPlayItem_->CurrentPlayTime() : -1.0;
}

void MirelVirtualCameraTimeLine::SetCurrentPlayTime(double seconds) {
  if (loadedPlayItem_) loadedPlayItem_->SetCurrentPlayTime(seconds);
}

bool MirelVirtualCameraTimeLine::IsPlayLoopTrack() const { return loadedPlayItem_ && loadedPlayItem_->isPlayLoopTrack; }

void MirelVirtualCameraTimeLine::SetIsPlayLoopTrack(bool value) {
  // As with the other setters here, a call with nothing loaded is lost and not kept for the next
  // cut scene.
  if (loadedPlayItem_) loadedPlayItem_->isPlayLoopTrack = value;
}

bool MirelVirtualCameraTimeLine::IsActiveLoopTrack() const {
  return loadedPlayItem_ && loadedPlayItem_->isActiveLoopTrack;
}

void MirelVirtualCameraTimeLine::SetCurLoopTrackEndTime(double seconds) {
  if (loadedPlayItem_) loadedPlayItem_->playloopTrackEndTime = seconds;
}

bool MirelVirtualCameraTimeLine::GotoTimePoint(const std::string& name, std::function<void()> onFinish) {
  // With nothing loaded the result is false and onFinish is dropped without being called, so a
  // caller has to check the result before it waits.
  return loadedPlayItem_ && loadedPlayItem_->GotoTimePoint(name, std::move(onFinish));
}

void MirelVirtualCameraTimeLine::StopCurrentGoToTimePoint() {
  if (loadedPlayItem_) loadedPlayItem_->StopCurrentGoToTimePoint();
}

void MirelVirtualCameraTimeLine::StopLoop() {
  if (loadedPlayItem_) loadedPlayItem_->StopLoop();
}
