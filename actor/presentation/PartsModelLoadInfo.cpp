/*
 * Tells whether a parts request holds at least one combinable part; an empty list gives false.
 */
#include "actor/presentation/PartsModelLoadInfo.h"

#include "actor/presentation/MirelActorAsset.h"

bool PartsModelLoadInfo::IsDoCombineMesh() const {
  for (const ModelLoadInfo& part : lstModelLoadInfo) {
    if (MirelActorAsset::IsPossibleCombineParts(part.partstype)) return true;
  }
  return false;
}
