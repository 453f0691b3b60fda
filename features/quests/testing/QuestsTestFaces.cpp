/*
 * Clears the network event receiver's static variables on the way in and on the way out, so no
 * test inherits another's state.
 */
#include "features/quests/testing/QuestsTestFaces.h"

#include "net/session/MirelNetowrkEventReceiver.h"

QuestsTestFaces::QuestsTestFaces() { MirelNetowrkEventReceiver::ClearVariables(); }

QuestsTestFaces::~QuestsTestFaces() { MirelNetowrkEventReceiver::ClearVariables(); }

void QuestsTestFaces::SpawnPlayer(int level, const char* name) {
  actors.SetControlActor(1);
  actors.controlActorLevel = level;
  actors.controlActorDisplayName = name;
}
