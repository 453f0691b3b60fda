/*
 * Checks the name lookup and the sibling places on a small canvas. SetUp puts one unrecorded child
 * there, each test adds panels behind it, and refreshing should bring the recorded ones in front.
 * The tests then compare sibling indices and the stored records.
 */
#include "ui/framework/UIRelativeSibling.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::SceneObject;
using Group = UIRelativeSibling::SiblingType;

class SiblingOrder : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = SceneObject::Create("Contents");
    // This child is never recorded; it starts at index 0 and shows how recorded panels push others
    // back.
    SceneObject::Create("Other", canvas->transform());
  }
  SceneObject* Panel(const char* name) { return SceneObject::Create(name, canvas->transform()); }
  int Index(SceneObject* o) { return o->transform()->GetSiblingIndex(); }

  SceneObject* canvas = nullptr;
};

// The numbers pin positions in the order lists, so inserting or removing a name ahead of a checked
// one breaks this test. The last case is in no list and must give None and -1.
TEST_F(SiblingOrder, LookupOrderAndGroups) {
  const struct {
    const char* type;
    Group group;
    int order;
  } cases[] = {{"UIChattingPortraitPanel", Group::HUD, 0},
               {"UIRouletteHUD", Group::CasinoHUD, 0},
               {"UINPCGameDialog", Group::Contents, 0},
               {"UIInventoryPanel", Group::Contents, 14},
               {"UI.Exchange.UIExchangeNumpad", Group::Contents, 82},
               {"UIColorPickWindow", Group::Contents, 87},
               {"UICashShopItemDetailPopup", Group::None, -1}};
  for (const auto& c : cases) {
    Group group;
    int order;
    UIRelativeSibling::GetSiblingInfo(c.type, group, order);
    EXPECT_EQ(group, c.group) << c.type;
    EXPECT_EQ(order, c.order) << c.type;
  }
}

TEST_F(SiblingOrder, PanelsTakeTheFirstPlacesInTableOrderWhateverWasMadeFirst) {
  SceneObject* topbar = Panel("topbar");
  UIRelativeSibling::RefreshRelativeSibling("UIContentsTopbar", topbar);
  SceneObject* inventory = Panel("inventory");
  UIRelativeSibling::RefreshRelativeSibling("UIInventoryPanel", inventory);
  // The inventory is made last but has the lower sort order, so it takes place 0 and moves the top
  // bar from 0 to 1.
  EXPECT_EQ(Index(inventory), 0);
  EXPECT_EQ(Index(topbar), 1);
  EXPECT_EQ(canvas->transform()->GetChild(2)->sceneObject()->name(), "Other");
}

TEST_F(SiblingOrder, ATypeOfNoGroupIsLeftWhereItIs) {
  SceneObject* item = Panel("item");
  UIRelativeSibling::RefreshRelativeSibling("UIInvenItem", item);
  // The panel was created behind "Other", so index 1 means that it was not moved.
  EXPECT_EQ(Index(item), 1);
  EXPECT_TRUE(UIRelativeSibling::Records(Group::None).empty());
}

TEST_F(SiblingOrder, ASecondInstanceOfATypeGetsItsOwnRecord) {
  SceneObject* a = Panel("a");
  SceneObject* b = Panel("b");
  UIRelativeSibling::RefreshRelativeSibling("UIInventoryPanel", a);
  UIRelativeSibling::RefreshRelativeSibling("UIInventoryPanel", b);
  // Repeats the call for b: three calls, but only two different objects, hence two records.
  UIRelativeSibling::RefreshRelativeSibling("UIInventoryPanel", b);
  EXPECT_EQ(UIRelativeSibling::Records(Group::Contents).size(), 2u);
}

TEST_F(SiblingOrder, APanelDestroyedWithoutBeingForgottenDoesNotPushTheOthersUp) {
  SceneObject* dialog = Panel("dialog");
  UIRelativeSibling::RefreshRelativeSibling("UINPCGameDialog", dialog);
  engine::Object::Destroy(dialog);
  // The frame step lets the destruction take effect, so that the record's reference reads as empty
  // in the next refresh.
  frames.Step();
  SceneObject* inventory = Panel("inventory");
  UIRelativeSibling::RefreshRelativeSibling("UIInventoryPanel", inventory);
  // Had the dead dialog, with order 0, kept its place, the inventory would be at 1.
  EXPECT_EQ(Index(inventory), 0);
  EXPECT_EQ(UIRelativeSibling::Records(Group::Contents).size(), 1u);
}

TEST_F(SiblingOrder, ForgettingAndClearing) {
  SceneObject* a = Panel("a");
  SceneObject* b = Panel("b");
  UIRelativeSibling::RefreshRelativeSibling("UIInventoryPanel", a);
  UIRelativeSibling::RefreshRelativeSibling("UIContentsTopbar", b);
  UIRelativeSibling::RemoveRelativeSiblingIndex("UIInventoryPanel", a);
  ASSERT_EQ(UIRelativeSibling::Records(Group::Contents).size(), 1u);
  EXPECT_EQ(UIRelativeSibling::Records(Group::Contents)[0].hasObject.Get(), b);
  UIRelativeSibling::Clear();
  EXPECT_TRUE(UIRelativeSibling::Records(Group::Contents).empty());
  // Clear drops records only; the list still has 88 names, indices 0 to 87.
  EXPECT_EQ(UIRelativeSibling::OrderList(Group::Contents).size(), 88u);
}

}  // namespace
