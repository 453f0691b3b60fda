#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/worldmap/floorinfo/UIFloorIconItem.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class UIPartyIcon;
class UIQuestIcon;

// One floor row of the world map's floor list: the floor text, the mark of
// the floor under the camera, a red dot while the floor's reward waits, the
// lock, disabled and player marks and the party members on that floor. A
// tap on an unlocked row asks (gotoFloor) to glide the map to its floor.
// Rows are recycled by the list; each binding calls SetIndex and
// SetFloorText again. While enabled the row follows the notice manager.
class UIFloorInfoItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr int kPartyIconCount = 4;
  // The tutorials' comparison type that asks for the row's floor.
  static constexpr int kKeyInt = ITutorialDynamicItem::kKeyInt;
  // The tag under which a tutorial step finds a floor's row and taps it.
  static constexpr const char* kTutorialTag = "d_worldmap_floor_item";

  static UIFloorInfoItem* Build(engine::Transform* parent);

  void SetIndex(int rowIndex);
  void SetFloorText(int floor);
  bool UpdateFloorSelectImg(int currentFloor);
  void ShowIcon(UIFloorIconItem::FloorIconType type);
  void ShowDisableIcon(bool value);
  void ShowMyIcon(bool value);
  void ShowFloor(bool value);
  void RefreshPartyIcons();
  void NoticeUpdate();
  // The row's floor for kKeyInt, else -1: tutorials find a floor's row.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) override {
    return valueType == kKeyInt ? itemFloor : -1;
  }

  int ItemFloor() const { return itemFloor; }
  int Index() const { return index; }
  const std::vector<engine::Ref<UIFloorIconItem>>& Icons() const { return lstIconItem; }

  engine::Ref<engine::SceneObject> backImg;
  engine::Ref<engine::Text> floorText;
  engine::Ref<engine::Image> selectImg;
  engine::Ref<engine::Image> floorItemNotiImg;
  engine::Ref<engine::SceneObject> myIconImg;
  engine::Ref<engine::SceneObject> lockIconImg;
  engine::Ref<engine::SceneObject> disableIconImg;
  std::vector<engine::Ref<UIPartyIcon>> _partyIcons;
  // The quest marker of the row's floor.
  engine::Ref<UIQuestIcon> _uiQuestIcon;
  engine::Ref<engine::Button> button;
  // Glides the map to a floor (floor, with the glide).
  std::function<void(int floor, bool isMovingAnimation)> gotoFloor;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickButton();

  int itemFloor = 0;
  int index = 0;
  int _noticeToken = 0;
  std::vector<engine::Ref<UIFloorIconItem>> lstIconItem;
};
