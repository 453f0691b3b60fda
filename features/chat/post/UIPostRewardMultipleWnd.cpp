/*
 * Shows the result of taking several posts at once. SetItems merges the received items into
 * _entries and spreads those into lstGetPostItems, one element per visible row; the scroll list
 * then asks for rows by index and UIPostGetItem draws them. The list itself is built at the end of
 * a frame after Start, so a row count that arrives earlier waits in _makeCount.
 */
#include "features/chat/post/UIPostRewardMultipleWnd.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/chat/post/UIPostRewardSingleWnd.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {


}  // namespace

engine::SceneObject* UIPostRewardMultipleWnd::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "uiPostRewardMultipleWnd");
  // Hidden until a result comes; its parts are in place before it wakes.
  root->SetActive(false);
  UIPostRewardMultipleWnd* wnd = root->AddComponent<UIPostRewardMultipleWnd>();
  engine::Transform* t = root->transform();
  UITheme::Paint(*root, UITheme::kSocialWindow);
  wnd->acTitleText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "acTitleText"));
  wnd->acCloseButton = UITheme::ButtonLook(UiParts::TextButton(t, "acCloseButton", UITheme::kPartSize));
  engine::Transform* content = nullptr;
  wnd->GetItemsScrollView = UiParts::ClampedScrollArea(t, "GetItemsScrollView", {560, 400}, {0, 0}, &content);
  engine::SceneObject* line = UIPostGetItem::Build(content);
  // Same size as UIPostGetItem::Build gives the row, so the two have to be changed together.
  engine::RectTransform::Of(line)->SetSizeDelta({560, 80});
  wnd->_lineTemplate = line->GetComponent<UIPostGetItem>();
  wnd->AlramMessage = UiParts::Rect(t, "AlramMessage");
  wnd->AlramMessageText = UITheme::TypedLarge(UiParts::MarkupLabel(wnd->AlramMessage->transform(), "AlramMessageText"));
  return root;
}

UIPostRewardMultipleWnd::UIPostRewardMultipleWnd() = default;
UIPostRewardMultipleWnd::~UIPostRewardMultipleWnd() = default;

// Called from Awake, BuildList and SetItems, whichever comes first; the flag keeps the close
// listener from being added twice.
void UIPostRewardMultipleWnd::Init() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(acTitleText.Get(), "mailboxUI_alltake");
  const engine::Ref<UIPostRewardMultipleWnd> self(this);
  if (engine::Button* close = acCloseButton.Get())
    EngineEventExtensions::AddListener(close->onClick, [self] {
      if (UIPostRewardMultipleWnd* wnd = self.Get()) wnd->Hide();
    }, UISoundType::PopupClose);
}

void UIPostRewardMultipleWnd::Start() {
  const engine::Ref<UIPostRewardMultipleWnd> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::EndOfFrame();
    // The window may have gone during the wait, so the Ref is checked again after it.
    if (UIPostRewardMultipleWnd* wnd = self.Get()) wnd->BuildList();
  });
}

void UIPostRewardMultipleWnd::BuildList() {
  Init();
  // Builds once, and only when both the scroll area and the template are there.
  if (_uiItemScrollView || !GetItemsScrollView || !_lineTemplate) return;
  // The template serves as the model for the rows and must not show up as a row itself.
  _lineTemplate->sceneObject()->SetActive(false);
  _uiItemScrollView = RecyclingRows::Vertical<UIPostGetItem>(
      GetItemsScrollView.Get(), _lineTemplate->sceneObject(),
      [this](int index, UIPostGetItem* line) {
        // SetItems refills lstGetPostItems before it tells the list the new size, so an index from
        // the old size can be past the end.
        if (line && index >= 0 && index < static_cast<int>(lstGetPostItems.size()))
          line->SetData(*lstGetPostItems[static_cast<std::size_t>(index)]);
      },
      RecyclingRows::ScrollOptions{.clone = [](engine::Transform* parent) { return UIPostGetItem::Build(parent); },
                                   .measureCorners = true});
  // Picks up the count SetItems left behind, or makes an empty list if it has not been called.
  _uiItemScrollView->MakeList(_makeCount);
  UiParts::Show(AlramMessage.Get(), false);
  _makeCount = 0;
}

// Merges first, then spreads. For A x2, B x1, A x3 the entries are A 5 and B 1. If A stacks, that
// makes two rows; if it does not, five rows of A and one of B.
void UIPostRewardMultipleWnd::SetItems(const std::vector<Item>& items) {
  Init();
  _entries.clear();
  lstGetPostItems.clear();
  for (const Item& item : items) {
    if (!item) continue;
    // A linear search over a vector keeps the entries in the order their keys first came.
    auto same = std::find_if(_entries.begin(), _entries.end(),
                             [&](const AllGetPostItem& e) { return e.invenItem->Key() == item->Key(); });
    if (same == _entries.end()) {
      _entries.push_back({item->Count(), item});
      continue;
    }
    same->Count += item->Count();
    // Rows read the count from the item and not from the entry, so the total has to be written
    // into it. The entry shares the caller's object, which therefore changes too.
    same->invenItem->record().mutable_item()->set_count(same->Count);
  }
  for (const AllGetPostItem& entry : _entries) {
    const std::shared_ptr<const GameItemData> row = GameItemData::Find(entry.invenItem->Key());
    // An unknown item gets a single row, which UIPostGetItem turns into its error text; a count of
    // 0 or 1 also gives one row.
    const bool oneLine = !row || UIPostRewardSingleWnd::IsStacking(*row) || entry.Count < 2;
    const std::int64_t lines = oneLine ? 1 : entry.Count;
    // The repeated rows point to one shared item, so a change to it reaches all of them.
    for (std::int64_t i = 0; i < lines; ++i) lstGetPostItems.push_back(entry.invenItem);
  }
  if (_uiItemScrollView) {
    _uiItemScrollView->MakeList(static_cast<int>(lstGetPostItems.size()));
  } else {
    // No list yet: BuildList reads this count once and then clears it.
    _makeCount = static_cast<int>(lstGetPostItems.size());
  }
}

// Build leaves the window inactive, so this is what first lets it wake and go on to build its
// list.
void UIPostRewardMultipleWnd::Show() { sceneObject()->SetActive(true); }

void UIPostRewardMultipleWnd::Hide() {
  sceneObject()->SetActive(false);
  EngineEventExtensions::Play(UISoundType::UpgradeSuccess);
}
