/*
 * Runs an actor of the field through its life: set-up, model loading, per-frame update, commands,
 * and the reset that readies it for another life under a new id. A spawn sets the identity, player
 * data and place before the model loads, and the finish callback then shows the actor and asks for
 * its parts. Server data arrives through player data hooks and becomes state machine changes. Two
 * bit masks decide whether the model is active and drawn, and callbacks that arrive late check
 * that the actor still exists.
 */
#include "actor/MirelActor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actor/GameSkillManage.h"
#include "actor/MirelActorCullingGroupManager.h"
#include "actor/event/MirelAbnormalEffectType.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelCheckCondition.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelSkill.h"
#include "actor/MirelSummonActor.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSkillData.h"
#include "data/strings/GameEmotionData.h"
#include "engine/physics/CharacterController.h"
#include "data/strings/GameDataCache.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "services/DungeonsFace.h"
#include "services/InputCameraFace.h"
#include "services/ExchangeFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/SettingsFace.h"
#include "services/WidgetsFace.h"
#include "services/PlatformFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UISceneManager.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/capsule/PortalData.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"

namespace {

constexpr const char* kCraftingIcon = "FX/abnormal00/ab_crafting_smith_s.template";
constexpr const char* kDefaultSpawnEffect = "FX/common00_mirel/eff_fxspawn_common.template";
constexpr const char* kPortalMovingEffect = "FX/env00/env_portalevent/portal_moving_nodirection.template";
constexpr const char* kPortalMovingEndEffect = "FX/env00/env_portalevent/portal_moving_rev.template";
constexpr const char* kPortalInSound = "event:/se3d/effect/portal_in";

// A function-local static, so the factory can be set whatever the order of static initialisation.
// It is empty until SetStateFactory has run.
MirelActor::StateFactory& Factory() {
  static MirelActor::StateFactory factory;
  return factory;
}

// A colour of four zeros means that none was given. Opaque black still counts as a colour because
// its alpha is not 0.
bool AnyColour(const engine::Color& c) { return c.r != 0.0f || c.g != 0.0f || c.b != 0.0f || c.a != 0.0f; }

// The values 0 and 1 share the fire effect, and a value outside 0 to 5 takes the last one, so
// there is a path for any input.
const char* SummonSpawnEffect(int opposition) {
  switch (opposition) {
    case 0:
    case 1: return "FX/common00/common_summoneff_smact/summoneff_smact_fire.template";
    case 2: return "FX/common00/common_summoneff_smact/summoneff_smact_water.template";
    case 3: return "FX/common00/common_summoneff_smact/summoneff_smact_wind.template";
    case 4: return "FX/common00/common_summoneff_smact/summoneff_smact_light.template";
    case 5: return "FX/common00/common_summoneff_smact/summoneff_smact_dark.template";
    default: return "FX/common00/common_summoneff_smact/summonloop_dark.template";
  }
}

}  // namespace

// Has to run before actors awake: Awake reads the factory once, and an actor that finds it empty
// gets no states.
void MirelActor::SetStateFactory(StateFactory factory) { Factory() = std::move(factory); }

// The skill table comes first, with the actor itself: nothing that asks for
// a skill meets an actor without one.
MirelActor::MirelActor()
    : _skillManage(std::make_unique<GameSkillManage>()), eventWork_(std::make_unique<MirelActorEventWork>(*this)) {}
// The unique_ptr members need their complete types at destruction, and this file includes both
// headers.
MirelActor::~MirelActor() = default;

// Before Awake there is no transform and the answer is the origin, which a caller cannot tell from
// an actor that stands there.
engine::Vector3 MirelActor::Position() const {
  return actorTransform_ ? actorTransform_->GetCurPosition() : engine::Vector3();
}

namespace {

// The npc type rows as the utility's kind mapping reads them.
struct NpcTypeRows : GameNpcType {
  // The static pointer keeps the row alive for a caller that takes a raw pointer. The next lookup
  // replaces it, so the result must not be kept across calls.
  static const GameNpcType* FindSingle(int key) {
    static std::shared_ptr<GameNpcType> held;
    held = GameNpcType::FindSingle(key);
    return held.get();
  }
};

}  // namespace

int MirelActor::ActorTypeOfKey(int actor_type_key) { return MirelUtil::GetActorType<NpcTypeRows>(actor_type_key); }

void MirelActor::SetActorTypeByKey(int actor_type_key) { actorTypeValue_ = ActorTypeOfKey(actor_type_key); }

void MirelActor::SetEnablePhysics(bool value) {
  // The wish is stored even when there is no move controller yet, and IsEnablePhysics reads it
  // later.
  enablePhysics_ = value;
  if (actorTransform_ && actorTransform_->MoveController()) {
    actorTransform_->MoveController()->SetEnabled(value);
  }
}

// ---- lifecycle ----

void MirelActor::Awake() {
  actorTransform_ = sceneObject()->AddComponent<MirelActorTransform>();
  // The transform reports the start of a cut navigation move, and the actor turns it into a state
  // change with the path that remains.
  actorTransform_->onCutNaviMove = [this](const std::vector<PathGuiderData>& rest, float speed) {
    DoPlayCutNaviMove(rest, speed);
  };
  stateMachine_.SetOwnerActor(this);
  // Entering the state that is already current must be allowed: DoMove sends a walking actor into
  // Move again with a new target.
  stateMachine_.SetAllowSameState(true);
  if (Factory()) stateMachine_.CreateState(Factory()(*this));
  // From here on changes in the player data reach the actor through these hooks. They must be in
  // place before a spawn fills the data.
  playerData_.onLevelUp = [this](int cur, int pre, int fp) { OnCharacterLevelUp(cur, pre, fp); };
  playerData_.onChangeUpdatePlayerData = [this](bool init) { OnChangeUpdatePlayerData(init); };
  playerData_.onChangeServerState = [this](bool init) { OnSetServerActorState(init); };
  // UpdateVisible and the main part of UpdateActor do nothing until this is set, and OnDestroy
  // takes it back.
  context_.IsInit = true;
}

void MirelActor::Start() {
  // Without its data row the actor keeps its key and layer and does not listen for the end of a
  // capsule flight.
  if (!actorData_) return;
  actorKey_ = actorData_->key;
  const int layer = sceneObject()->layer();
  // A scene without the character layers leaves the layer as it is.
  if (MirelHelper::CharacterLayer >= 0 && layer != MirelHelper::CharacterLayer &&
      layer != MirelHelper::CharacterTLayer) {
    sceneObject()->SetLayer(MirelHelper::CharacterLayer);
  }
  if (MirelCapsuleFlyMoveControl* flyMove = context_.GameCapsuleMoveCtrl()) {
    // A Ref turns null when the actor is destroyed, so the flight may end after the actor is gone.
    engine::Ref<MirelActor> self(this);
    flyMove->SetOnCompleteMoveCapsule([self](const PortalData& portal) {
      if (MirelActor* actor = self.Get()) actor->OnCompleteMoveToOherCapsule(portal);
    });
  }
}

void MirelActor::OnDestroy() {
  context_.IsInit = false;
  // The registry forgets the actor on every path, the short one included:
  // it must not hand out an actor that is gone.
  MirelActorManager::OnActorDestroyed(this);
  // Restarting or closing, the whole field goes: only the routines and the
  // timers stop here. (The root object is the manager's to destroy: it
  // destroys an actor by its root, and a screen's figure may sit under an
  // object that is not the actor's.)
  if (MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) {
    StopAllRoutines();
    MirelTimerEvent::Clear();
    return;
  }
  eventWork_->Release();
  if (onDestroyActor) {
    // Moved out and cleared before the call, so it runs once and may set a new listener or drop
    // itself without destroying the function in use.
    auto listener = std::move(onDestroyActor);
    onDestroyActor = nullptr;
    listener(*this);
  }
  if (linkSpawn) engine::Object::Destroy(linkSpawn.Get());
  // With no capsule in the context, WatchInCapsule only takes the actor's hook off the old
  // capsule, which could otherwise still call back.
  context_.SetInCapsule(nullptr);
  WatchInCapsule();
  actorData_.reset();
  StopAllRoutines();
}

// Brings the actor back into service: its object becomes active, it no longer counts as pooled and
// its transform works again.
void MirelActor::OnCreated() {
  sceneObject()->SetActive(true);
  context_.IsContainPool = false;
  if (actorTransform_) actorTransform_->enable = true;
}

// ---- masks ----

void MirelActor::SetEnable(bool value, int modelEnableType) {
  // Changes the given bits alone, so independent reasons for hiding do not undo each other. From
  // ALL, 124, clearing CLIENT leaves 116, and the model stays off until that bit is set again.
  modelVisibleType_ = value ? (modelVisibleType_ | modelEnableType) : (modelVisibleType_ & ~modelEnableType);
  UpdateVisible(engine::Time::deltaTime());
}

void MirelActor::SetRender(bool value, int modelRenderType) {
  // Works as in SetEnable: from ALL, 12, clearing MODEL_CULL leaves 8, and setting SKILL again
  // does not bring the actor back into view.
  modelRenderType_ = value ? (modelRenderType_ | modelRenderType) : (modelRenderType_ & ~modelRenderType);
  UpdateVisible(engine::Time::deltaTime());
}

// Compares what the masks ask for with the state the model last took and acts on a difference, so
// it can be called each frame. The time passed in is not used.
void MirelActor::UpdateVisible(float) {
  if (!context_.IsInit) return;
  bool becameActive = false;
  const int wantedActive = IsEnable(ModelEnableType::ALL) ? ModelVisibleState::VISIBLE_ACTIVE
                                                          : ModelVisibleState::VISIBLE_DEACTIVE;
  if (wantedActive != model_.ActiveState()) {
    model_.SetActiveState(wantedActive);
    if (actorTransform_) actorTransform_->enable = wantedActive == ModelVisibleState::VISIBLE_ACTIVE;
    becameActive = wantedActive == ModelVisibleState::VISIBLE_ACTIVE;
  }
  // The model object is active exactly while the actor is enabled; a model
  // loaded after the change takes the state at the next update.
  if (engine::SceneObject* object = ActorPresentationFace::Get().ModelObject(*this)) {
    const bool active = wantedActive == ModelVisibleState::VISIBLE_ACTIVE;
    if (object->activeSelf() != active) object->SetActive(active);
  }
  bool startedRendering = false;
  // Rendering waits for the base model. A mask changed while the model loads is applied by the
  // first update after the load.
  if (model_.IsLoadedBaseModel()) {
    const int wantedRender = IsRender(ModelRenderType::ALL) ? ModelVisibleState::VISIBLE_ACTIVE
                                                            : ModelVisibleState::VISIBLE_DEACTIVE;
    if (wantedRender != model_.RenderState()) {
      model_.SetRenderState(wantedRender);
      startedRendering = wantedRender == ModelVisibleState::VISIBLE_ACTIVE;
      ActorPresentationFace::Get().SetModelRenderState(*this, startedRendering);
    }
    const bool rendering = wantedRender == ModelVisibleState::VISIBLE_ACTIVE;
    // The capsule collider is on while the model renders and off while it is hidden.
    if (actorTransform_ && rendering != actorTransform_->EnableCapsuleCollider()) {
      actorTransform_->SetEnableCapsuleCollider(rendering);
    }
  }
  // Runs after both states are settled, so a model that became active and started to render in one
  // call is replayed once.
  if (becameActive || startedRendering) model_.Replay();
}

// The shown state goes to the model record and to the presentation, which changes the sockets.
void MirelActor::ShowSockets(bool shown) {
  model_.SetSocketsShown(shown);
  ActorPresentationFace::Get().SetVisibleSocket(*this, shown);
}

engine::Transform* MirelActor::GetSocketTransform(std::string_view socketName) const {
  return ActorPresentationFace::Get().GetSocketTransform(*this, socketName);
}

void MirelActor::UpdateCulling(int cullType) {
  const bool culledIn = IsRender(ModelRenderType::MODEL_CULL);
  // The mask bit tells what the last decision was, so a repeated one does not touch visibility or
  // sockets again.
  switch (cullType) {
    case ActorCullingType::SHOW:
      if (!culledIn) {
        modelRenderType_ |= ModelRenderType::MODEL_CULL;
        UpdateVisible(engine::Time::deltaTime());
        ShowSockets(true);
      }
      // Outside the check above on purpose: a load may have been put off for an actor whose cull
      // bit was already set, and it still has to start.
      RunPendingModelLoad();
      break;
    case ActorCullingType::HIDE:
      // Hiding leaves a pending load where it is; it starts when the culling next shows the actor.
      if (culledIn) {
        modelRenderType_ &= ~ModelRenderType::MODEL_CULL;
        UpdateVisible(engine::Time::deltaTime());
        ShowSockets(false);
      }
      break;
    case ActorCullingType::ALWAYS_SHOW:
      // Here the load is asked for first, whether or not the actor is already shown.
      RunPendingModelLoad();
      if (!IsRender(ModelRenderType::MODEL_CULL)) {
        modelRenderType_ |= ModelRenderType::MODEL_CULL;
        UpdateVisible(engine::Time::deltaTime());
        ShowSockets(true);
      }
      break;
    default:
      break;
  }
}

void MirelActor::UpdateCheckChangeLayer(const engine::Vector3& cameraPosition) {
  if (model_.PartsStatus() != LoadStatus::Loaded) return;
  // The limit is strict: at 19.9 units from the camera the actor is on the near layer, at exactly
  // 20 on the far one.
  const bool near = engine::Vector3::Distance(Position(), cameraPosition) < 20.0f;
  const int wanted = near ? MirelHelper::CharacterLayer : MirelHelper::CharacterTLayer;
  const int check = near ? MirelHelper::CharacterTLayer : MirelHelper::CharacterLayer;
  // A negative number means the scene has no such layer. When the layer is already right, the
  // renderers are not gone through again.
  if (wanted < 0 || sceneObject()->layer() == wanted) return;
  sceneObject()->SetLayer(wanted);
  // The model's renderers follow; a target outline's layer stays.
  ActorPresentationFace::Get().SetLayerRendererObject(*this, wanted, check, MirelHelper::EnemyTargetOutLineLayer);
}

// ---- per frame ----

void MirelActor::UpdateActor(float deltaTime) {
  // Adds up over throttled frames, so the next full update gets the whole time that passed.
  actorUpdateDeltaTime_ += deltaTime;
  if (context_.IsInit) model_.UpdateModel(deltaTime);
  // A culled actor, or one under power saving, does its full update once per actorUpdateTerm_. The
  // model itself was already updated above, and a skipped frame returns before the accumulated
  // time is cleared.
  if (!IsRender(ModelRenderType::MODEL_CULL) || IsSleepModeOn()) {
    actorUpdateTick_ += deltaTime;
    if (actorUpdateTick_ < actorUpdateTerm_) return;
  }
  actorUpdateTick_ = 0.0f;
  const float accumulated = actorUpdateDeltaTime_;
  if (context_.IsInit) {
    // The local player runs the slow part at each full update; other actors wait for the interval.
    bool slow = isControlActor_;
    if (!slow) {
      // A culled actor's full update comes once per throttle period, so its
      // slow-part timer takes the whole time gone since the last one.
      actorUpdateTimer_ += accumulated;
      const float interval = MirelActorManager::ACTOR_UPDATE_INTERVAL();
      if (actorUpdateTimer_ >= interval) {
        // The interval is subtracted rather than the timer zeroed, so the remainder counts towards
        // the next turn. With an interval of 0.1 and a timer at 0.13, 0.03 is kept.
        actorUpdateTimer_ -= interval;
        slow = true;
      }
    }
    // New player data is taken in before the queued commands, and both before the state machine
    // below, so a state started by a command gets its first update in the same frame.
    if (slow) {
      ++slowUpdateCount_;
      playerData_.UpdatePlayerData();
      eventWork_->UpdateActorEvent();
      model_.UpdatePauseAttackAnim(accumulated);
    }
    stateMachine_.UpdateState(accumulated);
    if (actorTransform_) actorTransform_->UpdateActorTransform(deltaTime);
  }
  TurnHeadToTarget(accumulated);
  ApplyHitShake(accumulated);
  UpdateVisible(deltaTime);
  // Cleared after the last user of the accumulated time.
  actorUpdateDeltaTime_ = 0.0f;
  refreshActorInfo_.ManualUpdate(*this);
}

// Power saving slows every actor down to the culled pace.
bool MirelActor::IsSleepModeOn() {
  // The provider is checked first, since a build may run without a HUD.
  return FaceSlot<HudFace>::IsProvided() && HudFace::Get().IsSleepModeShown();
}

// The head follows the target while the actor stands up to it.
void MirelActor::TurnHeadToTarget(float deltaTime) {
  const MirelActor* target = context_.Target();
  // Spawning is tested twice because it has two sources: the server state inside IsDeadOrGrrogy
  // and the local entrance in isSpawning_.
  if (!target || IsDeadOrGrrogy() || isSpawning_) return;
  ActorPresentationFace::Get().UpdateHeadView(*this, target->Position(), deltaTime);
}

// The shake moves the model object inside the actor, never the actor.
void MirelActor::ApplyHitShake(float accumulated) {
  if (vibrationDuration_ <= 0.0f) return;
  engine::SceneObject* modelObject = ActorPresentationFace::Get().ModelObject(*this);
  if (!modelObject) return;
  const engine::Vector3 p = engine::Random::insideUnitSphere();
  // The height stays 0, so the model shakes across the ground and does not hop.
  modelObject->transform()->SetLocalPosition(engine::Vector3(p.x * vibrationAmount_, 0.0f, p.z * vibrationAmount_));
  // The factor shortens the shake: a duration of 0.5 with a factor of 2 is used up in 0.25
  // seconds.
  vibrationDuration_ -= accumulated * decreaseFactor_;
  if (vibrationDuration_ <= 0.0f) {
    // The last step puts the model back on the actor; without it the model would keep its last
    // random offset.
    modelObject->transform()->SetLocalPosition(engine::Vector3());
    vibrationDuration_ = 0.0f;
  }
}

// ---- reset ----

void MirelActor::ClearIdentity() {
  // An id of -1 belongs to no actor. It also voids loads still on their way, because their
  // callbacks compare the id they started with.
  instanceId_ = -1;
  ownerInstanceId_ = -1;
  targetPosition_ = engine::Vector3();
  attackIndex_ = 0;
  actorKey_ = -1;
  enablePhysics_ = false;
  loadSpawnType_ = ActorSpawnType::NONE;
  battleSight_ = 10.0f;
  isTestActor_ = false;
  remove_tick = 0.0f;
  _curStateSkill = nullptr;
}

// What was hung under the actor in its last life (effects, markers) goes
// with it; the name plate stays for the next life.
void MirelActor::DestroyLeftChildren() {
  engine::Transform* own = transform();
  // Counts down, so the indices still to come stay right even if a destroyed child leaves the list
  // at once.
  for (int i = own->childCount(); i-- > 0;) {
    engine::SceneObject* child = own->GetChild(i)->sceneObject();
    if (child->name() != kHeadInfoObjectName) engine::Object::Destroy(child);
  }
}

void MirelActor::Reset() {
  // The target panel gives up an actor on its way back to the pool.
  if (FaceSlot<HudFace>::IsProvided() && HudFace::Get().IsSelectActorInfoShow() &&
      HudFace::Get().SelectActorInfoActorID() == instanceId_) {
    HudFace::Get().ChangeToTargetOrHide(false);
  }
  // Comes while the type and server state are still those of the old life, so DoIdle can refuse a
  // dead player. StopCurState below ends whatever state is left.
  DoIdle(IdleStatePlayType::None, false);
  eventWork_->ResetAllActorEvent();
  pickAbleObject_.Reset();
  refreshActorInfo_.Clear();
  // Has to come before the model is reset: the head bone is switched off only while the base model
  // counts as loaded.
  UnTarget();
  if (delayTransformRoutine_.IsRunning()) StopRoutine(delayTransformRoutine_);
  // The root above the actor carries position and scale too, so both levels are put back.
  if (engine::Transform* root = transform()->parent()) {
    root->SetPosition(engine::Vector3());
    root->SetLocalScale(engine::Vector3::One());
  }
  transform()->SetLocalPosition(engine::Vector3());
  transform()->SetLocalScale(engine::Vector3::One());
  actorUpdateDeltaTime_ = 0.0f;
  if (forceMoveRoutine_.IsRunning()) StopRoutine(forceMoveRoutine_);
  actorTypeValue_ = ActorType::NONE;
  if (actorTransform_) actorTransform_->Reset();
  // The linked object belongs to this life and is destroyed with it; the pointer is cleared so
  // that OnDestroy does not ask again.
  if (linkSpawn) engine::Object::Destroy(linkSpawn.Get());
  linkSpawn = nullptr;
  stateMachine_.ClearReserveState();
  stateMachine_.StopCurState();
  actorData_.reset();
  // Cleared by hand, because the entrance routine that would clear it is stopped below before it
  // gets there.
  isSpawning_ = false;
  // The next life starts with the full masks, whatever had hidden this one.
  modelVisibleType_ = ModelEnableType::ALL;
  modelRenderType_ = ModelRenderType::ALL;
  curCUID_.clear();
  curCIID_.clear();
  // Must be read before the context is reset at the end, or the culling group could keep a pooled
  // actor.
  if (context_.IsAddedCullingGroup) MirelActorCullingGroupManager::Instance().Remove(this);
  model_.Reset();
  ActorPresentationFace::Get().ResetModel(*this);
  // The routines of this file capture the bare actor pointer, so none may run on into the next
  // life.
  StopAllRoutines();
  ClearIdentity();
  DestroyLeftChildren();
  myPlayer_ = false;
  // A parts callback that has not fired is dropped without being called.
  partsLoaded_ = nullptr;
  partsSpawn_.reset();
  playerData_.Reset();
  isFinishLoad_ = false;
  context_.OnActorReset();
}

// ---- queries ----

bool MirelActor::IsDead() const { return playerData_.IsActorServerState(ServerActorState::Dead); }
bool MirelActor::IsSleep() const { return playerData_.IsActorServerState(ServerActorState::Sleep); }
// Covers three server states: Dead, Groggy and Spawning. Callers use it to leave out actors that
// cannot act.
bool MirelActor::IsDeadOrGrrogy() const {
  const int s = playerData_.ServerActorStateValue();
  return s == ServerActorState::Dead || s == ServerActorState::Groggy || s == ServerActorState::Spawning;
}
bool MirelActor::IsPrivateShop() const { return playerData_.IsActorServerState(ServerActorState::PrivateShop); }

bool MirelActor::IsSkillStateNotCheckNormalAttack() const {
  return stateMachine_.IsState(MirelActorStateType::Skill) ||
         stateMachine_.IsState(MirelActorStateType::Skill_Casting);
}

namespace {

constexpr int kNormalAttackSection = 4;  // the skill section of normal attacks

}  // namespace

// Tells a real skill from a normal attack that runs through the Skill state. Casting counts at
// once, and in doubt, with no record or no row, the answer is yes.
bool MirelActor::IsSkillState() const {
  if (stateMachine_.IsState(MirelActorStateType::Skill_Casting)) return true;
  if (!stateMachine_.IsState(MirelActorStateType::Skill)) return false;
  // The skill the state plays: the record it made current, whose row is the
  // origin skill's for a skill that stands in for another.
  const MirelSkill* skill = _curStateSkill.get();
  if (!skill) return true;
  if (skill->SkillData) return skill->SkillData->skillSectionKey != kNormalAttackSection;
  // A record without its row is judged by the row of its key.
  const std::shared_ptr<GameSkillData> row = GameSkillData::Find(skill->Key);
  return !row || row->skillSectionKey != kNormalAttackSection;
}

bool MirelActor::IsNotIdleState() const {
  return IsSkillStateNotCheckNormalAttack() || stateMachine_.IsState(MirelActorStateType::Move) ||
         stateMachine_.IsState(MirelActorStateType::Attack);
}

// Covers movement that the Move state does not: a cut navigation move or a jump.
bool MirelActor::IsPlayMoving() const {
  return stateMachine_.IsState(MirelActorStateType::CutNaviMove) || context_.IsJumpState;
}

// IsPlayMoving covers cut moves and jumps, so an emotion, a plain walk and the dead or groggy
// states are tested beside it.
bool MirelActor::IsCanIdle() const {
  return !IsPlayMoving() && !stateMachine_.IsState(MirelActorStateType::Emotion) &&
         !stateMachine_.IsState(MirelActorStateType::Move) && !IsDeadOrGrrogy();
}

// True for the local player when a living target that is not an NPC stands inside the battle sight
// at about the same height.
bool MirelActor::IsRunBack() const {
  if (!isControlActor_ || actorTypeValue_ != ActorType::PC || !actorData_) return false;
  const MirelActor* target = GetTarget();
  if (!target || target->IsDeadOrGrrogy() || target->IsActorType(ActorType::NPC)) return false;
  const engine::Vector3 self = Position();
  const engine::Vector3 other = target->Position();
  // Targets 2.4 units or more above or below do not count, however near they are on the ground.
  if (std::abs(self.y - other.y) >= 2.4f) return false;
  // The row holds hundredths. A battleSight of 1000 is 10 units, so a distance of 9 with a body
  // radius of 0.5 gives 9.5 and passes.
  return engine::Vector3::Distance(self, other) + playerData_.BodyRadius() <
         static_cast<float>(actorData_->battleSight) * 0.01f;
}

bool MirelActor::IsAttackAbleSummonActor(bool bCheckParty) const {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return false;
  // The local player's own summon is not a target, with or without the party check.
  if (ownerInstanceId_ == self->InstanceID()) return false;
  if (!bCheckParty) return true;
  return !MirelControlActor::IsPartyMember(ownerInstanceId_);
}

bool MirelActor::IsAdjacentByControlActor() const {
  if (isControlActor_) return true;
  // An actor that is culled or hidden by a skill does not count as near, whatever the distance.
  if (!IsRender(ModelRenderType::ALL)) return false;
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return false;
  float limit = 10.0f;
  if (FaceSlot<SettingsFace>::IsProvided()) {
    // The view distance setting can lower the limit of 10 but not raise it.
    limit = std::min(limit, static_cast<float>(SettingsFace::Get().ModelViewDistanceLevel()));
  }
  return engine::Vector3::Distance(self->Position(), Position()) < limit;
}

bool MirelActor::IsInBattleSight(const MirelActor& actor) const {
  float dist = 0.0f;
  return IsInBattleSight(actor, dist);
}

bool MirelActor::IsInBattleSight(const MirelActor& actor, float& dist) const {
  if (!actor.Model().IsLoadedBaseModel()) {
    // The large distance makes an actor without a model lose a nearest-target comparison, even if
    // the caller looks only at dist.
    dist = 9999.0f;
    return false;
  }
  dist = engine::Vector3::Distance(Position(), actor.Position());
  // The target's body radius is added, so its edge has to be in sight and not its centre. With a
  // sight of 10 and a radius of 0.5, a distance of 10.5 still passes.
  return dist <= BattleSight() + actor.PlayerData().BodyRadius();
}

float MirelActor::BattleSight() const {
  const MirelActorContext::Capsule* capsule = context_.InCapsule();
  // A capsule with a distance mode lifts the limit, as long as the actor still counts as placed in
  // a valid capsule.
  if (context_.IsValidationCapsule && capsule && capsule->distanceMode > 0) return 9999.0f;
  return battleSight_;
}

std::int64_t MirelActor::GetTargetAID() const {
  const MirelActor* target = GetTarget();
  return target ? target->InstanceID() : -1;
}

bool MirelActor::TryGetOwnerActor(MirelActor*& ownerActor) const {
  ownerActor = nullptr;
  // Owner ids start at 1; the -1 of a reset actor and the 0 of one without an owner are answered
  // without a search.
  if (ownerInstanceId_ < 1) return false;
  ownerActor = MirelActorManager::GetActor(ownerInstanceId_);
  return ownerActor != nullptr;
}

// ---- targets ----

void MirelActor::SetTarget(MirelActor* setTarget) {
  // Null and the actor itself are ignored and leave the old target in place. UnTarget is the way
  // to clear it.
  if (!setTarget || setTarget->InstanceID() == instanceId_) return;
  context_.SetTarget(setTarget);
  // The head turns from one model towards another, so both must be loaded.
  if (model_.IsLoadedBaseModel() && setTarget->Model().IsLoadedBaseModel()) {
    ActorPresentationFace::Get().SetEnableHeadBone(*this, true);
  }
}

void MirelActor::UnTarget() {
  // The head bone goes off first, then the target it followed.
  if (model_.IsLoadedBaseModel()) ActorPresentationFace::Get().SetEnableHeadBone(*this, false);
  context_.SetTarget(nullptr);
}

// ---- model loading ----

void MirelActor::PushLoadBaseModel(MirelActorSpawn actorSpawn) {
  if (!actorData_) return;
  const std::string path = actorSpawn.modelPath.empty() ? actorData_->GetModel() : actorSpawn.modelPath;
  // An empty path or one containing "null" means there is nothing to load. The call ends here and
  // none of the spawn's callbacks run.
  if (path.empty() || path.find("null") != std::string::npos) return;
  // Written back so that the loader and the callbacks see the path that was chosen.
  if (actorSpawn.modelPath.empty()) actorSpawn.modelPath = path;
  if (AnyColour(actorSpawn.skinColor)) model_.skinColor = actorSpawn.skinColor;
  if (AnyColour(actorSpawn.hairColor)) model_.hairColor = actorSpawn.hairColor;
  if (AnyColour(actorSpawn.eyeColor)) model_.eyeColor = actorSpawn.eyeColor;
  // Runs after the given colours are taken, so the colours of a player record replace them. The
  // place and data are set here, before a model exists.
  OnPreBaseModelLoad(actorSpawn);
  spawnStartDelayTime_ = 0.0f;
  // Moves the start back by the time already used. With a delay of 3 and a startupTime of 1,
  // PlayDefaultSpawn finds 2 seconds left.
  spawnStartupTime_ = MirelClock::RealtimeSinceStartup() - actorSpawn.startupTime;
  if (actorSpawn.pc && actorSpawn.pc->has_spawn_state()) {
    // The server sends milliseconds, the actor counts in seconds.
    spawnStartDelayTime_ = static_cast<float>(actorSpawn.pc->spawn_state().start_delay()) * 0.001f;
  }
  engine::Ref<MirelActor> self(this);
  // Added last, so the caller's own callbacks come before the actor's in the list.
  actorSpawn.onFinishBaseModelLoad.push_back([self](const MirelActorSpawn& spawn) {
    if (MirelActor* actor = self.Get()) actor->OnFinishBaseModelLoad(spawn);
  });
  // With a presentation its load controller loads and installs the model;
  // the actor keeps the parts-finished callback for itself, stored before
  // the push since a cached body can finish its parts within it.
  MirelActorSpawn handed = actorSpawn;
  handed.onFinishPartsModelLoad = nullptr;
  partsLoaded_ = actorSpawn.onFinishPartsModelLoad;
  if (ActorPresentationFace::Get().PushLoadBaseModel(*this, handed)) {
    ActorPresentationFace::Get().SetHitActTypeData(*this, actorData_->hitActType);
    return;
  }
  partsLoaded_ = nullptr;
  // Read before the spawn is moved away in the next line.
  const bool force = actorSpawn.isForceLoadModel;
  model_.PushLoadBaseModel(std::move(actorSpawn));
  // Otherwise the load stays pending until UpdateCulling shows the actor.
  if (force || MirelActorManager::CheckCullActor(*this) == ActorCullingType::ALWAYS_SHOW) RunPendingModelLoad();
}

bool MirelActor::HasPendingModelLoad() const {
  return model_.HasPendingLoad() || ActorPresentationFace::Get().IsReadyBaseLoadedStatus(*this);
}

// Starts whichever load waits: the presentation's when it holds one, else the model record's own.
void MirelActor::RunPendingModelLoad() {
  if (ActorPresentationFace::Get().IsReadyBaseLoadedStatus(*this)) {
    ActorPresentationFace::Get().DoLoadBaseModel(*this);
    return;
  }
  engine::Ref<MirelActor> self(this);
  // The id is kept beside the Ref because a pooled actor still exists after a reset but then
  // stands for another one.
  const std::int64_t id = instanceId_;
  auto onLoaded = [self, id](MirelActorSpawn spawn) {
    MirelActor* actor = self.Get();
    if (actor && actor->InstanceID() == id) actor->FinishBaseModel(std::move(spawn));
  };
  // Just a load that is still going on needs the posted step below.
  if (!model_.RunPendingLoad(onLoaded) || !model_.IsLoading()) return;
  // An asynchronous base model arrives on the next frame, unless the actor
  // has been reset (or reused for another id) meanwhile.
  engine::MainThread::Post([self, id, onLoaded] {
    MirelActor* actor = self.Get();
    if (actor && actor->InstanceID() == id) actor->Model().FinishLoading(onLoaded);
  });
}

void MirelActor::FinishBaseModel(MirelActorSpawn spawn) {
  // Stored before the callbacks run: they ask for the parts, which can finish within that call and
  // then look for this callback.
  partsLoaded_ = spawn.onFinishPartsModelLoad;
  const auto callbacks = spawn.onFinishBaseModelLoad;
  for (const auto& callback : callbacks) {
    if (callback) callback(spawn);
  }
}

void MirelActor::OnPreBaseModelLoad(const MirelActorSpawn& spawn) {
  loadSpawnType_ = spawn.spawnType;
  // Half the body size in hundredths: a bodySize of 100 at scale 1 gives a radius of 0.5. The
  // scale may change with the player data, so it is worked out again below.
  if (actorData_) playerData_.SetBodyRadius(playerData_.Scale() * (static_cast<float>(actorData_->bodySize) * 0.005f));
  if (spawn.spawnType == ActorSpawnType::CONTROL_ACTOR || spawn.spawnType == ActorSpawnType::DEFAULT_ACTOR) {
    // Commands queued for an earlier body are void for the one that loads.
    eventWork_->ResetAllActorEvent();
    curCUID_ = spawn.cuid;
    curCIID_ = spawn.ciid;
    if (spawn.pc) {
      model_.hairColor = MirelHelper::UInt32ToColor(spawn.pc->color_hair());
      model_.skinColor = MirelHelper::UInt32ToColor(spawn.pc->color_skin());
      model_.eyeColor = MirelHelper::UInt32ToColor(spawn.pc->color_eye());
    }
    // The capsule is set before the position, so the transform is placed within the right one.
    SetupCurrentCapsule(spawn.cuid);
    if (spawn.pc) {
      // Owner ids must be known before OnFinishServerActorTypeLoad and the summon entries ask
      // whose summon this is.
      ownerInstanceId_ = spawn.pc->owner_id();
      ownerGuid_ = spawn.pc->owner_guid();
      playerData_.SetPlayerData(*spawn.pc);
      if (actorData_) {
        playerData_.SetBodyRadius(playerData_.Scale() * (static_cast<float>(actorData_->bodySize) * 0.005f));
      }
      ActorPresentationFace::Get().SetGroggy(instanceId_, spawn.pc->groggy_time(), spawn.pc->killer_aid(), true);
    }
    if (actorTransform_) {
      actorTransform_->SetNaviPosition(spawn.startPos, true);
      if (spawn.pc) actorTransform_->SetScale(spawn.pc->scale(), false);
      actorTransform_->SetOriginEulerRotation(engine::Vector3(0.0f, spawn.degree, 0.0f));
      // With a body already loaded, the actor keeps the way it faces; only the original rotation
      // is renewed.
      if (!model_.IsLoadedBaseModel()) actorTransform_->SetRotationDegree(spawn.degree, false);
      actorTransform_->SetBoundRadius(playerData_.BodyRadius());
    }
    OnSpawnPlaced();
    if (spawn.pc && spawn.pc->alliancebattle_status_size() > 0) {
      PvpFace::Get().OnPCAllianceBattleOcupancyActorStatus(*this, spawn.pc->alliancebattle_status(0));
    }
    if (spawn.spawnType == ActorSpawnType::CONTROL_ACTOR) {
      OnLocalPlayerPlaced();
    } else {
      // Only actors other than the local player can be its summons.
      if (spawn.pc) AddOwnersSummonEntry(*spawn.pc);
      // The maze HUD learns of every actor that comes in, whether from an
      // add push or from the relay start's list.
      DungeonsFace& dungeons = DungeonsFace::Get();
      if (dungeons.IsInstantMazeHudOpen()) dungeons.NotifyInstantMazeActor(instanceId_);
    }
    // Has to follow the queue reset above, which would throw the move away. A negative kind means
    // the actor spawns standing.
    if (spawn.moveType >= 0) QueueSpawnMove(spawn);
    CreatePickableObject();
  } else if (spawn.spawnType == ActorSpawnType::DUMMY_ACTOR) {
    const int t = spawn.actorType;
    // These kinds show equipment; the other dummies ignore the item keys.
    const bool wears = t == ActorType::NPC || t == ActorType::PC || t == ActorType::DUMMY_LOBBY ||
                       t == ActorType::DUMMY_INVENTORY || t == ActorType::STONE_MONSTER;
    if (wears) {
      // A dummy knows only item keys: each key is its own instance, and
      // without colours the earlier ones stay.
      for (std::size_t i = 0; i < spawn.itemKeys.size(); ++i) {
        // A copy: setting colours cuts the handed list to three in place,
        // and the spawn's lists are not this actor's to change.
        std::vector<std::uint32_t> dyes = i < spawn.lstItemColor.size() ? spawn.lstItemColor[i] : std::vector<std::uint32_t>{};
        playerData_.PlayerEquipItem().Updatetem(spawn.itemKeys[i], spawn.itemKeys[i],
                                                i < spawn.lstItemColor.size() ? &dyes : nullptr);
      }
    }
    // Without a display name the dummy is called by its id, for example "dummy12". With one, the
    // data row's name is preferred and the given name is used when there is no row.
    const std::string name = spawn.displayName.empty() ? "dummy" + std::to_string(instanceId_)
                                                       : (actorData_ ? actorData_->Name() : spawn.displayName);
    playerData_.SetDisplyName(name);
    // A dummy hears nothing from the server, so it is set to Idle here.
    playerData_.SetServerActorState(ServerActorState::Idle);
    if (actorTransform_) actorTransform_->SetPosition(spawn.startPos, MirelActorTransform::STATUS_DEFAULT, true);
    SetupCurrentCapsule(spawn.startPos);
  }
}

// The common end of a base model load. What follows depends on the spawn type, but in each case
// the model counts as loaded before the parts are asked for, since LoadAsyncModelParts returns at
// once otherwise.
void MirelActor::OnFinishBaseModelLoad(const MirelActorSpawn& spawn) {
  // A death push of the actor's earlier life is over with the new model
  // (whose collision set-up brings the controller back), so its next
  // death may push it again.
  isAddForce_ = false;
  // An actor that died while its model loaded lies at the end of its death;
  // one that walks goes on from where its walk is.
  if (MirelActorModelState::AnimatedModel* animated = model_.Animated()) {
    if (stateMachine_.IsState(MirelActorStateType::Dead)) {
      animated->PlayCurrentAnimation(1.0f, 0.0f);
    } else if (stateMachine_.IsState(MirelActorStateType::Move)) {
      animated->PlayCurrentAnimation(0.0f, 0.0f);
    }
  }
  if (spawn.pc && spawn.pc->has_interaction_state() && spawn.pc->interaction_state().has_emotion_state()) {
    DoEmotion(spawn.pc->interaction_state().emotion_state());
  }
  switch (spawn.spawnType) {
    case ActorSpawnType::DUMMY_ACTOR:
      model_.SetLoadedBaseModel(true);
      LoadAsyncModelParts(true, false);
      DoIdle(IdleStatePlayType::None, false);
      break;
    case ActorSpawnType::DEFAULT_ACTOR:
      model_.SetLoadedBaseModel(true);
      // Culling needs a camera to measure from. The flag is set only when the group took the
      // actor, so Reset removes what was added.
      if (InputCameraFace::Get().GameCameraPosition()) {
        if (MirelActorCullingGroupManager::Instance().Add(this, false)) context_.IsAddedCullingGroup = true;
      }
      displayName_ = playerData_.displayName;
      nickName_ = playerData_.nickName;
      KeepPlateHiddenForSpawn(spawn);
      OnFinishServerActorTypeLoad(spawn);
      OnChangeUpdatePlayerData(true);
      // The init flag lets an actor that is already dead or groggy on arrival be put into that
      // state.
      OnSetServerActorState(true);
      HideWhilePrivateLandIsEdited();
      LoadAsyncModelParts(false, false);
      // The entrance comes after data, state and parts, because it hides the model and shows it
      // again on its own timing.
      MirelActorManager::CheckActorSpawnEffectPlay(spawn);
      // The pick target moves from the actor to its centre socket, which exists only once the
      // model is in.
      SetPickableObjectTransform();
      break;
    case ActorSpawnType::CONTROL_ACTOR:
      InputCameraFace::Get().ClearCameraManager();
      InputCameraFace::Get().PlayRelayStartAfter();
      // A loaded flag here means the player's body was replaced, so the player is placed at the
      // start position again.
      if (model_.IsLoadedBaseModel()) {
        if (actorTransform_) actorTransform_->SetNaviPosition(spawn.startPos, true);
      } else {
        model_.SetLoadedBaseModel(true);
      }
      // Lifts a client-side hiding left from before the load.
      modelVisibleType_ |= ModelEnableType::CLIENT;
      myPlayer_ = true;
      if (UISceneManager::CheckInstantiation()) UISceneManager::Instance()->NotifyLoadedMyActor(this);
      displayName_ = playerData_.displayName;
      nickName_ = playerData_.nickName;
      KeepPlateHiddenForSpawn(spawn);
      OnChangeUpdatePlayerData(true);
      OnSetServerActorState(true);
      LoadAsyncModelParts(false, false);
      // Placed by a teleport that has just landed: the player arrives.
      if (MirelEntryCapsule::IsCheckInstance() && MirelEntryCapsule::Instance()->IsPlayTeleport()) {
        DoTeleport(TeleportStatus::Arrive, nullptr);
      }
      break;
    default:
      break;
  }
  UpdateVisible(engine::Time::deltaTime());
  isFinishLoad_ = true;
  // Fired last, so listeners find the actor visible and marked as finished.
  EventFinishBaseModelLoad.Invoke();
}

// What a server actor's kind adds once its base model is in: a summon
// stone of the local player shows its circle as the player's own, an NPC
// that is doing nothing stands, a monster takes its animation blend.
void MirelActor::OnFinishServerActorTypeLoad(const MirelActorSpawn& spawn) {
  if (IsActorType(ActorType::STONE_MONSTER) || IsActorType(ActorType::STONE_SHADOW)) {
    MirelControlActor* self = MirelControlActor::Get();
    auto* summon = dynamic_cast<MirelSummonActor*>(this);
    // An owner_type of 0 is needed beside the matching id before the owner is taken to be the
    // local player.
    const bool mine = spawn.pc && spawn.pc->owner_type() == 0 && self && self->InstanceID() == spawn.pc->owner_id();
    if (summon && mine) summon->SetBottomCircle(true, false, false);
  } else if (IsActorType(ActorType::NPC)) {
    const bool busy = stateMachine_.IsState(MirelActorStateType::Skill) ||
                      stateMachine_.IsState(MirelActorStateType::Skill_Casting) ||
                      stateMachine_.IsState(MirelActorStateType::Move) || stateMachine_.IsState(MirelActorStateType::Attack);
    // An NPC with a spawn state still has its entrance ahead, so it is not sent to idle here.
    if (!busy && !(spawn.pc && spawn.pc->has_spawn_state())) DoIdle(IdleStatePlayType::None, true);
  } else if (!IsActorType(ActorType::PC) && !IsActorType(ActorType::DEATH_SHADOW)) {
    LoadMonsterAnimationBlend();
  }
}

// An actor that loads in the land while its edit mode is on follows the
// mode's rule: only the kinds the edit shows stay drawn. The mode's end
// (SetPrivateLandEditMode) draws it again.
void MirelActor::HideWhilePrivateLandIsEdited() {
  if (!MirelActorManager::IsInEditedPrivateLand(*this) || MirelActorManager::ShowsInPrivateLandEdit(*this)) return;
  // Uses the CLIENT bit, so the server's own hiding of the actor is not touched.
  SetEnable(false, ModelEnableType::CLIENT);
}

// The portrait shows the local player's tendency level and follows its
// changes (one hook, however often the player is spawned).
void MirelActor::ShowTendencyOnPortrait() {
  HudFace::Get().SetCharacterTendencyState(playerData_.TendencyLevel());
  // The old hook goes first; without this, each spawn of the player would add another call per
  // change.
  playerData_.OnChangeTendencyState.Remove(tendencyHook_);
  tendencyHook_ = playerData_.OnChangeTendencyState.Add([](int level) { HudFace::Get().SetCharacterTendencyState(level); });
}

std::shared_ptr<const GameItemData> MirelActor::EquippedWeaponRow() const {
  // The first item that maps to the weapon part wins; null means the actor is unarmed.
  for (const MirelEquipItem* item : playerData_.PlayerEquipItem().GetItemList()) {
    if (PartsTypeOfEquipType(item->itemData->equipItemType) == ModelPartsType::WEAPON) return item->itemData;
  }
  return nullptr;
}

// The equipped weapon sets the animator controller and the attack value;
// the local player's portrait shows its type and icon.
void MirelActor::ChangeWeaponAnimation() {
  const std::shared_ptr<const GameItemData> row = EquippedWeaponRow();
  if (isControlActor_) {
    // Sent without a weapon too, with an empty icon, so the portrait drops the one it showed
    // before.
    HudFace::Get().SetCharacterWeaponType(static_cast<int>(playerData_.PlayerEquipItem().GetWeaponItemType()),
                                          row ? std::string(row->itemTypeIcon.str()) : std::string());
  }
  // A test body leaves out only the weapon's model, not its kind's moves.
  if (!row || row->equipItemSortType != 1) return;
  ChangeAnimationCtrl(std::string(row->itemtype.str()));
  const std::string_view attack = row->attack.str();
  // An empty text or the word "null" means the row has no attack value, and the earlier value
  // stays.
  if (!attack.empty() && attack != "null") playerData_.SetAttackValue(std::string(attack), false);
}

namespace {

// Pairs a worn item with its row. The item pointer is borrowed from the equipment list, while the
// row is shared and kept.
struct WornItem {
  MirelEquipItem* item = nullptr;
  std::shared_ptr<const GameItemData> row;
};

}  // namespace

// The part models the equipment asks for, one request per part (BONE has
// none): HEAD shows the helmet (HEADA, else HEADB) only while the helmet
// setting is on, and a helmet whose row hides hair empties HAIR; with
// `bTest` the weapon is left out.
std::vector<ActorPresentationFace::ModelPartRequest> MirelActor::WantedParts(bool bTest) const {
  constexpr int kHeadB = 1;  // EquipItemType HEADB (HEADA, 0, takes the HEAD slot)
  std::array<WornItem, ModelPartsType::PARTS_MAX> worn{};
  // HEADB is collected apart, so HEADA wins whichever of the two comes first in the list.
  WornItem headB;
  for (MirelEquipItem* item : playerData_.PlayerEquipItem().GetItemList()) {
    const std::shared_ptr<const GameItemData>& row = item->itemData;
    const int slot = PartsTypeOfEquipType(row->equipItemType);
    if (slot < 0) continue;
    WornItem& into = row->equipItemType == kHeadB ? headB : worn[static_cast<std::size_t>(slot)];
    // The first item for a part is kept and later ones are ignored.
    if (!into.row) into = {item, row};
  }
  WornItem& head = worn[ModelPartsType::HEAD];
  if (!head.row) head = headB;
  if (!SettingsFace::Get().IsShowHelmetModel()) {
    // With the helmet hidden, the hair stays even if the helmet's row would remove it, because
    // that test is in the other branch.
    head = {};
  } else if (head.row && !head.row->hairEnable) {
    worn[ModelPartsType::HAIR] = {};
  }
  if (bTest) worn[ModelPartsType::WEAPON] = {};
  // Without an NPC type the monster paths are used.
  const bool pcModel = NpcType() && NpcType()->isLoadModelPC;
  const std::string klass = actorData_ ? std::string(actorData_->GetLoadKlass().str()) : std::string();
  std::vector<ActorPresentationFace::ModelPartRequest> parts;
  // Makes an entry for each part, worn or not, so the list always has ten places and an empty path
  // tells the model to clear that part.
  for (int type = ModelPartsType::FACE; type < ModelPartsType::PARTS_MAX; ++type) {
    if (type == ModelPartsType::BONE) continue;
    const WornItem& w = worn[static_cast<std::size_t>(type)];
    ActorPresentationFace::ModelPartRequest part{type, {}, 0, {}};
    std::string path = w.row ? std::string(pcModel ? w.row->model_pc.str() : w.row->model_mon.str()) : std::string();
    if (!path.empty() && path != "null") {
      // Fills the class name into each "{0}" and goes on behind the inserted text. With the class
      // humanM, "a/{0}/b_{0}" becomes "a/humanM/b_humanM".
      for (std::size_t at = path.find("{0}"); at != std::string::npos; at = path.find("{0}", at + klass.size())) {
        path.replace(at, 3, klass);
      }
      part = {type, std::move(path), w.row->equipItemType, w.item->itemColor.ColorList()};
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

// Types without a model part, such as 6 and 7, give -1, and callers skip those items.
int MirelActor::PartsTypeOfEquipType(int equipItemType) {
  // EquipItemType: HEADA 0, HEADB 1, BODY 2, ARM 3, LEG 4, SHIELD 5, CAPE 8,
  // FACE 9, HAIR 10, the weapons 11 to 22, the book 23.
  switch (equipItemType) {
    case 0: case 1: return ModelPartsType::HEAD;
    case 2: return ModelPartsType::BODY;
    case 3: return ModelPartsType::ARM;
    case 4: return ModelPartsType::LEG;
    case 5: return ModelPartsType::SHIELD;
    case 8: return ModelPartsType::CAPE;
    case 9: return ModelPartsType::FACE;
    case 10: return ModelPartsType::HAIR;
    case 23: return ModelPartsType::BOOK;
    default: return equipItemType >= 11 && equipItemType <= 22 ? ModelPartsType::WEAPON : -1;
  }
}

void MirelActor::LoadAsyncModelParts(bool, bool bTest) {
  if (!model_.IsLoadedBaseModel()) return;
  // The animator controller follows the weapon even when no part model changes.
  ChangeWeaponAnimation();
  std::vector<ActorPresentationFace::ModelPartRequest> parts = WantedParts(bTest);
  std::vector<std::string> paths;
  std::vector<std::vector<std::uint32_t>> colours;
  for (const ActorPresentationFace::ModelPartRequest& part : parts) {
    paths.push_back(part.path);
    colours.push_back(part.colors);
  }
  // The answer tells whether the parts differ from the last request, which spares a reload when
  // the same equipment is reported again.
  const bool changed = model_.SetPartPaths(std::move(paths));
  // The colours go to the model now: a worn item's raised colour flag
  // counts as a recolouring and is lowered.
  bool recoloured = model_.SetPartColours(std::move(colours));
  // Lowers the flag on each item, also after the first raised one has already decided the result.
  for (MirelEquipItem* item : playerData_.PlayerEquipItem().GetItemList()) {
    recoloured = recoloured || item->itemColor.IsChanged;
    item->itemColor.IsChanged = false;
  }
  if (changed || recoloured || model_.PartsStatus() == LoadStatus::None) {
    engine::Ref<MirelActor> self(this);
    // Runs when the presentation has the parts in. An actor that is gone is skipped.
    auto done = [self] {
      MirelActor* actor = self.Get();
      if (!actor) return;
      actor->model_.SetPartsStatus(LoadStatus::Loaded);
      actor->OnFinishPartsModelLoad();
    };
    // Set before the request, since the presentation may finish within the call and set Loaded;
    // setting it afterwards would undo that.
    model_.SetPartsStatus(LoadStatus::Loading);
    if (ActorPresentationFace::Get().LoadModelParts(*this, parts, done)) return;
    // Headless, the parts are in as soon as they are asked for.
    model_.SetPartsStatus(LoadStatus::Loaded);
  }
  // Reached at once when nothing changed, so a caller waiting for the parts is still told.
  OnFinishPartsModelLoad();
}

namespace {

// What the data cache reads of an actor.
class ActorCacheView final : public CachedActor {
 public:
  // Holds a reference only, so a view must not outlive the actor; ChangeAnimationCtrl keeps it on
  // the stack.
  explicit ActorCacheView(const MirelActor& actor) : actor_(actor) {}
  std::shared_ptr<const RowBase> GameActorRow() const override { return actor_.ActorData(); }
  bool NpcTypeIsLoadModelPC() const override { return actor_.NpcType() && actor_.NpcType()->isLoadModelPC; }
  std::int32_t NpcTypeGroup() const override { return actor_.NpcType() ? actor_.NpcType()->npcTypeGroup : 0; }

 private:
  const MirelActor& actor_;
};

}  // namespace

int MirelActor::GetSex() const {
  constexpr int kMan = 0, kWoman = 1;
  // The class text humanM is the one answered with 0. Another class, or an actor without data,
  // gives 1.
  return actorData_ && actorData_->klass.str() == "humanM" ? kMan : kWoman;
}

// The stored wish alone is not enough: physics counts as enabled once there is a body.
bool MirelActor::IsEnablePhysics() const { return model_.IsLoadedBaseModel() && enablePhysics_; }

MirelActor* MirelActor::GetPrevTarget() const { return context_.PrevTarget(); }

engine::Vector3 MirelActor::GetPrevTargetPos() const {
  const MirelActor* previous = GetPrevTarget();
  return previous ? previous->Position() : engine::Vector3();
}

// The result tells whether there is a data row; the text may be empty even then.
bool MirelActor::GetCurrentAttribute(std::string& attribute) const {
  attribute = actorData_ ? std::string(actorData_->Attribute.str()) : std::string();
  return actorData_ != nullptr;
}

// Gives the attribute of the actor that the current skill summons, read from the row of its
// SpawnActorKey. Outside a skill, or when that key has no row, the text is empty and the answer is
// false.
bool MirelActor::GetCurrentSummonAttribute(std::string& attribute) const {
  attribute.clear();
  const bool inSkill = stateMachine_.IsState(MirelActorStateType::Skill) ||
                       stateMachine_.IsState(MirelActorStateType::Skill_Casting);
  if (!inSkill || !_curStateSkill) return false;
  const std::shared_ptr<GameActorData> row = GameActorData::Find(_curStateSkill->SpawnActorKey);
  if (!row) return false;
  attribute = std::string(row->Attribute.str());
  return true;
}

// The body sockets from CENTER to R_EYE_B.
void MirelActor::RemoveAllSkillEffect() {
  constexpr int kFirstSocket = 1, kLastSocket = 50;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  for (int socket = kFirstSocket; socket <= kLastSocket; ++socket) {
    engine::Transform* at = presentation.GetSocketTransform(*this, socket, true);
    if (!at) continue;
    // Removes what hangs on the socket and keeps the socket. It counts down so that the indices
    // hold while children go.
    for (int i = at->childCount() - 1; i >= 0; --i) engine::Object::Destroy(at->GetChild(i)->sceneObject());
  }
}

void MirelActor::ChangeAnimationCtrl(const std::string& itemType) {
  const ActorCacheView view(*this);
  NullableString controllerPath;
  std::string blendControllerPath;
  // The pair of paths depends on the actor's row, its NPC type and the weapon's item type. A miss
  // is logged and the current controller stays.
  if (!GameDataCache::getDefault()->TryGetAnimationCtrl(&view, NullableString(itemType), controllerPath,
                                                        blendControllerPath)) {
    engine::Log::Error("actor", "Not found Animation Controller Path - actorKey : {}", actorData_ ? actorData_->key : 0);
    return;
  }
  // Only bodies built as player models change their controller with the weapon; the blend is
  // loaded for the others too.
  if (view.NpcTypeIsLoadModelPC()) model_.ChangeAnimatorCtrl(std::string(controllerPath.str()));
  model_.LoadAnimationBlend(blendControllerPath);
}

void MirelActor::LoadMonsterAnimationBlend() {
  // These kinds take their animation from the weapon or the figure they copy, not from the monster
  // table.
  if (IsActorType(ActorType::PC) || IsActorType(ActorType::DUMMY_INVENTORY) || IsActorType(ActorType::DEATH_SHADOW)) {
    return;
  }
  std::string blendControllerPath;
  if (GameDataCache::getDefault()->TryGetMonsterAnimationCtrl(actorData_.get(), blendControllerPath)) {
    model_.LoadAnimationBlend(blendControllerPath);
  }
}

void MirelActor::OnFinishPartsModelLoad() {
  if (!partsLoaded_) return;
  // Taken out before the call, so it fires once, and a callback that starts a new load can store
  // its own without losing it.
  auto done = std::move(partsLoaded_);
  partsLoaded_ = nullptr;
  // The callback gets a fresh record with just the id and the actor, not the spawn that began the
  // load.
  MirelActorSpawn spawn;
  spawn.id = instanceId_;
  spawn.actor = this;
  done(spawn);
}

namespace {

// Copies the fields the context needs, so it does not depend on the world's record staying alive.
MirelActorContext::Capsule CapsuleOf(const std::string& cuid, const MirelCapsuleRecord& record) {
  return {cuid, record.capsuleType, record.capsuleExType, record.pkType, record.distanceMode, record.suid};
}

}  // namespace

void MirelActor::SetupCurrentCapsule(const std::string& cuid) {
  // Cleared first: with an unknown id the transform is left without a capsule, and the context is
  // not changed.
  if (actorTransform_) actorTransform_->SetCurrentCapsule(std::string());
  const std::optional<MirelCapsuleRecord> rules = WorldFace::Get().FindCapsuleRecord(cuid);
  if (!rules) return;
  const MirelActorContext::Capsule capsule = CapsuleOf(cuid, *rules);
  context_.SetInCapsule(&capsule);
  WatchInCapsule();
  if (actorTransform_) actorTransform_->SetCurrentCapsule(cuid, rules->worldPos);
}

// The capsule the actor stands in tells it when it goes: the actor then
// no longer counts as placed in a valid capsule.
void MirelActor::WatchInCapsule() {
  // The old hook is removed before a new one is added. The Ref is null if that capsule is already
  // gone, and then there is nothing to remove.
  if (MirelCapsule* old = watchedCapsule_.Get()) old->OnDestroyEvent.Remove(capsuleDestroyHook_);
  watchedCapsule_ = nullptr;
  const MirelActorContext::Capsule* in = context_.InCapsule();
  if (!in || !MirelCapsuleManager::IsCheckInstance()) return;
  // A capsule that is known but not loaded cannot be watched, so the actor goes without a hook.
  MirelCapsule* capsule = MirelCapsuleManager::Instance()->FindLoadedCapsule(in->cuid);
  if (!capsule) return;
  engine::Ref<MirelActor> self(this);
  // The id is captured, so the context is told which capsule went and not merely that one did.
  capsuleDestroyHook_ = capsule->OnDestroyEvent.Add([self, cuid = in->cuid](MirelCapsule*) {
    if (MirelActor* actor = self.Get()) actor->context_.OnDestroyInCapsule(cuid);
  });
  watchedCapsule_ = capsule;
}

// Finds the capsule from the position, for spawns that name none. Outside any capsule the context
// is emptied, which the version by id does not do.
void MirelActor::SetupCurrentCapsule(const engine::Vector3& actor_position) {
  const std::optional<MirelCapsuleRecord> found = WorldFace::Get().FindInCapsule(actor_position);
  if (!found) {
    context_.SetInCapsule(nullptr);
    WatchInCapsule();
    return;
  }
  const MirelActorContext::Capsule capsule = CapsuleOf(found->cuid, *found);
  context_.SetInCapsule(&capsule);
  WatchInCapsule();
}

// An actor that spawns on its way walks on through its own command queue,
// as a move of the kind the spawn names.
void MirelActor::QueueSpawnMove(const MirelActorSpawn& spawn) {
  std::shared_ptr<MirelActorEvent> move = MirelActorEvent::Pop();
  move->actorEventType = MirelActorEventType::Move;
  // Both ends are given in client coordinates of the spawn's capsule, the form in which the spawn
  // carries them.
  move->currentLocation.SetCoord(spawn.startPos, MirelLocation::CoordType::Client, spawn.cuid);
  move->targetLocation.SetCoord(spawn.targetPos, MirelLocation::CoordType::Client, spawn.cuid);
  move->value = spawn.moveType;
  move->moveSpd = spawn.moveSpeed;
  // Goes through the queue like a move from the server, so it starts at a slow update after the
  // spawn and not in the middle of the load.
  eventWork_->AddActorEvent(std::move(move), false);
}

// ---- commands ----

bool MirelActor::DoMove(const engine::Vector3& current, const engine::Vector3& target, std::any actorEvent) {
  // An actor still playing its entrance stays where it appears.
  if (IsDeadOrGrrogy() || IsSpawning()) return false;
  // Compares squared lengths: 1e-10 is a distance of 0.00001 units. A shorter move is no move.
  if ((target - current).SqrMagnitude() >= 1e-10f) {
    targetPosition_ = target;
    stateMachine_.ChangeState(MirelActorStateType::Move, std::move(actorEvent));
    return true;
  }
  // A walk to the place where the actor stands ends the current walk, and the caller is told that
  // no move began.
  if (stateMachine_.IsState(MirelActorStateType::Move)) DoIdle(IdleStatePlayType::None, false);
  return false;
}

void MirelActor::DoIdle(int idleStatePlayType, bool isForceIdleTown) {
  const int t = actorTypeValue_;
  const bool keepsDeadBody = t == ActorType::PC || t == ActorType::BIGBOSS || t == ActorType::NPC || t == ActorType::TOWER;
  // These kinds stay lying when dead. Other kinds may go to idle, which puts a dead monster's
  // state back.
  if (keepsDeadBody && IsDead()) return;
  // A revival is left to finish; only type 2, FORCE_IDLE, breaks it off.
  if (stateMachine_.IsState(MirelActorStateType::Revive) && idleStatePlayType != 2) return;
  stateMachine_.ChangeState(MirelActorStateType::Idle, idleStatePlayType, isForceIdleTown);
}

void MirelActor::DoEmotionIdle() {
  if (model_.IsLoadedBaseModel()) stateMachine_.ChangeState(MirelActorStateType::Idle);
}

void MirelActor::DoStopSkill(int /*skillKey*/) {
  // Outside a test actor this does nothing; the skill state ends by itself.
  if (isTestActor_) DoIdle(IdleStatePlayType::None, false);
}

void MirelActor::DoAttackEndMotion(const std::string& animationName) {
  if (!model_.IsLoadedBaseModel()) return;
  const int s = playerData_.ServerActorStateValue();
  // Tests the server state directly and leaves out Spawning, so an actor that is spawning may
  // still end its attack motion.
  if (s == ServerActorState::Dead || s == ServerActorState::Groggy) return;
  stateMachine_.ChangeState(MirelActorStateType::Attack_End, animationName);
}

// The clean-up shared by death and groggy. It runs before the state change, even when that change
// is reserved for later, so old commands cannot run in between.
void MirelActor::DeathBookkeeping(bool groggy) {
  if (groggy) InputCameraFace::Get().HideMoveCursor();
  if (isControlActor_) WidgetsFace::Get().HideContentsTopbar();
  ActorPresentationFace::Get().StopLoopSound(*this);
  // A skill the player reserved before, whatever the actor does now, is
  // not fired after the death.
  if (isControlActor_ && _curStateSkill) CombatFace::Get().ResetSkillSlotReserveStatus();
  eventWork_->ClearRecvActorEventAtDoDead();
  eventWork_->ResetActivedActorEvent();
  // A recorded death position near the origin means that none was given. Otherwise the body is
  // brought to where the server saw it fall.
  if (deadPosition_.Magnitude() > 0.01f && actorTransform_) {
    actorTransform_->SetForceFixPosition(deadPosition_, 0.5f, false);
  }
}

// Chooses between three ways to die: forced at once, reserved until a throw or pull ends, or the
// normal change of state.
void MirelActor::DoDead(int deadStateType, bool bForceDead) {
  if (actorTypeValue_ == ActorType::DUMMY_INVENTORY) return;
  DeathBookkeeping(false);
  if (bForceDead) {
    stateMachine_.ChangeState(MirelActorStateType::Dead, deadStateType);
    return;
  }
  if (IsThrownOrPulled()) {
    // Dying now would cut the flight off in the air, so the state machine takes up the death
    // afterwards.
    stateMachine_.AddReserveState(MirelActorStateType::Dead, deadStateType);
    return;
  }
  // Lying down groggy and then dying needs its own motion; a death of another kind keeps its type.
  const int type = stateMachine_.IsState(MirelActorStateType::GroggyState) && deadStateType == DeadStateType::Normal
                       ? DeadStateType::GroggyToDead
                       : deadStateType;
  stateMachine_.ChangeState(MirelActorStateType::Dead, type);
}

void MirelActor::DoGroggy(bool isAlreadyGroggy) {
  DeathBookkeeping(true);
  if (IsThrownOrPulled()) {
    // The reserved entry carries no argument, because an actor that is being thrown was not groggy
    // before.
    stateMachine_.AddReserveState(MirelActorStateType::GroggyState);
    return;
  }
  stateMachine_.ChangeState(MirelActorStateType::GroggyState, isAlreadyGroggy);
}

void MirelActor::DoRevive() { stateMachine_.ChangeState(MirelActorStateType::Revive); }

void MirelActor::DoTeleport(TeleportStatus status, std::function<void()> onFinishTeleport) {
  // The camera settles on this frame's pose before the teleport starts.
  InputCameraFace::Get().CameraAfterUpdate();
  // The finish callback travels with the state, which runs it; nothing is kept in the actor.
  stateMachine_.ChangeState(MirelActorStateType::Teleport, status, std::move(onFinishTeleport));
}

void MirelActor::ChangeActorState(int actorState, std::any obj0, std::any obj1) {
  stateMachine_.ChangeState(actorState, std::move(obj0), std::move(obj1));
}

// Turns the server's state into local ones. With init the actor has just appeared, so it is laid
// down as already dead or groggy; later changes to those two are not started here.
void MirelActor::OnSetServerActorState(bool init) {
  if (!ClientCoreFace::Get().HasPlayScene()) return;
  const int s = playerData_.ServerActorStateValue();
  // The state check keeps an actor that is already dead from starting its death again.
  if (s == ServerActorState::Dead && init && !stateMachine_.IsState(MirelActorStateType::Dead)) {
    DoDead(DeadStateType::Aleady_Dead, false);
  }
  if (s == ServerActorState::Dead || s == ServerActorState::Sleep) ClientCoreFace::Get().HideAreaEffect(instanceId_);
  if (s == ServerActorState::Groggy && init && !stateMachine_.IsState(MirelActorStateType::GroggyState)) {
    DoGroggy(true);
  }
  if (s == ServerActorState::Idle) {
    // Undoes the hiding that Transparent does below, through the same bit, so a client-side hiding
    // stays.
    if (!IsEnable(ModelEnableType::SERVER)) SetEnable(true, ModelEnableType::SERVER);
    // Idle from the server ends a death or a stun. An actor that is walking or fighting is left
    // alone, since this state says nothing against it.
    if (stateMachine_.IsState(MirelActorStateType::Dead) || IsAbnormalEffect(MirelAbnormalEffectType::Stun)) {
      RevertPhysicsDead();
      DoIdle(IdleStatePlayType::None, false);
    }
  }
  if (s == ServerActorState::Sleep && !IsAbnormalEffect(MirelAbnormalEffectType::Stun)) DoSleep();
  if (s == ServerActorState::Transparent) SetEnable(false, ModelEnableType::SERVER);
  ShowServerStateSigns(s);
}

// The plate's signs of the server state: the private shop's board with
// the shop's lines, and the crafting mark while the actor produces.
void MirelActor::ShowServerStateSigns(int serverState) {
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  if (serverState == ServerActorState::PrivateShop) {
    const std::vector<std::string>& lines = playerData_.DisplayInfo();
    std::string text;
    for (const std::string& line : lines) {
      text += line;
      // One line stays without a break; with two, "a" and "b" give "a", break, "b", break.
      if (lines.size() > 1) text += "\n";
    }
    presentation.ShowPrivateShop(instanceId_, text);
    presentation.SetNickName(instanceId_, {});
  } else if (playerData_.HasDisplayInfo()) {
    presentation.HidePrivateShop(instanceId_);
    presentation.SetNickName(instanceId_, {});
    // A buyer looking at this shop sees it close with it.
    if (FaceSlot<ExchangeFace>::IsProvided()) ExchangeFace::Get().ClosePrivateShopOf(instanceId_);
  }
  if (serverState == ServerActorState::InProduction) {
    presentation.SetQuestIcon(instanceId_, kCraftingIcon, 0);
  } else if (playerData_.PrevServerActorState() == ServerActorState::InProduction) {
    // The previous state is asked, so the mark is removed once, when production ends, and other
    // icons stay.
    presentation.RemoveQuestIconByIconName(instanceId_, kCraftingIcon);
  }
}

void MirelActor::OnChangeUpdatePlayerData(bool init) {
  if (!actorData_) return;
  const float scale = playerData_.Scale();
  // The radius follows the scale, so a grown actor is also hit and targeted at its new size; the
  // bound below takes it over.
  playerData_.SetBodyRadius(scale * static_cast<float>(actorData_->bodySize) * 0.005f);
  if (actorTransform_) {
    actorTransform_->SetScale(scale, !init);
    actorTransform_->SetBoundRadius(playerData_.BodyRadius());
  }
  if (isControlActor_) {
    if (playerData_.ServerActorStateActionValue == ServerActorStateAction::Move_Impossible) {
      // The cast holds because only the local player has isControlActor_ set.
      static_cast<MirelControlActor*>(this)->StopAfterServerActionStateActionReady();
    }
    CombatFace& combat = CombatFace::Get();
    if (!init && combat.HasSkillHud()) combat.SetStatusPKBtn(false);
  }
  ActorPresentationFace::Get().FollowPlayerData(instanceId_);
  // The name or potion state may have changed with the data, so a listed summon is refreshed as
  // well.
  RefreshOwnersSummonEntry();
}

// A summon stone of the local player joins the party list's summoned
// members when it spawns while a party is formed.
void MirelActor::AddOwnersSummonEntry(const KVNF::PC& pc) {
  MirelControlActor* self = MirelControlActor::Get();
  // The player is not its own summon, and only the STONE_MONSTER kind is listed.
  if (!self || self == this || !IsActorType(ActorType::STONE_MONSTER)) return;
  if (pc.owner_type() != 0 || pc.owner_id() != self->InstanceID()) return;
  if (!FaceSlot<GuildsPartiesFace>::IsProvided() || !GuildsPartiesFace::Get().HasPartyManager()) return;
  // The party list keeps one row per summon: a listed one is left as it is.
  HudFace::Get().AddPartySummonItem(pc.id());
}

// A summon of the local player keeps its party-list row and the skill
// HUD's potion alert up to date while a party is formed.
void MirelActor::RefreshOwnersSummonEntry() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self || self == this || ownerInstanceId_ != self->InstanceID()) return;
  if (!FaceSlot<GuildsPartiesFace>::IsProvided() || !GuildsPartiesFace::Get().HasPartyManager()) return;
  HudFace& hud = HudFace::Get();
  const std::vector<std::int64_t> listed = hud.GetPartySummonItemList();
  // A summon that is not in the list is left out; this refreshes rows and adds none.
  if (std::find(listed.begin(), listed.end(), instanceId_) == listed.end()) return;
  hud.UpdatePartySummonName(instanceId_, playerData_.nickName);
  CombatFace::Get().UpdateAutoPotionAlert();
}

// ---- movement and presentation ----

void MirelActor::UpdateDPadMove(const std::vector<PathGuiderData>* lstWayPoint, float move_speed) {
  const bool inMove = stateMachine_.IsState(MirelActorStateType::Move);
  // A null list means the pad was let go, which ends a walk. An empty list is different: the pad
  // is held but there is no path, so the walk state goes on.
  if (!lstWayPoint) {
    if (inMove) DoIdle(IdleStatePlayType::None, false);
    return;
  }
  if (!inMove) stateMachine_.ChangeState(MirelActorStateType::Move, std::any(), kMoveStateDPad);
  if (lstWayPoint->empty() || !actorTransform_) return;
  // A copy, because points are taken out of it and the list belongs to the caller.
  std::vector<PathGuiderData> wayPoints = *lstWayPoint;
  const engine::Vector3 p = Position();
  for (std::size_t i = 0; i < wayPoints.size(); ++i) {
    // Takes the actor's own height, so a point on a slope is measured along the ground.
    const engine::Vector3 w(wayPoints[i].pos.x, p.y, wayPoints[i].pos.z);
    if (engine::Vector3::Distance(w, p) <= 0.05f) wayPoints.erase(wayPoints.begin());
  }
  if (!wayPoints.empty()) {
    actorTransform_->SetMoveTarget(&wayPoints, p, move_speed, 0.0f);
  } else if (!IsActorIdleState()) {
    DoIdle(IdleStatePlayType::None, false);
  }
}

void MirelActor::DoFixMovePos(const engine::Vector3& dest, float minFixDist) {
  if (!actorTransform_ || !MirelCheckCondition::IsCheckFixMove(this)) return;
  // A destination at the origin stands for none given, and correcting to it would throw the actor
  // across the field.
  if (dest.Magnitude() <= 0.01f) return;
  const engine::Vector3 p = Position();
  // Height is left out, so ground that differs between server and client does not cause a
  // correction.
  const float flat = engine::Vector3::Distance(engine::Vector3(p.x, 0, p.z), engine::Vector3(dest.x, 0, dest.z));
  // Small differences are tolerated, so the actor is not tugged about at each report.
  if (flat < minFixDist) return;
  actorTransform_->SetFixMoveTarget(dest);
  actorTransform_->UpdateFixMove();
}

void MirelActor::SetDelayTransform(float degree, const engine::Vector3& startPos, float life, float delay) {
  // Only the newest placement holds; two routines would pull the actor between two places.
  if (delayTransformRoutine_.IsRunning()) StopRoutine(delayTransformRoutine_);
  delayTransformRoutine_ = StartRoutine([this, degree, startPos, life, delay]() -> engine::Routine {
    // The clock starts at the delay and runs up to the life: a delay of 0.5 with a life of 1.5
    // holds the actor for about one second, and a delay above the life places it not at all.
    for (float clock = delay; clock <= life; clock += engine::Time::deltaTime()) {
      if (actorTransform_) {
        // On the navigation mesh and at once; the turn follows as usual.
        actorTransform_->SetNaviPosition(startPos, true);
        actorTransform_->SetRotationDegree(degree, false);
      }
      co_await engine::NextFrame();
    }
  });
}

void MirelActor::OnCompleteMoveToOherCapsule(const PortalData& portal) {
  if (!portal.IS_VALID()) return;
  // The local player's own view travelled along, so it needs the music of the new capsule but no
  // arrival effect.
  if (isControlActor_) {
    ClientCoreFace::Get().PlayCapsuleBGM();
    return;
  }
  if (const MirelCapsuleFlyMoveControl* flyMove = context_.GameCapsuleMoveCtrl()) {
    ActorPresentationFace::Get().PlayAsync(kPortalMovingEffect, flyMove->DestPos(), 1.5f);
  }
  PlatformFace::Get().Play3dShot(kPortalInSound, Position(), 1.0f, 20.0f);
  // The other actor was out of sight during the flight, so it is shown after effect and sound have
  // started.
  SetEnable(true, ModelEnableType::CLIENT);
}

void MirelActor::DoPlayCutNaviMove(const std::vector<PathGuiderData>& lstRemainPath, float moveSpeed) {
  // Read before the change, so the new state knows which one it interrupted.
  const int left = stateMachine_.CurrentKey();
  // Stored in the actor before the state starts, which can then go on with the rest of the path.
  cutNaviRemainPath_ = lstRemainPath;
  // The move follows a fixed path, and the controller would resist it.
  SetEnablePhysics(false);
  stateMachine_.ChangeState(MirelActorStateType::CutNaviMove, 0, moveSpeed, left);
}

// The name plate, under external show control once set up, stays so only
// while the actor arrives without a spawn state; an entrance shows it.
void MirelActor::KeepPlateHiddenForSpawn(const MirelActorSpawn& spawn) {
  // Without a spawn state no entrance will play, and the plate is left as it was.
  if (spawn.pc && spawn.pc->has_spawn_state()) ActorPresentationFace::Get().SetIsExternalShowControl(instanceId_, false);
}

void MirelActor::PlayDefaultSpawn() {
  // Hidden until the server's delay has run out, or the actor would stand there before its
  // entrance.
  SetEnable(false, ModelEnableType::CLIENT);
  if (!model_.IsLoadedBaseModel()) {
    // Nothing to show an entrance with: the actor is shown as it is.
    SetEnable(true, ModelEnableType::CLIENT);
    return;
  }
  // Set before the routine starts, because DoMove and the head turning look at it from now on.
  isSpawning_ = true;
  StartRoutine([this]() -> engine::Routine {
    const float remaining =
        spawnStartDelayTime_ - (MirelClock::RealtimeSinceStartup() - spawnStartupTime_);
    // More than 2 seconds late, the entrance is skipped. With a delay of 1 and 3.5 seconds gone,
    // -2.5 remain and the actor is simply shown.
    if (remaining < -2.0f) {
      ActorPresentationFace::Get().SetIsExternalShowControl(instanceId_, true);
      SetEnable(true, ModelEnableType::CLIENT);
      isSpawning_ = false;
      co_return;
    }
    if (remaining > 0.0f) co_await engine::RealSeconds(remaining);
    SetEnable(true, ModelEnableType::CLIENT);
    if (!InputCameraFace::Get().IsPlaying()) {
      ActorPresentationFace::Get().PlayEffectAtCenter(instanceId_, kDefaultSpawnEffect, 1.5f);
    }
    // The actor is visible but still held in place for 0.6 seconds while the effect plays.
    co_await engine::RealSeconds(0.6);
    ActorPresentationFace::Get().SetIsExternalShowControl(instanceId_, true);
    isSpawning_ = false;
  });
}

void MirelActor::PlaySummonSpawn() {
  // Without a model the summon gets no entrance, and the masks are not touched.
  if (!model_.IsLoadedBaseModel()) return;
  isSpawning_ = true;
  SetEnable(false, ModelEnableType::CLIENT);
  const int opposition = actorData_ ? MirelHelper::GetOpposition(&actorData_->Attribute.str()) : 0;
  constexpr int kFloorSocket = 3;  // BodySocketType FLOOR
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  const engine::Transform* floor = presentation.GetSocketTransform(*this, kFloorSocket, false);
  // Plays at the floor socket, or at the actor's position when the model has none. The actor is
  // hidden by now, so the effect is seen first.
  presentation.PlayAsync(SummonSpawnEffect(opposition), floor ? floor->position() : Position(), 5.0f);
  StartRoutine([this]() -> engine::Routine {
    // The summon appears after 3 seconds, while the effect of 5 seconds is still running.
    co_await engine::RealSeconds(3.0);
    SetEnable(true, ModelEnableType::CLIENT);
    ActorPresentationFace::Get().SetIsExternalShowControl(instanceId_, true);
    isSpawning_ = false;
  });
}

void MirelActor::ShowTargetFocusEffect(std::int64_t actor_instanceID) {
  CombatFace::Get().PlayTargetFocusEffect(*this, actor_instanceID);
}

void MirelActor::CreatePickableObject() {
  pickAbleObject_.type = MirelPickableObject::kTypeActor;
  pickAbleObject_.id = instanceId_;
  pickAbleObject_.objectRadius = playerData_.BodyRadius();
  pickAbleObject_.stringId = guid_;
  // The actor's own transform serves until the model is in and SetPickableObjectTransform finds
  // the centre.
  pickAbleObject_.targetTransform = transform();
  const std::shared_ptr<GameNpcType>& npcType = NpcType();
  // From here on it concerns NPCs of the object group, which can be used through an emotion.
  if (!npcType || npcType->npcTypeGroup != GameNpcType::TYPE_GROUP_OBJECT || !actorData_) return;
  // An object plays the emotion named after its class; none leaves the key 0.
  if (const std::shared_ptr<GameEmotionData> emotion = GameEmotionData::FindSingle(actorData_->klass)) {
    pickAbleObject_.emotionKey = emotion->key;
  }
}

void MirelActor::SetPickableObjectTransform() {
  constexpr int kCenterSocket = 1;  // BodySocketType CENTER
  // A model without the socket keeps the actor's transform as the target.
  if (engine::Transform* centre = ActorPresentationFace::Get().GetSocketTransform(*this, kCenterSocket, false)) {
    pickAbleObject_.targetTransform = centre;
  }
}

void MirelActor::PlayForceMoveEffect(const engine::Vector3& curPos, const engine::Vector3& targetPos,
                                     float duration) {
  ActorPresentationFace::Get().PlayAsync(kPortalMovingEffect, curPos, 1.5f);
  // Kept in a member and read when the timer ends.
  forceMoveEffectTargetPos_ = targetPos;
  // One timer per actor: a second call restarts it with the newest target.
  if (forceMoveRoutine_.IsRunning()) StopRoutine(forceMoveRoutine_);
  // The start effect has already played; the routine waits for the length of the move and then
  // plays the end effect at the target.
  forceMoveRoutine_ = StartRoutine([this, duration]() -> engine::Routine {
    co_await engine::RealSeconds(duration);
    ActorPresentationFace::Get().PlayAsync(kPortalMovingEndEffect, forceMoveEffectTargetPos_, 1.5f);
  });
}
