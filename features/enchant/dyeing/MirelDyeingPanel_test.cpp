#include "features/enchant/dyeing/MirelDyeingPanel.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/testing/UiTestScene.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/MirelHelper.h"
#include "core/create/UIColorPickWindow.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/dyeing/DyeData.h"
#include "features/enchant/dyeing/UIDyeingColorPickItem.h"
#include "features/enchant/dyeing/UIDyeingColorPickPanel.h"
#include "features/enchant/dyeing/UIDyeingCostItem.h"
#include "features/enchant/dyeing/UIDyeingPanel.h"
#include "features/enchant/dyeing/UIDyeingSelectPartsPanel.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/testing/SampleBundleLayout.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr int kCoat = 500, kHat = 501;
constexpr int kCoatType = 3, kHatType = 4;
constexpr std::int64_t kCoatId = 70, kHatId = 71;
constexpr int kRemover = 900, kRedDye = 901, kPaint = 902;
constexpr std::int64_t kPlayer = 1;

// A player in a coat (three dye parts, part 1 dyed red from the table) and
// a hat (two parts, all default); the dye table: "default" costs one
// remover, red and blue one red dye, the palette two paints.
class Dyeing : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    GameItemData::CachedData.clear();
    DyeData::ReleaseCache();
    tables.Add("GameItemData", R"([{"Key": 500, "sort": "costume", "equipItemType": 3},
                                    {"Key": 501, "sort": "costume", "equipItemType": 4},
                                    {"Key": 900, "sort": "material"}, {"Key": 901, "sort": "material"},
                                    {"Key": 902, "sort": "material"}])")
        .Add("GameDyeData", R"([{"Key": 1, "hex_color_code": "default", "need_item_key": 900, "need_item_count": 1},
                                 {"Key": 2, "hex_color_code": "#FF0000", "need_item_key": 901, "need_item_count": 1},
                                 {"Key": 3, "hex_color_code": "#0000FF", "need_item_key": 901, "need_item_count": 1},
                                 {"Key": 4, "hex_color_code": "rainbow", "need_item_key": 902, "need_item_count": 2}])")
        .Open();
    AddTemplate(std::string(UIDyeingPanel::kTemplatePath) + ".template", "UIDyeingPanel", UIDyeingPanel::BuildTemplate);
    Pack();
    items.hasItemQueryManager = true;
    items.itemCounts = {{kRemover, 5}, {kRedDye, 1}, {kPaint, 1}};
    KVNF::InvenItem coat = InvenItemRecords::Record(kCoatId, kCoat);
    coat.set_equipped(true);
    coat.set_equipped_type(MirelDyeingPanel::kNormalEquip);
    coat.mutable_item()->add_color(0);
    coat.mutable_item()->add_color(0xFF000001u);
    KVNF::InvenItem hat = InvenItemRecords::Record(kHatId, kHat);
    hat.set_equipped(true);
    hat.set_equipped_type(MirelDyeingPanel::kNormalEquip);
    for (const KVNF::InvenItem& record : {coat, hat}) {
      items.invenLists[Define::Inventory::kCharInven].push_back(std::make_shared<KVNF::InvenItem>(record));
      items.items[{Define::Inventory::kCharInven, record.item().id()}] = items.invenLists[2].back();
      items.invenTypesById[record.item().id()] = Define::Inventory::kCharInven;
    }
    actors.spawned[kPlayer];
    actors.controlActorId = kPlayer;
    actors.looks[kPlayer] = MirelDummyActor{};
    controller = std::make_shared<MirelDyeingPanel>();
    screen = UIDyeingPanel::CreateOrGetDefault(canvas->transform());
    ASSERT_NE(screen, nullptr);
    frames.Step();
    screen->OnShow(nullptr, {std::any(std::weak_ptr<MirelDyeingPanel>(controller))});
    // The model comes in; its parts are dyeable.
    dummy = screen->ModelViewPanel()->Actor();
    ASSERT_NE(dummy, 0);
    presentation.dyeParts[{dummy, kCoatType}] = {{{0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 1}}, {}};
    presentation.dyeParts[{dummy, kHatType}] = {{{0.2f, 0.2f, 0.2f, 1}, {0.4f, 0.4f, 0.4f, 1}}, {}};
    actors.FinishLoading(dummy);
    frames.Step();
  }
  void TearDown() override {
    controller.reset();
    UIDyeingPanel::ReleaseDefault();
    frames.Step();
    DyeData::ReleaseCache();
    GameItemData::CachedData.clear();
    WidgetsTestBed::TearDown();
  }
  // The equipment view's slot of the worn item at `position` touched, and
  // the routine given frames to find its model part.
  void PickSlot(int position) {
    ASSERT_TRUE(items.equipPresetSlotEvent) << "the screen handles the equipment view's slots";
    const auto& worn = items.invenLists[Define::Inventory::kCharInven];
    ASSERT_LT(static_cast<std::size_t>(position), worn.size());
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(*worn[static_cast<std::size_t>(position)]);
    // The slots share a group: the slot on before goes off first.
    if (picked && picked != item) items.equipPresetSlotEvent(false, picked);
    picked = item;
    items.equipPresetSlotEvent(true, item);
    frames.Step(3);
  }
  std::shared_ptr<KVNFCopyClass::InvenItem> picked;
  // A touch on the equipment view of `mode`: the screen's answer, or none
  // while it is still pending.
  std::optional<bool> SwitchView(int mode) {
    std::optional<bool>* answer = &switchAnswer;
    switchAnswer.reset();
    if (items.equipPresetLookSwitch) items.equipPresetLookSwitch(mode, [answer](bool ok) { *answer = ok; });
    return switchAnswer;
  }
  std::optional<bool> switchAnswer;
  UIDyeingColorPickPanel& Colors() { return *screen->DyeingColorPickPanel(); }
  UIDyeingSelectPartsPanel& Parts() { return *screen->DyeingSelectPartsPanel(); }
  // Part `part` of the picked item, then the colour entry at `entry`.
  void Pick(int part, int entry) {
    Parts().partToggles[part]->SetIsOn(true);
    Colors().OnClickColorItem(entry);
  }
  const ItemChangeRequest& LastRequest() { return items.lastItemChange; }
  engine::Color Shown(int itemType, int part) { return presentation.dyeParts[{dummy, itemType}].shown.at(part); }

  tablebuilder::FixtureTables tables;
  // Taps on Cancel and Dye reach them, and the colour list, the costs, the
  // parts and the two buttons lie apart.
  void ExpectCancelAndDyeReachedAndThePanelsApart() {
    items.itemCounts = {{kRemover, 5}, {kRedDye, 5}, {kPaint, 5}};
    PickSlot(0);
    Pick(0, 1);
    frames.Step();
    const auto centre = [](engine::Component* part) {
      return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject()));
    };
    ASSERT_TRUE(Colors().cancelButton->interactable());
    input.Tap(centre(Colors().cancelButton.Get()));
    EXPECT_FALSE(controller->ItemDyeAttributes()[0].HasPending()) << "the tap reached Cancel";
    Pick(0, 1);
    frames.Step();
    ASSERT_TRUE(Colors().dyeButton->interactable());
    input.Tap(centre(Colors().dyeButton.Get()));
    EXPECT_EQ(items.itemChanges.size(), 1u) << "the tap reached Dye";

    const auto area = [](const engine::SceneObject* object) {
      const auto corners = engine::RectTransform::Of(object)->GetWorldCorners();
      return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
      return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    const std::array<float, 4> colours = area(Colors().colorList.Get());
    const std::array<float, 4> costs = area(Colors().costList.Get());
    const std::array<float, 4> parts = area(Parts().partToggles[0]->sceneObject());
    const std::array<float, 4> dye = area(Colors().dyeButton->sceneObject());
    const std::array<float, 4> cancel = area(Colors().cancelButton->sceneObject());
    EXPECT_FALSE(overlap(colours, costs));
    EXPECT_FALSE(overlap(colours, parts));
    EXPECT_FALSE(overlap(dye, cancel));
    EXPECT_FALSE(overlap(dye, costs));
    EXPECT_FALSE(overlap(cancel, colours));
    for (const auto& toggle : Parts().partToggles) {
      if (!toggle || !toggle->sceneObject()->activeInHierarchy()) continue;
      EXPECT_FALSE(overlap(dye, area(toggle->sceneObject()))) << toggle->sceneObject()->name();
      EXPECT_FALSE(overlap(cancel, area(toggle->sceneObject()))) << toggle->sceneObject()->name();
    }
  }

  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  engine::testing::LogCapture quiet;
  std::shared_ptr<MirelDyeingPanel> controller;
  UIDyeingPanel* screen = nullptr;
  std::int64_t dummy = 0;
};

TEST_F(Dyeing, APickedItemShowsItsPartsAndAPartListsTheDefaultTheTableColoursAndThePalette) {
  ASSERT_TRUE(controller->IsPrepared());
  PickSlot(0);
  EXPECT_TRUE(Parts().sceneObject()->activeSelf());
  EXPECT_EQ(controller->DyePartCount(), 3);
  ASSERT_EQ(controller->ItemDyeAttributes().size(), 1u);
  const ItemDyeAttribute& coat = controller->ItemDyeAttributes()[0];
  // Dye part 0 stores status 0: the model's own colour; part 1 the table red.
  EXPECT_EQ(coat.setOnColorStateArray[0], 0);
  EXPECT_FLOAT_EQ(coat.setOnColorArray[0].r, 0.5f);
  EXPECT_EQ(coat.setOnColorStateArray[1], 1);
  EXPECT_FLOAT_EQ(coat.setOnColorArray[1].r, 1.0f);

  Parts().partToggles[1]->SetIsOn(true);
  const auto& list = controller->ColorPickParams();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(list[0].isDefaultColor);
  EXPECT_EQ(list[0].hexColorCode, "#336699FF");
  EXPECT_EQ(list[0].itemKey, kRemover);
  EXPECT_FALSE(list[0].isSetOnColor);
  EXPECT_TRUE(list[1].isSetOnColor);  // the stored red
  EXPECT_FALSE(list[2].isSetOnColor);
  EXPECT_TRUE(list[3].isPaletteIcon);
  EXPECT_EQ(list[3].index, 3);
  EXPECT_EQ(Colors().ColorCellCount(), 4);
  EXPECT_FALSE(Colors().guideText->sceneObject()->activeSelf());

  // A stored status 0 lists the default entry as current, whatever its bytes.
  Parts().partToggles[0]->SetIsOn(true);
  EXPECT_TRUE(controller->ColorPickParams()[0].isSetOnColor);
}

// Each shown part has a place of its own: a tap on it picks that part.
TEST_F(Dyeing, ATapOnEachShownPartPicksIt) {
  PickSlot(0);
  ASSERT_EQ(controller->DyePartCount(), 3);
  frames.Step();
  for (int part : {0, 2, 1}) {
    SCOPED_TRACE(part);
    engine::RectTransform* place = engine::RectTransform::Of(Parts().partToggles[part]->sceneObject());
    input.Tap(engine::testing::UiTestScene::CentreOf(place));
    EXPECT_TRUE(Parts().partToggles[part]->isOn());
  }
}

// Cancel and Dye stand side by side, each taking a tap at its centre: the
// screen's parts, colours and costs lie apart, not one over the other.
TEST_F(Dyeing, ATapOnCancelOrDyeReachesItAndThePanelsLieApart) { ExpectCancelAndDyeReachedAndThePanelsApart(); }

// The same, laid out as the sample bundle lays the screen out in the
// running client.
TEST_F(Dyeing, InTheSampleLayoutATapOnCancelOrDyeReachesItAndThePanelsLieApart) {
  std::string error;
  ASSERT_TRUE(ui_test::SampleBundleLayout::Apply(*screen->sceneObject(), "UIDyeingPanel", &error)) << error;
  frames.Step();
  ExpectCancelAndDyeReachedAndThePanelsApart();
}

TEST_F(Dyeing, OnlyRealChangesArePendingAndTheyArePreviewedAndCosted) {
  PickSlot(0);
  const struct {
    int part, entry;
    bool pending;
  } cases[] = {
      {0, 0, false},  // the default of a default part
      {1, 1, false},  // the same table colour again
      {1, 2, true},   // another table colour
      {0, 3, true},   // the palette, whatever it shows
  };
  for (const auto& c : cases) {
    Pick(c.part, c.entry);
    if (c.entry == 3) {
      ASSERT_NE(Colors().PaletteWindow(), nullptr);
      Colors().PaletteWindow()->_onPickedColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
    }
    EXPECT_EQ(controller->ItemDyeAttributes()[0].changePartsDyeArray[c.part].IsPending(), c.pending)
        << c.part << "/" << c.entry;
    Colors().UnCheck();
  }
  // The previews: part 1 blue, part 0 the palette's grey with status 2.
  EXPECT_FLOAT_EQ(Shown(kCoatType, 1).b, 1.0f);
  EXPECT_NEAR(Shown(kCoatType, 0).a, 2.0f / 255.0f, 1e-6);
  // Costs: one red dye (owned 1) and two paints (owned 1): Dye is off.
  // (In state and part order: the paint of part 0 first.)
  ASSERT_EQ(Colors().CostItems().size(), 2u);
  EXPECT_EQ(Colors().CostItems()[0].itemKey, kPaint);
  EXPECT_EQ(Colors().CostItems()[0].count, 2);
  EXPECT_EQ(Colors().CostCell(0)->countText->text(), "<color=red>1</color>/2");
  EXPECT_EQ(Colors().CostCell(1)->countText->text(), "<color=green>1</color>/1");
  EXPECT_TRUE(Colors().cancelButton->interactable());
  EXPECT_FALSE(Colors().dyeButton->interactable());

  // Back on part 1 its pending entry is selected; clicking it again
  // unselects it and the pending change goes.
  Parts().partToggles[1]->SetIsOn(true);
  EXPECT_EQ(Colors().SelectedIndex(), 2);
  Colors().OnClickColorItem(2);
  EXPECT_FALSE(controller->ItemDyeAttributes()[0].changePartsDyeArray[1].IsPending());
  EXPECT_FLOAT_EQ(Shown(kCoatType, 1).r, 1.0f);  // the stored red again
  EXPECT_EQ(Colors().CostItems().size(), 1u);
}

TEST_F(Dyeing, TwoPartsOfTheSameDyeShowOneCostAndAnEmptyListLeavesDyeOn) {
  items.itemCounts[kRedDye] = 2;
  PickSlot(0);
  Pick(0, 1);
  Colors().UnCheck();
  Pick(2, 2);
  ASSERT_EQ(Colors().CostItems().size(), 1u);
  EXPECT_EQ(Colors().CostItems()[0].count, 2);
  EXPECT_TRUE(Colors().dyeButton->interactable());
  Colors().OnClickCancel();
  EXPECT_TRUE(Colors().CostItems().empty());
  EXPECT_FALSE(Colors().cancelButton->interactable());
  EXPECT_TRUE(Colors().dyeButton->interactable());
  EXPECT_FALSE(controller->ItemDyeAttributes()[0].HasPending());
  EXPECT_FLOAT_EQ(Shown(kCoatType, 2).r, 1.0f);  // back to the model's white
}

TEST_F(Dyeing, DyeSendsEveryPendingItemWithItsTrailingDefaultsCut) {
  items.itemCounts = {{kRemover, 5}, {kRedDye, 5}, {kPaint, 5}};
  PickSlot(0);
  Pick(1, 0);  // coat part 1 back to its default (black)
  // Another item: the coat's change stays pending.
  PickSlot(1);
  EXPECT_EQ(controller->DyePartCount(), 2);
  Pick(1, 2);  // hat part 1 blue
  controller->OnClickDyeBtn();
  ASSERT_EQ(items.itemChanges.size(), 1u);
  const ItemChangeRequest& req = LastRequest();
  EXPECT_EQ(static_cast<int>(req.action), 17);
  EXPECT_EQ(req.invenType, Define::Inventory::kCharInven);
  EXPECT_TRUE(items.itemChanges.back().busyIndicator);
  ASSERT_EQ(req.dyes.size(), 2u);
  // The coat: part 0 default (0), part 1 the model's own colour with
  // status 0, which is not a zero value.
  EXPECT_EQ(req.dyes[0].itemId, kCoatId);
  ASSERT_EQ(req.dyes[0].colors.size(), 2u);
  EXPECT_EQ(req.dyes[0].colors[0], 0u);
  EXPECT_EQ(req.dyes[0].colors[1], MirelHelper::ColorToUInt32({0.2f, 0.4f, 0.6f, 0}));
  EXPECT_NE(req.dyes[0].colors[1], 0u);
  // The hat: only part 1, so part 0 is 0 and nothing follows.
  EXPECT_EQ(req.dyes[1].itemId, kHatId);
  ASSERT_EQ(req.dyes[1].colors.size(), 2u);
  EXPECT_EQ(req.dyes[1].colors[0], 0u);
  EXPECT_EQ(req.dyes[1].colors[1], 0x0000FF01u);
}

TEST_F(Dyeing, AnAnsweredDyeStartsAfreshAndARefusedOneKeepsThePendingChanges) {
  items.itemCounts[kRedDye] = 5;
  PickSlot(0);
  Pick(2, 2);
  controller->OnClickDyeBtn();
  KVNF::sc_management_item_change_res refused;
  refused.set_result(3);
  items.itemChanges.back().onAnswer(refused);
  EXPECT_TRUE(controller->ItemDyeAttributes()[0].HasPending());
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(dye_finish)"));

  // The server dyed part 2 blue; the bag's record says so.
  items.items[{2, kCoatId}]->mutable_item()->add_color(0x0000FF01u);
  KVNF::sc_management_item_change_res done;
  done.set_result(0);
  items.itemChanges.back().onAnswer(done);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(dye_finish)"));
  EXPECT_TRUE(Colors().CostItems().empty());
  frames.Step(3);
  ASSERT_EQ(controller->ItemDyeAttributes().size(), 1u);
  EXPECT_FALSE(controller->ItemDyeAttributes()[0].HasPending());
  EXPECT_EQ(controller->ItemDyeAttributes()[0].setOnColorStateArray[2], 1);
  EXPECT_TRUE(controller->ColorPickParams()[2].isSetOnColor);  // the part's list again, blue current
}

TEST_F(Dyeing, SwitchingTheViewWithPendingChangesAsksFirst) {
  PickSlot(0);
  Pick(2, 2);
  EXPECT_EQ(SwitchView(MirelDyeingPanel::kModeLook), std::nullopt) << "waits for the player's choice";
  ASSERT_EQ(ui.boxes.size(), 1u);
  ui.boxes.back().onCancel();
  EXPECT_EQ(switchAnswer, false) << "the view in front stays";
  EXPECT_EQ(screen->EquipMode(), MirelDyeingPanel::kModeNormal);
  EXPECT_FALSE(items.Has("SetEquipPresetEquipMode"));
  EXPECT_TRUE(controller->ItemDyeAttributes()[0].HasPending());

  SwitchView(MirelDyeingPanel::kModeLook);
  ui.boxes.back().onConfirm();
  EXPECT_EQ(switchAnswer, true);
  EXPECT_EQ(screen->EquipMode(), MirelDyeingPanel::kModeLook);
  EXPECT_EQ(items.equipPresetMode, MirelDyeingPanel::kModeLook) << "the equipment view takes the mode";
  EXPECT_EQ(controller->EquipmentModeValue(), MirelDyeingPanel::kModeLook);
  EXPECT_FALSE(controller->ItemDyeAttributes()[0].HasPending());
  // The view in front answers at once, with no question.
  EXPECT_EQ(SwitchView(MirelDyeingPanel::kModeLook), true);
  EXPECT_EQ(ui.boxes.size(), 2u);
}

// The equipment view is the items' preset panel set up for dyeing, in the
// screen's container and its toggle group, its slots handled by the
// screen, and shown once the controller is prepared.
TEST_F(Dyeing, TheEquipmentViewIsTheDyeingPresetPanel) {
  EXPECT_TRUE(items.Has("BuildSwitchingEquipPresetPanel(1)"));
  ASSERT_NE(screen->EquipItemPanel(), nullptr);
  EXPECT_EQ(screen->EquipItemPanel()->transform()->parent(), screen->equipItemContainer->transform());
  EXPECT_EQ(items.equipPresetToggleGroup, screen->equipItemContainer->GetComponent<engine::ToggleGroup>());
  EXPECT_TRUE(items.equipPresetSlotEvent);
  EXPECT_TRUE(items.Has("ShowEquipPresetPanel()"));

  PickSlot(0);
  EXPECT_TRUE(Parts().sceneObject()->activeSelf());
  auto coat = std::make_shared<KVNFCopyClass::InvenItem>();
  coat->CopyEx(*items.invenLists[Define::Inventory::kCharInven][0]);
  items.equipPresetSlotEvent(false, coat);
  EXPECT_FALSE(Parts().sceneObject()->activeSelf()) << "a slot turned off drops the item";
}

// The model wears the view's worn items with the default parts no worn
// item covers, in the normal view and then in the look view.
TEST_F(Dyeing, TheModelWearsTheDefaultPartsNoWornItemCovers) {
  EXPECT_TRUE(items.Has("GetShowModelItems(false)"));
  items.calls.clear();
  SwitchView(MirelDyeingPanel::kModeLook);
  EXPECT_TRUE(items.Has("GetShowModelItems(true)"));
}

TEST_F(Dyeing, ThePartsOfTheNextItemStartUnpicked) {
  PickSlot(0);
  Parts().partToggles[2]->SetIsOn(true);
  PickSlot(1);
  EXPECT_FALSE(Parts().partToggles[2]->isOn());
  Parts().partToggles[1]->SetIsOn(true);
  EXPECT_EQ(controller->SelectColorPartsIndex(), 1);
}

TEST_F(Dyeing, AModelPartWithoutDyeChannelsHidesThePartsPanel) {
  presentation.dyeParts[{dummy, kHatType}].defaults.clear();
  PickSlot(1);
  EXPECT_FALSE(Parts().sceneObject()->activeSelf());
}

class DyeingColorPickItem : public engine::testing::EngineTest {
 protected:
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

// A step finds a colour cell by the dye it shows now, not a dye it showed.
TEST_F(DyeingColorPickItem, ATutorialStepFindsTheCellByTheDyeItShowsNow) {
  UIDyeingColorPickItem* cell = UIDyeingColorPickItem::Build(*engine::SceneObject::Create("cell"));
  ColorPickItemParam param;
  param.itemKey = kPaint;
  cell->SetData(param, -1);
  param.itemKey = kRedDye;
  cell->SetData(param, -1);
  EXPECT_EQ(tutorials.FindTarget(UIDyeingColorPickItem::kTutorialTag, 0, kRedDye), cell->sceneObject());
  EXPECT_EQ(tutorials.FindTarget(UIDyeingColorPickItem::kTutorialTag, 0, kPaint), nullptr);
}

TEST_F(DyeingColorPickItem, AColourCellReportsItsIndexWithTheItemSelectSound) {
  UIDyeingColorPickItem* cell = UIDyeingColorPickItem::Build(*engine::SceneObject::Create("cell"));
  ColorPickItemParam param;
  param.index = 3;
  cell->SetData(param, -1);
  int reported = -1;
  cell->onClick = [&reported](int index) { reported = index; };
  cell->button->onClick.Invoke();
  EXPECT_EQ(reported, 3);
  EXPECT_TRUE(platform.Played("event:/se2d/ui/item_inven_select"));
}

// A cost cell opens the item source panel for its dye item; a cell with no
// item opens nothing.
TEST_F(DyeingColorPickItem, ACostCellShowsWhereItsDyeItemComesFrom) {
  tablebuilder::FixtureTables tables;
  GameItemData::CachedData.clear();
  tables.Add("GameItemData", R"([{"Key": 901, "sort": "material"}])").Open();
  UIDyeingCostItem* cell = UIDyeingCostItem::Build(*engine::SceneObject::Create("cost"));
  cell->button->onClick.Invoke();
  EXPECT_EQ(tooltips.Count("ShowItemDropInfomationPanel"), 0) << "no item yet";
  UIDyeingCostItem::CostItemData data;
  data.itemKey = kRedDye;
  data.count = 1;
  cell->SetData(data);
  cell->button->onClick.Invoke();
  EXPECT_TRUE(tooltips.Has("ShowItemDropInfomationPanel(901,0)"));
  EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_common_click"));
  GameItemData::CachedData.clear();
}

TEST_F(DyeingColorPickItem, AColourThatDoesNotParseShowsWhiteAndTheTutorialReadsTheDyeItem) {
  engine::SceneObject* object = engine::SceneObject::Create("cell");
  UIDyeingColorPickItem* cell = UIDyeingColorPickItem::Build(*object);
  ColorPickItemParam param;
  param.index = 2;
  param.hexColorCode = "not a colour";
  param.itemKey = kRedDye;
  cell->SetData(param, 2);
  EXPECT_FLOAT_EQ(cell->colorIcon->color().g, 1.0f);
  EXPECT_TRUE(cell->selectImage->activeSelf());
  // The tutorial asks by its value types: INDEX 0, KEY_INT 1, KEY_STRING 2.
  EXPECT_EQ(cell->GetTutorialDynamicItemValue(1, ""), TutorialDynamicValue(kRedDye));
  EXPECT_EQ(cell->GetTutorialDynamicItemValue(0, ""), TutorialDynamicValue(-1));
  EXPECT_EQ(cell->GetTutorialDynamicItemValue(2, ""), TutorialDynamicValue(-1));
}

TEST_F(DyeingColorPickItem, AClearColourCodeShowsItsColourOpaqueNotWhite) {
  engine::SceneObject* object = engine::SceneObject::Create("cell");
  UIDyeingColorPickItem* cell = UIDyeingColorPickItem::Build(*object);
  ColorPickItemParam param;
  param.hexColorCode = "#00000000";
  cell->SetData(param, -1);
  EXPECT_FLOAT_EQ(cell->colorIcon->color().r, 0.0f);
  EXPECT_FLOAT_EQ(cell->colorIcon->color().a, 1.0f);
}

}  // namespace
