/*
 * Shows the collection categories as cards in a recycled row and publishes the picked one through
 * CategorySelected. Show loads the category rows, subscribes to notices and calls Refresh, which
 * rebuilds progress and red dots before the row is made. The progress list runs parallel to the
 * category list, so the card binder uses one index for both.
 */
#include "features/collections/ui/UICollectionSelect.h"

#include <algorithm>

#include "data/rows/GameCollectionSortData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/framework/RecyclingRows.h"

void UICollectionSelect::Build(engine::SceneObject& root, UICollectionSelect*& view) {
  view = root.AddComponent<UICollectionSelect>();
  engine::Transform* content = nullptr;
  view->_scrollRect = UiParts::ListArea(root.transform(), "CategoryList", {1200, 440}, {0, -20}, UiParts::Flow::Right,
                                        &content, UiParts::ViewportFit::Stretched);
  view->_cardTemplate = UICollectionSelectItem::Build(content)->GetComponent<UICollectionSelectItem>();
}

UICollectionSelect::UICollectionSelect() = default;

UICollectionSelect::~UICollectionSelect() {
  // The notice handler captures this directly, so a subscription still open here has to end with
  // the view.
  if (subscribed_) MirelNoticeManager::UnsubscribeNoticeInfo(noticeToken_);
}

void UICollectionSelect::Awake() { InitControl(); }

void UICollectionSelect::InitControl() {
  // Awake and Show both come through here, and the first one does the work. The flag is set even
  // if a reference is missing, so the scroll view can stay null and its users test for that.
  if (_isInit) return;
  _isInit = true;
  if (!_scrollRect || !_cardTemplate) return;
  _cardTemplate->sceneObject()->SetActive(false);
  _scrollViewCategory = RecyclingRows::Horizontal<UICollectionSelectItem>(
      _scrollRect.Get(), _cardTemplate.Get(),
      [this](int index, UICollectionSelectItem* card) {
        if (!card || index < 0 || index >= static_cast<int>(_categoryInfoList.size())) return;
        const auto& row = _categoryInfoList[static_cast<std::size_t>(index)];
        card->SetData(index, row && HasRedDot(row->category.str()), row,
                      _categoryProgressInfos[static_cast<std::size_t>(index)],
                      [this](const UICollectionSelectItem::Row& chosen) {
                        _curCategoryInfo = chosen;
                        CategorySelected.Invoke(chosen);
                      });
      },
      20.0f);
}

void UICollectionSelect::Show() {
  InitControl();
  sceneObject()->SetActive(true);
  // Hide empties the list, so the next Show reads the table again; a second Show without a Hide
  // adds no duplicates.
  if (_categoryInfoList.empty()) {
    for (const auto& row : GameCollectionCategoryData::GetCache()) {
      if (row) _categoryInfoList.push_back(row);
    }
  }
  if (!subscribed_) {
    subscribed_ = true;
    noticeToken_ = MirelNoticeManager::SubscribeNoticeInfo([this](auto*) { NoticeUpdate(); }, false);
  }
  Refresh();
}

void UICollectionSelect::Refresh() {
  _categoryProgressInfos.clear();
  CollectionManager* manager = CollectionManager::Get();
  for (const auto& row : _categoryInfoList) {
    // A category without progress keeps 0 of 0. An entry is pushed for it all the same, which
    // keeps both lists equally long.
    CollectionManager::CategoryProgressInfo entry{row->category.str(), 0, 0};
    if (manager) {
      for (const auto& progress : manager->GetCategoryProgressList()) {
        if (progress.Category == entry.Category) entry = progress;
      }
    }
    _categoryProgressInfos.push_back(entry);
  }
  // The dots are worked out before MakeList, because the card binder asks HasRedDot while it fills
  // a card.
  SetRedDots();
  if (_scrollViewCategory) _scrollViewCategory->MakeList(static_cast<int>(_categoryInfoList.size()));
}

// A lit collection notice names its sort; the first sort row of that name
// gives the category whose card shows the red dot.
void UICollectionSelect::SetRedDots() {
  // Cleared before the early return below, so having no notices also puts out the old dots.
  _redDotHash.clear();
  const auto notices = MirelNoticeManager::GetMultiNoticeInfoByGroupType<Data::Notice::NoticeInfo>(
      Data::Notice::NoticeGroupType::Collection);
  if (!notices) return;
  const GameCollectionSortData::ConstList& sorts = GameCollectionSortData::GetCache();
  for (const Data::Notice::NoticeInfo* notice : *notices) {
    if (!notice || notice->Value < 1 || !notice->DetailKey) continue;
    for (const std::string& sort : *notice->DetailKey) {
      const auto row = std::find_if(sorts.begin(), sorts.end(), [&](const auto& r) { return r && r->sort.str() == sort; });
      if (row != sorts.end()) _redDotHash.insert((*row)->category.str());
    }
  }
}

void UICollectionSelect::NoticeUpdate() {
  SetRedDots();
  // A notice changes only the dots, so the cards are bound again without rebuilding categories or
  // progress.
  if (_scrollViewCategory) _scrollViewCategory->Refresh();
}

void UICollectionSelect::Hide() {
  sceneObject()->SetActive(false);
  _categoryInfoList.clear();
}

void UICollectionSelect::OnDisable() {
  if (subscribed_) {
    // Clearing the flag keeps the destructor from unsubscribing the same token twice and lets the
    // next Show subscribe again.
    subscribed_ = false;
    MirelNoticeManager::UnsubscribeNoticeInfo(noticeToken_);
  }
}
