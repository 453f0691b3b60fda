/*
 * Turns the helped records into a list grouped by day, newest first. OnSetContext takes the
 * current time and passes it with the records to Group, which leaves out old days and builds the
 * texts for each helper. The result stays in _groups, and the list view asks RefreshHelpedItem to
 * fill a row by its index into it. With no groups left, the empty marker is shown.
 */
#include "features/privateland/ui/UIViewPrivateLandHelped.h"

#include <algorithm>
#include <chrono>

#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/ContextPopupPrivateLandHelped.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewHelpedItem.h"
#include "services/StringsFace.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "util/CountdownText.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Common::PopupWindow {

namespace {

using UI::PrivateLand::PrivateLandPieces;
using namespace std::chrono;

// Rounding down gives the UTC day that contains the time, also before the epoch: 86399 is still
// day 0, 86400 is day 1 and -1 is day -1.
sys_days DayOf(std::int64_t seconds) { return floor<days>(sys_seconds{std::chrono::seconds{seconds}}); }

// Month and day carry no leading zeros, so day 0 reads "1970.1.1". Group also uses this text as
// its key, so it must differ for each day.
std::string DayText(sys_days day) {
  const year_month_day ymd{day};
  return std::to_string(static_cast<int>(ymd.year())) + "." + std::to_string(static_cast<unsigned>(ymd.month())) +
         "." + std::to_string(static_cast<unsigned>(ymd.day()));
}

std::string TimeText(std::int64_t seconds) {
  // Adding a day before the second remainder keeps the result between 0 and 86399 for negative
  // input too: 90061 gives 3661, and -1 gives 86399.
  const std::int64_t inDay = ((seconds % 86400) + 86400) % 86400;
  return CountdownText::Format(static_cast<double>(inDay), CountdownText::kTimeOfDay);
}

std::string CropName(std::int32_t actorKey) {
  const auto actor = GameActorData::Find(actorKey);
  // A key without an actor row yields a dash, so the helper's entry is still listed.
  return actor ? StringsFace::Text(actor->NameKey()) : std::string("-");
}

}  // namespace

void UIViewPrivateLandHelped::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive until the labels exist, because Awake writes to them.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({680, 440});
  auto* view = root.AddComponent<UIViewPrivateLandHelped>();
  engine::Transform* top = root.transform();
  view->_titleDate = UiParts::RichLabel(top, "_titleDate", {200, 30}, {-200, 200}, UITheme::kFontFine);
  view->_titleNickname = UiParts::RichLabel(top, "_titleNickname", {200, 30}, {0, 200}, UITheme::kFontFine);
  view->_titleCrop = UiParts::RichLabel(top, "_titleCrop", {200, 30}, {200, 200}, UITheme::kFontFine);
  view->_content = UICommonLoopListView::Make(*UiParts::Rect(top, "_content", {660, 380}, {0, -20}), UIViewHelpedItem::kTemplateName,
                                      [](engine::Transform* parent) { return UIViewHelpedItem::Build(parent); });
  view->_emptyMarker = UiParts::Rect(top, "_emptyMarker", {660, 60}, {0, 0});
  view->_emptyLabel = UiParts::RichLabel(view->_emptyMarker->transform(), "_emptyLabel", {660, 40}, {0, 0}, UITheme::kFontBody);
  root.SetActive(wasActive);
}

void UIViewPrivateLandHelped::Awake() {
  UiParts::Write(_titleDate.Get(), "housing_config_37");
  UiParts::Write(_titleNickname.Get(), "housing_config_38");
  UiParts::Write(_titleCrop.Get(), "housing_config_39");
  UiParts::Write(_emptyLabel.Get(), "housing_info_help_null_desc");
}

std::vector<UIViewPrivateLandHelped::HelpedData> UIViewPrivateLandHelped::Group(
    std::vector<KVNF::Housing_info_helped_user> records, std::int64_t nowSeconds) {
  // Sorting first puts both the groups and the helpers inside them in newest-first order, since
  // each is appended as it is met. Records with equal times keep their incoming order. The vector
  // is taken by value, so the caller's list is not reordered.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.timestamp() > b.timestamp(); });
  const sys_days today = DayOf(nowSeconds);
  std::vector<HelpedData> groups;
  for (const KVNF::Housing_info_helped_user& record : records) {
    const sys_days day = DayOf(record.timestamp());
    // Whole calendar days are compared, not elapsed hours, and a record exactly kDaysShown days
    // old is still kept.
    if ((today - day).count() > kDaysShown) continue;
    const std::string key = DayText(day);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const HelpedData& g) { return g.DateTimes == key; });
    // The iterator is taken again from insert, because growing the vector can invalidate the one
    // found before.
    if (group == groups.end()) group = groups.insert(groups.end(), HelpedData{key, {}});
    group->Helpers.push_back({TimeText(record.timestamp()), record.helpername(), CropName(record.sub_key())});
  }
  return groups;
}

void UIViewPrivateLandHelped::OnSetContext(const std::shared_ptr<ContextPopupPrivateLandHelped>& context) {
  const std::int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  // A missing context is treated as an empty list, so groups from an earlier context are cleared.
  // _groups must be filled before Show, whose row callback reads from it.
  _groups = Group(context ? context->HelpedItems : std::vector<KVNF::Housing_info_helped_user>{}, now);
  engine::Ref<UIViewPrivateLandHelped> self(this);
  UICommonLoopListView::Show(_content.Get(), static_cast<int>(_groups.size()), [self](engine::RecyclingListItem* item, int index) {
    if (UIViewPrivateLandHelped* view = self.Get()) view->RefreshHelpedItem(item, index);
  });
  UiParts::Show(_emptyMarker.Get(), _groups.empty());
}

void UIViewPrivateLandHelped::RefreshHelpedItem(engine::RecyclingListItem* item, int index) {
  auto* row = item ? item->sceneObject()->GetComponent<UIViewHelpedItem>() : nullptr;
  // The index is checked against the current groups, so a request for a row outside them is
  // ignored.
  if (row && index >= 0 && index < static_cast<int>(_groups.size())) row->Set(_groups[static_cast<std::size_t>(index)]);
}

std::vector<engine::Ref<UIViewHelpedItem>> UIViewPrivateLandHelped::Rows() const {
  return PrivateLandPieces::ShownRows<UIViewHelpedItem>(_content.Get());
}

}  // namespace UI::Common::PopupWindow
