/*
 * Drives the linked choice of contents, then floor or dungeon, then goal, writing through pointers
 * into the popup's own indexes and saving as it goes. A player's change enters through an OnChange
 * handler, which either passes it to the matching SetSelect method or refuses it and restores the
 * dropdown. Choosing a contents reloads the dungeon rows, and whether that list is empty decides
 * between floor and dungeon mode everywhere else. The difficulty rows follow from the chosen
 * dungeon, so the lists have to be refreshed in that order. Lock entries arrive separately and are
 * consulted when a choice is made or an option list opens.
 */
#include "features/party/ui/PartyContentsSelector.h"

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameInstantTableData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/DropdownMarkedItem.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

// The contentsType values that RequestFor puts into a request.
constexpr int kTower = 1, kDungeon = 2;

// An empty list accepts no index, so this also serves as the emptiness test before a row is read.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

// A dropdown with its caption whose options each carry a lock icon, hidden
// until the popup shows it.
engine::Dropdown* LockingDropdown(engine::Transform* parent, const char* name, engine::Vector2 size,
                                  engine::Vector2 position) {
  engine::Dropdown* dropdown =
      UiParts::Dropdown(parent, name, size, position, UITheme::kControl, "Label", {size.x - 20, size.y}, 22);
  if (dropdown) {
    // The icon's place follows the width: at 300 wide its x is 300 / 2 - 24 = 126.
    dropdown->itemBuilder =
        DropdownMarkedItem::Builder(size.x, {"lockIcon", {28, 28}, {size.x / 2 - 24, 0}, UITheme::kLockIcon});
  }
  return dropdown;
}

}  // namespace

// Only the addresses are stored, so a write through them changes the popup's record at once, and a
// load by the popup is seen here without any copying.
PartyContentsSelector::PartyContentsSelector(Parts parts, std::int32_t* mainIndex, std::int32_t* subIndex,
                                             std::int32_t* targetIndex)
    : _parts(std::move(parts)), _main(mainIndex), _sub(subIndex), _target(targetIndex) {}

// Rows lie 70 apart: with top at 100 they sit at 100, 30 and -40. The dungeon dropdown and the
// floor button share the middle place, and RefreshSubContentsMenu shows one of them at a time.
PartyContentsSelector::Parts PartyContentsSelector::Build(engine::Transform* t, float top) {
  Parts parts;
  parts.contentsLabel = UiParts::RichLabel(t, "_contentsLabel", {200, 44}, {-220, top}, UITheme::kFontLarge);
  parts.contents = LockingDropdown(t, "_contentsDropdown", {300, 44}, {100, top});
  parts.targetLabel = UiParts::RichLabel(t, "_targetLabel", {200, 44}, {-220, top - 70}, UITheme::kFontLarge);
  parts.dungeon = LockingDropdown(t, "_dungeonDropdown", {300, 44}, {100, top - 70});
  engine::RichTextLabel* floor = nullptr;
  parts.floorButton = UiParts::CaptionButton(t, "_floorButton", {300, 44}, {100, top - 70}, UITheme::kControl,
                                             "_floorButtonText", UITheme::kFontLarge, &floor);
  parts.floorText = floor;
  parts.goalLabel = UiParts::RichLabel(t, "_goalLabel", {200, 44}, {-220, top - 140}, UITheme::kFontLarge);
  parts.goal = LockingDropdown(t, "_goalDropdown", {300, 44}, {100, top - 140});
  return parts;
}

std::unique_ptr<PartyContentsSelector> PartyContentsSelector::Make(Parts parts, std::int32_t* mainIndex,
                                                                   std::int32_t* subIndex, std::int32_t* targetIndex,
                                                                   std::function<void(const std::string&)> load,
                                                                   std::function<void()> save) {
  // The callbacks are in place before the selector is returned, but nothing is selected yet: the
  // first SetSelectMainContent call loads the record and fills the dependent lists.
  auto selector = std::make_unique<PartyContentsSelector>(std::move(parts), mainIndex, subIndex, targetIndex);
  selector->onLoad = std::move(load);
  selector->onSave = std::move(save);
  selector->onContentsChange = [] { UIPartyNumberPad::CloseOpen(); };
  selector->Init();
  return selector;
}

void PartyContentsSelector::Init() {
  UiParts::Write(_parts.contentsLabel, "party_board_config_02");
  UiParts::Write(_parts.goalLabel, "party_board_config_09");
  // The position in this list is the contents index used throughout, so the dropdown has to be
  // filled in the same order.
  _contentsNames = GamePartyBoardData::Type1Texts();
  if (engine::Dropdown* contents = _parts.contents.Get()) {
    contents->ClearOptions();
    contents->AddOptions(_contentsNames);
  }
  // The handlers can outlive the selector, so they hold a weak token instead of this. The token
  // expires when the selector's members are destroyed; locking it does not keep the selector
  // itself alive.
  std::weak_ptr<PartyContentsSelector*> self = _self;
  // The contents and dungeon choices click as they change; the goal is silent.
  auto change = [self](engine::Dropdown* dropdown, void (PartyContentsSelector::*call)(int), bool click) {
    if (!dropdown) return;
    // Added after the options are filled, so filling the contents list cannot reach these
    // handlers.
    dropdown->onValueChanged.Add([self, call, click](int index) {
      if (std::shared_ptr<PartyContentsSelector*> alive = self.lock()) ((*alive)->*call)(index);
      if (click) EngineEventExtensions::Play(UISoundType::ButtonClick);
    });
  };
  change(_parts.contents.Get(), &PartyContentsSelector::OnChangeContents, true);
  change(_parts.dungeon.Get(), &PartyContentsSelector::OnChangeDungeon, true);
  change(_parts.goal.Get(), &PartyContentsSelector::OnChangeGoal, false);
  // Each option list marks, as it opens, the choices that would be refused.
  auto marks = [self](engine::Dropdown* dropdown, void (PartyContentsSelector::*call)()) {
    DropdownMarkedItem::OnListOpened(dropdown, [self, call] {
      if (std::shared_ptr<PartyContentsSelector*> alive = self.lock()) ((*alive)->*call)();
    });
  };
  marks(_parts.contents.Get(), &PartyContentsSelector::SetContentsLock);
  marks(_parts.dungeon.Get(), &PartyContentsSelector::SetDungeonNameLock);
  marks(_parts.goal.Get(), &PartyContentsSelector::SetDungeonLevelLock);
}

void PartyContentsSelector::Save() const {
  if (onSave) onSave();
}

void PartyContentsSelector::Refuse(const std::string& text) { HudFace::Get().OpenTopMessage(text, 3.0f, 100); }

// ---- locks ----

void PartyContentsSelector::SetDungeonLocks(const std::vector<std::pair<int, bool>>& closedByDungeonId) {
  // The new answer replaces the old entries as a whole; a dungeon it does not name counts as
  // locked again.
  _locks.clear();
  for (const auto& [dungeonId, closed] : closedByDungeonId) {
    const GameInstantGroupData::ConstPtr group = GameInstantGroupData::FindByDungeonID(dungeonId);
    // A dungeon without a group is kept under index 0, so it can still be found by its dungeon id.
    _locks.push_back({group ? group->Index : 0, dungeonId, closed});
  }
}

void PartyContentsSelector::RequestDungeonLocks() {
  std::weak_ptr<PartyContentsSelector*> self = _self;
  DungeonsFace::Get().SendDungeonLockInfoReq(kPartyDungeons, [self](const DungeonsFace::DungeonLocks& locks) {
    if (std::shared_ptr<PartyContentsSelector*> alive = self.lock()) (*alive)->SetDungeonLocks(locks);
  });
}

// True means locked. One open dungeon is enough to open its group: entries closed, open, closed
// for one group give false. A group with no entries, or an empty list, gives true.
bool PartyContentsSelector::CheckDungeonLockConditionByGroupIndex(int groupIndex) const {
  if (_locks.empty()) return true;
  for (const Lock& l : _locks) {
    if (l.dungeon_index == groupIndex && !l.is_closed) return false;
  }
  return true;
}

// True means locked. The first entry with this id decides, and an id without an entry is locked,
// so difficulties are refused until the lock answer has been stored.
bool PartyContentsSelector::CheckDungeonLockConditionByGroupID(int dungeonId) const {
  for (const Lock& l : _locks) {
    if (l.dungeon_id == dungeonId) return l.is_closed;
  }
  return true;
}

// ---- selection ----

void PartyContentsSelector::SetSelectMainContent(int index) {
  // Runs before anything changes, so a number pad opened for the previous contents cannot later
  // write its floor into the new one.
  if (onContentsChange) onContentsChange();
  if (!InRange(index, _contentsNames.size())) index = 0;
  // With no names there is no row, so nothing is loaded and the dungeon list comes out empty,
  // which leads to the floor branch below.
  _boardRow = _contentsNames.empty() ? nullptr : GamePartyBoardData::FindByName(NullableString(_contentsNames[index]));
  // The load comes before the index is written because it may replace all three indexes. Writing
  // the main index afterwards keeps the contents just chosen, while the floor or dungeon and the
  // goal come from the loaded record.
  if (_boardRow && onLoad) onLoad(_boardRow->type_1_text.str());
  *_main = index;
  // Set without notifying, since a notification would come back through OnChangeContents into this
  // method.
  if (engine::Dropdown* contents = _parts.contents.Get()) contents->SetValueWithoutNotify(index);
  // Has to run before IsDungeonList is asked, because it replaces the rows that answer is based
  // on.
  RefreshSubContentsMenu();
  if (IsDungeonList()) {
    if (_parts.targetLabel) _parts.targetLabel->SetText(StringsFace::Text("party_board_config_07"));
    // The sub index means a floor for a tower and a list position for a dungeon, so a carried-over
    // 12 does not fit a list of three dungeons and becomes 0.
    if (!InRange(*_sub, _dungeonRows.size())) *_sub = 0;
    // A locked dungeon gives way to the first unlocked one in list order. If none is unlocked, the
    // index stays, so a dungeon is still shown before the lock answer arrives.
    if (CheckDungeonLockConditionByGroupIndex(_dungeonRows[*_sub]->dungeon_key)) {
      for (std::size_t i = 0; i < _dungeonRows.size(); ++i) {
        if (!CheckDungeonLockConditionByGroupIndex(_dungeonRows[i]->dungeon_key)) {
          *_sub = static_cast<int>(i);
          break;
        }
      }
    }
    SetSelectSubContentsForDungeon(*_sub);
  } else {
    if (_parts.targetLabel) _parts.targetLabel->SetText(StringsFace::Text("party_board_config_06"));
    SetSelectSubContentsForFloor(*_sub);
  }
  // The floor branch has not filled the goal list, so it is done here. For a dungeon this repeats
  // the refresh with the same dungeon and keeps the difficulty just settled.
  RefreshTargetMenu();
  SetSelectTarget(*_target);
}

void PartyContentsSelector::RefreshSubContentsMenu() {
  const GameDungeonListData::ConstList* rows =
      _boardRow ? GameDungeonListData::GetDungeonListByGroup(_boardRow->type_2_dungeon) : nullptr;
  // A missing list becomes an empty one, so callers test only for emptiness and need no null
  // check.
  _dungeonRows = rows ? *rows : GameDungeonListData::ConstList();
  // Floor button and dungeon dropdown are switched by opposite conditions, as they occupy the same
  // place.
  if (_parts.floorButton) _parts.floorButton->sceneObject()->SetActive(_dungeonRows.empty());
  if (_parts.dungeon) _parts.dungeon->sceneObject()->SetActive(!_dungeonRows.empty());
  if (_dungeonRows.empty()) {
    _dungeonNames.reset();
    return;
  }
  _dungeonNames.emplace();
  // One name is added per row, in row order, so a dropdown index can be used directly on the
  // dungeon rows.
  for (const auto& row : _dungeonRows) _dungeonNames->push_back(StringsFace::Text(row->dungeon_sting.str()));
  if (engine::Dropdown* dungeon = _parts.dungeon.Get()) {
    dungeon->ClearOptions();
    dungeon->AddOptions(*_dungeonNames);
  }
}

void PartyContentsSelector::RefreshTargetMenu() {
  std::vector<engine::Dropdown::OptionData> options;
  // Cleared for a tower as well, so no difficulties of an earlier dungeon remain.
  _difficultyRows.clear();
  if (IsDungeonList()) {
    // An index outside the list reads the first dungeon here without changing the stored index.
    _dungeonRow = _dungeonRows[InRange(*_sub, _dungeonRows.size()) ? *_sub : 0];
    for (const auto& group : GameInstantGroupData::GetCache()) {
      // Several groups may share the dungeon's key; each match is one difficulty.
      if (group->Index != _dungeonRow->dungeon_key) continue;
      _difficultyRows.push_back(group);
      const auto table = GameInstantTableData::FindSingle(group->DungeonID);
      // A difficulty shows its name and the icon its name selects.
      const std::string side = table ? table->Dungeon_SIdeInfo.str() : std::string();
      // An option is added even when the table row is missing, with an empty caption. Rows and
      // options thus stay the same length, and a goal index names the same difficulty in both.
      options.push_back({table ? StringsFace::Text(side) : std::string(),
                         engine::Ref<engine::Sprite>(MirelIconCache::GetDungeonDifficultyIcon(&side))});
    }
  } else if (_boardRow && _boardRow->type_3_array) {
    for (const NullableString& goal : *_boardRow->type_3_array) options.push_back({StringsFace::Text(goal.str()), {}});
  }
  if (engine::Dropdown* goal = _parts.goal.Get()) {
    goal->ClearOptions();
    goal->AddOptions(options);
  }
}

void PartyContentsSelector::SetSelectSubContentsForDungeon(int index) {
  *_sub = index;
  if (_parts.dungeon) _parts.dungeon->SetValueWithoutNotify(index);
  Save();
  // Reads the sub index written above, so it must follow that write; the difficulty checks below
  // then see the new dungeon's rows.
  RefreshTargetMenu();
  // A difficulty carried over from another dungeon stays within this one's.
  if (!InRange(*_target, _difficultyRows.size())) *_target = 0;
  // The range is tested again because a dungeon without difficulties leaves even index 0 invalid.
  if (InRange(*_target, _difficultyRows.size()) &&
      CheckDungeonLockConditionByGroupID(_difficultyRows[*_target]->DungeonID)) {
    // Takes the first unlocked difficulty: with locked, locked, open, a target of 0 becomes 2. If
    // all are locked the target stays.
    for (std::size_t i = 0; i < _difficultyRows.size(); ++i) {
      if (!CheckDungeonLockConditionByGroupID(_difficultyRows[i]->DungeonID)) {
        *_target = static_cast<int>(i);
        break;
      }
    }
  }
  // Saves once more, so the stored record ends with the settled difficulty and not the one carried
  // over.
  SetSelectTarget(*_target);
}

void PartyContentsSelector::SetSelectSubContentsForFloor(int index) {
  *_sub = std::max(1, index);
  // The floor is at least 1 by now: a 0 left from a dungeon index is saved as floor 1, while 12
  // stays 12.
  Save();
  if (_parts.floorText) _parts.floorText->SetText(std::to_string(*_sub));
}

void PartyContentsSelector::SetSelectTarget(int index) {
  *_target = index;
  // Without notification, so setting the dropdown from code does not pass through OnChangeGoal and
  // its lock check.
  if (_parts.goal) _parts.goal->SetValueWithoutNotify(index);
  Save();
}

// ---- the player's changes ----

void PartyContentsSelector::OnChangeContents(int index) {
  const auto row = InRange(index, _contentsNames.size())
                       ? GamePartyBoardData::FindByName(NullableString(_contentsNames[index]))
                       : nullptr;
  TutorialsFace& tutorials = TutorialsFace::Get();
  // The dropdown already shows the new entry, but the record changes only if the contents is open.
  if (row && tutorials.IsOpenContentsByName(row->type_1_text.str())) return SetSelectMainContent(index);
  // Looked up only to explain the refusal; without a row or a map a null pointer is passed on.
  const auto map = row ? tutorials.FindFirstContentMapDataByContentType(row->type_1_text.str()) : nullptr;
  Refuse(tutorials.GetOpeningConditionString(map.get()));
  // The main index still holds the previous contents, so it is what the dropdown returns to.
  if (_parts.contents) _parts.contents->SetValueWithoutNotify(*_main);
}

void PartyContentsSelector::OnChangeDungeon(int index) {
  // An index outside the list is refused in the same way as a locked dungeon, before its row is
  // read.
  if (InRange(index, _dungeonRows.size()) && !CheckDungeonLockConditionByGroupIndex(_dungeonRows[index]->dungeon_key)) {
    return SetSelectSubContentsForDungeon(index);
  }
  Refuse(StringsFace::Text("comn_FailMsg_lock"));
  if (_parts.dungeon) _parts.dungeon->SetValueWithoutNotify(*_sub);
}

void PartyContentsSelector::OnChangeGoal(int index) {
  // A tower's goals have no locks, so they are accepted at once; a difficulty must exist and be
  // unlocked.
  if (!IsDungeonList() ||
      (InRange(index, _difficultyRows.size()) && !CheckDungeonLockConditionByGroupID(_difficultyRows[index]->DungeonID))) {
    return SetSelectTarget(index);
  }
  Refuse(StringsFace::Text("comn_FailMsg_lock"));
  if (_parts.goal) _parts.goal->SetValueWithoutNotify(*_target);
}

void PartyContentsSelector::ShowFloorNumberPad() {
  if (!UIPartyNumberPad::CreateOrGetDefault()) return;
  // The board rows are looked up by a key one above the index: index 0 asks for key 1.
  const auto row = GamePartyBoardData::Find(*_main + 1);
  if (!row) return;
  // A party is offered up to the floor the player has cleared; a tower
  // never cleared offers its first floor.
  std::weak_ptr<PartyContentsSelector*> self = _self;
  WorldMapFace::Get().GetClearFloor(MirelUtil::ConvertStringtoInt(row->type_1_value.str()), [self](int cleared) {
    // The answer may come after the selector is gone, so the token is tested first and the pad is
    // fetched anew instead of being held across the request.
    UIPartyNumberPad* pad = self.expired() ? nullptr : UIPartyNumberPad::CreateOrGetDefault();
    if (!pad) return;
    // A cleared floor of 0 offers floor 1; a cleared floor of 7 offers up to 7.
    const int lastFloor = cleared < 1 ? 1 : cleared;
    pad->SetTextsAndEnable(StringsFace::Text("party_board_config_28"), StringsFace::Text("party_board_config_06"),
                           std::to_string(lastFloor), StringsFace::Text("party_board_msg_02"),
                           StringsFace::Text("privateStore_ui_60"), StringsFace::Text("guild_config_1"),
                           StringsFace::Text("party_board_msg_12"));
    pad->InitNumberPad(lastFloor, 0, lastFloor, false);
    // The player finishes later than the answer arrives, so the token is checked again at that
    // point. The floor then takes the ordinary path, which saves it and updates the button's text.
    pad->SetFinishEvent([self](std::int64_t floor) {
      if (std::shared_ptr<PartyContentsSelector*> alive = self.lock()) {
        (*alive)->SetSelectSubContentsForFloor(static_cast<int>(floor));
      }
    });
  });
}

// ---- the request ----

std::optional<PartyContentsSelector::Request> PartyContentsSelector::RequestFor(int mainIndex, int subIndex,
                                                                              int targetIndex) const {
  // The board row comes from the argument, but the dungeon and difficulties come from the last
  // refresh. The indexes passed must therefore belong to the contents currently selected.
  const auto row = GamePartyBoardData::Find(mainIndex + 1);
  if (!row) return std::nullopt;
  Request req;
  // The goal is the row's goal key at the chosen position, none past its
  // goals.
  if (row->type_3_array && InRange(targetIndex, row->type_3_array->size())) {
    req.goal = (*row->type_3_array)[targetIndex].str();
  }
  if (IsDungeonList()) {
    // A dungeon request needs a concrete difficulty, so an index outside the list gives no
    // request, whereas a missing goal key merely leaves the goal empty.
    if (!_dungeonRow || !InRange(targetIndex, _difficultyRows.size())) return std::nullopt;
    req.contentsType = kDungeon;
    // The first value names the dungeon's group and the second the exact dungeon of the chosen
    // difficulty.
    req.contentsValue = _dungeonRow->dungeon_key;
    req.subValue = _difficultyRows[targetIndex]->DungeonID;
  } else {
    req.contentsType = kTower;
    // For a tower the second value is the floor itself: a row value of 3 with floor 12 gives
    // contentsValue 3 and subValue 12.
    req.contentsValue = MirelUtil::ConvertStringtoInt(row->type_1_value.str());
    req.subValue = subIndex;
  }
  return req;
}

// ---- the lock icons of an open option list ----

void PartyContentsSelector::SetContentsLock() {
  DropdownMarkedItem::ShowMarks(_parts.contents.Get(), kLockIcon, [this](std::size_t i) {
    const auto row = i < _contentsNames.size() ? GamePartyBoardData::FindByName(NullableString(_contentsNames[i])) : nullptr;
    // A name without a row is marked too, matching OnChangeContents, which refuses it.
    return !row || !TutorialsFace::Get().IsOpenContentsByName(row->type_1_text.str());
  });
}

void PartyContentsSelector::SetDungeonNameLock() {
  DropdownMarkedItem::ShowMarks(_parts.dungeon.Get(), kLockIcon, [this](std::size_t i) {
    // Uses the same lock test as OnChangeDungeon, so a marked dungeon is one that would be
    // refused; positions beyond the rows get no mark.
    return i < _dungeonRows.size() && CheckDungeonLockConditionByGroupIndex(_dungeonRows[i]->dungeon_key);
  });
}

void PartyContentsSelector::SetDungeonLevelLock() {
  DropdownMarkedItem::ShowMarks(_parts.goal.Get(), kLockIcon, [this](std::size_t i) {
    // The mode is tested first because the goal dropdown also lists a tower's goals, which have no
    // difficulty rows behind them.
    return IsDungeonList() && i < _difficultyRows.size() && CheckDungeonLockConditionByGroupID(_difficultyRows[i]->DungeonID);
  });
}
