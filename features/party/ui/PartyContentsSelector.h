#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/GameDungeonListData.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GamePartyBoardData.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
class Dropdown;
class RichTextLabel;
}  // namespace engine

// The choice of a party board contents that the creation and quick-join
// popups share: the contents (a tower, by floor, or an instant dungeon),
// the floor or dungeon, and the goal (a dungeon's difficulty), over the
// popup's dropdowns, floor button and labels, written into the popup's own
// record. Dungeons and difficulties count as locked until their lock state
// is set. A choice the player may not make is refused with a top message
// and its dropdown goes back. Indexes read back or carried over from
// another contents are kept within their lists.
class PartyContentsSelector {
 public:
  struct Parts {
    engine::Ref<engine::Dropdown> contents;
    engine::Ref<engine::Dropdown> dungeon;
    engine::Ref<engine::Dropdown> goal;
    engine::Ref<engine::Button> floorButton;
    engine::Ref<engine::RichTextLabel> floorText;
    engine::Ref<engine::RichTextLabel> targetLabel;
    engine::Ref<engine::RichTextLabel> contentsLabel;
    engine::Ref<engine::RichTextLabel> goalLabel;
  };
  // The choice's rows of a popup's template: the contents, the floor or
  // dungeon and the goal, from `top` down, with their labels.
  static Parts Build(engine::Transform* parent, float top);
  struct Lock {
    int dungeon_index = 0;
    int dungeon_id = 0;
    bool is_closed = true;
  };
  // What a board request names of a choice.
  struct Request {
    int contentsType = 0;
    int contentsValue = 0;
    int subValue = 0;
    std::string goal;
  };

  // The indexes are the popup's record members; they outlive the selector.
  PartyContentsSelector(Parts parts, std::int32_t* mainIndex, std::int32_t* subIndex, std::int32_t* targetIndex);

  // The stored record of a contents (by its key) may replace the indexes;
  // every change is saved; a change of contents closes the number pad.
  std::function<void(const std::string& contentsKey)> onLoad;
  std::function<void()> onSave;
  std::function<void()> onContentsChange;

  // A selector over the popup's record, its stored records loaded and
  // saved by the popup, the number pad closed on a change of contents;
  // initialised.
  static std::unique_ptr<PartyContentsSelector> Make(Parts parts, std::int32_t* mainIndex, std::int32_t* subIndex,
                                                     std::int32_t* targetIndex,
                                                     std::function<void(const std::string&)> load,
                                                     std::function<void()> save);
  // The contents names into the contents dropdown, the labels' texts and
  // the dropdowns' change handlers.
  void Init();
  const std::vector<std::string>& ContentsNames() const { return _contentsNames; }
  const GamePartyBoardData* BoardRow() const { return _boardRow.get(); }
  bool IsDungeonList() const { return !_dungeonRows.empty(); }
  const std::vector<Lock>& Locks() const { return _locks; }
  void SetDungeonLocks(const std::vector<std::pair<int, bool>>& closedByDungeonId);
  // Asks the dungeons for the lock state of the party dungeons; the answer
  // replaces the lock entries, unless the selector is gone by then. The
  // current choice stays: the locks only weigh on later choices.
  void RequestDungeonLocks();
  static constexpr int kPartyDungeons = 2;  // the dungeons' show type of party dungeons

  void SetSelectMainContent(int index);
  void RefreshSubContentsMenu();
  void RefreshTargetMenu();
  void SetSelectSubContentsForDungeon(int index);
  void SetSelectSubContentsForFloor(int index);
  void SetSelectTarget(int index);
  bool CheckDungeonLockConditionByGroupIndex(int groupIndex) const;
  bool CheckDungeonLockConditionByGroupID(int dungeonId) const;
  void OnChangeContents(int index);
  void OnChangeDungeon(int index);
  void OnChangeGoal(int index);
  // The floor pad: floors up to the tower's cleared one; the floor chosen
  // becomes the floor.
  void ShowFloorNumberPad();
  // While a dropdown shows its option list, each option's "lockIcon" shows
  // whether that contents is not open, that dungeon or that difficulty
  // counts as locked (never for a tower's goals).
  void SetContentsLock();
  void SetDungeonNameLock();
  void SetDungeonLevelLock();
  static constexpr const char* kLockIcon = "lockIcon";

  // The request of a choice; none when it names no row.
  std::optional<Request> RequestFor(int mainIndex, int subIndex, int targetIndex) const;

 private:
  static void Refuse(const std::string& text);
  void Save() const;

  Parts _parts;
  std::int32_t* _main;
  std::int32_t* _sub;
  std::int32_t* _target;
  std::vector<std::string> _contentsNames;
  std::optional<std::vector<std::string>> _dungeonNames;
  GameDungeonListData::ConstList _dungeonRows;
  std::vector<std::shared_ptr<const GameInstantGroupData>> _difficultyRows;
  std::shared_ptr<const GamePartyBoardData> _boardRow;
  std::shared_ptr<const GameDungeonListData> _dungeonRow;
  std::vector<Lock> _locks;
  // The dropdowns' handlers hold this token: they do nothing once the
  // selector is gone.
  std::shared_ptr<PartyContentsSelector*> _self = std::make_shared<PartyContentsSelector*>(this);
};
