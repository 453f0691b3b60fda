#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "services/WorldFace.h"
#include "util/Singleton.h"

// Carries out the local player's arrival in a capsule once the server has
// accepted a channel entry: a teleport that waits for the play scene and the
// target capsule, or a plain finish; then asks the field-entry road for the
// relay-start and play-start requests. Also sends the channel-enter request
// of the client-side moves. Without actors (no local player model yet) a
// portal-to-portal jump becomes a first-entry teleport. Persistent single
// instance made at start-up.
class MirelEntryCapsule : public Singleton<MirelEntryCapsule> {
 public:
  // The last entry step, for diagnosis.
  static inline std::string EnterLogState;
  // Game-time pause before a teleport loads a capsule that is not there yet.
  static inline float TeleportDelaySeconds = 2.0f;

  // Runs an entry; always true.
  bool Excute(MirelEntryCapsuleParam param);
  bool OnJumpPortal(int portalIndex, const std::string& capsuleUid, int destPortalIndex);
  void OnOutPrivateLand(int portalIndex);
  void OnPrepareChannelEnter();

  MirelCapsuleEntryType CurEnterCapulseType() const { return _prevEnterCapusleType; }
  bool IsReconneted() const { return _enterParam.isReconnect; }
  bool IsPlayTeleport() const { return _isPlayTeleportArrive; }

 private:
  void Process(MirelEntryCapsuleParam param);
  engine::Routine TelePort(MirelEntryCapsuleParam param);
  void Finish(const MirelEntryCapsuleParam& param);

  MirelCapsuleEntryType _prevEnterCapusleType = MirelCapsuleEntryType::None;
  MirelEntryCapsuleParam _enterParam;
  engine::RoutineHandle _telePortRoutine;
  bool _isPlayTeleportArrive = false;
};
