#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/GamePictorialItemRegistRarityData.h"
#include "features/collections/book/IDataPictorial.h"

class UIPictorialBookPanel;
class UIPictorialIndexItem;
class UIPictorialItem;
namespace Data::Notice {
class NoticeInfoPictorial;
}

// The controller of an item tab of the pictorial book (equipment, and the
// crafted-item and housing tabs): the tab's groups as a foldable index on
// the left, the selected group's item entries on the board. It asks for
// the group shown and redraws when the book's replies name it. One parent
// group is open at a time; the open groups and the selection stay for the
// window's life.
class ControlEquipment {
 public:
  struct HierarchyItem {
    std::string ParentID;
    std::string MyID;
    std::string Label;
    int GroupKey = -1;
    int ParentGroupKey = -1;
  };

  explicit ControlEquipment(UIPictorialBookPanel& root) : _uiPictorialBookPanel(root) {}
  virtual ~ControlEquipment() = default;

  void Show(const std::string& tab);
  void Refresh(int group_key);
  void SetIndexListNotice(const std::vector<Data::Notice::NoticeInfoPictorial*>& notices);
  const std::string& SelectedTab() const { return _selectedTab; }
  const std::vector<HierarchyItem>& IndexRows() const { return _indexList; }
  const std::pair<std::string, std::string>& SelectedId() const { return _selectedId; }
  int SelectedGroupKey() const;
  const std::vector<std::shared_ptr<const Data::PictorialBook::IDataPictorial>>& GroupItems() const {
    return _groupItems;
  }
  void ClickParent(const HierarchyItem& row);
  void ClickChild(const HierarchyItem& row);
  void ClickEntry(int index);
  int SelectedItemIndex() const { return _selectedItemIndex; }

 private:
  void MakeIndexList();
  void SendCollectionReq();
  void UpdateIndexListItemListener(int index, UIPictorialIndexItem* cell);
  void UpdateCollectionListItemListener(int index, UIPictorialItem* cell);
  bool HasRegistrableItem(const Data::PictorialBook::IDataPictorial& entry, int itemKey,
                          const std::vector<int>* rarities) const;

  UIPictorialBookPanel& _uiPictorialBookPanel;
  std::set<std::string> _selectedParentIdSet;
  std::pair<std::string, std::string> _selectedId;
  std::vector<HierarchyItem> _indexList;
  int _selectedItemIndex = -1;
  std::map<int, bool> _dicNotiGroupKey;
  std::map<int, bool> _dicParentNotiGroupKey;
  GamePictorialItemRegistRarityData::List _pictorialRegistRarityDataList;
  std::string _selectedTab;
  std::vector<std::shared_ptr<const Data::PictorialBook::IDataPictorial>> _groupItems;
};

// The crafted-item tab: the equipment controller as it is.
class ControlMaking final : public ControlEquipment {
 public:
  using ControlEquipment::ControlEquipment;
};

// The housing tab: the equipment controller as it is.
class ControlHousing final : public ControlEquipment {
 public:
  using ControlEquipment::ControlEquipment;
};
