#pragma once

#include <cstdint>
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

// The servant tab of the pictorial book: the tab's servant groups as the
// index on the left, the shown group's servants on the board with the rank
// reached and a red dot while a rank or skin reward waits. Tapping a
// servant asks for its details, then opens its book popup, where rewards
// are claimed one by one; the register-all button claims the group's.
class ControlServant {
 public:
  explicit ControlServant(UIPictorialBookPanel& root);
  ~ControlServant();
  ControlServant(const ControlServant&) = delete;
  ControlServant& operator=(const ControlServant&) = delete;

  void Show(const std::string& tab);
  void Refresh(const KVNF::sc_collection_book_list_res& res);
  void Refresh(const KVNF::sc_collection_book_action_res& res);
  void SetIndexListNotice(const std::vector<Data::Notice::NoticeInfoPictorial*>& notices);

  void ClickGroup(int row);
  void ClickServant(int index);

  const std::string& SelectedTab() const { return _selectedTab; }
  const std::string& SelectedId() const { return _selectedId; }
  const std::vector<std::string>& IndexKeys() const { return _indexList; }
  const std::vector<PictorialMonsterData>& Servants() const { return _monsterList; }
  int Group() const { return _group; }
  // The red dot of a servant cell bound from a list reply.
  bool HasReward(const PictorialMonsterData& entry) const;

 private:
  void MakeIndexList();
  void SendCollectionReq();
  void SetCollectionItemNotice();
  void UpdateIndexListItemListener(int index, UIPictorialIndexItem* target);
  void UpdateCollectionListItemListener(int index, UIPictorialItem* target);
  void UpdateServantItemByIndex(int index);
  void DrawServant(int index, UIPictorialItem* target, bool redDot);
  int SelectedGroupKey() const;

  UIPictorialBookPanel& _uiPictorialBookPanel;
  std::string _selectedTab;
  std::string _selectedId;
  std::vector<std::string> _indexList;
  int _selectedMonsterIndex = -1;
  std::vector<PictorialMonsterData> _monsterList;
  std::map<std::int64_t, bool> _notiValueDic;
  int _group = 0;
  std::shared_ptr<ControlServant*> alive_;
};
