/*
 * Carries out the main scene's service calls by passing them to the static data store, the network
 * hub and the field server. Each override first notes its own name, so the order of calls stays
 * readable next to the real effect.
 */
#include "core/CoreMainSceneServices.h"

#include "core/MirelDimensionManager.h"
#include "data/store/GameDB.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"

void CoreMainSceneServices::InitializeGameDB() {
  Note("InitializeGameDB");
  GameDB::Initialize(true);
}

void CoreMainSceneServices::CleanupGameDB() {
  Note("CleanupGameDB");
  GameDB::Cleanup(true);
}

// Listening starts with construction, so this object must exist before the main scene starts for
// the dimension manager to be made.
CoreMainSceneServices::CoreMainSceneServices()
    : mainScene_(SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] { MirelDimensionManager::MakeInstance(); }})) {}

void CoreMainSceneServices::StopNetworkUpdate() {
  Note("StopNetworkUpdate");
  // Only clears the update flag; closing the connection is left to Disconnect.
  MirelNetwork::bUpdateNetwork = false;
}

void CoreMainSceneServices::Connect() {
  Note("Connect");
  MirelNetwork::Connect();
}

void CoreMainSceneServices::Disconnect() {
  Note("Disconnect");
  MirelNetwork::Disconnect();
}

void CoreMainSceneServices::ResetDisconnectTimer() {
  Note("ResetDisconnectTimer");
  MirelNetworkFieldServer::ResetDisconnectTimer();
}
