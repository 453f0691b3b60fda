#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/rows/GameInstantPageGroupData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The dungeon selection screen: the dungeon groups of one group page as a
// row of cards, from the page-group rows in page order. A card shows the
// group's title and whether it is open or locked (with the lock's text);
// the entrance of an open card raises the select event with its entry, a
// locked one says why it is locked in the top message bar.
class UIDungeonSelect : public engine::Behaviour {
 public:
  static constexpr int kCardCount = 4;

  // One card: the page-group row it shows.
  struct DungeonGroupPageInfo {
    GameInstantPageGroupData::ConstPtr row;
  };
  using SelectEvent = std::function<void(const DungeonGroupPageInfo&)>;

  // One card's widgets.
  struct Card {
    engine::Ref<engine::SceneObject> root, activeObject, inactiveObject;
    engine::Ref<engine::RichTextLabel> titleLabel, lockStatusLabel, entranceLabel;
    engine::Ref<engine::Button> entranceButton;
  };

  static UIDungeonSelect* Build(engine::Transform* parent);

  std::vector<Card> _cards;

  void SetSelectEvent(SelectEvent onSelect) { _onSelectEvent = std::move(onSelect); }
  void Show(int groupPage);
  void Hide();
  void OnClickDungeon(std::size_t index);
  const std::vector<DungeonGroupPageInfo>& DungeonInfoList() const { return _dungeonInfoList; }
  static bool IsOpen(const GameInstantPageGroupData& row) { return row.lockOn == 0; }

 private:
  void Init();
  void DrawCard(Card& card, const DungeonGroupPageInfo& entry);

  bool _isInit = false;
  int _curGroupPage = 1;
  std::vector<DungeonGroupPageInfo> _dungeonInfoList;
  SelectEvent _onSelectEvent;
};
