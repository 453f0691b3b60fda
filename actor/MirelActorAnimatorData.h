#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

class GameAnimatorData;

// The animator data rows of animator controllers by controller name,
// cached for the play scene's life, and the animation event codes of
// clip event names.
class MirelActorAnimatorData {
 public:
  // The row of a controller name (keyed by the name's legacy hash); a miss
  // is not remembered.
  static std::shared_ptr<GameAnimatorData> GetAnimatorData(std::string_view overrideCtrlName);
  static void Clear();
  static std::size_t CachedCount();
  // The MirelAnimationEventType of a clip event name, compared in lower
  // case; NONE for any other name.
  static int GetAnimationEventType(std::string_view eventName);
};
