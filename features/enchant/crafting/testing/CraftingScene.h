#pragma once

#include <string>

#include "features/enchant/crafting/MakingManager.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class UIMakingPanel;
class UIMakingPanelMaking;
class UIMakingPanelRecipeList;

namespace google::protobuf {
class Message;
}

// Tests: the crafting service on the manual clock with the faces it and
// the crafting screens talk to recorded (the player's actor with its
// culture among them), recipe rows from JSON, a
// crafting window made of its three parts, and the craft run's template.
class CraftingScene : public widgets_test::WidgetsTestBed {
 public:
  // The picture the bundle holds for an item row whose icon is "UI/Item/gold".
  static constexpr const char* kGoldIconPath = "UI/Item/gold.png";

 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the recipe, rate and item tables.
  void Rows(const std::string& recipes, const std::string& rates = "[]", const std::string& itemRows = "[]");
  void MakeWindow();
  // Hands the record to the network hub as the field agent received it.
  void Deliver(const google::protobuf::Message& record);
  static KVNF::ProductInfo Info(int recipe, int level, bool favorite = false, double exp = 0);
  // Where a part of a screen lies, in world units.
  struct Area {
    float left, bottom, right, top;
    bool Overlaps(const Area& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Contains(float x, float y) const { return left <= x && x <= right && bottom <= y && y <= top; }
  };
  static Area AreaOf(const engine::SceneObject* object);

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  // The player's culture: continent "as", language "ko".
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  tablebuilder::FixtureTables tables;
  MakingManager* manager = nullptr;
  UIMakingPanel* panel = nullptr;
  UIMakingPanelRecipeList* list = nullptr;
  UIMakingPanelMaking* making = nullptr;
};
