#pragma once

#include <memory>

#include "features/collections/book/PictorialBookObserverScope.h"
#include "features/collections/book/PictorialManager.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class UIPictorialBookPanel;
namespace engine {
class SceneObject;
}

// Tests of the pictorial book's window: the faces it reaches, its manager
// and data observer scope, and the window itself, built and shown on the
// canvas by OpenWindow once the test's tables are open.
class PictorialBookWindowTestBed : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Packs the templates added so far, opens the tables added so far, reads the book's preloaded rows and
  // shows the window on its select screen.
  void OpenWindow();
  // A successful registration reply of the group, through the network as
  // the field server's.
  void ReceiveRegistered(int group);

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  std::unique_ptr<PictorialBookObserverScope> observer_;
  PictorialManager manager;
  engine::SceneObject* root = nullptr;
  UIPictorialBookPanel* book = nullptr;
};
