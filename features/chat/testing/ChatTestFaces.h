#pragma once

#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingMiniGames.h"

// Tests: the faces the chat code talks to, recorded for the test's
// lifetime: the connector (what is sent), the actors (the local player),
// the HUD (notices and balloons), the settings (filters), the strings, the
// content checks, the guild and the rankings.
struct ChatTestFaces {
  ChatTestFaces();
  ~ChatTestFaces();

  // A control actor of the id and name; the local player's instance id too.
  void SpawnPlayer(std::int64_t id, const char* name = "Hero");
  // The network hub with its agents, all disconnected (needs a running
  // engine); the connector's calls so far are forgotten.
  void CreateNetwork();

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingGuildsParties guilds;
  ScopedFace<GuildsPartiesFace> guildsFace{&guilds};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
};
