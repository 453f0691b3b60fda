#pragma once

#include "core/create/RaceType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

// One race button of character creation: its toggle, its selection frame
// and the actor row of the race.
class UIRaceItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> selectFrameImg;
  engine::Ref<engine::Toggle> toggle;
  int actorKey = 0;

  // Male takes actor row 1, female row 2; other races keep the editor's key.
  void SetRaceType(RaceType raceType);
  RaceType GetRaceType() const { return _RaceType; }
  void SetSelectFrame(bool selected);

 private:
  RaceType _RaceType = RaceType::HUMAN_MALE;
};
