#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/ui/UICollectionStatBoardInfoItem.h"
#include "features/collections/ui/UICollectionStatBoardProcessState.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Toggle;
class RichTextLabel;
class ScrollRect;
class SceneObject;
}  // namespace engine

// The stats of the category on display in the collection contents view:
// the completion progress of the current sort and the stat rows, either
// only the stats gained (above 0) or every stat with its gained value
// against its greatest and a short description. The mode, chosen with two
// tabs, survives new categories and sorts.
class UICollectionStatBoard : public engine::Behaviour {
 public:
  enum class StatShowType : int { OnlyMyStat = 0, TotalStat = 1 };

  static void Build(engine::SceneObject& root, UICollectionStatBoard*& board);

  engine::Ref<UICollectionStatBoardProcessState> _uiviewSortProcessState, _uiviewTotalProcessState;
  engine::Ref<engine::ScrollRect> _scrollRectStatBoard;
  engine::Ref<engine::Toggle> _toggleStatTab[2];
  engine::Ref<engine::RichTextLabel> _textStatTab[2], _textDescription;
  engine::Ref<engine::SceneObject> _descriptionBlock;
  engine::Ref<UICollectionStatBoardInfoItem> _uiviewStatInfoItem;

  UICollectionStatBoard();
  ~UICollectionStatBoard() override;

  void SetStatBoard(const std::string& category, const std::string& sort);
  void OnChangeShowStatType(int index, bool force);
  StatShowType ShowType() const { return _showStatType; }
  const std::vector<CollectionStatInfo>& Rows() const { return _statList; }
  float ViewportTop() const;
  UICollectionStatBoardInfoItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }

 protected:
  void Awake() override;

 private:
  void InitControl();
  void SetStatInfo();

  std::unique_ptr<UICommonScrollView<UICollectionStatBoardInfoItem>> _scrollView;
  StatShowType _showStatType = StatShowType::OnlyMyStat;
  int _statToggleIndex = -1;
  std::string _category, _sort;
  std::vector<CollectionStatInfo> _statList;
  bool _isInit = false;
};
