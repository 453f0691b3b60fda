#include "features/privateland/ui/UIViewPrivateLandHighItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandUiParts.h"

namespace UI::PrivateLand {

using P = PrivateLandUiParts;

engine::SceneObject* UIViewPrivateLandHighItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Node(parent, "UIViewPrivateLandHighItem", {300, 60}, {0, 0});
  root->SetActive(false);  // wakes once its parts are set
  auto* row = root->AddComponent<UIViewPrivateLandHighItem>();
  row->_button = root->AddComponent<engine::Button>();
  P::Fill(root->transform(), "_face", {300, 56}, {0, 0});
  row->_selected = P::Node(root->transform(), "_selected", {300, 60}, {0, 0});
  row->_high = P::Text(root->transform(), "_high", {120, 40}, {-60, 0});
  row->_equipped = P::Node(root->transform(), "_equipped", {120, 40}, {80, 0});
  row->_equippedLabel = P::Text(row->_equipped->transform(), "_equippedLabel", {120, 36}, {0, 0});
  row->_lock = P::Node(root->transform(), "_lock", {30, 30}, {130, 0});
  root->SetActive(true);
  return root;
}

void UIViewPrivateLandHighItem::Awake() {
  P::PutKey(_equippedLabel.Get(), "housing_config_28");
  P::Visible(_selected.Get(), false);
  engine::Ref<UIViewPrivateLandHighItem> self(this);
  P::OnClick(_button.Get(), "", [self] {
    if (UIViewPrivateLandHighItem* row = self.Get(); row && row->_onClick) row->_onClick();
  });
}

void UIViewPrivateLandHighItem::SetData(const KVNF::Housing_info_StageHigh_Slot_Info& slot,
                                        std::function<void()> on_click) {
  _slot = slot;
  _onClick = std::move(on_click);
  P::Put(_high.Get(), std::to_string(slot.land_high()) + "m");
  P::Visible(_lock.Get(), slot.total_need_high_item_count() > 0);
}

void UIViewPrivateLandHighItem::SetSelect(bool selected) { P::Visible(_selected.Get(), selected); }

void UIViewPrivateLandHighItem::SetEquip(bool equipped) { P::Visible(_equipped.Get(), equipped); }

}  // namespace UI::PrivateLand
