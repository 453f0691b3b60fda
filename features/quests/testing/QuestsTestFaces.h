#pragma once

#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingWorldMap.h"

// Tests: the faces the quest code talks to, recorded for the test's
// lifetime: the connector (what is sent), the platform (attribution and
// sounds), the strings, the actors (the local player and the field), the
// plates, the HUD's messages, the popups and the reward window flag.
struct QuestsTestFaces {
  QuestsTestFaces();
  ~QuestsTestFaces();

  // A control actor of the level, with the display name.
  void SpawnPlayer(int level, const char* name = "Hero");

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  // What reaches the quests through their face (the store itself is the
  // test's own).
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
};
