/*
 * Shows a ranking in a recycling list, whose row objects are reused for different entries, or a
 * season notice when there are no entries. Set stores the records and the fallback grade, then
 * gives the list a callback that fills a row when the list asks for an index. The rows read from
 * the stored records, so these must be in place before the list is shown. Row and RowText look up
 * what is currently displayed.
 */
#include "features/pvp/ui/UIViewPvpRankList.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/ui/UIViewPvpRankListItem.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PVP {

// States 1, 4 and 5 share one notice. For an unlisted state the result is null, which callers must
// check before using it as a text key.
const char* UIViewPvpRankList::SeasonStateKey(int status) {
  switch (status) {
    case 2: return "pvpUI_season_progress_desc";
    case 3: return "pvpUI_season_end_desc";
    case 1:
    case 4:
    case 5: return "pvpUI_season_inspection_desc";
    default: return nullptr;
  }
}

UIViewPvpRankList* UIViewPvpRankList::Build(engine::Transform* parent, const char* name, float x, float y) {
  engine::SceneObject* list = UiParts::Panel(parent, name, {620, 420}, {x, y}, UITheme::VioletPanel(0.7f))->sceneObject();
  auto* view = list->AddComponent<UIViewPvpRankList>();
  engine::SceneObject* state = UiParts::Rect(list->transform(), "_stateBlock", {600, 60}, {0, 0});
  view->_stateBlock = state;
  view->_stateLabel = UiParts::RichLabel(state->transform(), "_stateLabel", {600, 60}, {0, 0}, 24);
  engine::SceneObject* area = UiParts::Rect(list->transform(), "_rankListView", {600, 400}, {0, 0});
  view->_rankList = UICommonLoopListView::Make(*area, UIViewPvpRankListItem::kTemplateName, &UIViewPvpRankListItem::Build);
  return view;
}

// Expects a place counted from 1, so a rank counted from 0 has to be raised by one before it is
// passed in.
std::string UIViewPvpRankList::PlaceText(std::int64_t place) {
  if (place < 1) return "-";
  return UiParts::FormatKey("unionRanking_ui_11", {place});
}

void UIViewPvpRankList::Set(int status, std::vector<KVNF::RankingInfo> list, int defaultGrade) {
  // Stored before the list is shown, because the row callback reads the member and not the
  // argument.
  _list = std::move(list);
  _defaultGrade = defaultGrade;
  UiParts::Show(_stateBlock.Get(), _list.empty());
  if (const char* key = SeasonStateKey(status)) UiParts::Write(_stateLabel.Get(), key);
  engine::Ref<UIViewPvpRankList> self(this);
  UICommonLoopListView::Show(_rankList.Get(), static_cast<int>(_list.size()),
                      [self](engine::RecyclingListItem* item, int index) {
                        UIViewPvpRankList* view = self.Get();
                        auto* row = item ? item->sceneObject()->GetComponent<UIViewPvpRankListItem>() : nullptr;
                        // The index is checked against the current records, as the callback can
                        // outlast the list it was set for. Once 50 entries have shrunk to 10, a
                        // request for index 30 is ignored.
                        if (!view || !row || index < 0 || index >= static_cast<int>(view->_list.size())) return;
                        row->Set(view->_list[static_cast<std::size_t>(index)], view->_defaultGrade);
                      });
}

// The returned row belongs to the recycling list and may later stand for another entry, so look it
// up again instead of keeping the pointer.
UIViewPvpRankListItem* UIViewPvpRankList::Row(int index) const {
  const UICommonLoopListView* list = _rankList.Get();
  const engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  engine::RecyclingListItem* row =
      view && index >= 0 && index < static_cast<int>(_list.size()) ? view->GetShownItemByItemIndex(index) : nullptr;
  return row ? row->sceneObject()->GetComponent<UIViewPvpRankListItem>() : nullptr;
}

std::string UIViewPvpRankList::RowText(int index) const {
  const UIViewPvpRankListItem* row = Row(index);
  return row ? row->Text() : std::string();
}

}  // namespace UI::PVP
