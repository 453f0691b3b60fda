#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace KVNF {
class InvenItem;
class sc_fusion_action_res;
class sc_fusion_info_res;
}  // namespace KVNF
class FusionControl;
class UIFusionPanel;

// Tests: the fusion window from its templates on the manual clock, item and
// fusion rows from JSON, the faces it talks to recorded, and the fusion
// controller dropped at the end.
class FusionWindowScene : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Rows(const std::string& itemRows, const std::string& fusionRows);
  // Opens the window and answers its servant information request.
  UIFusionPanel* OpenWindow();
  // A costume of the costume inventory.
  std::shared_ptr<KVNF::InvenItem> HoldCostume(std::int64_t id, int key);
  // The move button of a listed costume's fusion tooltip (the items' list
  // hands it to the fusion through the crafting face); false when the list
  // does not show the costume.
  bool Move(UIFusionPanel& panel, std::int64_t id);
  void Deliver(const KVNF::sc_fusion_action_res& res);
  void Deliver(const KVNF::sc_fusion_info_res& res);
  // The item service's answer to the pending record request of `key` (the
  // oldest one), with a bare record of that key.
  void AnswerCurrencyInfo(int key);

  tablebuilder::FixtureTables tables;
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  // The top bar asks it whether an NPC menu holds the screen when it closes.
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  FusionControl* control = nullptr;
};
