/*
 * Gives the recorded actors a local player, control actor 1 at level 10.
 */
#include "features/quests/testing/QuestViewFaces.h"

QuestViewFaces::QuestViewFaces() {
  actors.SetControlActor(1);
  actors.controlActorLevel = 10;
}
