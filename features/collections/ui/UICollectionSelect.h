#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/collections/ui/UICollectionSelectItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace engine {
class ScrollRect;
class SceneObject;
}  // namespace engine

// The category select view of the collection window: one card per
// collection category, with the completion counts the overview brought
// and a red dot where one of the category's sorts has a notice.
class UICollectionSelect : public UIWindow {
 public:
  static void Build(engine::SceneObject& root, UICollectionSelect*& view);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UICollectionSelectItem> _cardTemplate;

  UICollectionSelect();
  ~UICollectionSelect() override;

  void Show();
  void Hide();
  void Refresh();
  void NoticeUpdate();
  // A chosen category card's row; the collection screen observes it.
  engine::Event<const UICollectionSelectItem::Row&> CategorySelected;
  const std::vector<UICollectionSelectItem::Row>& Categories() const { return _categoryInfoList; }
  const std::vector<CollectionManager::CategoryProgressInfo>& Progress() const { return _categoryProgressInfos; }
  bool HasRedDot(const std::string& category) const { return _redDotHash.count(category) > 0; }
  UICollectionSelectItem* Card(int index) { return _scrollViewCategory ? _scrollViewCategory->Get(index) : nullptr; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void InitControl();
  void SetRedDots();

  bool _isInit = false;
  std::vector<UICollectionSelectItem::Row> _categoryInfoList;
  std::vector<CollectionManager::CategoryProgressInfo> _categoryProgressInfos;
  UICollectionSelectItem::Row _curCategoryInfo;
  std::unique_ptr<UICommonScrollView<UICollectionSelectItem>> _scrollViewCategory;
  std::set<std::string> _redDotHash;
  engine::EventToken noticeToken_;
  bool subscribed_ = false;
};
