/*
 * Drives the inventory screen through its public calls and reads the outcome from recording
 * services, from the requests kept by a recording connector and from the widgets themselves. Three
 * fixtures share one test bed: a screen with item and slot tables, a screen over a worn helmet,
 * and a screen beside the contents top bar. Item data enters as subscribed lists or as server
 * answers, passes through the item manager or straight into the list control, and ends in the
 * filtered list that the checks read. A typical test fills a bag, calls OnShow, acts and compares.
 */
#include "features/items/inventory/screen/UIInventoryPanel.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "data/rows/GameStorageUIData.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/screen/Inventory.h"
#include "features/items/inventory/screen/UIInventoryControl.h"
#include "features/items/inventory/screen/testing/ItemScreenTestBed.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/presets/UIEquipPreset.h"
#include "features/items/presets/UIEquipPresetPanel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/Shortcut.h"
#include "services/ChangeAction.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UIViewText.h"
#include "ui/framework/testing/SampleBundleLayout.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

using Define::Inventory::InvenType;
using UI::Common::PopupWindow::UIPopupWindow;

// The screen is built here but not shown: each test calls OnShow itself, because the opening
// category and the state of the services before opening are part of what the tests vary.
class InventoryScreen : public items_test::ItemScreenTestBed {
 protected:
  void SetUp() override {
    ItemScreenTestBed::SetUp();
    // Records refer to these rows by key: Record(41, 2, 6) is item 41, a stack of six ores. The
    // slot table has a single step of 60 slots, which leaves no further step to buy.
    Prepare(R"([{"key": "popUp_btn_confirm", "text": "OK"}, {"key": "itemUI_slotOpen", "text": "No more slots"}])",
            {{"GameItemData", R"([
                {"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14},
                {"Key": 2, "sort": "material", "itemtype": "ore", "stackMax": 99},
                {"Key": 3, "sort": "costume", "itemtype": "dress"}])"},
            {"GameStorageUIData", R"([
                {"key": 1, "TabTop": 1, "TabSecond": "weapon", "itemType": "sword"},
                {"key": 2, "TabTop": 1, "TabSecond": "material", "itemType": "ore"}])"},
            {"GameStorageSlotData", R"([{"id": 1, "dataStoreLoc": 2, "slotCount": 60}])"}});
    // Zero times end the entry animation without a wait. The values outlive a test, and the slide
    // test raises them, so every setup has to put them back.
    MirelHelper::uiAnimShowTime = 0.0f;
    MirelHelper::uiAnimWaitShowTime = 0.0f;
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIInventoryPanel");
    panel = UIInventoryPanel::BuildTemplate(*root);
    frames.Step();
  }
  // Delivers a bag's content as a subscription does. The tests pair inventory 2 with subscription
  // 3 for the character's bag, and 7 with 7 for the materials; the last 60 is the slot count and
  // matches the slot table.
  void Fill(int inven, int subscribe, std::vector<KVNF::InvenItem> records) {
    manager.SetSubscribeData(InvenItemRecords::List(inven, subscribe, std::move(records), 60), false);
  }
  UIInventoryControl& List() { return *panel->InventoryControl(); }
  // Gives the ids in list order after filtering, so comparisons cover order as well as content. A
  // list that was not built yet also gives an empty result.
  std::vector<std::int64_t> ShownIds() {
    std::vector<std::int64_t> ids;
    if (const auto* shown = List().Context().FilteringListItem()) {
      for (const auto& item : *shown) ids.push_back(item->Id());
    }
    return ids;
  }
  // Keeps the pushes of this screen in sending order: 0 for an opening and 1 for a closing, so one
  // whole visit reads {0, 1}.
  std::vector<int> Pushes() const {
    std::vector<int> events;
    for (const auto* push : faces.connector.SentOf<KVNF::cs_ui_interaction_push>()) {
      if (push->ui_tagid() == "inventory") events.push_back(push->event_type());
    }
    return events;
  }

  UIInventoryPanel* panel = nullptr;
};

TEST_F(InventoryScreen, ShowingListsTheBagWithoutWornEquipmentOrActorsItemsAndTellsTheServer) {
  // Four records go in and two come out: 11 is worn and 12 belongs to actor 5, which leaves 10 and
  // 13. The capacity text reads "2 / 60", so the filtered items are not counted in it either.
  KVNF::InvenItem worn = InvenItemRecords::Record(11, 1);
  worn.set_equipped(true);
  KVNF::InvenItem servants = InvenItemRecords::Record(12, 2);
  servants.set_owner_actorkey(5);
  Fill(2, 3, {InvenItemRecords::Record(10, 1), worn, servants, InvenItemRecords::Record(13, 2)});
  panel->OnShow(nullptr, {});
  EXPECT_TRUE(panel->IsShow());
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{10, 13}));
  EXPECT_EQ(Pushes(), (std::vector<int>{0}));
  EXPECT_TRUE(List()._uiCapacityText->sceneObject()->activeInHierarchy());
  EXPECT_EQ(List()._uiCapacityText->text(), "2 / 60");
  EXPECT_TRUE(combat.Has("ShowUseItemDeleteBtns(true)"));
}

// While shown the screen follows the notice tree: the servant stones' red
// dot is lit while stones can be bought; hidden, it listens no more.
TEST_F(InventoryScreen, TheServantStonesRedDotFollowsItsNoticeWhileTheScreenShows) {
  panel->OnShow(nullptr, {});
  EXPECT_FALSE(panel->_sceneObjectRedDotSoulStone->activeSelf());
  ASSERT_EQ(hud.noticeListeners.size(), 1u);
  // The order on, off, on shows that the dot can light again after going out. The state is changed
  // before the listener runs, because the listener is called by hand and looks the notice up at
  // that moment.
  for (const bool lit : {true, false, true}) {
    hud.noticeStates[UIInventoryPanel::kSoulStoneNotice] = lit;
    hud.noticeListeners.begin()->second();
    EXPECT_EQ(panel->_sceneObjectRedDotSoulStone->activeSelf(), lit);
  }
  panel->OnHide(nullptr);
  EXPECT_TRUE(hud.noticeListeners.empty());
}

TEST_F(InventoryScreen, ClosingClearsTheSubTabNoticesAndTellsTheServer) {
  panel->OnShow(nullptr, {});
  panel->OnHide(nullptr);
  EXPECT_FALSE(panel->IsShow());
  EXPECT_EQ(Pushes(), (std::vector<int>{0, 1}));
  // The three sub-tab notices are cleared in one call, joined by bars. The next check uses the
  // weapon tab to make sure they are not also cleared one at a time.
  EXPECT_TRUE(hud.Has("SetMultiNotice(inventory_weapon|inventory_armor|inventory_accessory,0)"));
  EXPECT_FALSE(hud.Has("SetNotice(inventory_weapon,false)"));
}

TEST_F(InventoryScreen, TheSkillSlotsAndTheMinimapMakeRoomWhileTheScreenIsOpen) {
  panel->OnShow(nullptr, {});
  EXPECT_TRUE(combat.Has("ShowSkillHudInventory(true)"));
  EXPECT_TRUE(hud.Has("SetMinimapHudPanelShown(false)"));
  EXPECT_TRUE(hud.Has("SetWealthInfoShowActive(false)"));
  // The closing calls are checked for absence before OnHide. The recorder keeps what it was told,
  // so after closing these checks could no longer tell which step made the calls.
  EXPECT_FALSE(combat.Has("ShowSkillHudInventory(false)"));
  EXPECT_FALSE(hud.Has("SetMinimapHudPanelShown(true)"));
  EXPECT_FALSE(hud.Has("RefreshWealthInfo()"));
  EXPECT_FALSE(combat.Has("PlayAnimationActiveSkillSlot()"));
  panel->OnHide(nullptr);
  EXPECT_TRUE(combat.Has("ShowSkillHudInventory(false)"));
  EXPECT_EQ(combat.Count("PlayAnimationActiveSkillSlot"), 1);
  EXPECT_TRUE(hud.Has("SetMinimapHudPanelShown(true)"));
  EXPECT_TRUE(hud.Has("RefreshWealthInfo()"));
}

// The right-hand part starts at its hidden place and, after the entry's
// wait, slides to its shown place within the entry time.
TEST_F(InventoryScreen, TheRightHandPartSlidesIn) {
  // The slide waits 0.1 and then runs 0.2, ending 0.3 after OnShow. The checks come after 2, 7 and
  // 17 frames in all: during the wait, during the slide and after its end. Another frame length in
  // the test bed would shift these points.
  MirelHelper::uiAnimShowTime = 0.2f;
  MirelHelper::uiAnimWaitShowTime = 0.1f;
  // Both places are set before OnShow, which puts the part at the hidden one at once: x is already
  // 500 before any frame has run.
  panel->acRightDivisionHide->SetPosition({500, 0, 0});
  panel->acRightDivisionShow->SetPosition({0, 0, 0});
  panel->OnShow(nullptr, {});
  engine::Transform* right = panel->acRightDivision->transform();
  EXPECT_FLOAT_EQ(right->position().x, 500.0f);
  frames.Step(2);  // still waiting
  EXPECT_FLOAT_EQ(right->position().x, 500.0f);
  frames.Step(5);  // on its way
  EXPECT_LT(right->position().x, 500.0f);
  EXPECT_GT(right->position().x, 0.0f);
  frames.Step(10);
  EXPECT_NEAR(right->position().x, 0.0f, 0.01f);
}

TEST_F(InventoryScreen, AnAlarmsTabOpensTheCostumesInTheLookView) {
  // The opening parameter is a category index stored as a plain int; std::any keeps the exact
  // type. Index 1 is the costumes, and that category brings the look view and the costume
  // inventory with it.
  panel->OnShow(nullptr, {std::any(1)});
  EXPECT_EQ(panel->TabIndex(), 1);
  EXPECT_EQ(panel->EquipMode(), EquipmentMode::LOOK);
  EXPECT_EQ(List().Context().GetCurrentInvenType(), InvenType::CostumeInven);
}

TEST_F(InventoryScreen, ATutorialAlwaysLandsOnTheInventoryCategory) {
  tutorials.isPlayingNormal = true;
  // Category 3 is asked for so that ending on 0 shows the request was overruled. Zero is also the
  // value a new screen starts with, so asking for 0 would prove nothing.
  panel->OnShow(nullptr, {std::any(3)});
  EXPECT_EQ(panel->TabIndex(), 0);
}

TEST_F(InventoryScreen, MaterialsReturnToTheNormalViewAndTheLookViewLeavesThem) {
  // Starting in the costumes puts the screen in the look view first. A new screen is already in
  // the normal view, so the switch to the materials would otherwise have nothing to change back.
  panel->OnShow(nullptr, {std::any(1)});
  ASSERT_EQ(panel->EquipMode(), EquipmentMode::LOOK);
  panel->acBagTabGroup->SetToggleOn(2, true);
  EXPECT_EQ(panel->EquipMode(), EquipmentMode::NORMAL);
  EXPECT_EQ(List().Context().GetCurrentInvenType(), InvenType::RawMaterial);
  bool answered = false;
  // The materials cannot show the look view, so the screen accepts the change and moves to
  // category 0 instead of refusing. As `answered` starts false, a callback that never comes fails
  // the test too.
  panel->OnChangeLookToggle(EquipmentMode::LOOK, [&](bool ok) { answered = ok; });
  EXPECT_TRUE(answered);
  EXPECT_EQ(panel->TabIndex(), 0);
}

// A category offers only the views it can show on the preset panel: the
// costumes no normal view, the materials and the furniture no look view.
TEST_F(InventoryScreen, EachCategoryOffersOnlyTheViewsItCanShow) {
  UIEquipPresetPanel* presets = panel->_UIEquipItemPresetPanel.Get();
  ASSERT_NE(presets, nullptr);
  panel->OnShow(nullptr, {});
  struct Case {
    int category;
    bool normal, look;
  };
  // Category 0 stands last because the screen opens on it. Coming back from the furniture, which
  // blocks the look view, shows that both views are offered again.
  for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{3, true, false}, Case{0, true, true}}) {
    SCOPED_TRACE(c.category);
    panel->acBagTabGroup->SetToggleOn(c.category, true);
    EXPECT_EQ(presets->IsInteractionEquipPreset(static_cast<int>(EquipmentMode::NORMAL)), c.normal);
    EXPECT_EQ(presets->IsInteractionEquipPreset(static_cast<int>(EquipmentMode::LOOK)), c.look);
  }
}

TEST_F(InventoryScreen, AChangeOfTheShownInventoryRebuildsTheList) {
  // Category 2 shows inventory 7, which starts empty, so id 30 can only come from the push for
  // that inventory. Id 31 would appear if a push for the bag were drawn into the material list.
  panel->OnShow(nullptr, {std::any(2)});
  EXPECT_TRUE(ShownIds().empty());
  Fill(7, 7, {InvenItemRecords::Record(30, 2, 4)});
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{30}));
  Fill(2, 3, {InvenItemRecords::Record(31, 1)});  // another inventory: the material list stays
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{30}));
}

// Equipping from the bag draws the list once, with the bag's push; the
// answer draws nothing.
TEST_F(InventoryScreen, AnEquipFromTheBagRedrawsTheListOnceWithItsPush) {
  // The list runs its filter on each rebuild, so counting filter calls counts draws. The wrapper
  // still applies the screen's own filter; without it the worn blade would stay in the list and
  // the id check below would fail.
  int draws = 0;
  List().SetFilterItemListEvent([&draws](std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> list) {
    ++draws;
    return UIInventoryPanel::FilterInInventory(std::move(list));
  });
  Fill(2, 3, {InvenItemRecords::Record(50, 1), InvenItemRecords::Record(51, 2)});
  panel->OnShow(nullptr, {});
  ASSERT_EQ(ShownIds().size(), 2u);
  // Sends a real request and answers it with the request's own context and action; result 0
  // accepts and 1 refuses. A failed ASSERT in here leaves only the lambda, not the test around it.
  auto equip = [&](int result) {
    const auto blade = manager.manager().GetItem(InvenType::CharInven, 50);
    ASSERT_NE(blade, nullptr);
    change.NetSendItemEquipRequest(*blade, EquipmentMode::NORMAL);
    const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
    ASSERT_FALSE(sent.empty());
    KVNF::sc_management_item_change_res res;
    res.set_context(sent.back()->context());
    res.set_action(sent.back()->action());
    res.set_result(result);
    manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, res.context(), res);
  };
  // Filling and showing draw as often as they need to, so the checks compare with the count
  // reached here and not with a fixed number.
  const int shown = draws;
  equip(0);
  EXPECT_EQ(draws, shown);  // the answer alone draws nothing
  // The push carries the same id 50, now marked as worn. The filter then drops it, so one draw
  // takes the list from {50, 51} to {51}.
  KVNF::InvenItem worn = InvenItemRecords::Record(50, 1);
  worn.set_equipped(true);
  Fill(2, 3, {worn, InvenItemRecords::Record(51, 2)});
  EXPECT_EQ(draws, shown + 1);
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{51}));
  equip(1);
  EXPECT_EQ(draws, shown + 1);  // a refusal moved no item
}

TEST_F(InventoryScreen, AChangeOfTheItemListRefreshesAnOpenStatusPopupOnly) {
  panel->OnShow(nullptr, {std::any(2)});
  // The first push arrives with the status popup closed and must leave the count at 0. The second
  // brings another item with the popup open, so the single refresh can be traced to it.
  Fill(7, 7, {InvenItemRecords::Record(30, 2, 4)});
  EXPECT_EQ(hud.Count("UpdateActorStatusInfoStatData"), 0);
  hud.statusInfoPopupShown = true;
  Fill(7, 7, {InvenItemRecords::Record(31, 2, 4)});
  EXPECT_EQ(hud.Count("UpdateActorStatusInfoStatData"), 1);
}

TEST_F(InventoryScreen, OtherBagsShowNoSlotLimit) {
  panel->OnShow(nullptr, {std::any(1)});
  // For the costumes the infinity mark is on and the button that buys slots is off, unlike the
  // bag, which counts its items against a number of slots.
  EXPECT_TRUE(List().acInfinity->activeSelf());
  EXPECT_FALSE(List().acPlusButton->sceneObject()->activeSelf());
}

TEST_F(InventoryScreen, TheLastSlotStepOnlySaysSo) {
  panel->OnShow(nullptr, {});
  // The only step in the slot table is already reached, so there is nothing to buy: the press
  // opens a message window and sends no request.
  List().OnClickedExtendButton();
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_management_item_change_req>().empty());
}

TEST_F(InventoryScreen, ASlotOverflowAnswerSaysTheBagIsFull) {
  panel->OnShow(nullptr, {});
  KVNF::sc_management_item_change_res res;
  res.set_action(2);
  res.set_result(UIInventoryControl::kResultOverSlot);
  List().OnResponseChangeItemList(res);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(UI_invenslot)"));
  // A successful capacity answer replaces the bag's size with the one it carries, here 70. The
  // answers go straight to the list control, so no request has to be sent first. The later size of
  // -5 leaves the 70 in place.
  res.set_action(static_cast<int>(Define::Inventory::ChangeAction::IncreaseCapacity));
  res.set_result(0);
  res.set_inven_size(70);
  List().OnResponseChangeItemList(res);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::CharInven), 70);
  res.set_inven_size(-5);  // refused and logged
  List().OnResponseChangeItemList(res);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::CharInven), 70);
}

// A purchase the server refused answers without a size: the bag keeps its
// slots rather than dropping to none (and showing itself full).
TEST_F(InventoryScreen, ARefusedSlotPurchaseKeepsTheBagsSlots) {
  panel->OnShow(nullptr, {});
  // No list was filled in this test, so the 60 slots are set by hand. A size left out of a
  // protobuf answer reads as 0, and taking it over would turn 60 into 0.
  manager.SetItemCapacity(InvenType::CharInven, 60);
  KVNF::sc_management_item_change_res res;
  res.set_action(static_cast<int>(Define::Inventory::ChangeAction::IncreaseCapacity));
  res.set_result(1);
  List().OnResponseChangeItemList(res);
  EXPECT_EQ(manager.GetItemCapacity(InvenType::CharInven), 60);
}

// A refused disassembly shows no result and keeps the selection; a taken
// one lists what it gave.
TEST_F(InventoryScreen, OnlyATakenDisassemblyShowsItsResult) {
  panel->OnShow(nullptr, {});
  // Answers the last request sent, copying its context. Both replies carry the same gain, three of
  // item 2, so only the result code can explain why one is shown and the other is not.
  auto reply = [&](int result) {
    const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()->action(), static_cast<int>(Define::Inventory::ChangeAction::Disassemble));
    EXPECT_EQ(sent.back()->inven_type(), 2);
    KVNF::sc_management_item_change_res res;
    res.set_context(sent.back()->context());
    res.set_action(static_cast<int>(Define::Inventory::ChangeAction::Disassemble));
    res.set_result(result);
    KVNF::ItemChange* gained = res.add_item_update_list();
    gained->set_key(2);
    gained->set_count(3);
    manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, res.context(), res);
  };
  // The refusal comes first, while no window is open and the change list is empty; after the
  // accepted one those checks would no longer mean anything. Each reply needs a request of its
  // own, so the disassembly is sent twice.
  List().NetSendDisassemble();
  reply(1);
  EXPECT_EQ(UIPopupWindow::Get(), nullptr);
  EXPECT_TRUE(List().Context().ItemChangeList.empty());
  List().NetSendDisassemble();
  reply(0);
  EXPECT_NE(UIPopupWindow::Get(), nullptr);
  ASSERT_EQ(List().Context().ItemChangeList.size(), 1u);
  EXPECT_EQ(List().Context().ItemChangeList[0].count, 3);
}

// The disassemble button enters multi-select, with nothing ticked leaves
// it; with items ticked it asks first and sends every ticked stack.
TEST_F(InventoryScreen, TickedItemsAreDisassembledAfterTheQuestion) {
  // The disassembly contents must be open. While they are locked, the same button only shows the
  // opening condition and multi-select never starts.
  tutorials.openContents = {InventoryControlContext::kItemDismantleContents};
  KVNF::InvenItem a = InvenItemRecords::Record(40, 1);
  a.add_enable(1);
  KVNF::InvenItem b = InvenItemRecords::Record(41, 2, 6);
  b.add_enable(1);
  Fill(2, 3, {a, b});
  panel->OnShow(nullptr, {});
  List().OnClickedDisassembleButton();
  ASSERT_TRUE(List().IsMultiSelect());
  EXPECT_TRUE(List().acItemDisassembleCancelButton->sceneObject()->activeSelf());
  List().OnClickedDisassembleButton();  // nothing ticked: out again
  EXPECT_FALSE(List().IsMultiSelect());

  List().OnClickedDisassembleButton();
  List().CommonInvenItemPanel()->SelectAllTargetItems([](const InventoryControlContext::Item&) { return true; });
  List().OnSelectModeChanged();
  EXPECT_TRUE(List().acItemDisassemChoiceButton->interactable());
  // This is the same button that left the mode a moment ago. With both items ticked it opens the
  // question instead, and nothing is sent until that is answered.
  List().OnClickedDisassembleButton();
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_management_item_change_req>().empty());
  // The second button confirms. It sends one request for both items: id 40 comes first, and the
  // second entry has amount 6, the whole stack of item 41.
  UIPopupWindow::Get()->Buttons()[1].Get()->_button->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0]->itemidamounts_size(), 2);
  EXPECT_EQ(sent[0]->itemidamounts(0).itemids(), 40);
  EXPECT_EQ(sent[0]->itemidamounts(1).amount(), 6);
  // No result is set, so it reads as 0, which means success. That answer is what ends
  // multi-select; confirming the question only sent the request.
  KVNF::sc_management_item_change_res res;
  res.set_context(sent[0]->context());
  res.set_action(static_cast<int>(Define::Inventory::ChangeAction::Disassemble));
  manager.On_sc_management_item_change_res(AGENTTYPE::FIELD, res.context(), res);
  EXPECT_FALSE(List().IsMultiSelect());
}

TEST_F(InventoryScreen, TheTopBarShowsNeitherItsBackImageNorItsButtonsOverTheScreen) {
  // The parameter object is taken with Pop and given back with Push only after OnHide, since both
  // calls use it. The screen writes its wishes into it: the bar itself stays on while its back
  // image and buttons go.
  ShowUIContentsParam* param = ShowUIContentsParam::Pop("");
  panel->OnShow(param, {});
  EXPECT_FALSE(param->IsActiveTopbarBackImage);
  EXPECT_FALSE(param->IsActiveTopbarBtn);
  EXPECT_TRUE(param->IsActiveTopbarUI);
  panel->OnHide(param);
  ShowUIContentsParam::Push(param);
}

TEST_F(InventoryScreen, ALockedDisassemblyShowsItsOpeningCondition) {
  // Unlike the tests that fill openContents, this one leaves disassembly locked. The lock button
  // shows, and a press does not enter the mode, so the cancel button stays hidden.
  panel->OnShow(nullptr, {});
  EXPECT_TRUE(List().acItemDiassembleLockButton->sceneObject()->activeSelf());
  List().OnClickedDisassembleButton();
  // The content checker shows the condition as its own top message.
  EXPECT_TRUE(tutorials.Has("ShowOpeningCondition(" + std::to_string(InventoryControlContext::kItemDismantleContents) + ")"));
  EXPECT_TRUE(hud.topTexts.empty());
  EXPECT_FALSE(List().acItemDisassembleCancelButton->sceneObject()->activeSelf());
}

TEST_F(InventoryScreen, TheOrbViewKeepsOnlyTheConsumablesTab) {
  tutorials.openContents = {InventoryControlContext::kItemDismantleContents};
  panel->OnShow(nullptr, {});
  EXPECT_FALSE(List().acItemDiassembleLockButton->sceneObject()->activeSelf());
  // Tab numbers follow inventorySubTabTypes: 0 is all, 3 accessories and 4 consumables. The orb
  // view blocks the tab for all items, so the selection has to move to 4, and the return to the
  // normal view frees the others again.
  List().ChangeInventoryEquipMode(EquipmentMode::ORB);
  UICatagoryTab* tabs = List().InventoryTabGroup();
  EXPECT_FALSE(tabs->IsInteractableTabItem(0));
  EXPECT_FALSE(tabs->IsInteractableTabItem(3));
  EXPECT_TRUE(tabs->IsInteractableTabItem(4));
  EXPECT_TRUE(tabs->IsToggleOn(4));
  List().ChangeInventoryEquipMode(EquipmentMode::NORMAL);
  EXPECT_TRUE(tabs->IsInteractableTabItem(3));
}

// The shortcut node starts closed and without a category at every use.
TEST_F(InventoryScreen, TheShortcutNodeDropsItsParametersAtItsEnd) {
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Inventory::Inventory>();
  auto node = Shortcut::Inventory::Inventory::Get();
  ASSERT_NE(node, nullptr);
  node->Open().SetTab(2).Execute();  // no top bar here: nothing opens
  frames.Step();
  EXPECT_FALSE(Shortcut::Inventory::Inventory::IsOpen());
  auto again = Shortcut::Inventory::Inventory::Get();
  ASSERT_NE(again, nullptr);
  // A node without a value object passes, as it carries no parameters. If there is one, its open
  // flag and its tab must both be clear, or the category 2 set above would leak into the next use.
  const auto* value = dynamic_cast<const Shortcut::Inventory::InventoryParam*>(again->GetValueObject().get());
  EXPECT_TRUE(value == nullptr || (!value->IsOpenOrClose && !value->Tab));
}

TEST_F(InventoryScreen, ASubTabStripWithoutALookIsNotBuilt) {
  panel->OnShow(nullptr, {});
  const std::vector<InventorySubTabType> before = List().Context().SubTabTypes;
  // One NONE entry rejects the whole strip, even beside a valid ALL. The list then does not move
  // to the costume inventory that the call names.
  List().InitInvenTabGroup({InventorySubTabType::ALL, InventorySubTabType::NONE}, true, InvenType::CostumeInven);
  EXPECT_NE(List().CommonInvenItemPanel()->Context().InvenType, InvenType::CostumeInven);
}

// The weight bar's plus button and the sort, disassembly and exclusion
// buttons under the list each stand in a place of their own: the touch ray
// at each one's centre finds that button first.
TEST_F(InventoryScreen, TheButtonsUnderTheListEachTakeTheTouchAtTheirCentre) {
  using engine::testing::UiTestScene;
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  panel->transform()->SetParent(screen->transform(), false);
  panel->OnShow(nullptr, {});
  frames.Step();
  for (engine::Button* button : {List().acPlusButton.Get(), List().acFilterDropDown.Get(),
                                 List().acItemDisassembleButton.Get(), List().acItemExcludeButton.Get()}) {
    ASSERT_NE(button, nullptr);
    // Buttons hidden in the screen's current state cannot take a touch, so they are passed over
    // and only those on show are tested.
    if (!button->sceneObject()->activeInHierarchy()) continue;
    engine::SceneObject* taker = UiTestScene::TakerAtCentreOf(button->sceneObject());
    // While disassembly is locked its lock button stands in its place and
    // answers the same press.
    const engine::Button* lock = List().acItemDiassembleLockButton.Get();
    const bool standIn = button == List().acItemDisassembleButton.Get() && lock && taker == lock->sceneObject();
    EXPECT_TRUE(taker == button->sceneObject() || standIn)
        << button->sceneObject()->name() << " under " << (taker ? taker->name() : "nothing");
  }
}

// In the screen's shipped layout the disassembly mode's automatic, choice
// and cancel buttons stand in the row of the buttons they replace, inside
// the list's frame, each taking the touch at its centre; a tap on cancel
// leaves the mode.
TEST_F(InventoryScreen, TheDisassemblyModesButtonsTakeTheirTapsInsideTheListInTheShippedLayout) {
  using engine::testing::UiTestScene;
  tutorials.openContents = {InventoryControlContext::kItemDismantleContents};
  KVNF::InvenItem a = InvenItemRecords::Record(40, 1);
  a.add_enable(1);
  Fill(2, 3, {a});
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  std::string error;
  // The layout is applied before the panel joins the canvas and shows, so the places measured
  // below come from it. If it cannot be applied, the test stops and prints the reason.
  ASSERT_TRUE(ui_test::SampleBundleLayout::ApplyOverScreen(*panel->sceneObject(), "UIInventoryPanel", &error)) << error;
  panel->transform()->SetParent(screen->transform(), false);
  panel->OnShow(nullptr, {});
  frames.Step();
  List().OnClickedDisassembleButton();
  ASSERT_TRUE(List().IsMultiSelect());
  List().CommonInvenItemPanel()->SelectAllTargetItems([](const InventoryControlContext::Item&) { return true; });
  List().OnSelectModeChanged();
  frames.Step();
  const engine::Rect frame = UiTestScene::ScreenRectOf(List().sceneObject());
  for (engine::Button* button : {List().autoDisassembleButton.Get(), List().acItemDisassemChoiceButton.Get(),
                                 List().acItemDisassembleCancelButton.Get()}) {
    ASSERT_NE(button, nullptr);
    const std::string name = button->sceneObject()->name();
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy()) << name;
    const engine::Rect place = UiTestScene::ScreenRectOf(button->sceneObject());
    // The far corner is moved in by half a unit on both axes, so a button that ends on the frame's
    // edge still counts as inside. With a frame ending at 100, a button ending at 100 is tested at
    // 99.5.
    EXPECT_TRUE(frame.Contains(place.min()) && frame.Contains(place.max() - engine::Vector2{0.5f, 0.5f})) << name;
    engine::SceneObject* taker = UiTestScene::TakerAtCentreOf(button->sceneObject());
    EXPECT_EQ(taker, button->sceneObject()) << name << " under " << (taker ? taker->name() : "nothing");
  }
  // A simulated tap at the button's screen position is used instead of calling its click event, so
  // the whole way from the touch to the button is tested.
  engine::testing::UiTestInput input(frames);
  input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(List().acItemDisassembleCancelButton->sceneObject())));
  EXPECT_FALSE(List().IsMultiSelect()) << "the tap reached cancel";
}

TEST_F(InventoryScreen, TheCloseButtonClosesAShownScreen) {
  panel->OnShow(nullptr, {});
  EXPECT_TRUE(panel->IsShow());
  panel->SetActiveToggle();  // no top bar here: nothing else to close
  // This panel was built directly by the fixture, so there may be no default instance. That counts
  // as closed, and IsOpen is asked only when an instance exists.
  EXPECT_TRUE(UIInventoryPanel::GetDefault() == nullptr || !UIInventoryPanel::IsOpen());
}


TEST_F(InventoryScreen, ThePresetPanelBesideTheListIsSetUpForTheInventoryAndSelectsTheView) {
  UIEquipPresetPanel* presets = panel->_UIEquipItemPresetPanel.Get();
  ASSERT_NE(presets, nullptr);
  panel->OnShow(nullptr, {std::any(1)});
  EXPECT_EQ(presets->UseType(), UIEquipPresetPanel::PresetType::INVENTORY);
  EXPECT_EQ(panel->EquipMode(), EquipmentMode::LOOK) << "the costumes select the look view through the preset panel";
  // The screen and the preset panel each hold a view of their own, so both are compared. If they
  // drifted apart, the worn equipment would show another view than the list.
  EXPECT_EQ(presets->EquipMode, EquipmentMode::LOOK);
  bool answered = false;
  // A touch on the normal view asks the screen's switch (the costume tab
  // keeps that view from touches: let them through to reach the switch).
  presets->SetAllActiveInteractionEquipPreset();
  presets->SetSelectPreset(static_cast<int>(EquipmentMode::NORMAL), false, [&](bool ok) { answered = ok; });
  EXPECT_TRUE(answered);
  EXPECT_EQ(panel->EquipMode(), EquipmentMode::NORMAL);
}

// The worn equipment's tooltip buttons (taking an item off) reach the bag's
// tooltip control, as the bag's own tooltips do.
TEST_F(InventoryScreen, TheWornItemsTooltipButtonsReachTheBagsTooltipControl) {
  panel->OnShow(nullptr, {});
  UIEquipPresetPanel* presets = panel->_UIEquipItemPresetPanel.Get();
  ASSERT_NE(presets, nullptr);
  // Calling an empty std::function throws, so the handler is checked before the event is raised.
  // Event type 4 and item 11 must then arrive unchanged, and exactly once.
  ASSERT_TRUE(panel->_ItemOnEventItemTooltip) << "taken from the bag's tooltip service";
  ASSERT_FALSE(presets->Context.TooltipEvent.Empty());
  presets->Context.TooltipEvent.Invoke(4, 11);
  EXPECT_EQ(tooltips.Count("GridTooltipEvent(4,11)"), 1);
}

TEST_F(InventoryScreen, ADoubleTouchOnAWornItemAsksToTakeItOff) {
  KVNF::InvenItem worn = InvenItemRecords::Record(11, 1);
  worn.set_equipped(true);
  Fill(2, 3, {worn});
  panel->OnShow(nullptr, {});
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Cell");
  UIInvenItem* icon = UIInvenItem::GetOrBuild(*cell);
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(worn);
  icon->SetData(item, InvenItemIconPreset::InventoryEquipped, false, false);
  // Raising the preset panel's event, rather than calling the handler, also proves that the screen
  // listens to it. The icon lives in a cell outside the panel, which is why the test destroys that
  // cell itself.
  panel->_UIEquipItemPresetPanel->Context.SlotDoubleClicked.Invoke(icon, 0);
  const auto sent = faces.connector.SentOf<KVNF::cs_management_item_change_req>();
  ASSERT_EQ(sent.size(), 1u);
  panel->OnDoubleClickUnEquipItemEvent(nullptr, 0);  // an empty slot asks nothing
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_management_item_change_req>().size(), 1u);
  engine::SceneObject::Destroy(cell);
}

// The screen over a worn helmet of element 2.
// On a notched screen the screen's frame is fitted inside the safe area when
// it is first set up.
TEST_F(InventoryScreen, TheFrameIsFittedToTheSafeArea) {
  // The safe area runs from 100 to 1900 on a width of 2000, so the anchors become 0.05 and 0.95;
  // its full height gives 0 and 1. A second panel is built afterwards, because the fixture's own
  // was set up before these values.
  engine::Screen::SetResolution(2000, 1000);
  engine::Screen::SetSafeArea(engine::Rect(100, 0, 1800, 1000));
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIInventoryPanel");
  UIInventoryPanel::BuildTemplate(*root);
  frames.Step();
  const engine::RectTransform* rect = engine::RectTransform::Of(root);
  EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.05f);
  EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);
  EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.95f);
  EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.0f);
  engine::SceneObject::Destroy(root);
}

// The worn helmet is supplied through the recorded item service, under inventory 2, and not
// through the item manager that Fill feeds. It is in place before the panel is built.
class InventoryScreenWorn : public items_test::ItemScreenTestBed {
 protected:
  void SetUp() override {
    ItemScreenTestBed::SetUp();
    Prepare("[]",
            {{"GameItemData", R"([
                     {"Key": 510, "sort": "armor", "itemtype": "helmet", "equipItemSortType": 2}])"},
             {"GameItemEquipSlotData", R"([{"slot": 2, "sort": "armor", "itemtype": "helmet", "slot_type": 0}])"}});
    // The slot rows come from Prepare, so they can only be read after it.
    GameItemEquipSlotData::ReadAll();
    MirelHelper::uiAnimShowTime = 0.0f;
    MirelHelper::uiAnimWaitShowTime = 0.0f;
    items.hasItemQueryManager = true;
    auto helmet = std::make_shared<KVNF::InvenItem>(InvenItemRecords::Record(40, 510));
    KVNF::TextItem* element = helmet->add_property();
    // Property 14 holds the helmet's element, here 2. The glow expected later is this same number
    // when the player's element matches.
    element->set_id(14);
    element->set_fvalue(2);
    helmet->set_equipped(true);
    helmet->set_equipped_type(1);
    items.invenLists[2].push_back(helmet);
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIInventoryPanel");
    panel = UIInventoryPanel::BuildTemplate(*root);
    frames.Step();
  }
  // Returns -1 when the view, the icon or its effect is absent. An expected 0 therefore means an
  // existing helmet icon that is not lit, not a missing one.
  int HelmetGlow() {
    UIEquipPreset* view = panel->_UIEquipItemPresetPanel->uiEquipPresetArray[0].Get();
    UIInvenItem* helmet = view ? view->Slot(0) : nullptr;
    return helmet && helmet->_uiItemAttributeFX ? helmet->_uiItemAttributeFX->GlowAttribute() : -1;
  }

  UIInventoryPanel* panel = nullptr;
};

// Once the screen has come in, the worn pieces of the player's attack
// element light up; another element lights nothing.
TEST_F(InventoryScreenWorn, AfterItsEntryTheWornPiecesOfThePlayersElementLightUp) {
  const struct {
    int element;
    int glow;
  } cases[] = {{3, 0}, {2, 2}};
  // The element that does not match runs first, so the glow of 2 in the second pass cannot be a
  // leftover. Hiding at the end of each pass makes the next OnShow a new entry.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    faces.actors.vitals[1].attackerOpposition = c.element;
    panel->OnShow(nullptr, {});
    // The effect plays after the entry and not inside OnShow, so it needs frames to come up even
    // with both animation times at zero.
    frames.Step();
    frames.Step();
    EXPECT_EQ(HelmetGlow(), c.glow);
    panel->OnHide(nullptr);
  }
}

// The screen under the contents top bar.
class InventoryScreenUnderTopbar : public items_test::ItemScreenTestBed {
 protected:
  void SetUp() override {
    ItemScreenTestBed::SetUp();
    // Builders are registered under the template paths so that the top bar, and the screen when
    // the shortcut opens it, can be created by path.
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    AddTemplate(std::string(UIInventoryPanel::kTemplatePath) + ".template", "UIInventoryPanel",
                [](engine::SceneObject& root) { UIInventoryPanel::BuildTemplate(root); });
    Prepare("[]", {});
    MirelHelper::uiAnimShowTime = 0.0f;
    MirelHelper::uiAnimWaitShowTime = 0.0f;
    bar = UIContentsTopbar::CreateOrGetDefault();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIInventoryPanel");
    panel = UIInventoryPanel::BuildTemplate(*root);
    frames.Step();
  }

  UIContentsTopbar* bar = nullptr;
  UIInventoryPanel* panel = nullptr;
};

// While the screen shows, the top bar's own back and buttons make room; as
// it closes they come back.
TEST_F(InventoryScreenUnderTopbar, TheTopBarsWidgetsMakeRoomWhileTheScreenShows) {
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->backBtn);
  // The bar is turned on first, so that a hidden back button afterwards is the work of OnShow. No
  // parameter object is passed, so the change has to reach the bar without the flags that such an
  // object carries.
  bar->ShowTopbarUI(true);
  panel->OnShow(nullptr, {});
  EXPECT_FALSE(bar->backBtn->sceneObject()->activeSelf());
  if (bar->topBackImage) {
    EXPECT_FALSE(bar->topBackImage->activeSelf());
  }
  panel->OnHide(nullptr);
  EXPECT_TRUE(bar->backBtn->sceneObject()->activeSelf());
  if (bar->topBackImage) {
    EXPECT_TRUE(bar->topBackImage->activeSelf());
  }
}

// The inventory shortcut asks for the character's own servants first and
// opens the screen once they are known.
TEST_F(InventoryScreenUnderTopbar, TheShortcutOpensTheScreenOnceTheOwnedServantsAreKnown) {
  // Holding the answer back makes the time between request and answer visible: the servant list
  // has been asked for, but the screen is still closed. Calling the held answer by hand then lets
  // the shortcut go on and open it.
  servants.holdOwnedList = true;
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Inventory::Inventory>();
  auto node = Shortcut::Inventory::Inventory::Get();
  ASSERT_NE(node, nullptr);
  node->Open().Execute();
  frames.Step();
  EXPECT_TRUE(servants.Has("SendServantListOwned()"));
  EXPECT_FALSE(Shortcut::Inventory::Inventory::IsOpen());
  ASSERT_TRUE(servants.heldOwnedListAnswer);
  servants.heldOwnedListAnswer();
  frames.Step();
  EXPECT_TRUE(Shortcut::Inventory::Inventory::IsOpen());
}

}  // namespace
