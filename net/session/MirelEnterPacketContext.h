#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "services/WorldFace.h"
#include "util/Default.h"
#include "util/MirelLocation.h"

// What the control actor's capsule set-up records of the capsule it stands in.
struct MirelCapsuleIdent {
  CapsuleExType capsuleExType = CapsuleExType::NORMAL;
  std::string suid;
};

// The one record of where the field entry stands: the current channel-enter
// answer (seq and context), the floor below which answers are stale, the
// seqs for which relay start and play start went out, the capsule being
// entered with its tower key and floor, and two self-expiring pending flags.
// A play-scene teardown resets it. Main thread only.
class MirelEnterPacketContext : public Default<MirelEnterPacketContext> {
 public:
  static constexpr float kReqChannelEnterLimit = 0.6f;
  static constexpr float kReqPlayStartLimit = 1.0f;

  // ---- pending flags (the shared realtime clock, frame granularity) ----
  bool IsReqChannelEnter();
  void SetIsReqChannelEnter(bool value);
  // Set by relay start (the name says play start).
  bool IsReqPlayStart();
  void SetIsReqPlayStart(bool value);
  bool IsRequesting() { return IsReqChannelEnter() || IsReqPlayStart(); }

  // ---- sequence numbers ----
  std::int64_t AccumulateSeq() const { return _accumulate_seq; }
  // 0 is ignored.
  void SetAccumulateSeq(std::int64_t value) {
    if (value != 0) _accumulate_seq = value;
  }
  std::int64_t Seq() const { return _seq; }
  void SetSeq(std::int64_t value) { _seq = value; }
  std::int64_t SendedRelayStartSeq() const { return _sendedRelayStartReqSeq; }
  void SetSendedRelayStartSeq(std::int64_t value) { _sendedRelayStartReqSeq = value; }
  std::int64_t SendedPlayStartSeq() const { return _sendedPlayStartReqSeq; }
  void SetSendedPlayStartSeq(std::int64_t value) { _sendedPlayStartReqSeq = value; }
  std::int64_t Context() const { return _context; }
  void SetContext(std::int64_t value) { _context = value; }
  // seq is 0 or not below AccumulateSeq.
  bool IsCheckSequance(std::int64_t seq) const { return seq == 0 || seq >= _accumulate_seq; }

  // ---- capsules ----
  const std::string& CapusleCUID() const { return _cuid; }
  void SetCapusleCUID(std::string value) { _cuid = std::move(value); }
  const std::string& currentLoadCapsuleGUID() const { return _currentLoadCapsuleGUID; }
  // Also sets the tower key and floor parsed from the id.
  void SetcurrentLoadCapsuleGUID(std::string value);
  const std::string& currentLaodCapsuleCIID() const { return _currentLaodCapsuleCIID; }
  void SetcurrentLaodCapsuleCIID(std::string value) { _currentLaodCapsuleCIID = std::move(value); }
  const std::string& loadedCapsuleGUID() const { return _prevLoadCapsuleGUID; }
  void SetloadedCapsuleGUID(std::string value) { _prevLoadCapsuleGUID = std::move(value); }
  int currentTowerKey() const { return _currentTowerKey; }
  void SetcurrentTowerKey(int value) { _currentTowerKey = value; }
  int currentFloor() const { return _currentFloor; }
  void SetcurrentFloor(int value) { _currentFloor = value; }
  const std::optional<std::string>& currentSUID() const { return _currentSUID; }
  // Keeps the old value for IsChangedSUID.
  void SetcurrentSUID(std::optional<std::string> value);
  // The stage id changed with its last write (an absent and an empty id differ).
  bool IsChangedSUID() const { return _prevSUID != _currentSUID; }

  bool IsSendedInitSubscribe() const { return _sendedInitSubscribe; }
  void SetIsSendedInitSubscribe(bool value) { _sendedInitSubscribe = value; }

  // ---- jump destination ----
  void SetJumpDestLocation(const engine::Vector3& coord, MirelLocation::CoordType type);
  // The client triple for Client, the server triple for anything else.
  engine::Vector3 GetJumpDestLocation(MirelLocation::CoordType type) const;

  // PvP map, instant-dungeon area, or a waiting, boss or ordeal-boss capsule.
  // False while no capsule identity has been recorded.
  bool IsUnCommonCapsule() const;

  void OnRelayStartRes();
  void OnPlayStartRes() { IsWaitEcoSystemSound = false; }
  // The reset of a play-scene teardown.
  void OnDestroyPlayScene();

  // Raised when a relay-start answer arrives.
  engine::Event<> OnRelayStartResEvent;
  // The field's ecosystem sound and weather wait for the play-start answer.
  bool IsWaitEcoSystemSound = false;
  std::string recallTagId;
  std::optional<MirelCapsuleIdent> curCapsuleIdent;
  int arrive_portalIdex = 0;
  engine::Vector3 targetPortalDir;

 private:
  MirelLocation _jumpDestLocation;
  std::string _cuid;
  std::int64_t _accumulate_seq = 0;
  std::int64_t _seq = 0;
  std::int64_t _sendedRelayStartReqSeq = 0;
  std::int64_t _sendedPlayStartReqSeq = 0;
  std::int64_t _context = 0;
  bool _sendedInitSubscribe = false;
  bool _isReqChannelEnter = false;
  bool _isReqPlayStart = false;
  float _reqChannelEnterRealtimeStart = 0.0f;
  float _reqPlayStartRealtimeStart = 0.0f;
  std::string _currentLoadCapsuleGUID;
  std::string _currentLaodCapsuleCIID;
  std::string _prevLoadCapsuleGUID;
  int _currentTowerKey = 0;
  int _currentFloor = 0;
  std::optional<std::string> _currentSUID;
  std::optional<std::string> _prevSUID;
};
