#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/collections/model/CollectionManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class ShowUIContentsParam;
class UICollectionInfoBoard;
class UICollectionStatBoard;
class UIScrollViewTab;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The contents view of one collection category: a tab per sort, the stat
// board and the info board of the chosen sort. A tab asks the server for
// its sort's list (nothing while a list is on its way, or for the sort last
// asked); the list and action answers of the model redraw the boards, and
// a completing registration shows the completion message. While shown it
// follows the model's events and the notice tree (a tab's mark); hiding it
// forgets the registerable sets and the request on its way, so that a list
// lost on the way does not leave the tabs dead. As a content panel its show
// and hide are Show and Hide; its refresh opens the chosen tab again.
class UICollectionContentsList : public UIWindow,
                                 public IMainLayerUIContents,
                                 public Core::UI::IRefreshLayerUIContents {
 public:
  static void Build(engine::SceneObject& root, UICollectionContentsList*& view);

  engine::Ref<UIScrollViewTab> _uiviewTab;
  engine::Ref<UICollectionInfoBoard> _uiviewInfoBoard;
  engine::Ref<UICollectionStatBoard> _uiviewStatBoard;

  UICollectionContentsList();
  ~UICollectionContentsList() override;

  // [category text, sort text, tooltip item], the last two optional.
  void Show(ShowUIContentsParam* param, const std::vector<std::any>& args);
  void Hide();
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override { Show(param, paramArray); }
  void OnHide(ShowUIContentsParam* /*param*/) override { Hide(); }
  void OnRefresh() override;
  void OnClickTab(int index);
  void NoticeUpdate();
  void EventCollectionListRes(const KVNF::sc_clt_list_res& msg);
  void EventCollectionActionRes(const KVNF::sc_clt_action_res& msg);

  const std::string& Category() const { return _category; }
  const std::string& LastSort() const { return _sort; }
  int SortIndex() const { return _sortIndex; }
  bool IsWaitRes() const { return _isWaitRes; }
  const std::vector<CollectionManager::CategorySortInfo>& SortInfoList() const { return _sortInfoList; }

 protected:
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();

  bool _isWaitRes = false;
  std::string _category;
  std::string _sort;
  int _sortIndex = 0;
  std::optional<KVNFCopyClass::InvenItem> _targetInvenItem;
  std::vector<CollectionManager::CategorySortInfo> _sortInfoList;
  engine::EventToken listToken_, actionToken_, noticeToken_;
  bool subscribed_ = false;
};
