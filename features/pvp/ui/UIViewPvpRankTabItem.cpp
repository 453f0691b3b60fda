/*
 * Builds one selectable tab whose caption exists twice, once on the base panel and once on the
 * panel the toggle uses as its graphic. Set writes both, so the text is the same in either state,
 * and Text reads just the first.
 */
#include "features/pvp/ui/UIViewPvpRankTabItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PVP {

engine::SceneObject* UIViewPvpRankTabItem::Build(engine::Transform* parent) {
  engine::Image* look = UiParts::Panel(parent, kTemplateName, {200, 50}, {0, 0}, UITheme::kWineButton);
  engine::SceneObject* root = look->sceneObject();
  root->AddComponent<engine::RecyclingListItem>();
  auto* item = root->AddComponent<UIViewPvpRankTabItem>();
  auto* toggle = root->AddComponent<engine::Toggle>();
  engine::Image* check = UiParts::Panel(root->transform(), "_check", {200, 50}, {0, 0}, UITheme::VioletPanel(0.9f));
  toggle->SetGraphic(check);
  item->_toggle = toggle;
  // The plain label goes in first because Text reads the front of the list.
  item->_labels.emplace_back(UiParts::RichLabel(root->transform(), "_label", {200, 50}, {0, 0}, 22));
  // Parented to the check panel rather than the root, so this copy belongs to the selected look.
  item->_labels.emplace_back(UiParts::RichLabel(check->sceneObject()->transform(), "_checkLabel", {200, 50}, {0, 0}, 22));
  return root;
}

void UIViewPvpRankTabItem::SetByKey(std::string_view key) { Set(StringsFace::Text(key)); }

void UIViewPvpRankTabItem::Set(const std::string& text) {
  for (const engine::Ref<engine::RichTextLabel>& label : _labels) UiParts::SetText(label.Get(), text);
}

std::string UIViewPvpRankTabItem::Text() const {
  // Gives an empty string before Build has added the labels, or once the first of them has gone.
  return !_labels.empty() && _labels.front().Get() ? _labels.front()->text() : std::string();
}

}  // namespace UI::PVP
