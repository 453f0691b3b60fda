#pragma once

#include <memory>
#include <string_view>

#include "data/tables/GameAnimatorClipDataFields.h"
#include "data/tables/GameAnimatorClipEventData.h"

// The data of one animation clip: length, looping and its events.
class GameAnimatorClipData : public GameAnimatorClipDataFields {
 public:
  using EventPtr = std::shared_ptr<GameAnimatorClipEventData>;

  // The first event whose name is `eventName` exactly (events without a
  // name are skipped); false with null when there is none or no event list.
  bool GetContainEvent(std::string_view eventName, EventPtr& clipEvent) const;
  bool GetContainEvent(std::string_view eventName) const;
  bool IsEmptyEvent() const { return !clipEventDatas || clipEventDatas->empty(); }
  // Whether a clip search found nothing.
  static bool IsEmpty(const std::shared_ptr<GameAnimatorClipData>& clip) { return clip == nullptr; }
};
