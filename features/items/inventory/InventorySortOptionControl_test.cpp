/*
 * Drives the sort menu through its row buttons and checks both the rows and the sort requests
 * recorded by the fake connector. The fixture builds the control and menu by hand and loads one
 * inventory sorted by type 1, descending. Time moves only when a test sets the fake clock and
 * calls the timer's Update.
 */
#include "features/items/inventory/InventorySortOptionControl.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/items/testing/ItemQueryModel.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "ui/framework/UISortOption.h"
#include "ui/widgets/testing/InvenItemRecords.h"
#include "util/MirelTimerEvent.h"

namespace {

using Define::Inventory::InvenType;

// Stands in for the factory of BuildTemplate and fills the same row fields, so the menu can draw
// and lock these rows.
UISortOptionItem* MakeRow(engine::Transform* parent) {
  auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Row", parent);
  auto* row = object->AddComponent<UISortOptionItem>();
  row->_sortBtn = object->AddComponent<engine::Button>();
  row->_titleText = engine::SceneObject::CreateWith<engine::RectTransform>("Title", object->transform())
                        ->AddComponent<engine::RichTextLabel>();
  row->_arrowUpImg = engine::SceneObject::CreateWith<engine::RectTransform>("Up", object->transform());
  row->_arrowDownImg = engine::SceneObject::CreateWith<engine::RectTransform>("Down", object->transform());
  row->_selectedImg = engine::SceneObject::CreateWith<engine::RectTransform>("Selected", object->transform());
  return row;
}

class SortMenu : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Receiver and timer state is static, so it is cleared here and again in TearDown to keep one
    // test's leftovers out of the next.
    MirelNetowrkEventReceiver::ClearVariables();
    MirelTimerEvent::ClearVariables();
    auto* holder = engine::SceneObject::CreateWith<engine::RectTransform>("Sort");
    control = holder->AddComponent<InventorySortOptionControl>();
    auto* menuObject = engine::SceneObject::CreateWith<engine::RectTransform>("Menu", holder->transform());
    menu = menuObject->AddComponent<UISortOption>();
    menu->_itemFactory = MakeRow;
    control->_uiSortOption = menu;
    control->SetItemModel(&manager.manager());
    KVNF::InvenItemQueryResult list = InvenItemRecords::List(2, 3, {}, 30);
    // Type 1 descending differs from the options' initial state (none selected, all ascending), so
    // a test can tell that Open really read the query.
    list.set_sort_type(1);
    list.set_use_asc_sort(false);
    manager.SetSubscribeData(list, false);
  }
  void TearDown() override {
    MirelTimerEvent::ClearVariables();
    MirelNetowrkEventReceiver::ClearVariables();
    EngineTest::TearDown();
  }
  UISortOptionItem& Row(int i) { return *menu->GetItem(i); }
  void Click(int i) {
    frames.Step();  // the rows wire their buttons at their start
    // Invoke calls the listeners directly, whatever the button's interactable state, which lets a
    // test click again while the rows are locked.
    Row(i)._sortBtn->onClick.Invoke();
  }
  std::vector<const KVNF::InvenItemQuery*> SortsSent() const {
    std::vector<const KVNF::InvenItemQuery*> out;
    for (const auto* req : faces.connector.SentOf<KVNF::cs_management_item_list_req>()) {
      // Other item list requests may be recorded too; only those with a single query that asks for
      // a sort are counted. The pointers lead into the recorded requests and are valid only while
      // the connector keeps them.
      if (req->query_size() == 1 && req->query(0).req_sort_slot() == 1) out.push_back(&req->query(0));
    }
    return out;
  }

  // Members are built in this order and destroyed in reverse, so the faces exist before the item
  // model and outlast it.
  ItemsTestFaces faces;
  items_test::ItemQueryModel manager;
  InventorySortOptionControl* control = nullptr;
  UISortOption* menu = nullptr;
};

TEST_F(SortMenu, OpeningMarksTheServersSortWithItsDirection) {
  control->Open(InvenType::CharInven);
  EXPECT_TRUE(menu->sceneObject()->activeSelf());
  ASSERT_EQ(menu->ItemCount(), 3);
  EXPECT_TRUE(Row(1)._selectedImg->activeSelf());
  EXPECT_TRUE(Row(1)._arrowDownImg->activeSelf());
  EXPECT_FALSE(Row(0)._selectedImg->activeSelf());
  // Only the selected option takes the query's direction; the others still show their initial
  // ascending arrow.
  EXPECT_TRUE(Row(0)._arrowUpImg->activeSelf());
  EXPECT_TRUE(Row(2)._arrowUpImg->activeSelf());
}

TEST_F(SortMenu, NoQueryForTheInventoryLeavesTheMenuClosed) {
  // The fixture's menu object starts active, so it is closed by hand first; otherwise the check
  // could not show that Open left it alone.
  menu->sceneObject()->SetActive(false);
  control->Open(InvenType::ItemStorage);
  EXPECT_FALSE(menu->sceneObject()->activeSelf());
}

TEST_F(SortMenu, TheSelectedOptionFlipsAndAnotherKeepsItsDirection) {
  control->Open(InvenType::CharInven);
  // Option 1 starts descending, so the two clicks send 1 and then 0. Option 2 was not selected
  // before, so its click keeps the initial ascending direction and sends 1.
  Click(1);
  Click(1);
  Click(2);
  const auto sent = SortsSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]->sort_type(), 1);
  EXPECT_EQ(sent[0]->use_asc_sort(), 1);
  EXPECT_EQ(sent[1]->use_asc_sort(), 0);
  EXPECT_EQ(sent[2]->sort_type(), 2);
  EXPECT_EQ(sent[2]->use_asc_sort(), 1);
  EXPECT_EQ(sent[2]->inven_type(), 2);
  EXPECT_EQ(control->SelectedSortIndex(), 2);
}

TEST_F(SortMenu, TheButtonsStayLockedForFiveSecondsAfterAChoice) {
  control->Open(InvenType::CharInven);
  Click(0);
  EXPECT_FALSE(Row(0)._sortBtn->interactable());
  EXPECT_FALSE(Row(2)._sortBtn->interactable());
  // The two times lie just either side of the five-second lock: at 4.9 the timer must not have
  // finished, at 5.1 it must have.
  faces.core.realtime = 4.9f;
  MirelTimerEvent::Update();
  EXPECT_FALSE(Row(1)._sortBtn->interactable());
  faces.core.realtime = 5.1f;
  MirelTimerEvent::Update();
  EXPECT_TRUE(Row(1)._sortBtn->interactable());
}

TEST_F(SortMenu, WithoutTheItemModelTheChoiceChangesOnScreenOnly) {
  control->Open(InvenType::CharInven);
  // The model is removed only after Open, which needs its query to fill the options; without them
  // the click would be ignored.
  control->SetItemModel(nullptr);
  Click(2);
  EXPECT_TRUE(SortsSent().empty());
  EXPECT_TRUE(Row(2)._selectedImg->activeSelf());
}

}  // namespace
