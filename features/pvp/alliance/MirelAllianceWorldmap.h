#pragma once

#include <cstdint>
#include <vector>

#include "util/Default.h"

// The model of the war map's small map: the occupation point actors in
// the order they became known (the index is the point's icon), their
// icons' colours as points change hands, and the player's arrow moved
// every frame from the server coordinates and heading. Actors are kept
// by instance id. Lazily made; released when the player leaves the war
// map. Main thread only.
class MirelAllianceWorldmap : public Default<MirelAllianceWorldmap> {
 public:
  static constexpr int kOcupancyActor = 0;
  static constexpr int kMyTeamActor = 1;

  void Show();
  void Hide();
  // Icons of the known points back to yellow (while the view is open),
  // then both lists emptied.
  void Clear();
  void AddActor(int type, std::int64_t actorId);
  void RemoveActor(std::int64_t actorId);
  void SetOcupancyColor(float r, float g, float b, float a, std::int64_t actorId);
  void RefreshOcupancyActorsPosition();
  void ManualUpdate();

  bool IsActive() const { return _isActive; }
  const std::vector<std::int64_t>& OcupancyActors() const { return _ocupancyActors; }

  // The heading about the vertical axis brought into [0, 360).
  static float NormalizeDegrees(float degrees);

 private:
  bool _isActive = false;
  std::vector<std::int64_t> _ocupancyActors;
  std::vector<std::int64_t> _myTeamActors;
};
