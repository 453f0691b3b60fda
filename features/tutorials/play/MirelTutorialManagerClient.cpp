// What the tutorial items ask of subsystems that offer no way to it yet:
// each answers as without that part.
#include "features/tutorials/play/MirelTutorialManager.h"

// The actor target change's forced target is not reachable: the player's
// automatic target selection stays its own.
void MirelTutorialManager::SetForceTargetActorKey(int /*actorKey*/) {}

// No lookup of actors by static-data key: a fixed-target step does not wait
// for its actor and goes on to its target search.
bool MirelTutorialManager::HasActorByKey(int /*actorKey*/) { return true; }

// The potion slots' paging is not reachable: it stays as the player left it.
void MirelTutorialManager::SetQuickSlotGestures(bool /*on*/) {}
void MirelTutorialManager::GoToQuickSlotPage(int /*page*/) {}

// The contents top bar offers no way to keep one panel: the panels stay.
void MirelTutorialManager::RemoveContentsRemainOne() {}
