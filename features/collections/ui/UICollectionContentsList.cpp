/*
 * Runs the view of one collection category, from tabs through server requests to the two boards.
 * Show reads its arguments, loads the category's sorts, subscribes and opens a tab; OnClickTab
 * sends the request for that tab's sort, and the list answer fills the boards. The waiting flag
 * and the last requested sort decide together whether a click sends anything, so code that wants a
 * new request has to clear both. Subscriptions last from Show until OnDisable or destruction.
 */
#include "features/collections/ui/UICollectionContentsList.h"

#include "engine/core/SceneObject.h"
#include "features/collections/ui/UICollectionInfoBoard.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "features/collections/ui/UICollectionStatBoard.h"
#include "features/collections/ui/UICollectionStatFilterPopup.h"
#include "features/collections/ui/UICollectionTitleMessage.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"

namespace {

constexpr const char* kServantCategory = "sm";

}  // namespace

void UICollectionContentsList::Build(engine::SceneObject& root, UICollectionContentsList*& view) {
  view = root.AddComponent<UICollectionContentsList>();
  engine::Transform* t = root.transform();
  view->_uiviewTab = UIScrollViewTab::Build(t, {1200, 60}, {0, 300});
  UICollectionStatBoard* stats = nullptr;
  UICollectionStatBoard::Build(*UiParts::Rect(t, "StatBoard", {320, 600}, {-470, -40}), stats);
  view->_uiviewStatBoard = stats;
  UICollectionInfoBoard* info = nullptr;
  UICollectionInfoBoard::Build(*UiParts::Rect(t, "InfoBoard", {920, 600}, {170, -40}), info);
  view->_uiviewInfoBoard = info;
}

UICollectionContentsList::UICollectionContentsList() = default;
// The event handlers hold a bare pointer to this view, so they must be gone before it is. After
// OnDisable this call does nothing.
UICollectionContentsList::~UICollectionContentsList() { Unsubscribe(); }

void UICollectionContentsList::Show(ShowUIContentsParam* param, const std::vector<std::any>& args) {
  _sortIndex = 0;
  sceneObject()->SetActive(true);
  if (!args.empty()) {
    // The pointer form of any_cast gives null for another type, so an argument that is not exactly
    // a std::string is ignored and the former category stays. The arguments below are read the
    // same way.
    if (const auto* category = std::any_cast<std::string>(&args[0])) _category = *category;
  }
  if (param) param->TitleStr = StringsFace::Text("collection_title");
  CollectionManager* manager = CollectionManager::Get();
  // Without a manager both lists are empty, and OnClickTab then turns every index down.
  _sortInfoList = manager ? manager->GetAllSortByCategory(_category) : std::vector<CollectionManager::CategorySortInfo>{};
  std::vector<std::string> titles = manager ? manager->GetAllSortTitleByCategory(_category) : std::vector<std::string>{};
  _targetInvenItem.reset();
  if (args.size() > 1) {
    if (const auto* sort = std::any_cast<std::string>(&args[1])) {
      // The sort's name is turned into its tab position: with sorts a, b and c, asking for c opens
      // tab 2. An unknown name leaves the first tab chosen.
      for (std::size_t i = 0; i < _sortInfoList.size(); ++i) {
        if (_sortInfoList[i].Sort == *sort) _sortIndex = static_cast<int>(i);
      }
    }
  }
  if (args.size() > 2) {
    if (const auto* item = std::any_cast<KVNFCopyClass::InvenItem>(&args[2])) _targetInvenItem = *item;
  }
  // Subscribing comes before the tab is opened, so that the answer to its request finds a
  // listener.
  Subscribe();
  const engine::Ref<UICollectionContentsList> self(this);
  if (UIScrollViewTab* tabs = _uiviewTab.Get()) {
    tabs->InitTab(&titles, [self](int index) {
      if (UICollectionContentsList* v = self.Get()) v->OnClickTab(index);
    }, _sortIndex, true, nullptr, nullptr);
  }
  if (_category == kServantCategory) {
    // For this category the tab opens only once the owned servants have been answered. By then the
    // view may be hidden or gone, hence the checks. The index is read at that moment, so a tab
    // chosen in the meantime is kept.
    ServantsFace::Get().SendServantListOwned([self] {
      UICollectionContentsList* v = self.Get();
      if (v && v->sceneObject()->activeInHierarchy()) v->OnClickTab(v->_sortIndex);
    });
  } else {
    OnClickTab(_sortIndex);
  }
  CollectionManager::SendUIInteractionPushFromCollection(0);
}

void UICollectionContentsList::OnClickTab(int index) {
  // While a list is awaited, clicks are dropped and not queued, so the boards and the chosen tab
  // stay on the same sort.
  if (_isWaitRes || index < 0 || index >= static_cast<int>(_sortInfoList.size())) return;
  _sortIndex = index;
  if (UIScrollViewTab* tabs = _uiviewTab.Get()) tabs->SetActiveTab(index, true);
  const CollectionManager::CategorySortInfo& info = _sortInfoList[static_cast<std::size_t>(index)];
  if (_category.empty()) _category = info.Category;
  // The tab is already marked active here, but a sort that was requested last is not requested
  // again.
  if (info.Sort == _sort) return;
  CollectionManager* manager = CollectionManager::Get();
  if (!manager) return;
  // The flag and the sort are set before sending, so an answer handled inside the call would find
  // them right and its clearing of the flag would last. They are set only once a manager is known,
  // since otherwise no answer would come to clear the flag.
  _isWaitRes = true;
  _sort = info.Sort;
  manager->SendCollectionList(_sort, 0);
}

void UICollectionContentsList::EventCollectionListRes(const KVNF::sc_clt_list_res& /*msg*/) {
  _isWaitRes = false;
  if (UICollectionStatBoard* stats = _uiviewStatBoard.Get()) stats->SetStatBoard(_category, _sort);
  // The target item goes to the info board with the first list only; it is dropped afterwards so
  // that later tabs open without it.
  if (UICollectionInfoBoard* info = _uiviewInfoBoard.Get()) info->SetCollectionList(_category, _sort, _targetInvenItem);
  _targetInvenItem.reset();
}

void UICollectionContentsList::EventCollectionActionRes(const KVNF::sc_clt_action_res& msg) {
  if (msg.complete() == 1) {
    // The category and sort come from the message, not from the view's own fields.
    if (UICollectionStatBoard* stats = _uiviewStatBoard.Get()) stats->SetStatBoard(msg.category(), msg.sort());
    CollectionManager* manager = CollectionManager::Get();
    if (const auto collection = manager ? manager->GetCollectionInfo(msg.sort(), msg.clt_key()) : nullptr) {
      UICollectionTitleMessage::ShowCompleteCollection(*collection);
    }
  }
  // This runs for each action answer, completing or not, and passes on just the collection and
  // position that changed.
  if (UICollectionInfoBoard* info = _uiviewInfoBoard.Get()) info->RefreshCollectionItems(msg.action(), msg.clt_key(), msg.order());
}

void UICollectionContentsList::NoticeUpdate() {
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  UIScrollViewTab* tabs = _uiviewTab.Get();
  if (!notices || !tabs) return;
  // Tabs and sorts share their order, so the position in the sort list is also the tab's index.
  for (std::size_t i = 0; i < _sortInfoList.size(); ++i) {
    const std::string key = MirelNoticeManager::GetCollectionNoticeKey(_sortInfoList[i].Sort);
    tabs->SetActiveNotice(static_cast<int>(i), notices->GetNoticeState(key));
  }
}

void UICollectionContentsList::Subscribe() {
  if (subscribed_) return;
  CollectionManager* manager = CollectionManager::Get();
  // The flag is still false here, so a later Show tries again.
  if (!manager) return;
  subscribed_ = true;
  listToken_ = manager->EventCollectionListRes.Add(
      [this](const KVNF::sc_clt_list_res& msg) { EventCollectionListRes(msg); });
  actionToken_ = manager->EventCollectionActionRes.Add(
      [this](const KVNF::sc_clt_action_res& msg) { EventCollectionActionRes(msg); });
  noticeToken_ = MirelNoticeManager::SubscribeNoticeInfo([this](auto*) { NoticeUpdate(); }, false);
}

void UICollectionContentsList::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // The manager goes with the face; it is not made again just to leave it.
  if (CollectionManager* manager = CollectionManager::Get()) {
    manager->EventCollectionListRes.Remove(listToken_);
    manager->EventCollectionActionRes.Remove(actionToken_);
    manager->ClearRegistCollectionList();
  }
  // This stands outside the manager check, so the notice subscription ends even when the manager
  // is already gone.
  MirelNoticeManager::UnsubscribeNoticeInfo(noticeToken_);
}

void UICollectionContentsList::Hide() {
  if (UICollectionRegistPopup::IsOpened()) {
    if (UICollectionRegistPopup* popup = UICollectionRegistPopup::Get()) popup->Hide(false);
  }
  UICollectionStatFilterPopup::HideDefault();
  // The popups and the tooltip position are cleared before the view is switched off. Unsubscribing
  // is left to OnDisable.
  TooltipsFace::Get().ClearTooltipPosition();
  sceneObject()->SetActive(false);
}

void UICollectionContentsList::OnRefresh() {
  // Both fields are cleared because either one would make OnClickTab return without a request: the
  // flag at its first check, the unchanged sort at a later one.
  _isWaitRes = false;
  _sort.clear();
  OnClickTab(_sortIndex);
}

void UICollectionContentsList::OnDisable() {
  Unsubscribe();
  // A list lost on its way must not leave the tabs dead, and coming back to
  // the same sort asks for it again: the info board emptied its lists.
  _isWaitRes = false;
  _sort.clear();
}
