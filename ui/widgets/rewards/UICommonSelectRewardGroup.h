#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class RichTextLabel;
class SceneObject;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

class UICommonSelectRewardItem;

// One group of a select-reward panel: a title that says how many to choose
// and how many are chosen, and a cell per candidate. Choosing past the
// limit starts the group's choice again with the new candidate.
class UICommonSelectRewardGroup : public engine::Behaviour {
 public:
  using Candidate = std::shared_ptr<KVNFCopyClass::InvenItem>;

  // The group's children on `group`, wired.
  static UICommonSelectRewardGroup* Build(engine::SceneObject& group);

  engine::Ref<engine::RectTransform> _cellParent;
  engine::Ref<engine::RichTextLabel> _titleLabel;
  engine::Ref<UICommonSelectRewardItem> _cellTemplate;

  void SetData(const std::vector<Candidate>& itemDataList, std::function<void(bool)> onSelectEvent);
  const std::vector<Candidate>& GetSelectedItemDataList() const { return _selectedItemDataList; }
  // Fewer than the limit are chosen.
  bool CheckEnoughSelectItemCount() const;
  bool CheckSelectedItem(const Candidate& itemData) const;
  void UnSelectAllItem();
  int MaxSelectCount() const { return _maxSelectCount; }
  const std::vector<engine::Ref<UICommonSelectRewardItem>>& Cells() const { return _activeItemList; }
  void Hide() {}

 protected:
  void Awake() override { InitControl(); }

 private:
  void InitControl();
  void SetSelectTitle(int count);
  void OnClickSelectItem(UICommonSelectRewardItem* cell);
  UICommonSelectRewardItem* CellOf(const Candidate& itemData) const;

  std::vector<Candidate> _itemDataList;
  std::vector<Candidate> _selectedItemDataList;
  std::vector<engine::Ref<UICommonSelectRewardItem>> _activeItemList;
  std::function<void(bool)> EventOnClickSelect;
  int _maxSelectCount = 1;
  bool _isInit = false;
  std::string _StrSelectTitle;
};
