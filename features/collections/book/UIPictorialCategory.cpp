/*
 * Builds the row of category cells and fills them from the filter table. On waking it asks the
 * server for the book's notices. While enabled it listens for progress, and each update refills
 * the cells; disabling ends its subscriptions.
 */
#include "features/collections/book/UIPictorialCategory.h"

#include <string>

#include "data/rows/GamePictorialFilterData.h"
#include "engine/core/SceneObject.h"
#include "features/collections/book/PictorialManager.h"
#include "features/collections/book/ReturnPictorialBookList.h"
#include "features/collections/book/TargetPictorialBook.h"
#include "features/collections/book/UIPictorialCategoryItem.h"
#include "net/connector/records/collection_book.pb.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/TargetNoticeInfo.h"

namespace UI::PictorialBook {

UIPictorialCategory* UIPictorialCategory::Build(engine::Transform* parent, int itemCount, engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPictorialCategory", {1100, 140}, position);
  // Kept inactive until the cells are added, since an update arriving earlier would find none to
  // fill.
  root->SetActive(false);
  auto* view = root->AddComponent<UIPictorialCategory>();
  for (int i = 0; i < itemCount; ++i) {
    const std::string name = "CategoryItem" + std::to_string(i + 1);
    // Cells stand 270 apart from -405; four of them lie at -405, -135, 135 and 405, centred on the
    // root.
    view->_uiViewCategoryItem.emplace_back(
        UIPictorialCategoryItem::Build(root->transform(), name.c_str(), -405.0f + 270.0f * static_cast<float>(i)));
  }
  root->SetActive(true);
  return view;
}

void UIPictorialCategory::Awake() {
  KVNF::cs_collection_book_list_req req;
  req.set_context(PictorialManager::kContextNoticesOnly);
  Network::Pictorial::ReturnPictorialBookList::Send(&req, nullptr);
}

void UIPictorialCategory::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  // The callback looks the view up at each update and does nothing when Get returns null.
  engine::Ref<UIPictorialCategory> self(this);
  progressToken_ = Data::PictorialBook::TargetPictorialBook::Subscribe(
      [self](Data::PictorialBook::TargetPictorialBook&) {
        if (UIPictorialCategory* view = self.Get()) view->OnProgressUpdate();
      },
      true);
  noticeToken_ = Data::Notice::TargetNoticeInfo::Subscribe([](Data::Notice::TargetNoticeInfo&) {}, true);
}

void UIPictorialCategory::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  Data::PictorialBook::TargetPictorialBook::Unsubscribe(progressToken_);
  Data::Notice::TargetNoticeInfo::Unsubscribe(noticeToken_);
}

void UIPictorialCategory::OnProgressUpdate() {
  for (std::size_t i = 0; i < _uiViewCategoryItem.size(); ++i) {
    UIPictorialCategoryItem* item = _uiViewCategoryItem[i].Get();
    // Filter keys count from 1, so cell 0 shows key 1. A cell without a row keeps its present
    // look.
    const GamePictorialFilterData::ConstPtr row = GamePictorialFilterData::Find(static_cast<int>(i) + 1);
    if (item && row) item->Set(*row, [] {});
  }
}

}  // namespace UI::PictorialBook
