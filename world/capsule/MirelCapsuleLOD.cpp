/*
 * Switches a capsule's instanced grass by where the local player stands. Enabling the component
 * turns the grass off, and a timed check in Update then turns it on or off through EnableLOD. Each
 * switch passes CanSwitchGrass first, so without support, a grass component or the setting the
 * grass keeps its state.
 */
#include "world/capsule/MirelCapsuleLOD.h"

#include <optional>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "services/ActorsFace.h"
#include "services/SettingsFace.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/render/MirelInstancedGrass.h"

MirelInstancedGrass* MirelCapsuleLOD::instancedGrass() const { return _InstancedGrass.Get(); }
void MirelCapsuleLOD::SetInstancedGrass(MirelInstancedGrass* grass) { _InstancedGrass = grass; }

void MirelCapsuleLOD::Awake() { CapsuleInstanceID = sceneObject()->GetInstanceID(); }

// A setting of 0 gives false just as missing settings do, so EnableLOD(false) does nothing either
// while grass rendering is off.
bool MirelCapsuleLOD::CanSwitchGrass() const {
  if (!MirelInstancedGrass::IsSupportInstancedGrass() || !_InstancedGrass) return false;
  SettingsFace& settings = SettingsFace::Get();
  if (!settings.HasSetting()) return false;
  const std::optional<int> grass = settings.GrassRendering();
  return grass.has_value() && *grass != 0;
}

void MirelCapsuleLOD::EnableLOD(bool enable) {
  if (!CanSwitchGrass()) return;
  MirelInstancedGrass* grass = _InstancedGrass.Get();
  if (grass->enabled() != enable) grass->SetEnabled(enable);
}

void MirelCapsuleLOD::Start() {
  // A grass component handed over earlier through SetInstancedGrass is kept.
  if (!_InstancedGrass && MirelInstancedGrass::IsSupportInstancedGrass()) {
    _InstancedGrass = sceneObject()->GetComponent<MirelInstancedGrass>();
  }
}

void MirelCapsuleLOD::OnEnable() {
  // Off until the next check finds the player here.
  if (CanSwitchGrass()) _InstancedGrass->SetEnabled(false);
}

// The capsule the local player stands in is this one: the capsules are
// told apart by their unique ids.
bool MirelCapsuleLOD::PlayerStandsHere() const {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> player = actors.GetActor(actors.ControlActorId());
  const MirelCapsuleIdentifier* ident = sceneObject()->GetComponent<MirelCapsuleIdentifier>();
  return player && ident && player->inCapsule == ident->UniqueID();
}

void MirelCapsuleLOD::Update() {
  lodUpdateCheckTime -= engine::Time::deltaTime();
  if (lodUpdateCheckTime > 0.0f) return;
  // The timer starts at 0, so the first frame checks. It is reset before the early returns below:
  // a check that can't decide is tried again 0.2 seconds later.
  lodUpdateCheckTime = kCheckSeconds;
  if (MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !actors.IsControlActorValidationCapsule()) return;
  const std::optional<MirelActorInfo> player = actors.GetActor(actors.ControlActorId());
  // No capsule is not the same as another capsule: going on here would switch the grass off.
  if (!player || player->inCapsule.empty()) return;
  EnableLOD(PlayerStandsHere());
}

void MirelCapsuleLOD::OnDestroy() { _InstancedGrass = nullptr; }
