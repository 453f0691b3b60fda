#include "features/privateland/ui/UIViewLevelAbilityItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandUiParts.h"

namespace UI::PrivateLand {

using P = PrivateLandUiParts;

UIViewLevelAbilityItem* UIViewLevelAbilityItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Node(parent, "UIViewLevelAbilityItem", {420, 32}, {0, 0});
  auto* row = root->AddComponent<UIViewLevelAbilityItem>();
  row->_title = P::Text(root->transform(), "_title", {200, 30}, {-100, 0});
  row->_current = P::Text(root->transform(), "_current", {70, 30}, {50, 0});
  row->_arrow = P::Fill(root->transform(), "_arrow", {20, 12}, {100, 0})->sceneObject();
  row->_next = P::Text(root->transform(), "_next", {70, 30}, {150, 0});
  return row;
}

void UIViewLevelAbilityItem::Set(const std::string& title, int current, int next) {
  P::PutKey(_title.Get(), title);
  P::Put(_current.Get(), std::to_string(current));
  P::Visible(_arrow.Get(), next != 0);
  P::Visible(_next.Get() ? _next->sceneObject() : nullptr, next != 0);
  P::Put(_next.Get(), std::to_string(next));
}

}  // namespace UI::PrivateLand
