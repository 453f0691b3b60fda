#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/maze/DungeonGroupPageInfo.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Transform;
}  // namespace engine

class DungeonSelectCardPool;
class UIDungeonSelectItem;
class UIInstantMazePanel;

// A cell of the dungeon selection screen's list: it holds a card of the
// template its entry's row names (its background), taken from the
// screen's pool, and keeps it while the next entry names the same
// template; another template puts the card back and takes one of that.
// A tutorial finds the cell by its index or its entry's group type.
class UIDungeonSelectItemLoader : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  using ClickEvent = std::function<void(const DungeonGroupPageInfo&)>;

  // The tag under which a tutorial step finds a cell of the list.
  static constexpr const char* kTutorialTag = "d_dungeon_select_cell";

  static UIDungeonSelectItemLoader* Build(engine::Transform* parent);
  // The maze panel's default instance, kept once found (for every cell).
  static UIInstantMazePanel* GetCashShopPanel();

  engine::Ref<engine::Transform> _transformRoot;

  void SetData(int index, bool isReddot, const DungeonGroupPageInfo& data, ClickEvent onClick,
               DungeonSelectCardPool& pool);
  void SetNotice(bool isReddot);
  void OnClickDungeon();
  // The group type for KEY_STRING, the index for any other kind.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  UIDungeonSelectItem* Card() const { return _uiDungeonSelectItem.Get(); }
  const std::string& ItemPath() const { return _itemPath; }
  int Index() const { return _index; }
  const std::string& GroupType() const { return _groupType; }
  int GroupPage() const { return _groupPage; }
  const DungeonGroupPageInfo& DungeonInfo() const { return _dungeonInfo; }

 private:
  void InitControl();

  bool _isInit = false;
  int _index = 0;
  std::string _groupType;
  int _groupPage = 0;
  DungeonGroupPageInfo _dungeonInfo;
  std::string _itemPath;
  engine::Ref<UIDungeonSelectItem> _uiDungeonSelectItem;
  ClickEvent _OnClickEvent;
};
