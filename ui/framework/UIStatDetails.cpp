#include "ui/framework/UIStatDetails.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIViewStat.h"

namespace UI::Common::StateDetails {

UIStatDetails* UIStatDetails::Set(const StatDetailsItem& stat, const std::vector<StatDetailsItem>& all) {
  ExtensionRichTextLabel::SetTextByKey(_titleText.Get(), stat.Name);
  ExtensionRichTextLabel::SetTextByKey(_descriptionText.Get(), stat.Description);
  _shown.clear();
  for (const StatDetailsItem& s : all) {
    const bool sub = std::find(stat.SubStatKey.begin(), stat.SubStatKey.end(), s.Key) != stat.SubStatKey.end();
    if (sub && s.IsViewSub) _shown.push_back(s);
  }
  engine::RecyclingListView* list = _list.Get();
  if (!list) return this;
  if (!_isInit) {
    _isInit = true;
    if (_rowBuilder) list->AddTemplate(kRowTemplate, _rowBuilder);
    engine::Ref<UIStatDetails> self(this);
    list->Initialize(100, [self](engine::RecyclingListView& view, int index) -> engine::RecyclingListItem* {
      UIStatDetails* details = self.Get();
      if (!details || index < 0 || index >= static_cast<int>(details->_shown.size())) return nullptr;
      engine::RecyclingListItem* row = view.NewListItem(kRowTemplate);
      if (auto* stat = row ? row->sceneObject()->GetComponent<UIViewStat>() : nullptr) {
        stat->Set(details->_shown[static_cast<std::size_t>(index)], index);
        view.OnItemSizeChanged(index);
      }
      return row;
    });
  }
  list->SetListItemCount(static_cast<int>(_shown.size()));
  list->RefreshAllShownItems();
  return this;
}

void UIStatDetails::Update() {
  if (!engine::Input::GetMouseButton(0)) return;
  const engine::Vector3 p = engine::Input::mousePosition();
  auto* rect = engine::RectTransform::Of(this);
  if (rect && !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {p.x, p.y}, nullptr)) Close();
}

}  // namespace UI::Common::StateDetails
