#pragma once

#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

// Tests: the faces the guild code talks to, recorded for the test's
// lifetime: the connector (what is sent), the strings, the local player,
// the HUD's top messages, the message boxes and the busy indicator, the
// sounds.
struct GuildsTestFaces {
  GuildsTestFaces();
  ~GuildsTestFaces();

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
};
