#include "ui/framework/UIAssign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIDoubleTabButton.h"

namespace assign_test {

using engine::SceneObject;
using engine::testing::UiTestScene;

class Panel : public engine::Behaviour {
 public:
  engine::Ref<SceneObject> _icon2;
  engine::Ref<engine::Image> _title;
  std::vector<engine::Ref<SceneObject>> _item;
  std::vector<engine::Ref<SceneObject>> _iconList;

  static const UIAssign::Table<Panel>& AssignTable() {
    static const UIAssign::Table<Panel> table{UIAssign::Field("_icon2", &Panel::_icon2),
                                              UIAssign::Field("_title", &Panel::_title),
                                              UIAssign::Array("_item", &Panel::_item),
                                              UIAssign::Array("_icon2", &Panel::_iconList)};
    return table;
  }
};

class Assign : public engine::testing::EngineTest {
 protected:
  SceneObject* Child(SceneObject* parent, const std::string& name) {
    return SceneObject::CreateWith<engine::RectTransform>(name, parent->transform());
  }
};

TEST_F(Assign, FieldsBindToChildrenByName) {
  SceneObject* root = SceneObject::CreateWith<engine::RectTransform>("Panel");
  for (const char* name : {"item2", "item10", "Item3", "item1", "icon", "icon2", "icon7"}) Child(root, name);
  Child(root, "title")->AddComponent<engine::Image>();
  auto* panel = root->AddComponent<Panel>();
  UIAssign::Assign(panel);
  ASSERT_TRUE(panel->_icon2);
  EXPECT_EQ(panel->_icon2->name(), "icon2");
  ASSERT_TRUE(panel->_title);
  EXPECT_EQ(panel->_title->sceneObject()->name(), "title");
  std::vector<std::string> items;
  for (auto& i : panel->_item) items.push_back(i->name());
  EXPECT_EQ(items, (std::vector<std::string>{"item1", "item10", "item2"}));
  std::vector<std::string> icons;
  for (auto& i : panel->_iconList) icons.push_back(i->name());
  // Trailing digits are dropped on both sides, so "icon" (no digits) is taken too.
  EXPECT_EQ(icons, (std::vector<std::string>{"icon", "icon2", "icon7"}));
}

TEST_F(Assign, BoundFieldsAreLeftAlone) {
  SceneObject* root = SceneObject::CreateWith<engine::RectTransform>("Panel");
  Child(root, "icon2");
  Child(root, "item1");
  SceneObject* mine = SceneObject::Create("mine");
  auto* panel = root->AddComponent<Panel>();
  panel->_icon2 = mine;
  panel->_item = {mine};
  UIAssign::Assign(panel);
  EXPECT_EQ(panel->_icon2.Get(), mine);
  ASSERT_EQ(panel->_item.size(), 1u);
  EXPECT_EQ(panel->_item[0].Get(), mine);
}

TEST_F(Assign, DoubleClicksAndSingleClicks) {
  UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
  engine::Image* image = UiTestScene::MakeImage("Tab", canvas->transform(), {0, 0}, {100, 100});
  auto* button = image->sceneObject()->AddComponent<UIDoubleTabButton>();
  int singles = 0, doubles = 0;
  button->OnClickedButton = [&] { ++singles; };
  button->OnDBClickedButton = [&] { ++doubles; };
  button->Click(10.0f);
  button->Click(10.3f);
  EXPECT_EQ(doubles, 1);
  frames.Step(20);
  EXPECT_EQ(singles, 0);
  button->Click(20.0f);
  EXPECT_EQ(doubles, 1);
}

}  // namespace assign_test
