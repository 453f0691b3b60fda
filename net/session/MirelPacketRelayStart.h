#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "util/Default.h"
#include "util/MirelLocation.h"

namespace KVNF { class sc_channel_relaystart_res; }

// The relay-start and play-start steps of a field entry: a readiness
// routine that sends relay start once the capsules and the play scene are
// ready and the entry is still current, the processing of the relay-start
// answer (actors, field state, the full control record), and play start
// once the play scene has faded in. Main thread only.
class MirelPacketRelayStart : public Default<MirelPacketRelayStart> {
 public:
  // Starts (or restarts) the readiness routine for the current entry.
  void SendCheckRelayStartReq(bool isSendRelayStartReq, bool isSendPlayStartReq);
  // -1 means the current entry's seq; not sent again for a seq already sent.
  void SendRelayStartReq(std::int64_t seq);
  // The play scene's deferred fade-in has finished. Play start goes out only
  // for the entry it was armed for: once a newer channel-enter answer has
  // come, that entry's own readiness routine arms it again, and a send now
  // would carry the newer seq before its relay start and use up its once.
  void OnFadeInPlayScene();
  // The play scene is gone: the fade-in wait ends and a readiness routine
  // still waiting for it stops (it would wait for ever on the main scene).
  void OnPlaySceneDestroy();
  void ProcessPacket(const KVNF::sc_channel_relaystart_res& res);
  void OnPreProcess(const KVNF::sc_channel_relaystart_res& res);
  void OnProcess(const KVNF::sc_channel_relaystart_res& res);

  engine::Routine CheckSendRelayStartReq(std::int64_t seq, bool isSendRelayStartReq, bool isSendPlayStartReq,
                                         std::string capsuleID);

  bool isSendPlayStartReqFadeIn() const { return _isSendPlayStartReqFadeIn; }
  bool IsWaitingToSendRelayStart() const { return _sendRelayStartReqRoutine.IsRunning(); }

 private:
  void AddActors(const KVNF::sc_channel_relaystart_res& res);

  bool _isSendPlayStartReqFadeIn = false;
  std::int64_t _playStartReqFadeInSeq = 0;
  engine::RoutineHandle _sendRelayStartReqRoutine;
  engine::Ref<engine::Behaviour> host_;
  MirelLocation currentLocation;
  MirelLocation targetLocation;
};
