/*
 * Resets part of a stage's data; light, world map and timings stay.
 */
#include "world/capsule/MirelStageIdentifier.h"

void MirelStageIdentifier::Clear() {
  suid.clear();
  tagId.clear();
  restartTagId.clear();
  stageNameId.clear();
  stageType = StageType::FIELD;
  mainBGM.SetNull();
  mainSE.SetNull();
}
