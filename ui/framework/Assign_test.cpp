/*
 * Tests the binding of a panel's fields to child objects by name, the scene stack and the
 * double-click button. The binding tests build a small object tree, run UIAssign::Assign on a
 * Panel and look at which children its fields got. The scene and button tests call their component
 * directly and step frames before checking results that may come later.
 */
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
#include "ui/framework/UISceneManager.h"

namespace assign_test {

using engine::SceneObject;
using engine::testing::UiTestScene;

// A field's key minus its leading underscore is the name looked for. _icon2 and _iconList share
// the key "_icon2", once as a single field and once as an array, to show that the digits count
// only for the single field.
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
  // Names are matched by case, which leaves out "Item3", and ordered as text, which puts "item10"
  // before "item2".
  EXPECT_EQ(items, (std::vector<std::string>{"item1", "item10", "item2"}));
  std::vector<std::string> icons;
  for (auto& i : panel->_iconList) icons.push_back(i->name());
  // Trailing digits are dropped on both sides, so "icon" (no digits) is taken too.
  EXPECT_EQ(icons, (std::vector<std::string>{"icon", "icon2", "icon7"}));
}

// Matching children exist for both preset fields, so keeping "mine" shows that a set reference or
// a non-empty list is not replaced.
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

TEST_F(Assign, UnmatchedFieldsAreEmptiedAndAPathThatLeadsNowhereChangesNothing) {
  SceneObject* root = SceneObject::CreateWith<engine::RectTransform>("Panel");
  SceneObject* body = Child(root, "Body");
  Child(body, "icon2");
  Child(body, "title");  // no Image: a component field finds none
  auto* panel = root->AddComponent<Panel>();
  UIAssign::Assign(panel, std::string_view("Nowhere/At/All"));
  EXPECT_FALSE(panel->_icon2);
  EXPECT_TRUE(panel->_item.empty());

  UIAssign::Assign(panel);  // the root's own children: only "Body"
  // Only direct children are searched, so icon2 below Body is not found.
  EXPECT_FALSE(panel->_icon2);
  EXPECT_FALSE(panel->_title);
  EXPECT_TRUE(panel->_item.empty());

  UIAssign::Assign(panel, std::string_view("Body"));
  ASSERT_TRUE(panel->_icon2);
  EXPECT_EQ(panel->_icon2->name(), "icon2");
  EXPECT_FALSE(panel->_title);
  EXPECT_TRUE(panel->_item.empty());
  ASSERT_EQ(panel->_iconList.size(), 1u);

  // UnAssign empties both single references and lists, so a later Assign can bind them again.
  UIAssign::UnAssign(panel);
  EXPECT_FALSE(panel->_icon2);
  EXPECT_TRUE(panel->_iconList.empty());
}

class CountingScene : public UIScene {
 public:
  void OnLoad() override { ++loads; }
  void OnPushed() override { ++pushes; }
  void OnPopped() override { ++pops; }
  int loads = 0;
  int pushes = 0;
  int pops = 0;
};
class OtherScene : public UIScene {};

TEST_F(Assign, TheSceneStackPushesAndPopsByTypeAndAPopOfAnAbsentTypeDoesNothing) {
  UISceneManager* manager = UISceneManager::Instance();
  ASSERT_NE(manager, nullptr);
  CountingScene* loaded = manager->Load<CountingScene>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->loads, 1);
  EXPECT_EQ(manager->PushedCount(), 0);
  manager->Pop<OtherScene>();
  EXPECT_EQ(loaded->pops, 0);

  // Removed first, since GetComponent below could otherwise return this scene instead of the
  // pushed one.
  engine::Object::DestroyImmediate(loaded);
  manager->Push<CountingScene>();
  EXPECT_EQ(manager->PushedCount(), 1);
  auto* pushed = manager->sceneObject()->GetComponent<CountingScene>();
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(pushed->pushes, 1);
  engine::Ref<SceneObject> child(SceneObject::Create("SceneChild", manager->transform()));
  engine::Ref<CountingScene> ref(pushed);
  manager->Pop<CountingScene>();
  // OnPopped has run within Pop and the component is still readable here; the references are
  // checked after a frame, once destruction is done.
  EXPECT_EQ(pushed->pops, 1);
  EXPECT_EQ(manager->PushedCount(), 0);
  frames.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child);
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
  // The clicks are 0.3 apart and count as one double click; after 20 frames no single click has
  // come either, so the pair did not leave one pending.
  EXPECT_EQ(doubles, 1);
  frames.Step(20);
  EXPECT_EQ(singles, 0);
  button->Click(20.0f);
  // At 9.7 after the previous click this is no second half of a pair, so doubles stays 1.
  EXPECT_EQ(doubles, 1);
}

}  // namespace assign_test
