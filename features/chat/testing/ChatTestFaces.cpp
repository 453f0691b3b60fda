/*
 * Sets up and resets the static network and player state around a chat test, with the player and
 * the network hub as separate optional steps.
 */
#include "features/chat/testing/ChatTestFaces.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "net/session/MirelNetwork.h"

ChatTestFaces::ChatTestFaces() { MirelNetwork::ClearMethod(); }

ChatTestFaces::~ChatTestFaces() {
  MirelNetwork::ClearVariables();
  // The id is static and would otherwise carry over into the next test.
  MirelPlayer::instanceId = -1;
}

void ChatTestFaces::SpawnPlayer(std::int64_t id, const char* name) {
  actors.controlActorId = id;
  actors.controlActorDisplayName = name;
  actors.spawned[id];
  MirelPlayer::instanceId = id;
}

void ChatTestFaces::CreateNetwork() {
  engine::SceneObject::Create("hub")->AddComponent<MirelNetwork>()->CreateServer();
  connector.calls.clear();
}
