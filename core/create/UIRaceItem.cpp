/*
 * Links a race button to its actor row and switches its selection frame, which a button may lack.
 */
#include "core/create/UIRaceItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void UIRaceItem::SetRaceType(RaceType raceType) {
  _RaceType = raceType;
  if (raceType == RaceType::HUMAN_MALE) actorKey = 1;
  if (raceType == RaceType::HUMAN_FAMALE) actorKey = 2;
}

void UIRaceItem::SetSelectFrame(bool selected) {
  if (engine::Image* frame = selectFrameImg) frame->sceneObject()->SetActive(selected);
}
