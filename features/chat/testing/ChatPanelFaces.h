#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingMiniGames.h"

// Tests of the chat panels on the widgets' test bed (which records the
// HUD, the settings, the input and the platform): the other faces the
// panels talk to, recorded for the test's lifetime, the network hub with
// its agents disconnected, and the local player.
struct ChatPanelFaces {
  ChatPanelFaces();
  ~ChatPanelFaces();

  // The network hub (needs a running engine) and a control actor of the
  // id and name, also the local player's instance id.
  void Start(std::int64_t playerId, const char* name = "Hero");
  // The addresses and builder names of the line views' piece templates.
  static std::vector<std::pair<std::string, std::string>> PieceTemplates();

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingGuildsParties guilds;
  ScopedFace<GuildsPartiesFace> guildsFace{&guilds};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
};
