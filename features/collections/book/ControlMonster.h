#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/collections/book/PictorialMonsterData.h"

class UIPictorialBookPanel;
class UIPictorialIndexItem;
class UIPictorialItem;
namespace Data::Notice {
class NoticeInfoPictorial;
}
namespace KVNF {
class sc_collection_book_action_res;
class sc_collection_book_list_res;
}  // namespace KVNF

// The monster tab of the pictorial book: for one tower, a floor index
// (highest floor first) and, for the floor of the last list reply, its
// field and tower monsters with their kill counts and ranks. Tapping a
// monster whose next rank is reached claims the rank's reward; tapping any
// other opens the monster tooltip with its drops. The register-all button
// claims every pending reward of the floor. Replies are drawn once the
// capsule ids of the floor are known (the tooltip's drop list needs them).
class ControlMonster {
 public:
  using SuidCompletion = std::function<void(const std::string& fieldSuid, const std::string& towerSuid)>;
  static constexpr int kContextFloor = 0;
  static constexpr int kContextTower = 1;
  static constexpr float kEffectLifeTime = 2.0f;

  explicit ControlMonster(UIPictorialBookPanel& root);
  ~ControlMonster();
  ControlMonster(const ControlMonster&) = delete;
  ControlMonster& operator=(const ControlMonster&) = delete;

  void Show(int ttowerKey);
  void Refresh(const KVNF::sc_collection_book_list_res& res);
  void Refresh(const KVNF::sc_collection_book_action_res& res);
  void SetIndexListNotice(const std::vector<Data::Notice::NoticeInfoPictorial*>& notices);

  // A tap on index row `row` (floor max floor - row), and on a monster
  // cell of the field or the tower list.
  void ClickFloor(int row);
  void ClickMonster(bool towerList, int index);

  const std::vector<std::string>& IndexLabels() const { return _indexList; }
  const std::vector<PictorialMonsterData>& FieldMonsters() const { return _fieldMonsterList; }
  const std::vector<PictorialMonsterData>& TowerMonsters() const { return _towerMonsterList; }
  int SelectedFloor() const { return _selectedFloor; }
  int CurTowerKey() const { return _curTowerkey; }
  int CurFloor() const { return _curFloor; }
  int MaxFloor() const { return _maxFloor; }
  bool HasPendingSuid() const { return static_cast<bool>(_onPrepareUpdateSuidAction); }

  // The kill-rank values of an entry on the floor of the last reply.
  struct Ranks {
    bool isMaxRank = false;
    int maxRank = 0;
    int nextKillCount = -1;
    int curRankKillCount = -1;
    int reachedRank = -1;
    bool redDot = false;
  };
  Ranks RanksOf(const PictorialMonsterData& entry) const;
  static std::string LevelText(const PictorialMonsterData& entry);

 private:
  void MakeIndexList(int towerMaxFloor);
  void SendCollectionReq(int towerkey, int context);
  // After a key-list answer (`asked`) the ids known are used as they are:
  // a floor without a tower side has no id for it.
  void PrepareUpdateSuid(int towerkey, int floor, SuidCompletion completion, bool asked = false);
  void UpdateIndexListItemListener(int index, UIPictorialIndexItem* target);
  void UpdateCollectionListItemListener(int index, UIPictorialItem* target);
  void UpdateTowerCollectionListItemListener(int index, UIPictorialItem* target);
  void SetFieldCollectionItem(int index);
  void SetTowerCollectionItem(int index);
  void BindMonster(bool towerList, int index, UIPictorialItem* target);
  void ApplyList(const KVNF::sc_collection_book_list_res& res, const std::string& fieldSuid,
                 const std::string& towerSuid);
  void ApplyAction(const KVNF::sc_collection_book_action_res& res, const std::string& fieldSuid,
                   const std::string& towerSuid);
  void MakeCollectionLists();
  bool FloorHasNotice(int floor) const;
  std::vector<PictorialMonsterData>& ListOf(bool towerList) { return towerList ? _towerMonsterList : _fieldMonsterList; }

  UIPictorialBookPanel& _uiPictorialBookPanel;
  int _selectedFloor = 0;
  std::vector<std::string> _indexList;
  int _selectedFieldMonsterIndex = -1;
  int _selectedTowerMonsterIndex = -1;
  std::vector<PictorialMonsterData> _fieldMonsterList;
  std::vector<PictorialMonsterData> _towerMonsterList;
  std::map<int, std::map<int, bool>> _notiValueDic;
  int _maxFloor = -1;
  int _curTowerkey = -1;
  int _curFloor = -1;
  SuidCompletion _onPrepareUpdateSuidAction;
  // Answers of the world map that come after the tab is gone find it expired.
  std::shared_ptr<ControlMonster*> alive_;
};
