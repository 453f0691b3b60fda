/*
 * Builds one PvP type entry with two copies of its caption, one on the base panel and one on the
 * panel of the selected look. Set looks up the type's name once and writes it to both, and Text
 * reads the first.
 */
#include "features/pvp/ui/UIViewPvpTypeItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PVP {

engine::SceneObject* UIViewPvpTypeItem::Build(engine::Transform* parent) {
  engine::Image* look = UiParts::Panel(parent, kTemplateName, {200, 50}, {0, 0}, UITheme::kWineButton);
  engine::SceneObject* root = look->sceneObject();
  auto* item = root->AddComponent<UIViewPvpTypeItem>();
  engine::Image* selected = UiParts::Panel(root->transform(), "_selected", {200, 50}, {0, 0}, UITheme::VioletPanel(0.9f));
  // Added first because Text reads the front of the list.
  item->_labels.emplace_back(UiParts::RichLabel(root->transform(), "_label", {200, 50}, {0, 0}, 22));
  item->_labels.emplace_back(
      UiParts::RichLabel(selected->sceneObject()->transform(), "_selectedLabel", {200, 50}, {0, 0}, 22));
  return root;
}

void UIViewPvpTypeItem::Set(const GamePvpTypeData::ConstPtr& type) {
  const std::string text = type ? StringsFace::Text(type->pvpName.str()) : std::string();
  for (const engine::Ref<engine::RichTextLabel>& label : _labels) UiParts::SetText(label.Get(), text);
}

std::string UIViewPvpTypeItem::Text() const {
  // An entry without labels, or whose first label has gone, reads as an empty string.
  return !_labels.empty() && _labels.front().Get() ? _labels.front()->text() : std::string();
}

}  // namespace UI::PVP
