#pragma once

#include <cstdint>
#include <vector>

// The switch and shared state of the cut scene for entering a boss room.
// The client never plays that cut scene: IsPossiblePlay answers false, so
// the relay start adds the local player and every other actor at once, the
// state stays idle and the screen is never blocked on its account. The
// channel-enter step still records that a boss room entry asked for it.
// One per run, owned by the dungeons; main thread only.
class UIBossReadyCutScene {
 public:
  enum class CutSceneShowType : int { NONE = 0, FADE_OUT = 1, APREAR_ACTORS = 2, FADE_IN = 3 };

  // Whether the cut scene may play when the local player is added.
  static bool IsPossiblePlay() { return false; }

  bool IsPlayed() const { return _played; }
  bool IsActive() const { return _active; }
  CutSceneShowType ShowType() const { return _showType; }
  void SetActive(bool active) { _active = active; }
  // While the cut scene plays, hides every other player and servant of the
  // field for it; nothing otherwise.
  void SetHideActor();
  // While the cut scene plays, hides one newly added actor for it.
  void AddHideActor(std::int64_t actorId);
  const std::vector<std::int64_t>& HiddenActors() const { return _lstActor; }

 private:
  void Hide(std::int64_t actorId);

  bool _active = false;
  bool _played = false;
  CutSceneShowType _showType = CutSceneShowType::NONE;
  std::vector<std::int64_t> _lstActor;
};
