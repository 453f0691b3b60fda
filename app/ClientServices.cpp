/*
 * Wires the client's service implementations into the layers that call them, and undoes that
 * wiring. Install first registers the scenes and builders, then hands each layer a pointer into
 * one function-local static set of objects. Uninstall passes null to the same eight slots in the
 * reverse order, turns the develop login off and unregisters the scenes. Uninstall does not
 * destroy the set, so a second Install hands out the same objects with whatever state they have
 * kept.
 */
#include "app/ClientServices.h"

#include "actor/HeadlessActors.h"
#include "actor/HeadlessSessionActors.h"
#include "core/ChannelEnterServices.h"
#include "core/MainSceneServices.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/lobby/AutoLoadingLobbyActorServices.h"
#include "app/ClientChannelEnterServices.h"
#include "app/ClientMainSceneServices.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/LoginSessionPlatformServices.h"
#include "core/login/MirelLoginScene.h"
#include "core/play/MirelPlayScene.h"
#include "core/play/PlaySessionServices.h"
#include "net/session/ActorServices.h"
#include "net/session/ClientCoreServices.h"
#include "net/session/MirelSessionSettings.h"
#include "net/session/PlatformServices.h"
#include "net/session/WorldServices.h"
#include "world/WorldSessionServices.h"

namespace {

// One set per run; the layers hold plain pointers to them.
struct Installed {
  PlaySessionServices core;
  WorldSessionServices world;
  HeadlessActors actors;
  HeadlessSessionActors sessionActors;
  LoginSessionPlatformServices platform;
  ClientMainSceneServices mainScene;
  ClientChannelEnterServices channelEnter;
  AutoLoadingLobbyActorServices lobbyActors;
};

// Built on the first call rather than at program start, and alive until the process exits, so the
// plain pointers given out by Install do not dangle while the client runs.
Installed& Services() {
  static Installed installed;
  return installed;
}

}  // namespace

void ClientServices::Install(const ClientScenes::Settings& settings) {
  ClientScenes::Register(settings);
  // Written on each install, true or false, so a value left from an earlier install does not carry
  // over.
  MirelSessionSettings::SetDevelopLoginEnabled(settings.developerOptions);
  MirelLoginScene::RegisterSceneBuilder();
  MirelSelectCharacterScene::RegisterSceneBuilder();
  UILobbyMain::RegisterContentBuilder();
  MirelPlayScene::RegisterSceneBuilder();

  Installed& s = Services();
  ClientCoreServices::Install(&s.core);
  WorldServices::Install(&s.world);
  PlayActorSpawnServices::Install(&s.actors);
  ActorServices::Install(&s.sessionActors);
  PlatformServices::Install(&s.platform);
  MainSceneServices::Install(&s.mainScene);
  ChannelEnterServices::Install(&s.channelEnter);
  LobbyActorServices::Install(&s.lobbyActors);
}

void ClientServices::Uninstall() {
  LobbyActorServices::Install(nullptr);
  ChannelEnterServices::Install(nullptr);
  MainSceneServices::Install(nullptr);
  PlatformServices::Install(nullptr);
  ActorServices::Install(nullptr);
  PlayActorSpawnServices::Install(nullptr);
  WorldServices::Install(nullptr);
  ClientCoreServices::Install(nullptr);
  MirelSessionSettings::SetDevelopLoginEnabled(false);
  ClientScenes::Unregister();
}
