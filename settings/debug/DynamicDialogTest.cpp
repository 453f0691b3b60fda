/*
 * Builds UI objects from code through static factories that can be called without an instance. The
 * factories go through Make, which creates the object under the given parent and records it in the
 * shared list; inner labels come from Inset and are not recorded, so they depend on their parent
 * for cleanup. The current test object is separate, per-instance state. Destroying any one
 * instance clears away what was made through all of them.
 */
#include "settings/debug/DynamicDialogTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// Returns the label because CreateInputField has to hand it to its field.
engine::Text* AddText(engine::SceneObject& object, const std::string& text, float size, engine::TextAnchor alignment) {
  auto* label = object.AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  return label;
}

// A child filling `parent` but for the insets (left, top, right, bottom).
engine::SceneObject* Inset(engine::Transform* parent, const std::string& name, float left, float top, float right,
                           float bottom) {
  engine::SceneObject* child = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(child);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  // Offsets run from the parent's bottom left and top right corners with y up, which is why the
  // right and top insets are negated. Insets of 10, 7, 10, 6 give (10, 6) and (-10, -7), so a 100
  // x 50 parent holds an 80 x 37 child.
  rect->SetOffsetMin({left, bottom});
  rect->SetOffsetMax({-right, -top});
  return child;
}

}  // namespace

// Never freed, so that no exit-time destructor reaches the engine.
std::vector<engine::Ref<engine::SceneObject>>& DynamicDialogTest::objects() {
  // Made on the first call; every later call returns the same list.
  static auto* list = new std::vector<engine::Ref<engine::SceneObject>>();
  return *list;
}

// An object made without this call is missed by OnDestroy. Names are not checked, so duplicates
// are possible.
engine::SceneObject* DynamicDialogTest::Make(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  objects().emplace_back(object);
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateCanvas(const std::string& name) {
  // With no parent, the canvas is a root object.
  engine::SceneObject* object = Make(nullptr, "Canvas_" + name);
  object->AddComponent<engine::Canvas>();
  return object;
}

engine::SceneObject* DynamicDialogTest::CreatePanel(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = Make(parent, "Panel_" + name);
  object->AddComponent<engine::Image>();
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateText(engine::Transform* parent, const std::string& name,
                                                   const std::string& text) {
  engine::SceneObject* object = Make(parent, "Text_" + name);
  AddText(*object, text, 14, engine::TextAnchor::UpperLeft);
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateImage(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = Make(parent, "Image_" + name);
  object->AddComponent<engine::Image>();
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateButton(engine::Transform* parent, const std::string& name,
                                                     const std::string& caption, std::function<void()> onClick) {
  engine::SceneObject* object = Make(parent, "Button_" + name);
  object->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 1));
  auto* button = object->AddComponent<engine::Button>();
  // An empty function is not added, since calling an empty std::function throws.
  if (onClick) button->onClick.Add(std::move(onClick));
  AddText(*Inset(object->transform(), "Text", 0, 0, 0, 0), caption, 14, engine::TextAnchor::MiddleCenter);
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateInputField(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = Make(parent, "InputField_" + name);
  object->AddComponent<engine::Image>();
  auto* field = object->AddComponent<engine::InputField>();
  field->SetTransition(engine::Selectable::Transition::ColorTint);
  engine::Text* placeholder = AddText(*Inset(object->transform(), "Placeholder", 10, 7, 10, 6), kPlaceholder,
                                      kInputFontSize, engine::TextAnchor::UpperLeft);
  // Both labels use the same insets and font size, so typed text starts where the placeholder
  // stood.
  engine::Text* text = AddText(*Inset(object->transform(), "Text", 10, 7, 10, 6), "", kInputFontSize,
                               engine::TextAnchor::UpperLeft);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateIcon(engine::Transform* parent, const std::string& name,
                                                   engine::ToggleGroup* group) {
  engine::SceneObject* object = Make(parent, "Icon_" + name);
  object->AddComponent<engine::LayoutElement>();
  object->AddComponent<engine::Image>();
  object->AddComponent<engine::Toggle>()->SetGroup(group);
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateSlot(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* object = Make(parent, "Slot_" + name);
  auto* grid = object->AddComponent<engine::GridLayoutGroup>();
  // Three cells in a row take 50 + 10 + 50 + 10 + 50 = 170 units.
  grid->SetCellSize({50, 50});
  grid->SetSpacing({10, 0});
  return object;
}

engine::SceneObject* DynamicDialogTest::CreateItemList(engine::Transform* parent, int index) {
  engine::SceneObject* object = Make(parent, "ItemList_" + std::to_string(index));
  engine::RectTransform::Of(object)->SetSizeDelta({100, 50});
  return object;
}

void DynamicDialogTest::SetTestObject(engine::SceneObject* object) { _currentTestObject = object; }

engine::SceneObject* DynamicDialogTest::TestObject() const { return _currentTestObject.Get(); }

// Hides without destroying: an object made by the factories stays in the shared list until
// OnDestroy. With no current object, nothing is hidden.
void DynamicDialogTest::OnCloseTestUI() {
  if (engine::SceneObject* object = _currentTestObject.Get()) object->SetActive(false);
  _currentTestObject = nullptr;
}

void DynamicDialogTest::OnDestroy() {
  // The loop walks a local list, so a change to the shared one during destruction cannot upset the
  // iteration.
  std::vector<engine::Ref<engine::SceneObject>> list = std::move(objects());
  objects().clear();
  for (const engine::Ref<engine::SceneObject>& ref : list) {
    // Entries hold references, not ownership; an object that is already gone reads as null and is
    // skipped.
    if (engine::SceneObject* object = ref.Get()) {
      object->transform()->SetParent(nullptr, false);
      engine::SceneObject::Destroy(object);
    }
  }
}
