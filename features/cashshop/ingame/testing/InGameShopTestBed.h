#pragma once

#include <cstdint>
#include <string>

#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace KVNF {
class sc_shop_purchase_res;
}

// What the in-game shop's views are tested against: a clean engine, the
// recording doubles of the faces they speak to, the timers on the client
// core's clock, and fixture rows of a potion shop with two tabs (gold 101
// is its currency): good 11 sells the fixed reward 501 (potion 5001) for
// 10 gold, at most 3; good 12 a reward box (reward key 900); good 13 is
// locked by condition 70; good 21 is on the second tab; good 31 exchanges
// 10 fangs (1001) for one potion.
class InGameShopTestBed : public engine::testing::EngineTest {
 protected:
  static constexpr int kGold = 101;
  static constexpr int kPotion = 5001;
  static constexpr int kFang = 1001;

  void SetUp() override;
  void TearDown() override;
  void SetGold(std::int64_t count);
  // Moves the timers' clock to that many seconds.
  void AdvanceTo(float seconds);
  // Delivers an answer to the context of the last request of its kind.
  bool AnswerLastPurchase(const KVNF::sc_shop_purchase_res& res);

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
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  tablebuilder::FixtureTables tables;
};
