#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MirelInstancedGrass;

// On the root of a capsule with instanced grass: the grass is drawn only
// while the local player stands in this capsule, tested five times a
// second, and only while the player's grass setting is on (with settings
// absent the grass is left as it is).
class MirelCapsuleLOD : public engine::Behaviour {
 public:
  static constexpr float kCheckSeconds = 0.2f;

  // Sets the grass component's enabled state when instanced grass is
  // supported, a grass component is held, the settings exist and grass
  // rendering is on.
  void EnableLOD(bool enable);

  MirelInstancedGrass* instancedGrass() const;
  void SetInstancedGrass(MirelInstancedGrass* grass);

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // The grass may be switched: supported, held, and the setting on.
  bool CanSwitchGrass() const;
  bool PlayerStandsHere() const;

  engine::Ref<MirelInstancedGrass> _InstancedGrass;
  std::int32_t CapsuleInstanceID = 0;
  float lodUpdateCheckTime = 0.0f;
};
