/*
 * Runs an NPC conversation from opening to cleanup. PlayDialog picks a window and StartQuest loads
 * the page rows; each page then goes through ExcuteNPCSceneData, ApplyNPCSceneDataUI and the
 * typewriter, whose end sets the buttons. Next and Skip lead back into ExcuteNPCSceneData, while
 * accept and finish send a quest action and may chain the follow-up quest. Closing is indirect:
 * StopQuestDialog asks the menu to hide, and HideEvent, given to the menu as its hide callback,
 * resets the state. Callbacks that can arrive late hold a weak reference to _life and do nothing
 * once the manager is gone.
 */
#include "features/quests/dialog/MirelDialogManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameQuestData.h"
#include "data/strings/GameStringData.h"
#include "data/strings/NPCSceneData.h"
#include "actor/presentation/BodySocketType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "features/quests/dialog/DialogRichText.h"
#include "features/quests/dialog/IUIGameDialogBase.h"
#include "features/quests/dialog/MirelDialogAutoNext.h"
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/dialog/UIScenarioGameDialog.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"
#include "util/SingleInstance.h"

namespace {

// The actor state machine's keys of the idle and emotion states.
constexpr int kMirelDialogManagerStateIdle = 1;
constexpr int kMirelDialogManagerStateEmotion = 15;

constexpr int kWriteTypeNpcSceneData = 3;
constexpr int kCutSceneOptions = 3;
constexpr int kCanvasHud = 8;
// A scene row carries this many NPC keys. NpcKeyOf's cases and the NPC_rotate calls in
// ApplyNPCSceneDataUI are written out by hand for the same three slots, so a fourth needs changes
// in those places too.
constexpr int kSlotCount = 3;

// The row data writes "no sound" in three ways: an empty cell, "null" or "0".
bool IsNoSound(const std::string& s) { return s.empty() || s == "null" || s == "0"; }

MirelTimerEvent::FinishEvent Finish(std::function<void()> fn) {
  return MirelTimerEvent::FinishEvent(MirelTimerEvent::FinishEvent::Function(std::move(fn)));
}

// Slots count from 1, so slot 2 gives NPC_key02. A slot outside 1 to 3 gives key 0.
int NpcKeyOf(const NPCSceneData& row, int slot) {
  switch (slot) {
    case 1: return row.NPC_key01;
    case 2: return row.NPC_key02;
    case 3: return row.NPC_key03;
  }
  return 0;
}

std::string ActorName(const GameActorData& row) { return row.Name(); }

}  // namespace

// The two timers get their own generated keys, so stopping one leaves the other running and two
// managers do not share a timer.
MirelDialogManager::MirelDialogManager(QuestManager& manager, QuestAutoQuest& autoQuest)
    : manager_(manager),
      autoQuest_(autoQuest),
      _autoControlQuestTimerHash(MirelUtil::GetGuidHashString()),
      _hideTimerHash(MirelUtil::GetGuidHashString()) {
  SingleInstance<MirelDialogManager>::Set(this);
}

// The life flag is lowered before anything else, so a callback that fires during the teardown
// already sees a dead manager. The weak references expire later, when the members are destroyed.
MirelDialogManager::~MirelDialogManager() {
  *_life = false;
  _sound.Stop();
  MirelTimerEvent::Stop(_hideTimerHash, false);
  MirelTimerEvent::Stop(_autoControlQuestTimerHash, false);
  SingleInstance<MirelDialogManager>::Release(this);
}

MirelDialogManager* MirelDialogManager::GetDefault() { return SingleInstance<MirelDialogManager>::Get(); }

// HideEvent and Clear return at once while this holds, so no windows, widgets or cameras are
// touched during a quit or restart.
bool MirelDialogManager::IsAppLeaving() {
  return MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp();
}

// Null until UseWindow has run and again after Clear(true), so callers test the result. The window
// is looked up on each call instead of being kept as a pointer here.
IUIGameDialogBase* MirelDialogManager::DialogWindow() const {
  if (!_hasWindow) return nullptr;
  if (_scenarioWindow) return UIScenarioGameDialog::GetDefault();
  return UINPCGameDialog::GetDefault();
}

// None means the quest has no client state, which differs from a state whose status is 0.
std::optional<int> MirelDialogManager::QuestStatus(const std::string& questId) const {
  const QuestState* state = manager_.GetQuest(questId);
  return state ? std::optional<int>(state->status()) : std::nullopt;
}

const QuestState* MirelDialogManager::GetQuest(const std::string& questId) const { return manager_.GetQuest(questId); }

bool MirelDialogManager::IsCompletedQuestList(const std::string& questId) const {
  return manager_.IsCompletedQuestList(questId);
}

// With no hook plugged in the menu counts as hidden, so PlayDialog will then try showMenu.
bool MirelDialogManager::IsShow() const { return hooks.isMenuShown && hooks.isMenuShown(); }

// ---- opening ----

void MirelDialogManager::PlayDialogByActor(std::int64_t actor) {
  // Three sources are tried in order: a quest left to run by the NPC menu, the first completable
  // quest of this NPC, then the first active one. The last is tried only for an actor whose
  // interaction type is 0; other types fall back to the plain "npc" dialog.
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::optional<MirelPickActor> pick = actors.PickActor(actor);
  const int interaction = pick ? pick->interactionNpcType : 0;
  const std::int64_t pc = actors.ControlActorId();
  // An emotion still playing is ended before the talk, and the position is sent along with the
  // stop so the server has the place where the character stands.
  if (interaction == 0 && actors.CurrentStateType(pc) == kMirelDialogManagerStateEmotion) {
    actors.DoIdle(pc, ActorsFace::kIdlePlayTypeNone, false);
    const engine::Vector3 p = actors.Position(pc);
    MirelNetworkFieldServer::SendStopMove(p.x, p.y, p.z);
  }
  // The quest the NPC's menu choice left to run decides the window: its
  // finish window once it can be handed in, else its start window.
  if (const std::string runQuestId = actors.TakeRunQuestId(actor); !runQuestId.empty()) {
    const GameQuestData::Ptr row = GameQuestData::Find(runQuestId);
    const QuestState* state = manager_.GetQuest(runQuestId);
    const bool completable = state && state->status() == QuestStat::COMPLETABLE;
    PlayDialog(row ? (completable ? row->finish_type : row->occur_type).str() : std::string("npc"), runQuestId, actor);
    return;
  }
  const std::optional<MirelActorInfo> info = actors.GetActor(actor);
  const int npcKey = info ? info->gameActorDataKey : 0;
  // Quests are looked up by the actor's data key, not by its instance id; an unknown actor
  // searches with key 0.
  std::vector<QuestState*> quests = manager_.GetQuestsByNpcID(npcKey);
  auto withStatus = [&](int status) {
    std::vector<QuestState*> out;
    for (QuestState* q : quests)
      if (q->status() == status) out.push_back(q);
    return out;
  };
  std::vector<QuestState*> list = withStatus(QuestStat::COMPLETABLE);
  if (list.empty()) {
    if (interaction != 0) {
      PlayDialog("npc", "", actor);
      return;
    }
    list = withStatus(QuestStat::ACTIVE);
    if (list.empty() || list.front()->quest_id().empty()) return;
  } else if (list.front()->quest_id().empty()) {
    PlayDialog("npc", "", actor);
    return;
  }
  // Only the first match is played; further quests with the same status are ignored for this talk.
  QuestState* quest = list.front();
  const GameQuestData::Ptr& row = quest->questData();
  PlayDialog(row ? row->finish_type.str() : std::string("npc"), quest->quest_id(), actor);
}

void MirelDialogManager::PlayDialogByQuestID(const std::string& quest_id, std::optional<std::int64_t> actor) {
  // The row's occur_type picks the window, for example "scenario" for the scenario one. A quest
  // with no row falls back to "npc".
  const GameQuestData::Ptr row = GameQuestData::Find(quest_id);
  PlayDialog(row ? row->occur_type.str() : std::string("npc"), quest_id, actor);
}

void MirelDialogManager::UseWindow(bool scenario) {
  // The window may outlive the player: its presses reach only a live one.
  std::weak_ptr<bool> life = _life;
  // Wraps a member function in a callback that first checks the life token. The inner lambda
  // copies what it captures, so it stays valid after UseWindow returns.
  auto guarded = [this, life](void (MirelDialogManager::*method)()) {
    return [this, life, method] {
      const std::shared_ptr<bool> alive = life.lock();
      if (alive && *alive) (this->*method)();
    };
  };
  auto wire = [&guarded](DialogWindowParts& p) {
    p._onQuestAcceptEvent = guarded(&MirelDialogManager::OnQuestStart);
    p._onQuestFinishEvent = guarded(&MirelDialogManager::OnQuestComplete);
    p._onSkipEvent = guarded(&MirelDialogManager::OnSkipEvent);
    p._onNextEvent = guarded(&MirelDialogManager::OnNextEvent);
    p._onImmediatelyShowTextEvent = guarded(&MirelDialogManager::OnShowDirectPlayTextEvent);
  };
  // Wires the buttons of a newly created window and hides it, since ApplyNPCSceneDataUI or
  // SetDefaultNPCTalk shows it later. A window that already exists skips this step.
  auto prepare = [&wire](IUIGameDialogBase* window) {
    if (!window) return;
    if (auto* npc = dynamic_cast<UINPCGameDialog*>(window)) wire(npc->parts);
    if (auto* scen = dynamic_cast<UIScenarioGameDialog*>(window)) wire(scen->parts);
    window->Hide();
  };
  // The window in use is hidden before _scenarioWindow changes, because DialogWindow picks by that
  // flag and would otherwise return the new window. Asking for the kind already in use hides
  // nothing.
  if (scenario) {
    if (!UIScenarioGameDialog::GetDefault()) prepare(UIScenarioGameDialog::CreateOrGetDefault());
    if (IUIGameDialogBase* current = DialogWindow(); current && !_scenarioWindow) current->Hide();
  } else {
    if (!UINPCGameDialog::GetDefault()) prepare(UINPCGameDialog::CreateOrGetDefault());
    if (IUIGameDialogBase* current = DialogWindow(); current && _scenarioWindow) current->Hide();
  }
  _scenarioWindow = scenario;
  _hasWindow = true;
}

void MirelDialogManager::PlayDialog(const std::string& occurType, const std::string& questId,
                                    std::optional<std::int64_t> actor) {
  // A repeated request for the running quest is dropped, so its pages do not restart. An empty id
  // passes, which lets plain talk be opened again and again. Clear empties the id, after which the
  // same quest can be played anew.
  if (!questId.empty() && questId == _currentQuestId) return;
  _currentQuestId = questId;
  _autoQuestControlBtn = 0;
  if (actor) _currentFocusActor = actor;
  std::weak_ptr<bool> life = _life;
  // This is how HideEvent gets called: the menu receives it as the hide callback. A menu that is
  // already open is not opened again and keeps the callback it was given.
  auto onHide = [this, life] {
    if (life.lock() && *life.lock()) HideEvent();
  };
  // Read before showMenu runs, since that call can change the answer.
  const bool menuShown = IsShow();
  if (occurType == "scenario") {
    if (!menuShown && hooks.showMenu) hooks.showMenu(onHide, 0.0f);
    UseWindow(true);
    if (hooks.hideMenuUI) hooks.hideMenuUI();
    StartQuest(questId, actor);
  } else {
    if (!menuShown && hooks.showMenu) hooks.showMenu(onHide, 0.4f);
    UseWindow(false);
    // A direct menu takes the place of the dialog: neither quest pages nor plain talk start.
    // Without the hook the answer is false and the talk begins here.
    const bool isDirectMenu = hooks.showMenuUI ? hooks.showMenuUI(actor, !questId.empty()) : false;
    if (!isDirectMenu) {
      if (questId.empty()) {
        // Plain talk needs the data key, so the instance id is translated first; no actor or an
        // unknown one gives key 0.
        const std::optional<MirelActorInfo> info = actor ? ActorsFace::Get().GetActor(*actor) : std::nullopt;
        SetDefaultNPCTalk(info ? info->gameActorDataKey : 0);
      } else {
        StartQuest(questId, actor);
      }
    }
  }
  if (actor) {
    const MirelActorRow row = ActorsFace::Get().Row(*actor);
    // The sound name appears twice in the path: "bob" gives "event:/se3d/npc/bob/bob_hi".
    if (!IsNoSound(row.DialogueSound))
      PlatformFace::Get().Play2dShot(CompositeFormat::Format("event:/se3d/npc/{0}/{0}_{1}", {row.DialogueSound, "hi"}));
  }
}

// Loads the page rows, picks the complete or accept set and plays the optional scene before the
// first page. PlayDialog must have set _currentQuestId already, because the scene callback
// compares against it.
void MirelDialogManager::StartQuest(const std::string& quest_id, std::optional<std::int64_t> actor) {
  if (actor) {
    const std::optional<MirelActorInfo> info = ActorsFace::Get().GetActor(*actor);
    _currentFocusActorKey = info ? info->gameActorDataKey : 0;
  }
  if (hooks.setOpenQuestDialog) hooks.setOpenQuestDialog(true);
  _lstNPCSceneAcceptData = NPCSceneData::FindAll(quest_id, kStatAccept);
  _lstNPCSceneCompleteData = NPCSceneData::FindAll(quest_id, kStatComplete);
  QuestState* state = manager_.GetQuest(quest_id);
  // Without a client state there is no status to choose pages by, so the dialog is closed instead.
  if (!state) {
    StopQuestDialog();
    return;
  }
  const GameQuestData::Ptr& row = state->questData();
  const int status = state->status();
  // Being completable is not enough: the actor talked to must also be the quest's finish NPC. With
  // finish_nid 500, a talk to actor key 500 plays the complete pages, while key 501 gets the
  // accept pages.
  _isCompletableQuest = _currentFocusActorKey != 0 && status == QuestStat::COMPLETABLE && row &&
                        _currentFocusActorKey == row->finish_nid;
  _lstNPCSceneCurrentData.clear();
  if (_isCompletableQuest) {
    _lstNPCSceneCurrentData = _lstNPCSceneCompleteData;
  } else {
    NPCSceneData::FindAll(quest_id, kStatPostAccept, _lstNPCScenePostAcceptData);
    // The working list is a copy that is used up page by page; the accept and complete lists keep
    // their rows.
    _lstNPCSceneCurrentData = _lstNPCSceneAcceptData;
  }
  const std::string beforeScene =
      row ? (status == QuestStat::COMPLETABLE ? row->finish_beforeScene.str() : row->occur_beforeScene.str()) : "";
  if (beforeScene.empty() || beforeScene == "null") {
    _StartQuest();
    return;
  }
  // The before-scene plays in the capsule the field entry stands in.
  const std::string capsule = MirelEnterPacketContext::getDefault()->CapusleCUID();
  std::weak_ptr<bool> life = _life;
  // The quest id is remembered because the scene can outlast the dialog. If another quest has been
  // opened or the dialog closed by then, the ids differ and the late callback starts nothing.
  const std::string expected = _currentQuestId;
  InputCameraFace::Get().Play(beforeScene, capsule, kCutSceneOptions, CutSceneMode::INGAME,
                              false, [this, life, expected] {
                                const std::shared_ptr<bool> alive = life.lock();
                                if (alive && *alive && _currentQuestId == expected) _StartQuest();
                              });
}

void MirelDialogManager::_StartQuest() {
  // Auto quest is cancelled before the first page appears, so it does not run on beneath the
  // conversation.
  autoQuest_.CancelAutoQuest();
  ExcuteNPCSceneData(false);
}

// ---- pages ----

void MirelDialogManager::ExcuteNPCSceneData(bool isLast) {
  // A reward tooltip from the page before would otherwise stay open over the new one.
  if (IUIGameDialogBase* window = DialogWindow()) {
    UIQuestPreviewRewardPanel* preview = window->GetQuestRewardPanel();
    if (preview && preview->IsShow()) preview->HideTooltip();
  }
  // Asking for a page when none is left ends the dialog; this also covers a quest without any
  // scene rows.
  if (_lstNPCSceneCurrentData.empty()) {
    _currentNPCSceneData = nullptr;
    StopQuestDialog();
    return;
  }
  if (isLast) {
    _currentNPCSceneData = _lstNPCSceneCurrentData.back();
    _lstNPCSceneCurrentData.clear();
  } else {
    // The shared pointer keeps the row alive after it is erased from the list.
    _currentNPCSceneData = _lstNPCSceneCurrentData.front();
    _lstNPCSceneCurrentData.erase(_lstNPCSceneCurrentData.begin());
  }
  // Drops the camera wait of the page before, so it cannot bring up the new page too early.
  _delayNpcDataUniqueID.clear();
  _cameraWait = -1.0f;
  const std::string cut = _currentNPCSceneData->cameraCutscene.str();
  InputCameraFace& cameras = InputCameraFace::Get();
  // A page whose cut scene is already the current one does not restart it and goes straight to its
  // text. An empty path, "null" or a path of three characters or fewer counts as no cut scene.
  if (!cut.empty() && cut != cameras.CurrentCutScenePath() && cut.size() > 3 && cut != "null") {
    if (hooks.hideMenuUI) hooks.hideMenuUI();
    // Marks the page that waits for its camera. Update shows it only if it is still the current
    // page when the wait runs out.
    _delayNpcDataUniqueID = _currentNPCSceneData->UniqueID.str();
    std::weak_ptr<bool> life = _life;
    cameras.PlayKeepingContents(cut, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI, CutSceneMode::INGAME,
                                [this, life] {
                                  const std::shared_ptr<bool> alive = life.lock();
                                  if (alive && *alive) SetCameraViewTarget();
                                });
    return;
  }
  ApplyNPCSceneDataUI();
}

void MirelDialogManager::SetCameraViewTarget() {
  if (!DialogWindow()) return;
  // Only arms the countdown; Update runs it down and then shows the page.
  _cameraWait = kCameraViewWait;
}

// Puts the current page on screen: speaker, marker, sound, emotions, facing and finally the text.
// It is reached directly or, for a page with its own cut scene, from Update after the camera wait.
void MirelDialogManager::ApplyNPCSceneDataUI() {
  ActorsFace& actors = ActorsFace::Get();
  IUIGameDialogBase* window = DialogWindow();
  if (!actors.HasControlActor() || !window) return;
  window->SetHideDialogText(false);
  window->SetAutoNextToggle(true);
  window->Show();
  if (!_currentNPCSceneData) return;
  const NPCSceneData& row = *_currentNPCSceneData;
  PlatformFace::Get().WriteKeyRegistered(kWriteTypeNpcSceneData, row.stringidx.str());
  const std::int64_t pc = actors.ControlActorId();
  std::optional<std::int64_t> speaker;
  std::string name;
  // Speaker 0 is the player, and 1 to 3 name an NPC slot of the row, so talk_Actor 2 speaks as
  // NPC_key02.
  if (row.talk_Actor == 0) {
    speaker = pc;
    name = actors.ControlActorDisplayName().value_or("");
  } else {
    const int key = (row.talk_Actor >= 1 && row.talk_Actor <= kSlotCount) ? NpcKeyOf(row, row.talk_Actor) : 1;
    speaker = MirelDialogEmotion::GetActorByKey(key);
    const std::shared_ptr<GameActorData> actorRow = GameActorData::Find(key);
    if (!actorRow) return;
    name = ActorName(*actorRow);
  }
  window->SetNickName(name);
  if (engine::SceneObject* object = window->WindowObject(); object && !object->activeSelf()) object->SetActive(true);
  ShowHeadTalkEffect(speaker);
  _sound.PlaySound(2, row.SceneSound_ID.str());
  _sound.PlayNPCSceneBGM(row.SceneBGM.str());
  _emotion.AttacheEmotion(&row);
  // Turning side first, then target: -1 is the player and 1 to 3 are the NPC slots. The target
  // comes from the row, where 0 stands for the player.
  RotateTowards(-1, row.PC_rotate, pc);
  RotateTowards(1, row.NPC_rotate01, pc);
  RotateTowards(2, row.NPC_rotate02, pc);
  RotateTowards(3, row.NPC_rotate03, pc);
  std::string text = GameStringData::Find2(row.stringidx.str());
  // Quest parameters are filled in before the typewriter starts, so the visible length counts the
  // finished text.
  text = QuestTextFormatter::GetFormattedQuestParameters(_currentQuestId, text, nullptr);
  // Kept apart from the typewriter's own copy: show-all puts this string on screen and then
  // empties it.
  _tempText = text;
  PlayText(text, true);
}

void MirelDialogManager::RotateTowards(int turnValue, int targetValue, std::optional<std::int64_t> pc) {
  if (!_currentNPCSceneData) return;
  const NPCSceneData& row = *_currentNPCSceneData;
  // Unlike the turning side, a target outside 0 to 3 gives none, and the actor keeps its facing.
  auto pick = [&](int value) -> std::optional<std::int64_t> {
    if (value == 0) return pc;
    if (value >= 1 && value <= kSlotCount) return MirelDialogEmotion::GetActorByKey(NpcKeyOf(row, value));
    return std::nullopt;
  };
  const std::optional<std::int64_t> turning = turnValue < 0 ? pc : MirelDialogEmotion::GetActorByKey(NpcKeyOf(row, turnValue));
  const std::optional<std::int64_t> target = pick(targetValue);
  // An actor told to face itself is skipped as well, since the direction would be zero.
  if (!turning || !target || *turning == *target) return;
  ActorsFace& actors = ActorsFace::Get();
  const engine::Vector3 own = actors.Position(*turning);
  const engine::Vector3 to = actors.Position(*target);
  // Taking the target's height keeps the turn level. From (1, 0, 1) towards (4, 2, 5) the start
  // becomes (1, 2, 1) and the direction (3, 0, 4), so the actor does not tilt up or down.
  const engine::Vector3 from{own.x, to.y, own.z};
  actors.SetRotationDirSlerp(*turning, to - from, 1.0f);
}

// One marker is reused for each speaker. It is loaded on first need and afterwards just moved to
// the new head; without a head socket an existing marker stays where it is.
void MirelDialogManager::ShowHeadTalkEffect(std::optional<std::int64_t> speaker) {
  if (!speaker) return;
  engine::Transform* socket = ActorsFace::Get().SocketTransform(*speaker, BodySocketType::HEAD);
  if (engine::SceneObject* marker = _headTalkEffect.Get()) {
    marker->SetActive(true);
    if (socket) marker->transform()->SetPosition(socket->position());
    return;
  }
  // A second request while the first is loading would leave two markers, of which only one is
  // tracked.
  if (_talkEffectLoading) return;
  // Set before the request goes out, so a callback that runs immediately is not overwritten by
  // this line.
  _talkEffectLoading = true;
  std::weak_ptr<bool> life = _life;
  // The position is copied now, since the socket pointer may no longer be valid when the effect
  // arrives.
  const std::optional<engine::Vector3> at = socket ? std::optional<engine::Vector3>(socket->position()) : std::nullopt;
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = true;
  request.effectPath = kTalkMarkerPath;
  // The callback receives a finished object, so on the paths that do not keep it in
  // _headTalkEffect it has to destroy it.
  request.loaded = [this, life, at](engine::SceneObject* instance) {
    const std::shared_ptr<bool> alive = life.lock();
    if (!alive || !*alive) {
      if (instance) engine::Object::Destroy(instance);
      return;
    }
    _talkEffectLoading = false;
    if (!instance) return;
    if (!at) {
      engine::Object::Destroy(instance);
      return;
    }
    _headTalkEffect = instance;
    instance->transform()->SetPosition(*at);
  };
  request.failed = [this, life] {
    const std::shared_ptr<bool> alive = life.lock();
    if (alive && *alive) _talkEffectLoading = false;
  };
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

// Clearing the reference makes the next speaker load a new marker.
void MirelDialogManager::ReleaseTalkEffect() {
  if (engine::SceneObject* marker = _headTalkEffect.Get()) engine::Object::Destroy(marker);
  _headTalkEffect = nullptr;
}

// ---- text ----

void MirelDialogManager::PlayText(const std::string& source, bool isTextAnimation) {
  IUIGameDialogBase* window = DialogWindow();
  if (isTextAnimation) {
    if (window) window->SetDialogText("", false);
    _textRunning = false;
    _scrollToEndFrame = -1;
    if (window) window->ShowButtonImmediatelyText(true);
    _textRunning = true;
    _textSource = source;
    _textPosition = 0.0f;
    _textLength = DialogRichText::VisibleLength(source);
    // The first step is taken right here, and the frame is noted so that Update does not take a
    // second one in the same frame.
    _textStartFrame = engine::Time::frameCount();
    PlatformFace::Get().Play2dShot("event:/se2d/quest/quest_page");
    TextStep(engine::Time::deltaTime());
    return;
  }
  // A show-all that comes after the text has finished is ignored; otherwise FinishTextShowAnim
  // would run twice for a page.
  if (!_textRunning) return;
  _textRunning = false;
  if (window) {
    window->SetDialogText(_tempText, false);
    _scrollToEndFrame = engine::Time::frameCount();
  }
  _tempText.clear();
  FinishTextShowAnim();
}

void MirelDialogManager::TextStep(float frameTime) {
  if (!_textRunning) return;
  // The end is noticed one step after the full text was drawn. With length 3 and frames of 0.046
  // s, the position goes 0, 2, 4: the steps show 2 and then 3 characters, and the third step
  // finishes the page.
  if (_textPosition > static_cast<float>(_textLength)) {
    _textRunning = false;
    FinishTextShowAnim();
    return;
  }
  // One character per interval of frame time, whatever the frame rate.
  _textPosition += frameTime / kTextInterval;
  // Capped at the length, since a long frame can carry the position past the end.
  const int shown = std::min(_textLength, static_cast<int>(std::floor(_textPosition)));
  // Cut takes the source with the number of visible characters, the same measure VisibleLength
  // used for the end.
  if (IUIGameDialogBase* window = DialogWindow()) window->SetDialogText(DialogRichText::Cut(_textSource, shown), true);
}

void MirelDialogManager::OnShowDirectPlayTextEvent() {
  if (_textRunning) PlayText(_tempText, false);
}

// Common end of a typed and a show-all text. Plain talk has no quest id and stops after hiding the
// show-all button.
void MirelDialogManager::FinishTextShowAnim() {
  IUIGameDialogBase* window = DialogWindow();
  if (window) window->ShowButtonImmediatelyText(false);
  if (_currentQuestId.empty()) return;
  if (IsLastPage() && !_isCompletableQuest) EnableAcceptPanel();
  QuestState* state = manager_.GetQuest(_currentQuestId);
  if (!state) {
    StopQuestDialog();
    return;
  }
  // The order matters: UpdateDialogBtns decides whether the page presses its button by itself, and
  // CheckAutoControlQuest then acts on that decision.
  UpdateDialogBtns(state->status());
  CheckAutoControlQuest();
}

void MirelDialogManager::EnableAcceptPanel() {
  // Without a focused NPC the accept page shows no reward preview; the contents top bar is hidden
  // instead.
  if (_currentFocusActorKey == 0) {
    WidgetsFace::Get().HideContentsTopbar();
    return;
  }
  IUIGameDialogBase* window = DialogWindow();
  UIQuestPreviewRewardPanel* panel = window ? window->GetQuestRewardPanel() : nullptr;
  if (!panel || panel->IsShow()) return;
  panel->Show(_currentQuestId, manager_);
}

// True as soon as one reward item is selectable, which means the player has to choose before
// handing in.
bool MirelDialogManager::CheckSelectItem() const {
  const KVNF::RewardInfo* reward = manager_.GetQuestReward(_currentQuestId);
  if (!reward) return false;
  for (const KVNF::InvenItem& item : reward->item()) {
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(item);
    if (copy.isSelectableItem) return true;
  }
  return false;
}

void MirelDialogManager::ShowSelectItemWnd() {
  IUIGameDialogBase* window = DialogWindow();
  if (window) window->ShowQuestFinishBtn(true);
  std::weak_ptr<bool> life = _life;
  WidgetsFace::Get().ShowSelectRewardPanel(
      _currentQuestId, [this, life](bool complete, const std::vector<KVNF::RewardSelectInfo>* records) {
        const std::shared_ptr<bool> alive = life.lock();
        if (!alive || !*alive) return;
        // Called without records, the panel withdraws the choice made so far. The finish button
        // follows the complete flag, so it can be locked again.
        if (records) _lstRewardSelectInfo = *records; else _lstRewardSelectInfo.reset();
        if (IUIGameDialogBase* w = DialogWindow()) w->SetInteractableQuestFinishBtn(complete);
      });
}

// Next and Skip show while pages remain. The last page brings the finish button for a completable
// quest and the accept button otherwise, or hides it and notes an automatic press: 1 for accept, 2
// for finish.
void MirelDialogManager::UpdateDialogBtns(int state) {
  IUIGameDialogBase* window = DialogWindow();
  const GameQuestData::Ptr row = GameQuestData::Find(_currentQuestId);
  if (!window || !row) return;
  const bool last = IsLastPage();
  if (last && state == QuestStat::COMPLETABLE) {
    if (CheckSelectItem()) {
      // Locked until the reward panel reports a complete choice.
      window->SetInteractableQuestFinishBtn(false);
      window->ShowQuestFinishBtn(true);
      ShowSelectItemWnd();
    } else if (row->Finish_btn_skip < 1) {
      window->ShowQuestFinishBtn(true);
    } else {
      window->ShowQuestFinishBtn(false);
      _autoQuestControlBtn = 2;
    }
  } else if (last) {
    if (row->Occur_btn_skip < 1) {
      window->ShowQuestAcceptBtn(true);
    } else {
      window->ShowQuestAcceptBtn(false);
      _autoQuestControlBtn = 1;
    }
  }
  window->ShowButtonNext(!last);
  window->ShowButtonSkip(!last);
}

void MirelDialogManager::CheckAutoControlQuest() {
  if (_autoQuestControlBtn != 1 && _autoQuestControlBtn != 2) return;
  const bool accept = _autoQuestControlBtn == 1;
  // The request is used up here, so one page starts the timer at most once. The kind of press was
  // copied just before, because the timer callback needs it later.
  _autoQuestControlBtn = 0;
  std::weak_ptr<bool> life = _life;
  MirelTimerEvent::Play(_autoControlQuestTimerHash, 0.0f, kAutoControlSeconds, nullptr, Finish([this, life, accept] {
                          const std::shared_ptr<bool> alive = life.lock();
                          if (!alive || !*alive) return;
                          if (accept) OnQuestStart(); else OnQuestComplete();
                        }));
}

// ---- buttons ----

void MirelDialogManager::OnNextEvent() { ExcuteNPCSceneData(false); }

// Skip does not close the dialog. It lands on the last page, so the player still meets its accept
// or finish button.
void MirelDialogManager::OnSkipEvent() { ExcuteNPCSceneData(true); }

// Sends the accept only for an active or cancelled quest, so pressing the button on one with
// another status merely closes the dialog.
void MirelDialogManager::OnQuestStart() {
  QuestState* state = manager_.GetQuest(_currentQuestId);
  if (state && (state->status() == QuestStat::ACTIVE || state->status() == QuestStat::CANCELLED))
    manager_.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, _currentQuestId, 0, nullptr);
  // Comes before the stop, because closing leads to Clear, which empties the post-accept list.
  if (state) CheckStartPostAcceptDialog();
  StopQuestDialog();
}

void MirelDialogManager::CheckStartPostAcceptDialog() {
  if (_lstNPCScenePostAcceptData.empty() || !hooks.showPostAccept) return;
  // The first row is enough: its quest id and stat tell the box which rows to show.
  const NPCSceneData& first = *_lstNPCScenePostAcceptData.front();
  hooks.showPostAccept(first.Quest_id.str(), first.Quest_Stat.str());
}

void MirelDialogManager::OnQuestComplete() {
  if (hooks.lockQuestHudTouches) hooks.lockQuestHudTouches();
  QuestState* state = manager_.GetQuest(_currentQuestId);
  if (!state) {
    StopQuestDialog();
    return;
  }
  // Copied because _currentQuestId may be cleared or replaced before the answer arrives.
  const std::string questId = _currentQuestId;
  // A fresh context per request, never 0, so that the answer finds its callback.
  std::int64_t context = MirelHelper::GetGenerateContext();
  if (context == 0) context = MirelHelper::GetGenerateContext();
  std::weak_ptr<bool> life = _life;
  // The choice is copied before the reset below. A quest without one sends an empty list.
  const std::vector<KVNF::RewardSelectInfo> chosen = _lstRewardSelectInfo.value_or(std::vector<KVNF::RewardSelectInfo>{});
  manager_.SendQuestActionComplete(questId, chosen, context, [this, life, questId](int result, int action) {
    const std::shared_ptr<bool> alive = life.lock();
    if (alive && *alive) OnQuestCompleteAnswer(questId, result, action);
  });
  if (_lstRewardSelectInfo) {
    WidgetsFace::Get().HideSelectRewardPanel();
    _lstRewardSelectInfo.reset();
  }
}

// Continues after the server's answer. A failed request ends the dialog, and so does a follow-up
// whose show level is above the player's, for example 12 against level 10. A player without a
// known level counts as level 0.
void MirelDialogManager::OnQuestCompleteAnswer(const std::string& questId, int result, int action) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const GameQuestData::Ptr next = GameQuestData::Find_Single(questId, 1);
  const int nextShowLevel = next ? next->quest_showlv : 0;
  const int level = actors.ControlActorLevel().value_or(0);
  if (result != 0 || (next && nextShowLevel > level)) {
    StopQuestDialog();
    return;
  }
  const GameQuestData::Ptr row = GameQuestData::Find(questId);
  if (action == static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE) && row && row->finish_rewardKey > 0) {
    // With a finish reward the text is hidden and the dialog stays open until the timer closes it.
    // StopHideTimer can cancel that wait.
    if (IUIGameDialogBase* window = DialogWindow()) window->SetHideDialogText(true);
    std::weak_ptr<bool> life = _life;
    MirelTimerEvent::Play(_hideTimerHash, 0.0f, kCompletionHideSeconds, nullptr, Finish([this, life] {
                            const std::shared_ptr<bool> alive = life.lock();
                            if (alive && *alive) StopQuestDialog();
                          }));
    return;
  }
  CheckNextQuest(questId);
}

// Leads from a finished quest to the next one. A completable follow-up looks for its finish NPC
// and an active one for its start NPC, while the "ui" type needs no NPC and uses the simple
// window.
void MirelDialogManager::CheckNextQuest(const std::string& quest_id) {
  // The shared row is read at once.
  const GameQuestData::Ptr found = GameQuestData::Find_Single(quest_id, 1, 1);
  const std::optional<GameQuestData> next = found ? std::optional<GameQuestData>(*found) : std::nullopt;
  QuestState* state = next ? manager_.GetQuest(next->quest_id.str()) : nullptr;
  if (!next || !state) {
    // The chain ends here, so lines still waiting from the finished quest are shown before closing
    // clears them.
    CheckStartPostAcceptDialog();
    StopQuestDialog();
    return;
  }
  const std::string nextId = next->quest_id.str();
  std::optional<std::int64_t> npc;
  if (state->status() == QuestStat::COMPLETABLE) {
    npc = MirelDialogEmotion::GetActorByKey(next->finish_nid);
    if (!npc) return;
  } else if (state->status() == QuestStat::ACTIVE) {
    // Lowered first, so "NPC" and "npc" in the data mean the same.
    const std::string type = StringHelpers::Lower(next->occur_type.str());
    if (type == "ui") {
      // The dialog is closed before the simple window is offered. The next id is a local copy and
      // survives that cleanup.
      StopQuestDialog();
      ShowNPCInteractionSimple(nextId);
      return;
    }
    npc = MirelDialogEmotion::GetActorByKey(next->occur_nid);
    if (!npc || (type != "npc" && type != "scenario")) return;
  } else {
    return;
  }
  // With the hook plugged in the NPC interaction takes over the follow-up; otherwise its dialog
  // starts directly.
  if (hooks.setQuestInfo) hooks.setQuestInfo(*npc, nextId); else PlayDialogByQuestID(nextId, npc);
}

void MirelDialogManager::ShowNPCInteractionSimple(const std::string& questId) {
  std::weak_ptr<bool> life = _life;
  auto offer = [this, life, questId] {
    const std::shared_ptr<bool> alive = life.lock();
    if (!alive || !*alive) return;
    // Three answers are possible: true leaves the decision to the window, false sends the accept
    // from here, and none, from a missing hook or window, sends nothing.
    const std::optional<bool> shown = hooks.showSimpleWindow ? hooks.showSimpleWindow(questId) : std::nullopt;
    if (shown && !*shown) manager_.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, questId, 0, nullptr);
  };
  InputCameraFace& cutScene = InputCameraFace::Get();
  if (cutScene.IsPlaying()) {
    cutScene.SetOnStoppedEvent(std::move(offer));
  } else {
    offer();
  }
}

// ---- plain talk ----

void MirelDialogManager::SetDefaultNPCTalk(int actorKey) {
  _currentFocusActorKey = actorKey;
  const std::shared_ptr<GameActorData> row = GameActorData::Find(actorKey);
  IUIGameDialogBase* window = DialogWindow();
  if (!row || !window) return;
  window->SetHideDialogText(false);
  window->SetAutoNextToggle(false);
  window->Show();
  std::string name = ActorName(*row);
  // Names may hold line breaks, but here the name is wanted on one line: "Old\nSmith" becomes "Old
  // Smith".
  std::replace(name.begin(), name.end(), '\n', ' ');
  window->SetNickName(name);
  std::string line = hooks.getNPCTalk ? hooks.getNPCTalk(actorKey) : std::string();
  if (line.empty()) line = GameStringData::Find2("UI_helpMsg");
  _tempText = line;
  PlayText(line, true);
}

// ---- ending ----

void MirelDialogManager::StopQuestDialog() {
  if (hooks.hideMenu) hooks.hideMenu();
}

void MirelDialogManager::HideEvent() {
  if (IsAppLeaving()) return;
  WidgetsFace::Get().HideSelectRewardPanel();
  HudFace::Get().CloseAllSpeechBubbles();
  // Raised before Clear, so listeners can still read the current quest and page.
  manager_.onResQuestUpdatePush.Invoke();
  Clear(false);
  InputCameraFace& camera = InputCameraFace::Get();
  // The HUD canvas comes back only if neither a cut scene nor other contents are showing. This is
  // asked before Stop, which would change what IsPlaying reports.
  if (!camera.IsPlaying() && !WidgetsFace::Get().IsContentsShow())
    UIFrameworkFace::Get().SetViewCanvas(kCanvasHud, true, 0);
  camera.Stop();
  _emotion.Clear();
}

// Resets the dialog but keeps the window for the next talk. With isRelease the window is let go
// without being hidden, and DialogWindow returns null until UseWindow runs again.
void MirelDialogManager::Clear(bool isRelease) {
  if (IsAppLeaving()) return;
  // Both timers end in a button press or a close, so one left running would act on the next
  // dialog.
  MirelTimerEvent::Stop(_hideTimerHash, false);
  MirelTimerEvent::Stop(_autoControlQuestTimerHash, false);
  _delayNpcDataUniqueID.clear();
  _cameraWait = -1.0f;
  _currentQuestId.clear();
  _autoQuestControlBtn = 0;
  _textRunning = false;
  _scrollToEndFrame = -1;
  _lstNPCSceneAcceptData.clear();
  _lstNPCSceneCompleteData.clear();
  _lstNPCScenePostAcceptData.clear();
  _lstNPCSceneCurrentData.clear();
  _currentNPCSceneData = nullptr;
  ReleaseTalkEffect();
  _currentFocusActor.reset();
  _lstRewardSelectInfo.reset();
  if (isRelease) {
    _hasWindow = false;
  } else if (IUIGameDialogBase* window = DialogWindow()) {
    window->Hide();
  }
  MirelDialogAutoNext::getDefault()->Clear();
}

void MirelDialogManager::StopHideTimer() { MirelTimerEvent::Stop(_hideTimerHash, false); }

void MirelDialogManager::DoClickSpaceKey() {
  if (IUIGameDialogBase* window = DialogWindow()) window->DoClickSpaceKey();
}

// The camera wait runs first, so a page it shows takes its first typewriter step in
// ApplyNPCSceneDataUI, and the frame check further down prevents a second one in the same frame.
void MirelDialogManager::Update(float dt) {
  if (_cameraWait >= 0.0f) {
    // Below zero means no wait, so the page is shown once. With frames of 0.04 s, 0.1 falls to
    // 0.06, 0.02 and -0.02, and the third frame shows it.
    _cameraWait -= dt;
    if (_cameraWait < 0.0f && _currentNPCSceneData && _currentNPCSceneData->UniqueID.str() == _delayNpcDataUniqueID)
      ApplyNPCSceneDataUI();
  }
  // Waits for a frame number other than that of the show-all, then is disarmed so that the player
  // can scroll freely afterwards.
  if (_scrollToEndFrame >= 0 && _scrollToEndFrame != engine::Time::frameCount()) {
    _scrollToEndFrame = -1;
    if (IUIGameDialogBase* window = DialogWindow()) window->SetVerticalNormalizedPosition(0.0f);
  }
  if (_textRunning && _textStartFrame != engine::Time::frameCount()) TextStep(dt);
  // The auto-advance waits while the field entry is asked for.
  if (ActorsFace::Get().HasControlActor() && !MirelEnterPacketContext::getDefault()->IsRequesting()) {
    MirelDialogAutoNext::getDefault()->ManualUpdate(dt);
  }
}
