#pragma once

#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

// Tests: the faces the item model talks to, recorded for the test's
// lifetime: the client clock, the connector (what is sent), the UI
// framework (the busy indicator and popups), the actors (the local player),
// the strings and the HUD (the bag-full bubble). Built in
// ItemsTestFaces.cpp.
struct ItemsTestFaces {
  ItemsTestFaces();
  ~ItemsTestFaces();

  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
};
