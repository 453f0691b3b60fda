#pragma once

#include <string>

#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace KVNF {
class sc_fusion_action_res;
}

// Tests: fusion on the manual clock with the faces it talks to recorded,
// item and fusion rows from JSON, and the fusion controller dropped at the
// end.
class FusionScene : public engine::testing::EngineTest {
 protected:
  void TearDown() override;

  void Rows(const std::string& itemRows, const std::string& fusionRows);
  // Hands the answer to the network hub as the field agent received it.
  void Deliver(const KVNF::sc_fusion_action_res& res);

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};
