#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "util/MirelLocation.h"

namespace KVNF {
class PCCommand;
class PCShield;
class PCSKillCasting;
class PCSKillMultiCasting;
class PCUpdate;
}  // namespace KVNF

// Turns the server's records into actor events and queues them on the
// actors (ActorsFace::AddActorEvent): commands of the command push,
// state updates, skill casts and the shield gauge. Owned by the play scene,
// which forwards its methods of the same names here and provides the wait
// queue for commands whose actor does not exist yet. Main thread only.
class PlaySceneActorEvents {
 public:
  // MirelPlayScene.AddWaitPCCommand(pcCommand, timestamp, cuid).
  using WaitPCCommandSink = std::function<void(const KVNF::PCCommand&, std::int64_t, const std::string&)>;

  static constexpr int kManualKeyDeadOfFirstBoss = 12;
  static constexpr int kFirstBossActorKey = 901015;

  explicit PlaySceneActorEvents(WaitPCCommandSink addWaitPCCommand = nullptr);
  void SetWaitPCCommandSink(WaitPCCommandSink addWaitPCCommand);

  // Converts and queues one command, or, when its actor does not exist,
  // plays a cut-scene command at once or hands any other command for a
  // positive actor id to the wait queue. The record is never modified, so
  // a command replayed from the wait queue converts the same way again.
  void On_sc_channel_command_push_pccommand(const KVNF::PCCommand& pcCommand, std::int64_t timestamp,
                                            const std::string& cuid);

  // The PCUpdate step of ApplyPCUpdate for an existing actor: the buff
  // packets, then a PCUpdate event. Nothing for an actor that does not exist.
  void PCUpdate(std::int64_t actorId, const KVNF::PCUpdate& update, std::int64_t timeStemp);

  // Called back by the actor's event execution with the stored records;
  // an actor that does not exist is ignored. `timeGap` is not used.
  void ApplySkillCast(std::int64_t actorId, const KVNF::PCSKillCasting& pcSkillCasting,
                      std::int64_t order_time_stamp, float timeGap);
  void ApllayMuliSkillCast(std::int64_t actorId, const KVNF::PCSKillMultiCasting& pcMultiCasting,
                           std::int64_t order_time_stamp, float timeGap);
  // A null shield stops the gauge.
  void ApplyShieldSlider(std::int64_t actorId, const KVNF::PCShield* shield);

  // The locations of the last converted command (the scene's scratch pair).
  const MirelLocation& CurrentLocation() const { return _currentLocation; }
  const MirelLocation& TargetLocation() const { return _targetLocation; }

 private:
  WaitPCCommandSink addWaitPCCommand_;
  MirelLocation _currentLocation;
  MirelLocation _targetLocation;
};
