#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

struct WaypointDropDownData;

// One entry of a waypoint drop-down's open list: its title, its open or
// locked look and its selected mark; a touch reports its index.
class UIWayPointDropDownItem : public engine::Behaviour {
 public:
  static constexpr const char* kBuilder = "UIWayPointDropDownItem";
  static void RegisterTemplate();
  static UIWayPointDropDownItem* Build(engine::SceneObject& root);

  void SetItemData(const WaypointDropDownData& data, bool isSelected);
  void SetActive(bool isActive);
  void SetSelected(bool isSelected);
  void SetClickEvent(std::function<void(int)> callback) { OnClickEvent = std::move(callback); }
  void ClearClickEvent();
  void OnClick();
  int Index() const { return index; }
  bool IsOpen() const { return isOpen; }

  engine::Ref<engine::Button> clickButton;
  engine::Ref<engine::SceneObject> activeObject;
  engine::Ref<engine::SceneObject> inactiveObject;
  engine::Ref<engine::SceneObject> selectedObject;
  engine::Ref<engine::Text> titleText;

 protected:
  void Start() override;

 private:
  int index = 0;
  bool isOpen = false;
  std::function<void(int)> OnClickEvent;
};
