/*
 * Shows one stat's title and description over a list of its sub-stats. BuildTemplate makes the box
 * and stores the row builder; Set filters the sub-stats into _shown, starts the list on first use
 * and refills it. The list's row callback reads _shown by index, so _shown has to be filled before
 * the list is started or refilled. Update closes the view on a press outside.
 */
#include "ui/framework/UIStatDetails.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UIViewStat.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::StateDetails {

namespace {

constexpr engine::Vector2 kBoxSize{460, 520};
constexpr engine::Vector2 kRowSize{420, 40};

// The labels share the row without overlapping: the name, 260 wide at -70, spans -200 to 60, and
// the value, 150 wide at 135, spans 60 to 210, the right edge of the 420 wide row.
engine::SceneObject* BuildRow(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, UIStatDetails::kRowTemplate, kRowSize);
  auto* stat = row->AddComponent<UIViewStat>();
  stat->_nameText = UiParts::RichLabel(row->transform(), "NameText", {260, 40}, {-70, 0}, 22);
  stat->_valueText = UiParts::RichLabel(row->transform(), "ValueText", {150, 40}, {135, 0}, 22);
  return row;
}

}  // namespace

void UIStatDetails::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Inactive until the labels, list and row builder are assigned, so that the view doesn't wake
  // half built; a root that came in inactive stays so.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta(kBoxSize);
  auto* details = root.AddComponent<UIStatDetails>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", kBoxSize, {0, 0}, engine::Color(0.94f, 0.93f, 0.9f, 0.97f));
  details->_titleText = UiParts::RichLabel(t, "TitleText", {420, 44}, {0, 224}, 28);
  details->_descriptionText = UiParts::RichLabel(t, "DescriptionText", {420, 70}, {0, 164}, 20);
  engine::SceneObject* scroll = UiParts::Rect(t, "ListView", {420, 360}, {0, -60});
  details->_list = RecyclingRows::List(*scroll);
  details->_rowBuilder = BuildRow;
  root.SetActive(wasActive);
}

UIStatDetails* UIStatDetails::Set(const StatDetailsItem& stat, const std::vector<StatDetailsItem>& all) {
  ExtensionRichTextLabel::SetTextByKey(_titleText.Get(), stat.Name);
  ExtensionRichTextLabel::SetTextByKey(_descriptionText.Get(), stat.Description);
  _shown.clear();
  for (const StatDetailsItem& s : all) {
    // Rows follow the order of all, not of SubStatKey: with sub-keys A and B and all holding B, C,
    // A, the rows are B, then A, if both have IsViewSub set.
    const bool sub = std::find(stat.SubStatKey.begin(), stat.SubStatKey.end(), s.Key) != stat.SubStatKey.end();
    if (sub && s.IsViewSub) _shown.push_back(s);
  }
  engine::RecyclingListView* list = _list.Get();
  // Without a list, the texts and _shown have still been updated.
  if (!list) return this;
  if (!_isInit) {
    _isInit = true;
    engine::Ref<UIStatDetails> self(this);
    engine::Ref<engine::RecyclingListView> view(list);
    // Started once. The callback looks up _shown at each call and captures references, not raw
    // pointers, so later Set calls need just the refill and a destroyed view is skipped.
    RecyclingRows::Start(*list, kRowTemplate, _rowBuilder, static_cast<int>(_shown.size()),
                         [self, view](engine::RecyclingListItem* row, int index) {
                           UIStatDetails* details = self.Get();
                           auto* stat = row->sceneObject()->GetComponent<UIViewStat>();
                           // Covers an index from a longer list: once _shown has shrunk from 8
                           // entries to 3, a request for row 5 is ignored.
                           if (!details || !stat || index >= static_cast<int>(details->_shown.size())) return;
                           stat->Set(details->_shown[static_cast<std::size_t>(index)], index);
                           if (view) view->OnItemSizeChanged(index);
                         },
                         kPreCreatedRows);
  }
  RecyclingRows::Refill(list, static_cast<int>(_shown.size()), true);
  return this;
}

void UIStatDetails::Update() {
  // True in each frame the button is held, so a press that starts inside and is dragged out closes
  // the view too.
  if (!engine::Input::GetMouseButton(0)) return;
  const engine::Vector3 p = engine::Input::mousePosition();
  auto* rect = engine::RectTransform::Of(this);
  if (rect && !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {p.x, p.y}, nullptr)) Close();
}

}  // namespace UI::Common::StateDetails
