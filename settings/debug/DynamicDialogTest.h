#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class ToggleGroup;
class Transform;
}  // namespace engine

// A test scene's dialog builder: makes UI objects from code, each named by
// its kind's prefix and the given name, and keeps every object it made in
// one list shared by all its instances; when one goes, every listed object
// is detached and destroyed and the list emptied.
class DynamicDialogTest : public engine::Behaviour {
 public:
  static constexpr const char* kPlaceholder = "Enter Text...";
  static constexpr int kInputFontSize = 20;

  static engine::SceneObject* CreateCanvas(const std::string& name);
  static engine::SceneObject* CreatePanel(engine::Transform* parent, const std::string& name);
  static engine::SceneObject* CreateText(engine::Transform* parent, const std::string& name, const std::string& text);
  static engine::SceneObject* CreateImage(engine::Transform* parent, const std::string& name);
  // A black button with its caption centred; a click runs `onClick`.
  static engine::SceneObject* CreateButton(engine::Transform* parent, const std::string& name,
                                           const std::string& caption, std::function<void()> onClick);
  // Colour-tint transition, the placeholder text, font size 20, the text
  // inset 10 and 7 at the top left and 10 and 6 at the bottom right.
  static engine::SceneObject* CreateInputField(engine::Transform* parent, const std::string& name);
  // A layout element with a toggle in `group`.
  static engine::SceneObject* CreateIcon(engine::Transform* parent, const std::string& name, engine::ToggleGroup* group);
  // A grid of 50 x 50 cells spaced 10 x 0.
  static engine::SceneObject* CreateSlot(engine::Transform* parent, const std::string& name);
  // An item row of 100 x 50, named by its index.
  static engine::SceneObject* CreateItemList(engine::Transform* parent, int index);

  static const std::vector<engine::Ref<engine::SceneObject>>& Objects() { return objects(); }

  void SetTestObject(engine::SceneObject* object);
  engine::SceneObject* TestObject() const;
  // The current test object hides and is forgotten.
  void OnCloseTestUI();

 protected:
  void OnDestroy() override;

 private:
  static std::vector<engine::Ref<engine::SceneObject>>& objects();
  static engine::SceneObject* Make(engine::Transform* parent, const std::string& name);

  engine::Ref<engine::SceneObject> _currentTestObject;
};
