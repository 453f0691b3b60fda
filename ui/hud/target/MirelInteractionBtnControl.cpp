/*
 * Picks the target of the skill HUD's context button and carries it out on a tap.
 * FollowControlActor binds to the local player and passes the frame time to ManualUpdate, which
 * lets Decide run once per interval. Decide tries the cabinets first and the actors second, leaves
 * its choice in _actorId and _showType, and Show brings the button in line with it. OnClickBtn
 * later reads the same two fields, so a tap acts on the last decision and not on a new search.
 */
#include "ui/hud/target/MirelInteractionBtnControl.h"

#include <cmath>

#include <limits>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "net/session/MirelEnterPacketContext.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "input/Pick3DObject.h"
#include "services/ActorsFace.h"
#include "services/MiniGamesFace.h"
#include "services/PvpFace.h"
#include "ui/hud/target/PlayHUDInteractionBtnType.h"
#include "util/EngineEventExtensions.h"

namespace {

// The pick data on the actor's object or the first of its descendants.
std::optional<MirelPickData> PickDataOf(engine::SceneObject* object) {
  if (!object) return std::nullopt;
  if (auto data = ActorsFace::Get().FindPickData(object)) return data;
  engine::Transform* transform = object->transform();
  // Depth-first: a child's whole subtree is searched before its next sibling.
  for (int i = 0; i < transform->childCount(); ++i)
    if (auto data = PickDataOf(transform->GetChild(i)->sceneObject())) return data;
  return std::nullopt;
}

}  // namespace

// A changed player goes through Release before Init, so no choice or timer of the old one carries
// over.
void MirelInteractionBtnControl::FollowControlActor(float deltaTime) {
  MirelControlActor* self = MirelControlActor::Get();
  if (self != _controlActor.Get()) {
    if (_controlActor) Release();
    if (self) Init(self);
  }
  // While the field entry is asked for, the button keeps its choice: the
  // actors around are those of the place being left.
  if (_controlActor && !MirelEnterPacketContext::getDefault()->IsRequesting()) ManualUpdate(deltaTime);
}

void MirelInteractionBtnControl::Init(MirelControlActor* controlActor) { _controlActor = controlActor; }

// _boundPanel is kept on purpose: if the same panel is found again for the next player, SkillHud
// must not add a second tap listener to it.
void MirelInteractionBtnControl::Release() {
  _controlActor = nullptr;
  _uiSkillHudPanel = nullptr;
  _checkTick = 0.0f;
  _showStatus = -1;
  _interationStatus = -1;
  _actorId = -1;
  _showType = -1;
}

// Returns the cached panel, or looks up the last opened one while the cache is empty. It gives
// null when there is none, so callers check the result.
UISkillHUDPanel* MirelInteractionBtnControl::SkillHud() {
  if (!_uiSkillHudPanel) {
    UISkillHUDPanel* hud = nullptr;
    if (!UISkillHUDPanel::TryGetLastOpened(hud) || !hud) return nullptr;
    _uiSkillHudPanel = hud;
    // The button's tap carries the choice out (bound once per panel).
    engine::Button* button = hud->_interactionBtn.Get();
    if (button && _boundPanel.Get() != hud) {
      _boundPanel = hud;
      EngineEventExtensions::AddListener(
          button->onClick, [] { MirelInteractionBtnControl::getDefault()->OnClickBtn(); }, UISoundType::ButtonClick);
    }
  }
  return _uiSkillHudPanel.Get();
}

void MirelInteractionBtnControl::ManualUpdate(float deltaTime) {
  _checkTick += deltaTime;
  // Exactly 0.5 still waits. The tick restarts from zero and drops the excess, so one long frame
  // gives one decision and not several.
  if (_checkTick <= kCheckInterval) return;
  _checkTick = 0.0f;
  if (UISkillHUDPanel* hud = SkillHud()) Decide(*hud);
}

void MirelInteractionBtnControl::Decide(UISkillHUDPanel& hud) {
  if (ChooseCabinet()) {
    Show(true);
    return;
  }
  // Clears the previous choice before the scan, so that with no candidate the type stays -1 and
  // Show hides the button.
  _actorId = 0;
  _showType = -1;
  MirelControlActor* self = _controlActor.Get();
  if (!self) return;
  bool lockTarget = false;
  float best = std::numeric_limits<float>::max();
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) {
    if (!actor || !actor->NpcType()) continue;
    // Asked before the candidate filter, because an enemy that offers neither talk nor gathering
    // must still enable the lock-target button. One match is enough.
    if (!lockTarget) lockTarget = IsInActionBtnActor(*actor);
    float dist = 0.0f;
    if (!IsCandidate(*actor, dist) || dist >= best) continue;
    best = dist;
    _actorId = actor->InstanceID();
    _showType = actor->NpcType()->gatherBtnOn < 1 ? PlayHUDInteractionBtnType::NPCTALK
                                                  : PlayHUDInteractionBtnType::GATHER;
  }
  hud.SetEnableLockTargetBtn(lockTarget);
  Show(_showType != -1);
}

// The nearest cabinet in reach; the first of equals stays.
bool MirelInteractionBtnControl::ChooseCabinet() {
  float best = std::numeric_limits<float>::max();
  bool found = false;
  for (const GameCabinetInfo& cabinet : MiniGamesFace::Get().GameCabinets()) {
    float dist = 0.0f;
    if (!IsCheckCabinetRangeDetect(cabinet, dist) || dist >= best) continue;
    best = dist;
    found = true;
    _gameCabinet = cabinet.instanceId;
    _actorId = cabinet.instanceId;
    _showType = PlayHUDInteractionBtnType::GAME_PAD;
  }
  return found;
}

bool MirelInteractionBtnControl::IsCheckCabinetRangeDetect(const GameCabinetInfo& cabinet, float& dist) const {
  dist = 0.0f;
  const MirelControlActor* self = _controlActor.Get();
  if (!cabinet.hasGamePack || !self) return false;
  engine::Vector3 p = self->Position();
  // Height differences below 10 are ignored: a cabinet 5 higher and 0.3 away sideways counts as
  // 0.3, while one 20 higher keeps its full distance.
  if (std::abs(p.y - cabinet.position.y) < 10.0f) p.y = cabinet.position.y;
  dist = engine::Vector3::Distance(p, cabinet.position);
  const float actionSight = self->ActorData() ? static_cast<float>(self->ActorData()->actionSight) * 0.01f : 0.0f;
  // With a body radius of 0.4 and an actionSight of 150 the limit is 0.4 + 0.5 + 1.5 = 2.4, and a
  // distance of exactly 2.4 is out of reach.
  return dist < self->PlayerData().BodyRadius() + 0.5f + actionSight;
}

// The actor must have an NpcType, which Decide checks before calling. `dist` is set only by the
// final range check, so it means nothing after an earlier refusal.
bool MirelInteractionBtnControl::IsCandidate(const MirelActor& actor, float& dist) const {
  const MirelControlActor* self = _controlActor.Get();
  if (!self || &actor == static_cast<const MirelActor*>(self)) return false;
  const GameNpcType& type = *actor.NpcType();
  if (actor.IsDeadOrGrrogy() && !type.enableDeadTarget) return false;
  if (type.gatherBtnOn < 1 && type.npcTalkBtnOn < 1) return false;
  return self->IsCheckRangeDetect(actor, dist);
}

// A PK target answers yes for whichever actor is passed. Otherwise the actor must be in battle
// sight, and then PvP rooms and alliance maps go by attackability, other places by the type's
// default-enemy flag.
bool MirelInteractionBtnControl::IsInActionBtnActor(const MirelActor& curChar) const {
  if (PvpFace::Get().PKTargetId()) return true;
  const MirelControlActor* self = _controlActor.Get();
  if (!self || !self->IsInBattleSight(curChar)) return false;
  PvpFace& pvp = PvpFace::Get();
  if (pvp.IsPvpRoom() || pvp.IsAllianceMap()) return self->IsAttackAble(curChar);
  return curChar.NpcType() && curChar.NpcType()->defaultEnemyTarget && !curChar.IsDeadOrGrrogy();
}

// _showStatus remembers what was shown last, so the panel is touched only when the type changes.
void MirelInteractionBtnControl::Show(bool bShow) {
  UISkillHUDPanel* hud = SkillHud();
  if (bShow) {
    if (hud && _showStatus != _showType) {
      hud->SetViewInteractionBtn(true);
      hud->SetViewInteractionBtnIcon(_showType);
    }
    _showStatus = _showType;
    return;
  }
  if (hud && _showStatus != PlayHUDInteractionBtnType::NONE) hud->SetViewInteractionBtn(false);
  _showStatus = PlayHUDInteractionBtnType::NONE;
}

void MirelInteractionBtnControl::OnClickBtn() {
  if (!_controlActor) return;
  MirelActor* actor = MirelActorManager::GetActor(_actorId);
  // A cabinet's id is not expected among the actors, so the failed lookup leads to the cabinet
  // branch. An actor that has gone since the decision ends here as well, without effect.
  if (!actor) {
    if (_showType == PlayHUDInteractionBtnType::GAME_PAD && _gameCabinet) MiniGamesFace::Get().FocusScreenON(*_gameCabinet);
    return;
  }
  if (UISkillHUDPanel* hud = SkillHud()) hud->SetViewInteractionBtnUseEff();
  if (_showType == PlayHUDInteractionBtnType::GATHER) {
    ActorsFace::Get().DoMoveTargetActor(_actorId, kMoveAfterGather, false);
  } else if (const auto pick = PickDataOf(actor->sceneObject())) {
    Mirel::Pick3DObject::PickActorProcess(*pick, false);
  }
}

// The last state starts at -1, which matches neither 0 nor 1, so the first call gets through
// whatever its value.
void MirelInteractionBtnControl::SetBtnInteraction(bool value) {
  const int status = value ? 1 : 0;
  if (status == _interationStatus) return;
  _interationStatus = status;
  if (UISkillHUDPanel* hud = SkillHud()) hud->SetInteractionBtnInteractable(value);
}
