/*
 * Launches a skill's projectiles and pulling lines, plays and stops its effects, and plays or
 * measures its animation clips. A projectile item is popped from a pool, given its targets,
 * launched and listed in lstProjectile; UpdateDoSkill then moves it each frame and pushes it back
 * once it has arrived. LaunchEmitters and LaunchLines resolve the skill of a command and lead into
 * Launch and LaunchLinePulling. Pool and list hold engine references, because a scene change can
 * destroy the objects behind them, so each entry is checked before use.
 */
#include "combat/skill/MirelDoSkillManager.h"

#include <cstdio>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelAnimationEventType.h"
#include "actor/presentation/MirelBaseSocket.h"
#include "actor/AnimationState.h"
#include "actor/MirelPlayerData.h"
#include "actor/state/MirelModel.h"
#include "actor/GameSkillManage.h"
#include "combat/skill/MirelProjectileItem.h"
#include "actor/MirelSkill.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillEmitterActData.h"
#include "data/rows/GameSkillLineActData.h"
#include "engine/core/Object.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "services/ActorPresentationFace.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"
#include "util/MirelDebug.h"
#include "util/MirelUtil.h"

namespace {

// Height added to the target point of a select-position effect.
constexpr float kSelectPositionLift = 0.1f;
constexpr float kFireRayLift = 10.0f;
constexpr float kFireRayReach = 30.0f;

// The data may spell a missing clip as the text "null" as well as leaving it empty; both count as
// no clip.
bool IsClipName(std::string_view name) { return !name.empty() && name != "null"; }

MirelModel* ModelOf(MirelActor& actor) {
  return actor.sceneObject() ? actor.sceneObject()->GetComponent<MirelModel>() : nullptr;
}

// A missing model or clip counts as 0 seconds, so callers can add up lengths without checking each
// one.
float ClipLength(MirelActor& actor, std::string_view clip) {
  MirelModel* model = ModelOf(actor);
  if (!model || !IsClipName(clip)) return 0.0f;
  return model->GetAnimationLength(std::string(clip), 0.0f);
}

void PlayClip(MirelActor& actor, std::string_view clip) {
  MirelModel* model = ModelOf(actor);
  if (!model || !IsClipName(clip)) return;
  model->SetAnimation(std::string(clip), AnimationState::SKILL, 1.0f, 0.0f, false, false, false);
}

// The pointer is borrowed from the skill and must not be kept beyond it.
const GameSkillActData* ActOf(const MirelSkill& skill) { return skill.ActiveSkillActData.get(); }

// The actor's root object: the holder the actor's moving transform sits
// under, which stays at the world origin, so that a position local to it is
// a world position that does not move with the actor. An actor without a
// holder places under the scene root (none), to the same effect.
engine::Transform* RootOf(const MirelActor& actor) {
  engine::Transform* own = actor.transform();
  return own ? own->parent() : nullptr;
}

// The act row whose rush clips play: the one of the actor's current skill.
const GameSkillActData* RushActOf(const MirelActor& actor) {
  const MirelSkill* skill = actor.CurSkillState().get();
  return skill ? ActOf(*skill) : nullptr;
}

}  // namespace

MirelDoSkillManager::~MirelDoSkillManager() {
  // Flying items are parked first, while the holder they were created under still exists.
  Clear();
  if (engine::SceneObject* holder = holder_.Get()) engine::Object::Destroy(holder);
}

// ---- the pool ----

void MirelDoSkillManager::Refill() {
  // The reference reads null before the first use and again once the holder has been destroyed, so
  // a new holder is made in both cases.
  if (!holder_.Get()) holder_ = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("projectileObjs"));
  for (int i = 0; i < kPoolBatch; ++i) {
    engine::SceneObject* obj = engine::SceneObject::Create("projectileObj", holder_.Get()->transform());
    MirelProjectileItem* item = obj->AddComponent<MirelProjectileItem>();
    // Pooled objects wait inactive, and Pop hands them out in that state.
    obj->SetActive(false);
    projectilePool.emplace_back(item);
  }
}

void MirelDoSkillManager::PreparePool() {
  // Dead entries go before the emptiness test; otherwise a pool with nothing but destroyed items
  // would count as filled and the refill would be put off to the first launch.
  std::erase_if(projectilePool, [](const engine::Ref<MirelProjectileItem>& item) {
    return !item.Get() || item.Get()->IsDestroying();
  });
  if (projectilePool.empty()) Refill();
}

// Loops until it finds a live item, draining dead entries and refilling when none are left. It
// therefore does not return null, and the launch code uses the result unchecked.
MirelProjectileItem* MirelDoSkillManager::Pop() {
  while (true) {
    if (projectilePool.empty()) Refill();
    engine::Ref<MirelProjectileItem> item = std::move(projectilePool.back());
    projectilePool.pop_back();
    // Objects of an ended scene are gone; their slots are dropped.
    if (MirelProjectileItem* live = item.Get(); live && !live->IsDestroying()) return live;
  }
}

// Needs a live item and does not touch lstProjectile: the caller has to take the item out of that
// list, or it would be updated while it waits in the pool.
void MirelDoSkillManager::Push(MirelProjectileItem* item) {
  item->sceneObject()->SetActive(false);
  item->Reset();
  projectilePool.emplace_back(item);
}

// ---- launches ----

void MirelDoSkillManager::Launch(engine::Transform* startTransform, float startDelayTime, const MirelSkill& gameSkill,
                                 const std::shared_ptr<const GameSkillEmitterActData>& skillEmitterActData,
                                 const MirelActor& actor, const std::vector<MirelEmitterInfoData>& lstEmitterInfoData) {
  if (lstEmitterInfoData.empty() || !startTransform || !skillEmitterActData) return;
  // The type of the first entry decides for the whole list. Three entries of this type make three
  // projectiles with one target each; with another type they make one projectile that is given all
  // three targets in order.
  if (lstEmitterInfoData.front().type == MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME) {
    bool first = true;
    for (const MirelEmitterInfoData& info : lstEmitterInfoData) {
      MirelProjectileItem* item = Pop();
      item->AddTargetInfo(info.target_id, info.target_pos, info.arriveTime, first ? startDelayTime : 0.0f, nullptr,
                          nullptr);
      item->Launch(startTransform, gameSkill, skillEmitterActData, actor);
      lstProjectile.emplace_back(item);
      first = false;
    }
    return;
  }
  MirelProjectileItem* item = Pop();
  bool first = true;
  for (const MirelEmitterInfoData& info : lstEmitterInfoData) {
    // The delay belongs to the start of the flight, so only the first target carries it: a delay
    // of 0.3 with two targets gives 0.3 and then 0.
    item->AddTargetInfo(info.target_id, info.target_pos, info.arriveTime, first ? startDelayTime : 0.0f, nullptr,
                        nullptr);
    first = false;
  }
  item->Launch(startTransform, gameSkill, skillEmitterActData, actor);
  lstProjectile.emplace_back(item);
}

void MirelDoSkillManager::LaunchLinePulling(const MirelSkill& gameSkill, const std::string& animName,
                                            const std::shared_ptr<const GameSkillLineActData>& skillLineActData,
                                            const MirelActor& actor, std::vector<MirelEmitterInfoData> lstEmitterInfoData) {
  if (!skillLineActData || lstEmitterInfoData.empty()) return;
  MirelEmitterInfoData caster;
  caster.target_id = actor.InstanceID();
  caster.target_pos = actor.Position();
  // The caster is appended as the goal of the way back. With one target passed in, entry 0 is that
  // target and entry 1 the caster, which makes the two legs below. The list is taken by value, so
  // the caller's copy does not grow.
  lstEmitterInfoData.push_back(caster);
  const std::optional<PullTimes> times = GetPullingEventData(const_cast<MirelActor&>(actor), animName);
  // A clip without event data gives no timing, and the line is not launched at all.
  if (!times) return;
  MirelActor* target = MirelActorManager::GetActor(lstEmitterInfoData[0].target_id);
  if (!target) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  const int targetSocketType = MirelBaseSocket::GetBodySocketTypeByStr(skillLineActData->lineTargetNode.str());
  engine::Transform* targetSocket = presentation.GetSocketTransform(*target, targetSocketType, true);
  const int returnSocketType = MirelBaseSocket::GetBodySocketTypeByStr(skillLineActData->lineReturnNode.str());
  engine::Transform* casterSocket = presentation.GetSocketTransform(actor, returnSocketType, true);
  // All checks come before Pop, because an item popped and then abandoned would be in neither the
  // pool nor the list.
  if (!targetSocket || !casterSocket) return;
  const PullTimes& t = *times;
  const auto at = [&t](PullingEventType type) { return t[static_cast<std::size_t>(type)]; };
  MirelProjectileItem* item = Pop();
  // The way out. With Begin 0.2, Hit 0.5, Return 0.7 and End 1.1, the line waits 0.2 and travels
  // for 0.3.
  item->AddTargetInfo(lstEmitterInfoData[0].target_id, lstEmitterInfoData[0].target_pos,
                      at(PullingEventType::Hit) - at(PullingEventType::Begin), at(PullingEventType::Begin),
                      targetSocket, casterSocket);
  // The way back, with the two sockets swapped. In the same example it waits 0.2 at the target and
  // travels for 0.4, so the four spans add up to the End time of 1.1.
  item->AddTargetInfo(lstEmitterInfoData[1].target_id, lstEmitterInfoData[1].target_pos,
                      at(PullingEventType::End) - at(PullingEventType::Return),
                      at(PullingEventType::Return) - at(PullingEventType::Hit), casterSocket, targetSocket);
  item->Launch(casterSocket, gameSkill, skillLineActData, actor);
  lstProjectile.emplace_back(item);
}

namespace {

// The actor's record of a command's skill, as the actor's skill state aimed
// it; none for a skill without a row.
std::shared_ptr<MirelSkill> CommandSkill(MirelActor& actor, const MirelActorEvent& skillEvent) {
  std::shared_ptr<MirelSkill> skill = actor.SkillManage().Get(skillEvent.value);
  return skill && skill->SkillData ? skill : nullptr;
}

}  // namespace

void MirelDoSkillManager::LaunchEmitters(MirelActor& actor, const MirelActorEvent& skillEvent,
                                         const std::vector<float>& hitTimes,
                                         const std::vector<MirelEmitterInfoData>& emitters) {
  const std::shared_ptr<MirelSkill> skill = CommandSkill(actor, skillEvent);
  if (!skill) return;
  std::vector<GameSkillEmitterActData::Ptr> rows;
  if (!GameSkillEmitterActData::TryGather(*skill->SkillData, actor.PlayerData().AttackerOpposition(), rows)) return;
  // Row i takes hit time i and a surplus on either side is ignored: three rows with two hit times
  // launch two emitters.
  for (std::size_t i = 0; i < rows.size() && i < hitTimes.size(); ++i) {
    const GameSkillEmitterActData::Ptr& row = rows[i];
    // A null row or a missing start socket skips this emitter only; the others keep their own hit
    // times, since the index still advances.
    if (!row) continue;
    engine::Transform* start = actor.GetSocketTransform(row->emitterStartNode.str());
    if (!start) continue;
    std::vector<MirelEmitterInfoData> infos;
    for (const MirelEmitterInfoData& info : emitters) {
      if (info.emitter_key == row->key) infos.push_back(info);
    }
    // When no entry names this row, the row takes the whole list. With entries for keys 11, 11 and
    // 12, row 11 gets two, row 12 gets one and row 13 gets all three.
    if (infos.empty()) infos = emitters;
    Launch(start, hitTimes[i], *skill, row, actor, infos);
  }
}

void MirelDoSkillManager::LaunchLines(MirelActor& actor, const MirelActorEvent& skillEvent,
                                      const std::string& animName, const std::vector<MirelEmitterInfoData>& emitters) {
  const std::shared_ptr<MirelSkill> skill = CommandSkill(actor, skillEvent);
  if (!skill || !skill->SkillData->skillLineKeyArray) return;
  for (const std::int32_t key : *skill->SkillData->skillLineKeyArray) {
    if (const std::shared_ptr<GameSkillLineActData> line = GameSkillLineActData::Find(key)) {
      // The emitters are copied for each line, so the caster appended for one line does not show
      // up in the next. A key without a row is skipped.
      LaunchLinePulling(*skill, animName, line, actor, emitters);
    }
  }
}

void MirelDoSkillManager::LaunchWithoutAnimation(MirelActor& actor, const MirelActorEvent& skillEvent,
                                                 engine::Transform* start,
                                                 const std::shared_ptr<GameSkillEmitterActData>& emitterRow) {
  const std::shared_ptr<MirelSkill> skill = actor.SkillManage().Get(skillEvent.value);
  if (!skill || !skill->SkillData || !start || !emitterRow) return;
  // The command's values are written into the actor's own skill record here and have to be
  // complete before Launch receives it. The record is shared, so other holders of it see the new
  // target and type too.
  skill->Opposition = skillEvent.opposition;
  skill->SetAttackSpeed(skillEvent.attackspd);
  skill->ChangeEffectStr = skillEvent.change_effect;
  skill->OwnerAID = actor.InstanceID();
  skill->TargetAID = skillEvent.targetInstanceId;
  skill->TargetPosition = skillEvent.targetLocation.clientCoord;
  skill->EmitterInfoDatas = skillEvent.lstEmitterInfoData;
  skill->skillType = SkillType::Laser;
  // There is no clip to take a hit time from, so the start delay is 0.
  Launch(start, 0.0f, *skill, emitterRow, actor, skill->EmitterInfoDatas);
}

std::optional<MirelDoSkillManager::PullTimes> MirelDoSkillManager::GetPullingEventData(MirelActor& actor,
                                                                                       const std::string& clipName) {
  PullTimes times{};
  // Without a clip name the times are all 0 and the launch goes on, whereas a named clip that has
  // no events returns nullopt and stops it.
  if (!IsClipName(clipName)) return times;
  MirelModel* model = ModelOf(actor);
  const std::shared_ptr<GameAnimatorClipData> clip = model ? model->GetAnimationClipInfo(clipName) : nullptr;
  if (!clip || !clip->clipEventDatas || clip->clipEventDatas->empty()) return std::nullopt;
  // An event type the clip lacks leaves its time at 0, and one that occurs twice keeps the later
  // entry.
  for (const auto& event : *clip->clipEventDatas) {
    if (!event) continue;
    switch (event->eventType) {
      case MirelAnimationEventType::BEGIN_PULLING_LINE:
        times[static_cast<std::size_t>(PullingEventType::Begin)] = event->time;
        break;
      case MirelAnimationEventType::BEGIN_PULLING_LINE_HIT:
        times[static_cast<std::size_t>(PullingEventType::Hit)] = event->time;
        break;
      case MirelAnimationEventType::BEGIN_PULLING_LINE_RETURN:
        times[static_cast<std::size_t>(PullingEventType::Return)] = event->time;
        break;
      case MirelAnimationEventType::END_PULLING_LINE:
        times[static_cast<std::size_t>(PullingEventType::End)] = event->time;
        break;
      default:
        break;
    }
  }
  return times;
}

// ---- effects ----

void MirelDoSkillManager::PlaySkillEffect(int effectTargetType, int skillEffectRotateType, MirelActor* actor,
                                          const MirelSkill* skill, const std::string& socketName,
                                          const std::string& effectPath, float effectSec,
                                          std::function<void(engine::SceneObject*)> loaded,
                                          const std::string& animName) {
  // A null actor passes this test on purpose of order: an empty path is still logged below, and
  // only then does the missing actor end the call.
  if (actor && !actor->IsRender(ModelRenderType::MODEL_CULL)) return;
  if (ClientCoreFace::Get().IsLoadingScreenShowing()) return;
  if (effectPath.empty()) {
    if (MirelModel* model = actor ? ModelOf(*actor) : nullptr; model && model->Animator()) {
      MirelDebug::LogError("EMPTY EFFECT PATH_NAME : " + effectPath + ", AnimName : " + animName +
                         ", Animator Name : " + model->Animator()->sceneObject()->name());
    } else {
      MirelDebug::LogError("EMPTY EFFECT PATH_NAME : " + effectPath + ", AnimName : " + animName);
    }
    return;
  }
  // This one clip plays no effect while the input camera is playing.
  if (animName == "teleportself_end" && InputCameraFace::Get().IsPlaying()) return;
  if (!actor) return;
  MirelActor* target = nullptr;
  // For a self-circle skill the target stays null even if TargetAID is set, so a target-socket
  // effect of such a skill does not play.
  if (skill && skill->skillDistanceType != SkillDistanceType::SelfCircle) target = MirelActorManager::GetActor(skill->TargetAID);
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = presentation.IsCheckIgnoreMaxCnt(actor);
  request.effectPath = effectPath;
  // Towers use a fixed time in place of the caller's effectSec.
  request.destroyTime = actor->IsActorType(ActorType::TOWER) ? kTowerEffectSeconds : effectSec;
  request.isParentScale = true;
  // Local placement is the default. Only a socket effect turned towards the target switches to
  // world values below.
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.loaded = std::move(loaded);
  engine::Transform* root = RootOf(*actor);
  switch (effectTargetType) {
    case SkillEffectTargetType::MYSELF_SOCKET: {
      engine::Transform* socket = actor->GetSocketTransform(socketName);
      request.parent = socket;
      if (skillEffectRotateType == SkillEffectRotateType::TARGET) {
        if (!skill) return;
        request.pos = socket ? socket->position() : actor->Position();
        const engine::Vector3 look = skill->TargetPosition - actor->Position();
        // A target point equal to the actor's position gives no direction to look in, so the
        // rotation is then left at its default.
        if (look.SqrMagnitude() > 0.0f) request.rot = engine::Quaternion::LookRotation(look);
        request.isLocalPos = false;
        request.isLocalRot = false;
      }
      break;
    }
    case SkillEffectTargetType::MYSELF_POSITION:
      request.parent = root;
      request.pos = actor->Position();
      request.rot = actor->transform()->rotation();
      break;
    case SkillEffectTargetType::TARGET_SOCKET:
      if (!target) return;
      // The "position" socket only supplies a point: the effect goes under the caster's root and
      // stays there. With another socket name it becomes a child of the target's socket and
      // follows it.
      if (socketName == "position") {
        request.parent = root;
        engine::Transform* socket = target->GetSocketTransform("position");
        request.pos = socket ? socket->position() : target->Position();
      } else {
        request.parent = target->GetSocketTransform(socketName);
        // The loaded callback is dropped for an effect that hangs on the target's socket.
        request.loaded = nullptr;
      }
      break;
    case SkillEffectTargetType::TARGET_POSITION:
      if (!skill) return;
      request.parent = root;
      request.pos = skill->TargetPosition;
      // The aimed point is enough to play the effect; a target that is gone only costs it the
      // rotation.
      if (target) request.rot = target->transform()->rotation();
      break;
    case SkillEffectTargetType::SELECT_POSITION:
      if (!skill) return;
      request.parent = root;
      request.pos = skill->TargetPosition + engine::Vector3(0.0f, kSelectPositionLift, 0.0f);
      break;
    case SkillEffectTargetType::SELECT_FIRE_POSITION: {
      request.parent = root;
      // Looks for walkable ground straight below the socket, or below the actor's position when
      // the socket is missing.
      engine::Transform* socket = actor->GetSocketTransform(socketName);
      const engine::Vector3 from = socket ? socket->position() : actor->Position();
      engine::Vector3 ground;
      MirelUtil::RaycastWalkableGround(ground, from, kFireRayReach, kFireRayLift, engine::Vector3(0.0f, -1.0f, 0.0f));
      request.pos = ground;
      break;
    }
    // An unknown target type plays nothing.
    default:
      return;
  }
  presentation.PlayAsync(std::move(request));
}

void MirelDoSkillManager::StopSkillEffect(int, MirelActor& actor, const std::string& socketName,
                                          const std::string& effectName, float effectSec) {
  if (effectName.empty()) return;
  engine::Transform* parent = actor.GetSocketTransform(socketName);
  // Effects placed by position sit under the actor's root, so a socket name that contains
  // "position" anywhere is searched there, as is a name without a socket.
  if (!parent || socketName.find("position") != std::string::npos) parent = RootOf(actor);
  if (!parent) return;
  // Runs from the last child to the first, so the indices still to visit stay valid if a child
  // leaves the parent.
  for (int i = parent->childCount(); i-- > 0;) {
    engine::Transform* child = parent->GetChild(i);
    // A partial match is enough: the effect name "hit" also ends a child called "hit_big".
    if (child->sceneObject()->name().find(effectName) == std::string::npos) continue;
    for (engine::ParticleSystem* particles : child->sceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      particles->Stop(false);
    }
    // The particle systems are stopped first and the object goes effectSec later, which leaves
    // that time for what is still on screen.
    engine::Object::Destroy(child->sceneObject(), effectSec);
  }
}

// ---- rush clips ----

void MirelDoSkillManager::DoPlayAniStartRush(MirelActor& actor) {
  // The clip comes from the skill that is current at the moment of the call, so a skill change
  // during a rush also changes the clip of the next phase. Without a current skill or an act row
  // nothing plays.
  if (const GameSkillActData* act = RushActOf(actor)) PlayClip(actor, act->skillRushStartRes.str());
}
void MirelDoSkillManager::DoPlayAniLoopRush(MirelActor& actor) {
  if (const GameSkillActData* act = RushActOf(actor)) PlayClip(actor, act->skillRushRes.str());
}
void MirelDoSkillManager::DoPlayAniEndRush(MirelActor& actor) {
  if (const GameSkillActData* act = RushActOf(actor)) PlayClip(actor, act->skillRushEndRes.str());
}
float MirelDoSkillManager::GetRushStartAnimLength(MirelActor& actor) {
  const GameSkillActData* act = RushActOf(actor);
  // Reads the same clip name that DoPlayAniStartRush plays, and gives 0 without a skill, row or
  // clip.
  return act ? ClipLength(actor, act->skillRushStartRes.str()) : 0.0f;
}
float MirelDoSkillManager::GetRushLoopAnimLength(MirelActor& actor) {
  const GameSkillActData* act = RushActOf(actor);
  return act ? ClipLength(actor, act->skillRushRes.str()) : 0.0f;
}
float MirelDoSkillManager::GetRushEndAnimLength(MirelActor& actor) {
  const GameSkillActData* act = RushActOf(actor);
  return act ? ClipLength(actor, act->skillRushEndRes.str()) : 0.0f;
}

float MirelDoSkillManager::GetSkillTotalLengthFromSkillKey(MirelActor& actor, int skillKey) {
  // Looks the row up by key instead of through the current skill, so the length is available for a
  // skill that is not being cast.
  const std::shared_ptr<GameSkillActData> act = GameSkillActData::FindBySkillKey(skillKey);
  if (!act) return 0.0f;
  // Adds the ready, cast and fire phases: 0.2, 0.5 and 0.8 give 1.5. A phase without a clip adds
  // 0.
  return ClipLength(actor, act->skillReadyRes.str()) + ClipLength(actor, act->skillCastRes.str()) +
         ClipLength(actor, act->skillFireRes.str());
}

// ---- per frame ----

void MirelDoSkillManager::UpdateDoSkill() {
  // Goes backwards because entries are erased on the way: an erase moves only entries that were
  // already visited.
  for (std::size_t i = lstProjectile.size(); i-- > 0;) {
    MirelProjectileItem* item = lstProjectile[i].Get();
    // The object behind the entry is gone or going, so the entry is dropped and not returned to
    // the pool.
    if (!item || item->IsDestroying()) {
      lstProjectile.erase(lstProjectile.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Tested before the item moves, so an arrival during this frame's UpdateProjectile is
    // collected on the next call.
    if (item->IsArrive()) {
      // Erased before Push, so the item is not in the list and the pool at once.
      lstProjectile.erase(lstProjectile.begin() + static_cast<std::ptrdiff_t>(i));
      Push(item);
      continue;
    }
    item->UpdateProjectile();
  }
}

void MirelDoSkillManager::Clear() {
  for (const engine::Ref<MirelProjectileItem>& ref : lstProjectile) {
    // Push changes only the pool, which keeps this loop over lstProjectile valid; the list is
    // emptied afterwards in one go. Destroyed items are left out.
    if (MirelProjectileItem* item = ref.Get(); item && !item->IsDestroying()) Push(item);
  }
  lstProjectile.clear();
}
