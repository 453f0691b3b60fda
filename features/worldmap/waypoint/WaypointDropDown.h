#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/worldmap/waypoint/WaypointDropDownData.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Template;
class Text;
class Transform;
}  // namespace engine

class UIWayPointDropDownItem;

// A drop-down whose entries can be locked: a locked entry shows its locked
// look and, touched, shows its lock reason as a top message instead of
// being chosen. The caption button opens and closes the list; a release
// outside every rectangle that counts as the widget closes it. Entries are
// drawn by item views made from the template their item type names. Main
// thread only.
class WaypointDropDown : public engine::Behaviour {
 public:
  static constexpr float kLockMessageSeconds = 3.0f;
  static constexpr int kLockMessageLayer = 100;

  void SetDropDownList(const std::vector<WaypointDropDownData>& dataList);
  void SetSelectedIndex(int index);
  void SetCaption();
  void MakeDropdownItemList();
  void Refresh();
  void AddDropDownData(const WaypointDropDownData& data) { optionsData.push_back(data); }
  bool RemoveDropDownData(int context);
  void AddOptions(std::vector<WaypointDropDownData> optionList) { optionsData = std::move(optionList); }
  void OnClickDropDownList();
  void OnChangeDownDropItem(int index);

  int SelectedIndex() const { return selectedIndex; }
  bool IsShowDropDownList() const { return isShowDropDownList; }
  const std::vector<WaypointDropDownData>& Options() const { return optionsData; }
  const std::vector<engine::Ref<UIWayPointDropDownItem>>& Items() const { return itemPool; }

  engine::Ref<engine::Button> captionButton;
  engine::Ref<engine::Text> captionText;
  engine::Ref<engine::Image> arrowImage;
  engine::Ref<engine::SceneObject> dropDownScrollRect;
  engine::Ref<engine::Transform> dropdownLayoutGroupContent;
  std::vector<const engine::Template*> dropdownItems;
  std::vector<engine::Ref<engine::RectTransform>> outSideCheckRectFrames;
  std::function<void()> OnClickShow;
  std::function<void()> OnClickHide;
  std::function<void(int)> OnChangeValue;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<WaypointDropDownData> optionsData;
  std::vector<engine::Ref<UIWayPointDropDownItem>> itemPool;
  int selectedIndex = -1;
  bool isShowDropDownList = false;
};
