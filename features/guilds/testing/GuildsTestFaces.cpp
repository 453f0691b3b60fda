/*
 * Clears the network event receiver's variables at both ends, while the recorded faces are
 * installed.
 */
#include "features/guilds/testing/GuildsTestFaces.h"

#include "net/session/MirelNetowrkEventReceiver.h"

GuildsTestFaces::GuildsTestFaces() { MirelNetowrkEventReceiver::ClearVariables(); }

GuildsTestFaces::~GuildsTestFaces() { MirelNetowrkEventReceiver::ClearVariables(); }
