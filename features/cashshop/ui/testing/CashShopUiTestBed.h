#pragma once

#include "engine/testing/EngineTest.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"

// What the cash shop's views are tested against: a clean engine on the
// manual clock, recording doubles of the faces they speak to, fixture
// tables and the cash shop manager; message boxes, red dots and timers are
// emptied between tests.
class CashShopUiTestBed : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A product list answer of the page, one product per uid with its status.
  void ListProducts(int page, const std::vector<std::pair<int, int>>& uidsAndStatus);
  // A product record as a list answer makes it, on page 5 unless named.
  static MirelCashShopManager::CashShopItem Product(int uid, int type, int status = 0, int statusCount = 0,
                                                    int page = 5);
  // The server's purchase answer for one unit of the product.
  void AnswerPurchase(int uid, int result);

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  tablebuilder::FixtureTables tables;
  MirelCashShopManager manager;
};
