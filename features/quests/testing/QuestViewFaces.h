#pragma once

#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"

// Tests of the quest views on the widgets' test bed (which records the HUD,
// the platform, the camera and the settings): the other faces they talk
// to, recorded for the test's lifetime, with a local player of level 10.
struct QuestViewFaces {
  QuestViewFaces();

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
};
