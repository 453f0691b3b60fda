#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One category tab of the crafting window: the active and the inactive
// look, the category's title and the button. Tabs are made under the tab
// content on first use, placed one `step` apart, and reused: fewer
// categories deactivate the tabs past their end.
class UIMakingTabItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a making tab by (its tab key as KEY_STRING).
  static constexpr const char* kTutorialTag = "d_making_tab_item";
  static constexpr const char* kNamePrefix = "tab";

  // The content's tab at `index`, made when it is not there yet.
  static UIMakingTabItem* At(engine::Transform& content, int index, engine::Vector2 size, engine::Vector2 step);
  // Deactivates the tabs from `count` on.
  static void HideFrom(engine::Transform& content, int count);

  // The tab of category `key` with its title, active or not.
  void Set(const std::string& key, const std::string& title, bool active, std::function<void()> onClick);
  const std::string& Label() const { return _label; }
  bool IsActiveLook() const;
  engine::Text* Title() const { return _title.Get(); }
  engine::Button* TabButton() const { return _button.Get(); }
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

 private:
  engine::Ref<engine::SceneObject> _active;
  engine::Ref<engine::SceneObject> _inactive;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _title;
  std::function<void()> _onClick;
  std::string _label;
};
