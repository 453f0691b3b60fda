#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/ui/UICollectionInfoBoardCollection.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class InputField;
class RichTextLabel;
class ScrollRect;
class Toggle;
class ToggleGroup;
class SceneObject;
class Transform;
}  // namespace engine

// The list part of the collection contents view: one card per collection
// of the chosen sort, filtered in three stages (completion state, the
// stats chosen in the stat filter, a name search over the places' items
// and servants), with the collections that need an item given by a
// tooltip moved to the top once. A registration answer plays a glow on
// the registered place when its card shows.
class UICollectionInfoBoard : public engine::Behaviour {
 public:
  enum FILTER_OPTION : int { NONE = 0, CONDITION = 2, STAT = 4, SEARCH = 8, CONDITION_STAT = 6, ALL = 14 };
  using Stage = CollectionManager::CollectionList;

  static void Build(engine::SceneObject& root, UICollectionInfoBoard*& board);

  // The completion filter: one of three toggles always on.
  engine::Ref<engine::ToggleGroup> _toggleGroupCondition;
  std::vector<engine::Ref<engine::Toggle>> _toggleCondition;
  std::vector<engine::Ref<engine::RichTextLabel>> _textCondition;
  engine::Ref<engine::Button> _buttonStatFilter, _buttonSearch, _buttonSearchReset;
  engine::Ref<engine::RichTextLabel> _textStatFilter, _textSearchPlaceholder;
  engine::Ref<engine::InputField> _inputSearch;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UICollectionInfoBoardCollection> _cardTemplate;
  engine::Ref<engine::SceneObject> _effectTemplate;

  UICollectionInfoBoard();
  ~UICollectionInfoBoard() override;

  void SetCollectionList(const std::string& category, const std::string& sort,
                         std::optional<KVNFCopyClass::InvenItem> targetItem);
  void RefreshCollectionItems(int action, std::int32_t registedKey, std::int32_t registedOrder);
  void SetCollectionInfo(int option);
  void RefreshScrollView();
  void PlayEffectRegistItem(std::int32_t key, std::int32_t order);

  void OnChangeFilterCondition(int index);
  void OnClickFilterState();
  void OnClickFilterSearch();
  void OnClickFilterSearchReset();
  void OnClickFavorite(std::int32_t key);
  void OnFinishEventTime(CollectionInfo& collection);
  // The stat names chosen; the stat filter popup edits the list.
  std::vector<std::string>& FilterStatOptions() { return _filterStatOptionList; }
  void SetSearchKeyword(const std::string& text) { _curSearchKeyword = text; }

  const std::string& GetCurCategory() const { return _curCategory; }
  const std::string& GetCurSort() const { return _curSort; }
  int FilterConditionIndex() const { return _filterConditionIndex; }
  const Stage* ResultList() const { return _resultList; }
  UICollectionInfoBoardCollection* Card(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }
  // The owned items of an inventory, read from the item model once while
  // the board is shown and read again after the model says they changed.
  // The list answered holds until the next call or the model's next change.
  const std::vector<KVNFCopyClass::InvenItem>& GetSearchInventoryItem(std::int32_t invenType);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void InitControl();
  engine::Routine BindAtEndOfFirstFrame();
  void RunPipeline(int option);
  void BindCard(int index, UICollectionInfoBoardCollection* card);

  bool _isInit = false;
  std::string _curCategory, _curSort;
  int _filterConditionIndex = -1;
  std::vector<std::string> _filterStatOptionList;
  std::string _curSearchKeyword, _preSearchKeyword;
  Stage _originalList;
  Stage _filterConditionList, _filterStatList, _filterSearchList;
  const Stage* _resultList = nullptr;
  std::unique_ptr<UICommonScrollView<UICollectionInfoBoardCollection>> _scrollView;
  std::optional<KVNFCopyClass::InvenItem> _targetItem;
  std::map<std::int32_t, std::vector<KVNFCopyClass::InvenItem>> myInvenItemsDic;
  // The item model's change listeners of the inventories read, by type.
  std::map<std::int32_t, int> _invenChangeHandles;
  // What a read without a change listener returns (read afresh each time).
  std::vector<KVNFCopyClass::InvenItem> _unheldItems;
};
