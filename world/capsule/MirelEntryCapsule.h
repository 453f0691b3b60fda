#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "services/WorldFace.h"
#include "util/Singleton.h"
#include "world/capsule/CapsuleEnums.h"

struct CapsuleLoadResult;

// Carries out the local player's arrival in a capsule once the server has
// accepted a channel entry: a portal-to-portal jump between loaded
// capsules, a teleport that waits for the play scene and the target capsule
// (the first entry and the reconnect too), or a plain finish; then asks the
// field-entry road for the relay-start and play-start requests and takes
// over the entered capsule's PK rule and simple-model rule. Also sends the
// channel-enter request of the client-side moves. Persistent single
// instance made at start-up.
class MirelEntryCapsule : public Singleton<MirelEntryCapsule> {
 public:
  // The last entry step, for diagnosis.
  static inline std::string EnterLogState;
  // Game-time pause before a teleport loads a capsule that is not there yet.
  static inline float TeleportDelaySeconds = 2.0f;
  static constexpr float kFadeGuardSeconds = 13.0f;
  static constexpr float kProcessGuardSeconds = 30.0f;
  static constexpr const char* kTeleportEffect = "FX/env00/env_portalevent/portal_moving_nodirection.template";

  MirelEntryCapsule();

  // Runs an entry; always true.
  bool Excute(MirelEntryCapsuleParam param);
  bool OnJumpPortal(int portalIndex, const std::string& capsuleUid, int destPortalIndex);
  void OnOutPrivateLand(int portalIndex);
  void OnPrepareChannelEnter();
  // Whether another player's model is drawn as the simple model: at the
  // lowest graphics level everyone outside the party, otherwise as the
  // entered capsule's effect says.
  bool IsLoadSimpleModel(std::int64_t targetId) const;

  MirelCapsuleEntryType CurEnterCapulseType() const { return _prevEnterCapusleType; }
  bool IsReconneted() const { return _enterParam.isReconnect; }
  bool IsPlayTeleport() const { return _isPlayTeleportArrive; }
  PKType CapsulePKType() const { return _curCapsulePkType; }
  CapsuleEffect CurCapsuleEffect() const { return _curCapsuleEffect; }
  bool IsPrevCapsuleControlActorPK() const { return _isPrevCapsuleControlActorPK; }

 private:
  void Process(MirelEntryCapsuleParam param);
  void OnProcess(const MirelEntryCapsuleParam& param);
  void MarkPrivateLandRestart();
  engine::Routine TelePort(MirelEntryCapsuleParam param);
  void PlayDepartureEffect(const engine::Vector3& pos, bool ignoreMaxCount);
  void OnTeleportLoaded(const MirelEntryCapsuleParam& param, const CapsuleLoadResult& result, const std::string& answer);
  void JumpPortal(const MirelEntryCapsuleParam& param);
  void Finish(const MirelEntryCapsuleParam& param);
  void StopTimers();

  MirelCapsuleEntryType _prevEnterCapusleType = MirelCapsuleEntryType::None;
  engine::RoutineHandle _telePortRoutine;
  bool _isPlayTeleportArrive = false;
  MirelEntryCapsuleParam _enterParam;
  PKType _curCapsulePkType = PKType::Peace;
  CapsuleEffect _curCapsuleEffect = CapsuleEffect::NONE;
  std::string _noExcuteProcessFuncTimerHash;
  std::string _noExcuteOnFinishFuncTimerHash;
  bool _isPrevCapsuleControlActorPK = false;
};
