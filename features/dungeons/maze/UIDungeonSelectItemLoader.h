#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/maze/DungeonGroupPageInfo.h"

namespace engine {
class Transform;
}  // namespace engine

class DungeonSelectCardPool;
class UIDungeonSelectItem;

// A cell of the dungeon selection screen's list: it holds a card of the
// template its entry's row names (its background), taken from the
// screen's pool, and keeps it while the next entry names the same
// template; another template puts the card back and takes one of that.
class UIDungeonSelectItemLoader : public engine::Behaviour {
 public:
  using ClickEvent = std::function<void(const DungeonGroupPageInfo&)>;

  static UIDungeonSelectItemLoader* Build(engine::Transform* parent);

  engine::Ref<engine::Transform> _transformRoot;

  void SetData(int index, bool isReddot, const DungeonGroupPageInfo& data, ClickEvent onClick,
               DungeonSelectCardPool& pool);
  void SetNotice(bool isReddot);
  void OnClickDungeon();
  UIDungeonSelectItem* Card() const { return _uiDungeonSelectItem.Get(); }
  const std::string& ItemPath() const { return _itemPath; }
  int Index() const { return _index; }

 private:
  int _index = 0;
  std::string _groupType;
  int _groupPage = 0;
  DungeonGroupPageInfo _dungeonInfo;
  std::string _itemPath;
  engine::Ref<UIDungeonSelectItem> _uiDungeonSelectItem;
  ClickEvent _OnClickEvent;
};
