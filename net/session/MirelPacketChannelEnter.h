#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "util/Default.h"

namespace KVNF {
class EcoSystem;
class sc_channel_enter_res;
}  // namespace KVNF

class MirelEnterPacketContext;

// Sends the channel-enter request and turns its answer into a capsule
// entry: checks that the answer is current, records it in the field entry
// context, waits the time the server asks for, switches from character
// select to the play scene when needed, sets up the field's sky, sound and
// weather, tells the capsule manager which capsules must be present and
// hands a filled entry parameter to the capsule entry. Its waits run as
// routines on the persistent main scene. Main thread only.
class MirelPacketChannelEnter : public Default<MirelPacketChannelEnter> {
 public:
  using ContextPtr = std::shared_ptr<MirelEnterPacketContext>;

  static constexpr float kCapsuleLoadGuardSeconds = 20.0f;
  static constexpr float kTeleportStartGuardSeconds = 20.0f;
  static constexpr float kSoundCheckSeconds = 0.1f;

  MirelPacketChannelEnter();

  // Marks a channel enter as pending and sends the request.
  static void SendChannelEnter(std::int64_t context, int potalidx, const std::string& tagid, int type,
                               const std::optional<std::string>& current_cuid);

  // The answer handler (the main scene's handler of sc_channel_enter_res).
  void ProcessPacket(const KVNF::sc_channel_enter_res& res, ContextPtr context);
  void OnPreProcess(const KVNF::sc_channel_enter_res& res, MirelEnterPacketContext& context);
  // The field set-up.
  void OnProcess(const KVNF::sc_channel_enter_res& res, const ContextPtr& context);

  engine::Routine WaitChannelEnterRes(std::shared_ptr<const KVNF::sc_channel_enter_res> res, ContextPtr context);
  engine::Routine WaitForCapsuleLoad(std::string fieldGuid, int portalIndex, bool isLoadHousingTile, std::int64_t seq);
  engine::Routine WaitPlaySceneLoadingForSoundControl(std::shared_ptr<const KVNF::EcoSystem> ecoSys, ContextPtr context);

  const std::string& errorCheckTimerHash() const { return _errorCheckTimerHash; }
  bool IsWaitingChannelEnterRes() const { return _waitChannelEnterResRoutine.IsRunning(); }
  bool IsWaitingForCapsuleLoad() const { return _waitForCapsuleLoadRoutine.IsRunning(); }

 private:
  // Starts a routine on the main scene; an empty handle without one.
  engine::RoutineHandle StartOnMainScene(engine::Routine routine);
  void StopOnMainScene(engine::RoutineHandle& handle);
  void StopCapsuleLoadWait();
  void StartAnswerWait(const std::shared_ptr<const KVNF::sc_channel_enter_res>& res, const ContextPtr& context,
                       const std::string& failText);
  static void ShowFail(const std::string& text);

  engine::RoutineHandle _waitChannelEnterResRoutine;
  engine::RoutineHandle _waitForCapsuleLoadRoutine;
  engine::Ref<engine::Behaviour> host_;
  std::string _errorCheckTimerHash;
  // Counts the accepted answers: a departure's end only starts the wait of
  // the answer that is still current.
  std::uint64_t _answerSerial = 0;
};
