#pragma once

#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingUIFramework.h"

// Tests: the faces the item model talks to, recorded for the test's
// lifetime: the client clock, the connector (what is sent) and the UI
// framework (the busy indicator).
struct ItemsTestFaces {
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
};
