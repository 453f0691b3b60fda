/*
 * Drives the tower floors of the book: Show or ClickFloor asks for a floor, the list reply enters
 * Refresh, and ApplyList fills and draws the field and tower lists. In between, PrepareUpdateSuid
 * finds the floor's two map ids, which may need a request of its own, so the reply is held until
 * they are known. Claims come back through the other Refresh and ApplyAction, which patch the
 * lists in place. _selectedFloor is the floor last chosen, while _curTowerkey and _curFloor belong
 * to the last list reply; ranks and claims use the latter.
 */
#include "features/collections/book/ControlMonster.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "data/rows/GameActorData.h"
#include "data/rows/GamePictorialMonsterKillData.h"
#include "data/rows/GamePictorialMonsterMaxFloorData.h"
#include "engine/core/SceneObject.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/UIPictorialIndexItem.h"
#include "features/collections/book/UIPictorialIndexList.h"
#include "features/collections/book/UIPictorialItem.h"
#include "features/collections/book/UIPictorialPanel.h"
#include "net/connector/records/collection_book.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UIThrobber.h"
#include "ui/hud/menu/NoticeInfoPictorial.h"
#include "util/EngineEventExtensions.h"

namespace {
// The stage numbers choose which map id is looked up and mark the monster entries. The area
// numbers serve only the visited test on the index rows and are counted differently, so the two
// sets must not be mixed.
constexpr int kStageField = 0;
constexpr int kStageDungeon = 1;
constexpr int kAreaField = 2;
constexpr int kAreaTower = 3;
constexpr int kMonsterNotice = 1;

// Higher grade first, then higher maximum and minimum level, then the lower attribute and actor
// key. A grade 2 monster at level 5 therefore stands before a grade 1 monster at level 50. The
// actor key settles the remaining ties.
bool ShownBefore(const PictorialMonsterData& a, const PictorialMonsterData& b) {
  if (a.grade != b.grade) return a.grade > b.grade;
  if (a.max_lv != b.max_lv) return a.max_lv > b.max_lv;
  if (a.min_lv != b.min_lv) return a.min_lv > b.min_lv;
  if (a.attributeType != b.attributeType) return a.attributeType < b.attributeType;
  return a.actorKey < b.actorKey;
}

// Entries that compare equal, such as several with the same actor key, keep the order they came
// in.
void SortMonsters(std::vector<PictorialMonsterData>& list) { std::stable_sort(list.begin(), list.end(), ShownBefore); }

// Gives a question mark record its own stage in place of the side it came from. Only the
// unregistered lists go through here.
template <class Record>
int StageOf(const Record& record, int stage) {
  return record.key() == PictorialMonsterData::kQuestionMarkActorKey ? PictorialMonsterData::kStageQuestion : stage;
}
}  // namespace

// alive_ holds a pointer to this object, and the delayed callbacks keep only a weak handle to it.
// Once the controller is destroyed lock() gives null and a late answer is dropped.
ControlMonster::ControlMonster(UIPictorialBookPanel& root)
    : _uiPictorialBookPanel(root), alive_(std::make_shared<ControlMonster*>(this)) {}

ControlMonster::~ControlMonster() = default;

// Asks how far the tower was cleared and opens that floor; the list itself is requested only when
// the answer comes. A tower without a maximum floor row requests nothing if some floor was
// cleared.
void ControlMonster::Show(int ttowerKey) {
  std::weak_ptr<ControlMonster*> alive = alive_;
  WorldMapFace::Get().GetClearFloor(ttowerKey, [alive, ttowerKey](int cleared) {
    const auto self = alive.lock();
    if (!self) return;
    ControlMonster& tab = **self;
    // A cleared floor the map does not know opens the first floor too.
    if (cleared <= 0) {
      tab._selectedFloor = 1;
    } else {
      const GamePictorialMonsterMaxFloorData::ConstPtr row = GamePictorialMonsterMaxFloorData::FindByTTower(ttowerKey);
      if (!row) return;
      // Held to the tower's top: with a maximum of 30, 37 cleared floors open floor 30 and 12 open
      // floor 12.
      tab._selectedFloor = std::min(cleared, static_cast<int>(row->max_floor));
    }
    tab.SendCollectionReq(ttowerKey, kContextTower);
  });
  // Tower and floor are read when the button is pressed, not when the action is set, so it claims
  // for the floor of the last list reply.
  _uiPictorialBookPanel.SetRegistAllEvent([alive] {
    const auto self = alive.lock();
    if (!self) return;
    if (PictorialManager* manager = PictorialManager::Get()) {
      manager->SendPictorialBookAction(PictorialManager::kActionRegistAll, (*self)->_curTowerkey, (*self)->_curFloor, 0,
                                       0, 0, 0);
    }
  });
}

// The context comes back in the reply, where ApplyList uses it to choose between a new index and a
// refresh of the present one.
void ControlMonster::SendCollectionReq(int towerkey, int context) {
  if (PictorialManager* manager = PictorialManager::Get()) {
    manager->SendPictorialBookList(context, towerkey, _selectedFloor, 0, false);
  }
}

// Lists the floors from the top down: with five floors, rows 0 to 4 are floors 5 to 1. The row
// callbacks turn a row back into a floor through _maxFloor, so the argument has to be equal to it.
// A maximum of 0 gives an empty list.
void ControlMonster::MakeIndexList(int towerMaxFloor) {
  _indexList.clear();
  // The text is known only at run time, hence fmt::runtime; a placeholder that does not match the
  // floor argument throws instead of failing the build.
  const std::string format = StringsFace::Text("UI_floorInfo");
  for (int floor = towerMaxFloor; floor >= 1; --floor) {
    _indexList.push_back(fmt::format(fmt::runtime(format), floor));
  }
  UIPictorialIndexList* list = _uiPictorialBookPanel.GetUICollectionMonsterIndexList();
  if (!list) return;
  list->MakeList(static_cast<int>(_indexList.size()),
                 [this](int index, UIPictorialIndexItem* cell) { UpdateIndexListItemListener(index, cell); });
  // Brings the selected floor's row into place: floor 12 of 50 is row 38. A selection above the
  // maximum goes to row 0.
  list->SetCorrectionPosition(std::max(0, _maxFloor - _selectedFloor));
}

bool ControlMonster::FloorHasNotice(int floor) const {
  const auto tower = _notiValueDic.find(_curTowerkey);
  if (tower == _notiValueDic.end()) return false;
  const auto found = tower->second.find(floor);
  return found != tower->second.end() && found->second;
}

void ControlMonster::UpdateIndexListItemListener(int index, UIPictorialIndexItem* target) {
  if (!target || index < 0 || index >= static_cast<int>(_indexList.size())) return;
  // Undoes the order of MakeIndexList: with a maximum of 50, row 0 is floor 50 and row 49 is floor
  // 1.
  const int floor = _maxFloor - index;
  const bool noti = FloorHasNotice(floor);
  target->SetParent(_indexList[static_cast<std::size_t>(index)], "", floor == _selectedFloor,
                    UIPictorialIndexItem::FoldState::None, [this, index] { ClickFloor(index); });
  target->SetNoti(noti, false);
  WorldMapFace& map = WorldMapFace::Get();
  // A floor counts as visited when either its field or its tower side is enabled.
  const bool visited =
      map.IsEnableFloor(_curTowerkey, floor, kAreaField) || map.IsEnableFloor(_curTowerkey, floor, kAreaTower);
  target->SetNotVisit(!visited);
  // The register-all button follows the selected floor's notice, and it is set while that floor's
  // row is bound.
  if (floor == _selectedFloor) _uiPictorialBookPanel.SetEnableRegistAllButton(noti);
}

// Only the selection moves now. _curFloor stays with the floor still on the board until the reply
// comes.
void ControlMonster::ClickFloor(int row) {
  _selectedFloor = _maxFloor - row;
  SendCollectionReq(_curTowerkey, kContextFloor);
}

// Index is the tower and SubIndex the floor; a notice without a positive floor is passed over.
// Repeated notices for one floor count once.
void ControlMonster::SetIndexListNotice(const std::vector<Data::Notice::NoticeInfoPictorial*>& notices) {
  _notiValueDic.clear();
  for (const Data::Notice::NoticeInfoPictorial* notice : notices) {
    if (!notice || notice->SubIndex <= 0 || notice->Category != kMonsterNotice) continue;
    _notiValueDic[notice->Index].emplace(notice->SubIndex, true);
  }
  MakeIndexList(_maxFloor);
}

// Looks up the field and tower map ids of a floor and hands them to the waiting completion, either
// within this call or after the map's key list has come. An empty completion leaves the one
// already stored in place, which the second pass relies on.
void ControlMonster::PrepareUpdateSuid(int towerkey, int floor, SuidCompletion completion, bool asked) {
  // The newest reply is the one to draw: a later completion replaces one
  // still waiting.
  if (completion) _onPrepareUpdateSuidAction = std::move(completion);
  WorldMapFace& map = WorldMapFace::Get();
  // The completion stays stored and runs only if a later call gets through.
  if (!map.HasWaypointManager()) return;
  const std::string field = map.GetWorldmapSuid(towerkey, floor, kStageField);
  const std::string tower = map.GetWorldmapSuid(towerkey, floor, kStageDungeon);
  // One missing side is enough to ask on the first pass. With a field id and no tower id the key
  // list is requested, and the second pass then completes with an empty tower id.
  if (!asked && (field.empty() || tower.empty())) {
    std::weak_ptr<ControlMonster*> alive = alive_;
    map.SendWorldMapKeyListReq(towerkey, floor, [alive, towerkey, floor](bool found) {
      const auto self = alive.lock();
      if (self && found) (*self)->PrepareUpdateSuid(towerkey, floor, nullptr, true);
    });
    return;
  }
  // After the key list the lookup is not asked again: a floor that has only
  // one side would otherwise ask forever. One side is enough to draw; with
  // neither the reply waits, as after an empty key list.
  if (field.empty() && tower.empty()) return;
  UIThrobber::StopIndicator();
  // Taken out and emptied before the call: a moved-from std::function has no defined content, and
  // the completion may then store a new one without it being wiped afterwards.
  SuidCompletion pending = std::move(_onPrepareUpdateSuidAction);
  _onPrepareUpdateSuidAction = nullptr;
  if (pending) pending(field, tower);
}

// Takes over a list reply. The old lists are emptied at once, so a tap on a cell still on screen
// fails the range test while the map ids are awaited. Tower and floor must be set before
// PrepareUpdateSuid, which may draw within the call and whose drawing reads them.
void ControlMonster::Refresh(const KVNF::sc_collection_book_list_res& res) {
  _fieldMonsterList.clear();
  _towerMonsterList.clear();
  _maxFloor = res.max_floor();
  _curTowerkey = res.ttowerkey();
  _curFloor = res.floor();
  // The completion can run after the caller's reply is gone, so it holds a copy of its own; the
  // shared pointer spares further copies when the callback is copied.
  auto reply = std::make_shared<KVNF::sc_collection_book_list_res>(res);
  std::weak_ptr<ControlMonster*> alive = alive_;
  PrepareUpdateSuid(_curTowerkey, _curFloor, [alive, reply](const std::string& field, const std::string& tower) {
    if (const auto self = alive.lock()) (*self)->ApplyList(*reply, field, tower);
  });
}

void ControlMonster::ApplyList(const KVNF::sc_collection_book_list_res& res, const std::string& fieldSuid,
                               const std::string& towerSuid) {
  // The entries below are appended, so the lists have to start empty here, whatever happened since
  // Refresh.
  _fieldMonsterList.clear();
  _towerMonsterList.clear();
  if (res.has_collections()) {
    const KVNF::CollectionList& c = res.collections();
    for (const auto& r : c.regist_field_monsters()) _fieldMonsterList.emplace_back(r, fieldSuid, kStageField);
    for (const auto& r : c.notreg_field_monsters()) _fieldMonsterList.emplace_back(r, fieldSuid, StageOf(r, kStageField));
    for (const auto& r : c.regist_tower_monsters()) _towerMonsterList.emplace_back(r, towerSuid, kStageDungeon);
    for (const auto& r : c.notreg_tower_monsters()) _towerMonsterList.emplace_back(r, towerSuid, StageOf(r, kStageDungeon));
  }
  // Sorting comes before drawing because the cells find their entries by index.
  SortMonsters(_fieldMonsterList);
  SortMonsters(_towerMonsterList);
  MakeCollectionLists();
  // After a change of tower the floors may differ, so the index is built anew and moved to the
  // selected floor. A tap on a floor only refreshes the rows already there.
  if (res.context() == kContextTower) {
    MakeIndexList(_maxFloor);
  } else if (UIPictorialIndexList* list = _uiPictorialBookPanel.GetUICollectionMonsterIndexList()) {
    list->Refresh();
  }
}

void ControlMonster::MakeCollectionLists() {
  UIPictorialPanel* board = _uiPictorialBookPanel.GetUICollectionPanel();
  if (!board) return;
  board->MakeList(static_cast<int>(_fieldMonsterList.size()),
                  [this](int index, UIPictorialItem* cell) { UpdateCollectionListItemListener(index, cell); });
  board->MakeTowerMonsterList(static_cast<int>(_towerMonsterList.size()), [this](int index, UIPictorialItem* cell) {
    UpdateTowerCollectionListItemListener(index, cell);
  });
}

// Takes over a claim's reply. Without a change list nothing is touched; otherwise it waits for the
// map ids just as the list reply does, and likewise keeps its own copy.
void ControlMonster::Refresh(const KVNF::sc_collection_book_action_res& res) {
  if (!res.has_collecion_change_list()) return;
  auto reply = std::make_shared<KVNF::sc_collection_book_action_res>(res);
  std::weak_ptr<ControlMonster*> alive = alive_;
  PrepareUpdateSuid(_curTowerkey, _curFloor, [alive, reply](const std::string& field, const std::string& tower) {
    if (const auto self = alive.lock()) (*self)->ApplyAction(*reply, field, tower);
  });
}

void ControlMonster::ApplyAction(const KVNF::sc_collection_book_action_res& res, const std::string& fieldSuid,
                                 const std::string& towerSuid) {
  const KVNF::CollectionChangeList& c = res.collecion_change_list();
  // Actor keys are remembered rather than positions, since the sort below moves the entries.
  std::set<int> fieldActors;
  std::set<int> towerActors;
  const auto add = [](std::vector<PictorialMonsterData>& list, std::set<int>& marked, PictorialMonsterData entry) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.actorKey == entry.actorKey; });
    if (it == list.end()) {
      list.push_back(std::move(entry));
      return;
    }
    marked.insert(entry.actorKey);
    *it = std::move(entry);
  };
  // Changes only an entry already in the list; a record for an unknown actor is ignored.
  const auto update = [](std::vector<PictorialMonsterData>& list, std::set<int>& marked,
                         const KVNF::Collection_Mons_Regist& record, int stage) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.actorKey == record.key(); });
    if (it == list.end()) return;
    marked.insert(record.key());
    it->Set(record);
    it->stageType = stage;
  };
  for (const auto& r : c.add_field_monsters()) add(_fieldMonsterList, fieldActors, {r, fieldSuid, kStageField});
  for (const auto& r : c.add_tower_monsters()) add(_towerMonsterList, towerActors, {r, towerSuid, kStageDungeon});
  for (const auto& r : c.update_field_monsters()) update(_fieldMonsterList, fieldActors, r, kStageField);
  for (const auto& r : c.update_tower_monsters()) update(_towerMonsterList, towerActors, r, kStageDungeon);
  SortMonsters(_fieldMonsterList);
  SortMonsters(_towerMonsterList);
  // An entry is drawn again where the sort put it.
  const auto redraw = [this](bool towerList, const std::set<int>& actors) {
    const std::vector<PictorialMonsterData>& list = ListOf(towerList);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!actors.contains(list[i].actorKey)) continue;
      towerList ? SetTowerCollectionItem(static_cast<int>(i)) : SetFieldCollectionItem(static_cast<int>(i));
    }
  };
  redraw(false, fieldActors);
  redraw(true, towerActors);
  // The sound plays only when the reply really added or updated something.
  if (c.add_field_monsters_size() + c.add_tower_monsters_size() + c.update_field_monsters_size() +
          c.update_tower_monsters_size() > 0) {
    EngineEventExtensions::Play(UISoundType::PetSkillUp);
  }
}

// A null cell is skipped; the list's own callback binds the entry from the same data when a cell
// asks for it.
void ControlMonster::SetFieldCollectionItem(int index) {
  UIPictorialPanel* board = _uiPictorialBookPanel.GetUICollectionPanel();
  if (UIPictorialItem* cell = board ? board->GetCollectionItemBy(index) : nullptr) BindMonster(false, index, cell);
}

void ControlMonster::SetTowerCollectionItem(int index) {
  UIPictorialPanel* board = _uiPictorialBookPanel.GetUICollectionPanel();
  if (UIPictorialItem* cell = board ? board->GetTowerCollectionItem(index) : nullptr) BindMonster(true, index, cell);
}

void ControlMonster::UpdateCollectionListItemListener(int index, UIPictorialItem* target) {
  BindMonster(false, index, target);
}

void ControlMonster::UpdateTowerCollectionListItemListener(int index, UIPictorialItem* target) {
  BindMonster(true, index, target);
}

// Works out the kill progress for the floor of the last reply. The counts within a rank and the
// rank reached are read only if the grade has ranks there. The red dot needs at least one kill, a
// rank left to claim and enough kills: with 50 needed, 49 show no dot and 50 do.
ControlMonster::Ranks ControlMonster::RanksOf(const PictorialMonsterData& entry) const {
  using Kill = GamePictorialMonsterKillData;
  Ranks r;
  const int t = _curTowerkey;
  const int f = _curFloor;
  const int g = entry.grade;
  r.maxRank = Kill::GetMonsterMaxRank(t, f, g);
  // Grade 0 never counts as finished, even if its last rewarded rank equals the maximum.
  r.isMaxRank = g != 0 && entry.lastRewardRank == r.maxRank;
  r.nextKillCount = Kill::GetMonsterNextKillCount(t, f, g, entry.lastRewardRank);
  if (r.maxRank > 0) {
    r.curRankKillCount = Kill::GetCurRankKillCount(t, f, g, entry.monsterKillCount, entry.lastRewardRank);
    r.reachedRank = Kill::GetMonsterOrderByKillCount(t, f, g, entry.monsterKillCount);
  }
  r.redDot = entry.monsterKillCount > 0 && !r.isMaxRank && r.curRankKillCount >= r.nextKillCount;
  return r;
}

// One number when both ends are equal, otherwise a range: 12 and 12 give Lv.12, 12 and 15 give
// Lv.12~15.
std::string ControlMonster::LevelText(const PictorialMonsterData& entry) {
  if (entry.min_lv == entry.max_lv) return fmt::format("Lv.{}", entry.min_lv);
  return fmt::format("Lv.{}~{}", entry.min_lv, entry.max_lv);
}

// Draws one entry into a cell for either list. The cell may have shown something else before, so
// the question image is reset first, and a question mark entry also clears the red dot and the
// click.
void ControlMonster::BindMonster(bool towerList, int index, UIPictorialItem* target) {
  const std::vector<PictorialMonsterData>& list = ListOf(towerList);
  if (!target || index < 0 || index >= static_cast<int>(list.size())) return;
  const PictorialMonsterData& entry = list[static_cast<std::size_t>(index)];
  target->SetQuestionImage(false);
  if (entry.IsQuestionMark()) {
    target->SetQuestionImage(true);
    target->SetByMonster(PictorialMonsterData::kQuestionMarkActorKey, "", "", false);
    target->SetRedDot(false);
    target->SetOnClick(nullptr, "");
    return;
  }
  const Ranks r = RanksOf(entry);
  const GameActorData::Ptr actor = GameActorData::Find(entry.actorKey);
  // An actor without a data row is still drawn, with an empty tier text.
  const std::string tier = actor ? fmt::format("{}", actor->rank) : std::string();
  target->SetByMonster(entry.actorKey, tier, LevelText(entry), entry.monsterKillCount > 0);
  target->SetRedDot(r.redDot);
  target->SetMonsterGaugeAndRpPoint(entry.lastRewardRank, r.nextKillCount, r.maxRank, r.curRankKillCount, r.isMaxRank);
  // Keeps the side and the index, not the entry: the lists are refilled and sorted again, which
  // would leave a reference dangling.
  target->SetOnClick([this, towerList, index] { ClickMonster(towerList, index); }, EngineEventExtensions::PlainSoundPath(UISoundType::Select));
}

// One tap does one of two things: it claims when the red dot's condition holds and otherwise opens
// the tooltip. The ranks are worked out again from the present list, not taken from the cell, so a
// tap after a claim's reply sees the new state.
void ControlMonster::ClickMonster(bool towerList, int index) {
  const std::vector<PictorialMonsterData>& list = ListOf(towerList);
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  (towerList ? _selectedTowerMonsterIndex : _selectedFieldMonsterIndex) = index;
  const PictorialMonsterData& entry = list[static_cast<std::size_t>(index)];
  if (entry.IsQuestionMark()) return;
  const Ranks r = RanksOf(entry);
  if (!r.redDot) {
    // An entry of a side the floor has no capsule for carries no capsule id:
    // its drop list is asked for by the monster alone, and the tooltip still
    // shows the monster. Claims name no capsule, so nothing else depends on it.
    TooltipsFace::Get().ShowMonsterTooltip(entry.actorKey, entry.suid, LevelText(entry), true);
    return;
  }
  // The kill ranks drawn are those of the floor of the last reply: the
  // claim names that floor, whatever floor was tapped since.
  if (PictorialManager* manager = PictorialManager::Get()) {
    // The claim names the rank reached by the kill count, not just the one after the last reward.
    manager->SendPictorialBookAction(PictorialManager::kActionRegist, _curTowerkey, _curFloor, entry.actorKey, 0,
                                     entry.stageType, r.reachedRank);
  }
  UIPictorialPanel* board = _uiPictorialBookPanel.GetUICollectionPanel();
  UIPictorialItem* cell = board ? (towerList ? board->GetTowerCollectionItem(index) : board->GetCollectionItemBy(index))
                                : nullptr;
  // The effect starts with the tap, without waiting for the reply; the entry itself changes only
  // in ApplyAction.
  if (cell) _uiPictorialBookPanel.PlayIconPortraitEffect(cell->transform(), kEffectLifeTime);
}
