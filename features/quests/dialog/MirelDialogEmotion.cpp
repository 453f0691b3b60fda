/*
 * Turns a scene row into actions on stage. AttacheEmotion takes back the shown bubble, plays the
 * row's own socket effects, then its emotions, the player's before the NPCs'. Actor keys are
 * resolved to instance ids on the way, and an emotion's tab decides between a body clip and a
 * bubble before its effect follows. Bubbles travel between the slot and the pool, while actors
 * with a looping clip are remembered until Clear sends them back to idle.
 */
#include "features/quests/dialog/MirelDialogEmotion.h"

#include <algorithm>
#include <functional>

#include "actor/presentation/BodySocketType.h"
#include "core/play/MirelPlayScene.h"
#include "data/strings/GameEmotionData.h"
#include "data/strings/NPCSceneData.h"
#include "engine/core/SceneObject.h"
#include "features/quests/dialog/UINPCInteractionEmoticon.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "ui/framework/UIManager.h"

namespace {

// The actor state machine's key of the idle state.
constexpr int kStateIdle = 1;

constexpr int kSocketNone = -1;
constexpr int kPoolCount = 2;

// Table cells express no value either as empty text or as the literal word null.
bool IsNone(const std::string& text) { return text.empty() || text == "null"; }

template <class Array>
void EachId(const Array& ids, const std::function<void(int)>& fn) {
  if (!ids) return;  // a missing array is skipped
  for (std::int32_t id : *ids) fn(id);
}

}  // namespace

MirelDialogEmotion::MirelDialogEmotion() = default;
MirelDialogEmotion::~MirelDialogEmotion() = default;

// Searches the actor list anew on each call and passes over ids without info. The empty result is
// accepted by PlayEmotion and PlayEffect, which then do nothing.
std::optional<std::int64_t> MirelDialogEmotion::GetActorByKey(int actorKey) {
  ActorsFace& actors = ActorsFace::Get();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelActorInfo> info = actors.GetActor(id);
    if (info && info->gameActorDataKey == actorKey) return id;
  }
  return std::nullopt;
}

std::shared_ptr<GameEmotionData> MirelDialogEmotion::GetEmotionInfo(int emotionID) {
  if (emotionID == 0) return nullptr;
  // The shared row of the lookup is overwritten by the next one: a copy is kept.
  std::shared_ptr<GameEmotionData> row = GameEmotionData::FindSingle(emotionID);
  return row ? std::make_shared<GameEmotionData>(*row) : nullptr;
}

void MirelDialogEmotion::AttacheEmotion(const NPCSceneData* row) {
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (!row || !scene) return;
  // Done before the checks below, so a row that can't be played still removes the previous row's
  // bubble. Without a row or a scene the bubble stays.
  ResetEmoticon();
  ActorsFace& actors = ActorsFace::Get();
  if (!scene->MainCamera() || !UIManager::_HUDCanvasObject.Get() || !actors.HasControlActor()) return;
  const std::int64_t pc = actors.ControlActorId();
  PlayEffect(std::optional<std::int64_t>(pc), row->PC_eff_socket01.str(), row->PC_eff_res01.str());
  PlayEffect(row->NPC_key01, row->NPC_eff_socket01.str(), row->NPC_eff_res01.str());
  PlayEffect(row->NPC_key02, row->NPC_eff_socket02.str(), row->NPC_eff_res02.str());
  PlayEffect(row->NPC_key03, row->NPC_eff_socket03.str(), row->NPC_eff_res03.str());
  // Order matters for bubbles, as a later one replaces an earlier one: with PC_Emotion_ID [3] and
  // NPC_Emotion01 [4], the bubble of 4 over the NPC is what remains.
  EachId(row->GetPC_Emotion_ID(), [&](int id) { PlayEmotion(std::optional<std::int64_t>(pc), GetEmotionInfo(id)); });
  EachId(row->GetNPC_Emotion01(), [&](int id) { PlayEmotion(row->NPC_key01, GetEmotionInfo(id)); });
  EachId(row->GetNPC_Emotion02(), [&](int id) { PlayEmotion(row->NPC_key02, GetEmotionInfo(id)); });
  EachId(row->GetNPC_Emotion03(), [&](int id) { PlayEmotion(row->NPC_key03, GetEmotionInfo(id)); });
}

void MirelDialogEmotion::PlayEmotion(int actorKey, const std::shared_ptr<GameEmotionData>& info) {
  PlayEmotion(GetActorByKey(actorKey), info);
}

void MirelDialogEmotion::PlayEmotion(std::optional<std::int64_t> actor, const std::shared_ptr<GameEmotionData>& info) {
  ActorsFace& actors = ActorsFace::Get();
  if (!info || !actor || !actors.ModelObject(*actor)) return;
  const std::string tab = info->emotionTab.str();
  if (tab == "motion" || tab == "0") {
    const std::string clip = info->animationName.str();
    if (actors.IsPlayingClip(*actor, clip)) return;  // already on: neither the motion nor the effect again
    const bool loop = actors.IsLoopAnimation(*actor, clip);
    // An actor is listed once, however many looping clips it gets. DoEmotion receives the opposite
    // flag, so a looping clip passes false and is ended by Clear.
    if (loop && std::find(_loopEmotionActor.begin(), _loopEmotionActor.end(), *actor) == _loopEmotionActor.end())
      _loopEmotionActor.push_back(*actor);
    actors.DoEmotion(*actor, kEmotionCustomAnimation, !loop, clip);
  } else if (tab == "emoticon") {
    // Returned before Pop, so the same bubble can be handed out again and the pool needn't grow.
    // NPC bubbles use this slot too, which keeps the limit of one.
    ReturnBubble(uiEmotionPC);
    UINPCInteractionEmoticon* bubble = Pop();
    if (!bubble) return;
    uiEmotionPC = bubble;
    bubble->sceneObject()->SetActive(true);
    bubble->SetData(*actor, *info);
  }
  // Also reached when the tab is neither a motion nor an emoticon; such a row plays its effect
  // alone.
  PlayEffect(actor, info->eff_socket01.str(), info->eff_res01.str());
}

void MirelDialogEmotion::PlayEffect(int actorKey, const std::string& socketName, const std::string& effRes) {
  PlayEffect(GetActorByKey(actorKey), socketName, effRes);
}

void MirelDialogEmotion::PlayEffect(std::optional<std::int64_t> actor, const std::string& socketName,
                                    const std::string& effRes) {
  if (!actor || IsNone(socketName) || IsNone(effRes)) return;
  const int socket = BodySocketType::Find(socketName);
  if (socket == kSocketNone) return;
  engine::Transform* parent = ActorsFace::Get().SocketTransform(*actor, socket);
  if (!parent) return;
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = true;
  // The tables hold the path without its ending: fx/dance becomes fx/dance.template.
  request.effectPath = effRes + ".template";
  request.parent = parent;
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.isParentScale = true;
  request.destroyTime = kEffectSeconds;
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

void MirelDialogEmotion::ReturnBubble(engine::Ref<UINPCInteractionEmoticon>& slot) {
  UINPCInteractionEmoticon* bubble = slot.Get();
  // Only an active bubble goes back to the pool, so one that was already returned isn't pooled
  // twice. The slot is emptied in either case.
  if (bubble && bubble->sceneObject()->activeSelf()) {
    bubble->sceneObject()->SetActive(false);
    Push(bubble);
  }
  slot = nullptr;
}

void MirelDialogEmotion::ResetEmoticon() {
  ReturnBubble(uiEmotionPC);
  ReturnBubble(uiEmotionNPC);
}

// Skips actors that have left or already stand idle, then forgets the whole list. Bubbles aren't
// touched here; ResetEmoticon takes those back.
void MirelDialogEmotion::Clear() {
  ActorsFace& actors = ActorsFace::Get();
  for (std::int64_t id : _loopEmotionActor)
    if (actors.HasActor(id) && actors.CurrentStateType(id) != kStateIdle)
      actors.DoIdle(id, ActorsFace::kIdlePlayTypeNone, false);
  _loopEmotionActor.clear();
}

UINPCInteractionEmoticon* MirelDialogEmotion::Pop() {
  auto make = [] () -> UINPCInteractionEmoticon* {
    UINPCInteractionEmoticon* bubble = UINPCInteractionEmoticon::Instantiate();
    if (!bubble) return nullptr;
    if (engine::SceneObject* canvas = UIManager::_ContentsCanvasObject.Get())
      bubble->sceneObject()->transform()->SetParent(canvas->transform(), false);
    bubble->sceneObject()->SetActive(false);
    return bubble;
  };
  // The pool is filled on first use, not in the constructor. The flag is set first, so a fill that
  // yields fewer bubbles isn't repeated; the fallback at the end then makes them singly.
  if (!_poolMade) {
    _poolMade = true;
    for (int i = 0; i < kPoolCount; ++i)
      if (UINPCInteractionEmoticon* bubble = make()) emotionPool.emplace_back(bubble);
  }
  // Taken from the back; entries whose bubble no longer exists are dropped on the way.
  while (!emotionPool.empty()) {
    engine::Ref<UINPCInteractionEmoticon> next = emotionPool.back();
    emotionPool.pop_back();
    if (UINPCInteractionEmoticon* bubble = next.Get()) return bubble;
  }
  return make();
}

void MirelDialogEmotion::Push(UINPCInteractionEmoticon* emoticon) {
  if (emoticon) emotionPool.emplace_back(emoticon);
}
