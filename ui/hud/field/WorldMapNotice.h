#pragma once

#include <functional>

#include "engine/core/Event.h"

// The world map's red dot, which the minimap's first tab and the compass
// both carry: lit while the play scene runs, the world map may open now and
// the notice of the world-map contents button is set. A listener follows
// the notice tree and, until the world map's content has opened, the
// content unlocks.
class WorldMapNotice {
 public:
  // The world map's content type of the unlock checks.
  static constexpr int kWorldmapContents = 17;

  WorldMapNotice() = default;
  ~WorldMapNotice();
  WorldMapNotice(const WorldMapNotice&) = delete;
  WorldMapNotice& operator=(const WorldMapNotice&) = delete;

  static bool IsLit();

  // Calls `show` with the dot's state now and at every change that may
  // move it; Stop (or the end of this object) ends that.
  void Listen(std::function<void(bool)> show);
  void Stop();

 private:
  void Refresh() const;
  void OnContentsCondition();

  std::function<void(bool)> show_;
  engine::EventToken noticeToken_{};
  bool noticeSubscribed_ = false;
  int conditionListener_ = 0;
  bool contentsOpened_ = false;
};
