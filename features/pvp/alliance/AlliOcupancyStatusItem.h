#pragma once

#include <cstdint>

namespace KVNF {
class PCAllianceBattleOcupancyActorStatus;
}

// One occupation point's last pushed status: who holds it and who is
// capturing it, how far the capture is, and the colours of both sides.
// Its Set drives the flag gauge on the point's actor, announces a capture
// that has just completed and colours the point on the alliance world
// map. The actor is kept by instance id. Main thread only.
class AlliOcupancyStatusItem {
 public:
  explicit AlliOcupancyStatusItem(std::int64_t actorId) : actor(actorId) {}

  void Set(const KVNF::PCAllianceBattleOcupancyActorStatus& status);

  std::int64_t actor = 0;
  int ocupancy_status = 0;
  std::int64_t ing_owner_group_id = 0;
  std::int64_t owner_group_id = 0;
  std::int64_t owner_group_aid = 0;
  std::int64_t stay_time = 0;
  int stay_type = 0;
  std::int64_t stay_total_time = 0;
  int radius = 0;
  int teamColor = 0;
  int ing_teamColor = 0;

 private:
  void OnOccupied();
  void AnnounceCapture();

  int _prev_ocupancy_status = -1;
  std::int64_t _prev_owner_group_aid = -1;
};
