#include "features/items/use/UISelectUseItemPanel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/use/MirelItemCoolTimeManager.h"
#include "features/items/use/MirelUseItemManager.h"
#include "features/items/use/UISelectEquipItem.h"
#include "features/items/use/UISelectEquipItemPanel.h"
#include "features/items/use/UISelectItemPanelTemplate.h"
#include "net/connector/records/control.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr int kUISelectUseItemPanelTestSlot0 = MirelUseItemManager::USE_ITEM_START_INDEX;

using InvenItemRecords::Control;

// Builds an entry for item key 200, which has a row in the fixture's table. An id of 0 makes it an
// entry that is out of stock.
UseItemData Entry(std::int64_t id, std::int64_t slotAmount, std::int64_t max, std::int64_t total = 3) {
  UseItemData d;
  d.id = id;
  d.key = 200;
  d.slotAmount = slotAmount;
  d.currentAmount = max;
  d.totalAmount = total;
  return d;
}

class SelectionPanels : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    MirelNetowrkEventReceiver::ClearVariables();
    tables.Add("GameItemData", R"([{"Key": 200, "sort": "potionUse", "itemtype": "char", "icon": "Item/hp"},
                                   {"Key": 201, "sort": "potionUse", "itemtype": "summon", "icon": "Item/gd"}])")
        .Open();
    // The panels are built by the same functions that Register hands out, so the tests cover the
    // real layout and its references.
    AddTemplate(std::string(UISelectUseItemPanel::kTemplatePath) + ".template", "UISelectUseItemPanel",
                UISelectItemPanelTemplate::BuildUseItemPanel);
    AddTemplate(std::string(UISelectEquipItemPanel::kTemplatePath) + ".template", "UISelectEquipItemPanel",
                UISelectItemPanelTemplate::BuildEquipItemPanel);
    Pack();
    items.hasItemQueryManager = true;
    // Maps the ids used here to inventory type 2, which the sent request is later expected to
    // carry.
    items.invenTypesById = {{5, 2}, {6, 2}, {7, 2}};
    // With a HUD present, Start hides the bar and opens on its page, here page 1, the second one.
    combat.skillHud = true;
    combat.useItemPage = 1;
  }
  void TearDown() override {
    // Released first and followed by a frame, so the panels' OnDestroy still finds the recording
    // services, which go away with the fixture.
    UISelectUseItemPanel::ReleaseDefault();
    UISelectEquipItemPanel::ReleaseDefault();
    frames.Step();
    // The cached rows are static and would otherwise carry over into the next test.
    GameItemData::CachedData.clear();
    MirelNetowrkEventReceiver::ClearVariables();
    WidgetsTestBed::TearDown();
  }

  // Makes a cell with just an icon and a label. The missing buttons and effect are allowed, since
  // the cell checks its references before using them.
  UISelectEquipItem* NewCell() {
    engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>("Cell", canvas->transform());
    auto* cell = o->AddComponent<UISelectEquipItem>();
    auto* icon = engine::SceneObject::CreateWith<engine::RectTransform>("Icon", o->transform());
    cell->iconImage = icon->AddComponent<engine::Image>();
    auto* count = engine::SceneObject::CreateWith<engine::RectTransform>("Count", o->transform());
    cell->countText = count->AddComponent<engine::RichTextLabel>();
    return cell;
  }
  UISelectUseItemPanel* Open() {
    UISelectUseItemPanel* panel = UISelectUseItemPanel::CreateOrGetDefault(canvas->transform());
    KVNF::InvenItem record;
    record.mutable_item()->set_id(7);
    record.mutable_item()->set_key(201);
    record.mutable_item()->set_count(4);
    KVNFCopyClass::InvenItem item;
    item.CopyEx(record);
    // The item is handed over before the panel is shown, and the frame step then runs Start. It is
    // item 7 with a count of 4.
    panel->SetNewUseItemData(item);
    panel->Show();
    frames.Step();
    return panel;
  }

  tablebuilder::FixtureTables tables;
  // Each recorder stands before the ScopedFace that points to it. Members are destroyed in reverse
  // order, so the service is unhooked before its recorder goes.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
};

TEST_F(SelectionPanels, HoldingACounterStepsFasterTheLongerItIsHeld) {
  UISelectEquipItem* cell = NewCell();
  UseItemData entry = Entry(5, 1, 5000);
  cell->SetData(&entry);
  std::vector<std::int64_t> told;
  cell->SetChangedStackCountListener([&](std::int64_t n) { told.push_back(n); });
  // Calls in the middle of each 0.2 s step: 14 steps of 1 up to 3 s, 15 of
  // 10 up to 6 s, 15 of 100 up to 9 s, then 1000 each, never above 5,000.
  struct Mark {
    int lastStep;
    std::int64_t amount;
  };
  // Starting from 1: 14 steps of 1 give 15, 15 steps of 10 give 165, and 15 steps of 100 give
  // 1665. Of the last four steps of 1000, three reach 4665 and the fourth is cut from 5665 to
  // 5000.
  const Mark marks[] = {{14, 15}, {29, 165}, {44, 1665}, {48, 5000}};
  // The step number and the time run on from mark to mark, so the whole table is one unbroken
  // hold.
  int step = 1;
  float t = 0.0f;
  for (const Mark& m : marks) {
    for (; step <= m.lastStep; ++step) {
      // Step 14 falls at 2.9 s and step 15 at 3.1 s. Staying 0.1 s away from the borders keeps
      // float rounding from moving a call into the next step.
      t = 0.2f * static_cast<float>(step) + 0.1f;
      cell->OnLongClickPlusButton(t);
      cell->OnLongClickPlusButton(t + 0.02f);  // the same step: once
    }
    EXPECT_EQ(cell->SelectedStackCount(), m.amount) << m.lastStep;
  }
  EXPECT_EQ(told.back(), 5000);
  EXPECT_EQ(cell->countText->text(), "5000");
  const std::size_t before = told.size();
  // Plus and minus share one tick checker, so a step already counted for one is not counted again
  // for the other.
  cell->OnLongClickMinusButton(t);  // the same step as the last call: nothing
  EXPECT_EQ(told.size(), before);

  // 1 - 1 would be 0, which the floor raises back to 1.
  cell->SetSelectedStackCount(1);
  cell->OnClickMinusButton();
  EXPECT_EQ(cell->SelectedStackCount(), 1);
  UseItemData none = Entry(5, 0, 0);
  cell->SetData(&none);
  cell->OnClickPlusButton();
  EXPECT_EQ(cell->SelectedStackCount(), 0);  // a maximum of 0 wins
  // 3,000,000,000 does not fit in a signed 32-bit integer, so a narrower type anywhere on the way
  // would show up here.
  UseItemData big = Entry(5, 3'000'000'000LL, 5'000'000'000LL);
  cell->SetData(&big);
  cell->OnClickPlusButton();
  EXPECT_EQ(cell->SelectedStackCount(), 3'000'000'001LL);  // 64-bit counts
}

TEST_F(SelectionPanels, ACellShowsItsEntryDimmedWithoutAnInstanceAndEmptiesWithoutOne) {
  UISelectEquipItem* cell = NewCell();
  // Slot amount, maximum and total all differ, so the checks below tell which field ends up where:
  // the label shows the total of 9, not 2 or 6.
  UseItemData held = Entry(5, 2, 6, 9);
  cell->SetData(&held);
  EXPECT_EQ(cell->itemId, 5);
  EXPECT_EQ(cell->SelectedStackCount(), 2);
  EXPECT_EQ(cell->MaxStackCount(), 6);
  EXPECT_EQ(cell->countText->text(), "9");
  EXPECT_EQ(cell->countText->color().a, 1.0f);
  // The total is still 9, yet the label is blank: the id of 0 decides, not the amount.
  UseItemData out = Entry(0, 0, 0, 9);
  cell->SetData(&out);
  EXPECT_TRUE(cell->IsStockOut());
  EXPECT_EQ(cell->countText->text(), "");
  EXPECT_FLOAT_EQ(cell->countText->color().a, 0.4f);
  cell->SetData(nullptr);
  EXPECT_EQ(cell->itemId, -1);
  EXPECT_FALSE(cell->iconImage->sceneObject()->activeSelf());
  EXPECT_FALSE(cell->countText->sceneObject()->activeSelf());
}

TEST_F(SelectionPanels, PlacingAnItemMovesItAndSendsTheChangedSlotsThenCloses) {
  // The manager is built from the query model and the cool-time manager, so both are declared
  // first and outlive it.
  items_test::ItemQueryModel queries;
  MirelItemCoolTimeManager coolTimes{[](std::int64_t, std::string&, std::string&) { return false; }};
  MirelUseItemManager useItems{queries.manager(), coolTimes};
  google::protobuf::RepeatedPtrField<KVNF::PCControlItem> full;
  *full.Add() = Control(5, 200, kUISelectUseItemPanelTestSlot0, 3);
  *full.Add() = Control(7, 201, kUISelectUseItemPanelTestSlot0 + 2, 4);
  // Item 5 now holds the first slot and item 7 the third. Open also offers item 7, so placing it
  // below is a move and not a first placement.
  useItems.ApplyPCControl(full);

  UISelectUseItemPanel* panel = Open();
  // Two pages of four cells.
  ASSERT_EQ(panel->Cells().size(), 8u);
  EXPECT_EQ(panel->Cells()[0]->itemId, 5);
  EXPECT_EQ(panel->Cells()[2]->itemId, 7);
  EXPECT_EQ(panel->Cells()[1]->itemId, -1);
  EXPECT_TRUE(combat.Has("SetActiveUseItemSlot(false)"));
  EXPECT_EQ(panel->Page(), 1);  // the HUD bar's page

  panel->OnClickButton(1);  // item 7 goes to slot 1002 and leaves 1003
  EXPECT_EQ(panel->Cells()[1]->itemId, 7);
  EXPECT_EQ(panel->Cells()[2]->itemId, -1);
  // The move left this cell with a maximum of 0, so its count stays 0, but the step still reports
  // and adds index 2 to the changed cells.
  panel->Cells()[2]->OnClickPlusButton();  // a changed cell without an item
  panel->OnClickButton(3);                 // ignored while sending
  panel->OnClickBackImageBtn();            // so is the backdrop
  EXPECT_TRUE(panel->IsShow());
  // Index 1 comes from the click and index 2 from the plus. Index 3 is absent because its click
  // came while the send was pending.
  EXPECT_EQ(panel->SelectedArraySet(), (std::vector<int>{1, 2}));
  // 0.2 s is short of the 0.3 s delay, so nothing may have been sent yet. The second step brings
  // the time to 0.4 s.
  frames.StepSeconds(0.2);
  EXPECT_TRUE(items.itemChanges.empty());
  frames.StepSeconds(0.2);
  ASSERT_EQ(items.itemChanges.size(), 1u);  // the emptied cell sends nothing
  EXPECT_EQ(items.itemChanges[0].action, static_cast<int>(Define::Inventory::ChangeAction::Equip));
  EXPECT_EQ(items.itemChanges[0].id, 7);
  EXPECT_EQ(items.itemChanges[0].quickSlotIndex, kUISelectUseItemPanelTestSlot0 + 1);
  EXPECT_EQ(items.itemChanges[0].invenType, 2);
  EXPECT_EQ(items.itemChanges[0].value, 1);
  EXPECT_TRUE(items.itemChanges[0].busyIndicator);
  // Another frame lets the closed panel be destroyed, and it is OnDestroy that hands the page over
  // and shows the bar again.
  frames.Step();
  EXPECT_EQ(UISelectUseItemPanel::GetDefault(), nullptr);
  EXPECT_TRUE(combat.Has("SetItemSlotPage(1)"));
  EXPECT_TRUE(combat.Has("SetActiveUseItemSlot(true)"));
}

TEST_F(SelectionPanels, TheRowSitsOnTheHudBarPagesBySwipeAndHandsTheBarThePageItEndsOn) {
  engine::SceneObject* bar = engine::SceneObject::CreateWith<engine::RectTransform>("Bar", canvas->transform());
  engine::RectTransform::Of(bar)->SetAnchoredPosition({120.0f, -240.0f});
  // Must be set before Open, because Start reads the bar's position once.
  combat.useItemSlotArea = bar->transform();
  UISelectUseItemPanel* panel = Open();
  EXPECT_EQ(panel->_root.Get()->position(), bar->transform()->position());
  UIScrollSnapPager* pager = panel->_itemSlotscrollSnap.Get();
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(pager->_content.Get(), panel->_itemSlot.Get());
  EXPECT_EQ(panel->Page(), 1);  // the HUD bar's page
  // On page 1 the row lies one page width to the left of its first position, so adding the width
  // gives the x expected for page 0.
  const float firstPageX = panel->_itemSlot.Get()->anchoredPosition().x + pager->_pageWidth;

  engine::PointerEventData drag;
  pager->OnBeginDrag(drag);
  // Dragging right by 0.4 of a page, 136 of 340, is enough for the pager to snap back to the page
  // before.
  drag.delta = {pager->_pageWidth * 0.4f, 0.0f};
  pager->OnDrag(drag);
  pager->OnEndDrag(drag);
  EXPECT_EQ(panel->Page(), 0);
  EXPECT_FLOAT_EQ(panel->_itemSlot.Get()->anchoredPosition().x, firstPageX);

  panel->Hide();
  frames.Step();
  // The bar receives the page reached by the swipe, not the page 1 it had at opening.
  EXPECT_TRUE(combat.Has("SetItemSlotPage(0)"));
  EXPECT_TRUE(combat.Has("SetActiveUseItemSlot(true)"));
}

TEST_F(SelectionPanels, TheBackdropClosesAnIdlePanelAndCancelClosesTheEquipPanel) {
  UISelectUseItemPanel* panel = Open();
  // No cell was clicked, so no send is running and the backdrop may close the panel.
  panel->OnClickBackImageBtn();
  frames.Step();
  EXPECT_EQ(UISelectUseItemPanel::GetDefault(), nullptr);
  EXPECT_TRUE(items.itemChanges.empty());

  UISelectEquipItemPanel* equip = UISelectEquipItemPanel::CreateOrGetDefault(canvas->transform());
  equip->Show();
  frames.Step();
  // The equip panel has one page of cells, where the use-item panel has two.
  EXPECT_EQ(equip->uiSelectEquipItemArray.size(), 4u);
  // OK has an empty handler, so the panel is still open afterwards and cancel is what closes it.
  equip->okBtn->onClick.Invoke();
  EXPECT_TRUE(equip->IsShow());
  equip->cancelBtn->onClick.Invoke();
  frames.Step();
  EXPECT_EQ(UISelectEquipItemPanel::GetDefault(), nullptr);
}

}  // namespace
