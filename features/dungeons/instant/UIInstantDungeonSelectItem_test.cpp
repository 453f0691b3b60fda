/*
 * Checks one select cell on its own, without the dungeon window. A single test binds it first as a
 * header and then as a dungeon row, and reads which parts are active, which text is shown and
 * whether a click reaches the listener.
 */
#include "features/dungeons/instant/UIInstantDungeonSelectItem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingAssets.h"

namespace {

class UIInstantDungeonSelectItemTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("List");
    item = UIInstantDungeonSelectItem::Build(root->transform())->GetComponent<UIInstantDungeonSelectItem>();
  }
  RecordingAssets assets;
  // Declared after assets, so it is destroyed before the double it points to.
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = nullptr;
  UIInstantDungeonSelectItem* item = nullptr;
};

TEST_F(UIInstantDungeonSelectItemTest, AHeaderShowsItsTabArrowAndLookAndADungeonRowItsOwn) {
  int clicks = 0;
  // The day icon is switched on first, so the check below sees SetParentItem hide it again.
  item->SetDailyIcon(2);
  item->SetParentItem("Forest", [&] { ++clicks; });
  EXPECT_TRUE(item->_parentTab->activeSelf());
  EXPECT_FALSE(item->_childTab->activeSelf());
  EXPECT_FALSE(item->_dailyIcon->sceneObject()->activeSelf()) << "a header starts without its day icon";
  EXPECT_EQ(item->_parentNameText->text(), "Forest");
  item->SetParentArrow(true);
  EXPECT_TRUE(item->_openArrow->activeSelf());
  EXPECT_FALSE(item->_closeArrow->activeSelf());
  item->SetParentArrow(false);
  EXPECT_FALSE(item->_openArrow->activeSelf());
  EXPECT_TRUE(item->_closeArrow->activeSelf());
  item->SetParentSelectItem(true);
  EXPECT_TRUE(item->_parentSelect->activeSelf());
  EXPECT_FALSE(item->_parentNormal->activeSelf());
  item->SetParentSelectItem(false);
  EXPECT_FALSE(item->_parentSelect->activeSelf());
  EXPECT_TRUE(item->_parentNormal->activeSelf());
  // Comes after SetParentItem, which would otherwise hide the icon again.
  item->SetDailyIcon(3);
  EXPECT_TRUE(item->_dailyIcon->sceneObject()->activeSelf());
  item->_button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);

  // The same cell becomes a dungeon row; nullptr turns into an empty function that replaces the
  // counting listener, so the next click leaves clicks at 1.
  item->SetChildItem("Wolf den", nullptr);
  EXPECT_FALSE(item->_parentTab->activeSelf());
  EXPECT_TRUE(item->_childTab->activeSelf());
  EXPECT_EQ(item->_childNameText->text(), "Wolf den");
  item->_button->onClick.Invoke();
  EXPECT_EQ(clicks, 1) << "a row without a listener does nothing";
  EXPECT_TRUE(item->IsLock()) << "a row is made in its lock show type";
}

}  // namespace
