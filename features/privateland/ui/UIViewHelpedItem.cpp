/*
 * Rebuilds one day's row from its data. Build makes the day label and separator once; Set can then
 * run repeatedly, replacing the helper lines of the previous day and stacking new ones downward.
 * The number of lines decides the separator's place and the row's height.
 */
#include "features/privateland/ui/UIViewHelpedItem.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewHelper.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Common::PopupWindow {

using UI::PrivateLand::PrivateLandPieces;

namespace {
constexpr float kLineHeight = 30.0f;
}

engine::SceneObject* UIViewHelpedItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {640, 40}, {0, 0});
  auto* row = root->AddComponent<UIViewHelpedItem>();
  row->_day = UiParts::RichLabel(root->transform(), "_day", {640, 30}, {0, 0}, UITheme::kFontFine);
  row->_separator = UiParts::Panel(root->transform(), "_separator", {620, 2}, {0, -20}, UITheme::kLandFill)->sceneObject();
  return root;
}

void UIViewHelpedItem::Set(const UIViewPrivateLandHelped::HelpedData& data) {
  UiParts::SetText(_day.Get(), data.DateTimes);
  // The old line objects are destroyed before the vector is cleared, since it holds the row's only
  // handles to them.
  for (engine::Ref<UIViewHelper>& line : _lines) {
    if (line) engine::Object::Destroy(line->sceneObject());
  }
  _lines.clear();
  float y = -kLineHeight;
  for (const UIViewPrivateLandHelped::Helper& helper : data.Helpers) {
    UIViewHelper* line = UIViewHelper::Build(sceneObject()->transform());
    engine::RectTransform::Of(line->sceneObject())->SetAnchoredPosition({0, y});
    line->Set(helper.Times, helper.HelperName, helper.CropName);
    _lines.emplace_back(line);
    y -= kLineHeight;
  }
  // With two helpers the lines sit at -30 and -60 and y ends at -90, so the separator goes to -75
  // and the height becomes 30 * 3 + 10 = 100.
  if (_separator) {
    _separator->transform()->SetAsLastSibling();
    engine::RectTransform::Of(_separator.Get())->SetAnchoredPosition({0, y + kLineHeight / 2});
  }
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject()))
    rect->SetSizeDelta({640, kLineHeight * static_cast<float>(_lines.size() + 1) + 10});
}

}  // namespace UI::Common::PopupWindow
