/*
 * Builds and fills one floor button of a maze's floor list, showing whether the floor is open,
 * cleared and selected. SetData keeps a copy of the floor's data, and a click listener added on
 * the first call passes that copy to the latest callback. A DungeonID of 0 stands for no floor,
 * and a tap on such an item does nothing.
 */
#include "features/dungeons/maze/UIInstantMazeInfoDungeonLevelItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

// Rows are 52 high and 56 apart, which leaves a gap of 4: index 0 sits at -240, index 1 at -184
// and index 4 at -16.
UIInstantMazeInfoDungeonLevelItem* UIInstantMazeInfoDungeonLevelItem::Build(engine::Transform* parent, int index) {
  const std::string name = "floorItem" + std::to_string(index);
  // The list runs bottom to top: the first floor is the lowest row.
  engine::Button* button = UiParts::Button(parent, name.c_str(), {220, 52},
                                           {0, -240.0f + 56.0f * static_cast<float>(index)}, UITheme::kNavyPanel);
  auto* item = button->sceneObject()->AddComponent<UIInstantMazeInfoDungeonLevelItem>();
  engine::Transform* root = button->sceneObject()->transform();
  item->_floorButton = button;
  item->_inactiveObject = UiParts::Rect(root, "inactive", {220, 52}, {0, 0});
  item->_activeObject = UiParts::Rect(root, "active", {220, 52}, {0, 0});
  item->_selectObject = UiParts::Panel(root, "select", {8, 52}, {-106, 0}, UITheme::kNavyPanel)->sceneObject();
  item->_floorLabel = UiParts::RichLabel(root, "floorLabel", {140, 52}, {-30, 0}, 22);
  item->_clearTag = UiParts::Rect(root, "clearTag", {70, 52}, {70, 0});
  item->_clearTitle = UiParts::RichLabel(item->_clearTag->transform(), "clearTitle", {70, 52}, {0, 0}, 16);
  item->_noticeIcon = UiParts::Rect(root, "noticeIcon", {16, 16}, {100, 18});
  return item;
}

void UIInstantMazeInfoDungeonLevelItem::SetData(int selectedDungeonID, const DungeonLevelData& levelData,
                                                ClickEvent onClick) {
  // The first call sets a neutral look and adds the one listener; later calls only change the data
  // that the listener reads.
  if (!_isInit) {
    _isInit = true;
    SetLevelActiveState(false);
    _noticeIcon->SetActive(false);
    _clearTag->SetActive(false);
    engine::Ref<UIInstantMazeInfoDungeonLevelItem> self(this);
    if (_floorButton) {
      EngineEventExtensions::AddListener(_floorButton->onClick, [self] {
        UIInstantMazeInfoDungeonLevelItem* item = self.Get();
        // The ID is checked at the time of the tap because clearing an item leaves its old
        // callback stored.
        if (item && item->_OnClickEvent && item->_curLevelData.DungeonID != 0) item->_OnClickEvent(item->_curLevelData);
      }, UISoundType::ButtonClick);
    }
  }
  if (levelData.DungeonID == 0) {
    _curLevelData.Clear();
    SetLevelActiveState(false);
    _noticeIcon->SetActive(false);
    return;
  }
  _OnClickEvent = std::move(onClick);
  // The copy lets a later tap report the floor without relying on the caller's object.
  _curLevelData.Copy(levelData);
  // Only the value 1 counts as closed. This changes the look and not the button, so a tap on a
  // closed floor still reaches the callback.
  SetLevelActiveState(levelData.IsClosed != 1);
  _floorLabel->SetText(UiParts::Format(StringsFace::Text("UI_floorInfo"), {levelData.DungeonLevel}));
  UiParts::Write(_clearTitle.Get(), "infiniteUI_clear");
  _clearTag->SetActive(levelData.IsClear);
  // The mark is worked out only here, so when the selection moves, both the old and the new
  // floor's items need another SetData.
  _selectObject->SetActive(levelData.DungeonID == selectedDungeonID);
}

// Keeps exactly one of the two looks active.
void UIInstantMazeInfoDungeonLevelItem::SetLevelActiveState(bool active) {
  _activeObject->SetActive(active);
  _inactiveObject->SetActive(!active);
}
