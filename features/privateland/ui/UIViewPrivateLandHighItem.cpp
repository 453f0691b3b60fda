/*
 * Builds and updates one row of the height list. Build creates the parts while the row is
 * inactive, Awake then connects the button once, and SetData exchanges the height and the click
 * action as often as the list needs. The equipped and selected marks are set separately, by the
 * owner that knows the indices.
 */
#include "features/privateland/ui/UIViewPrivateLandHighItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

engine::SceneObject* UIViewPrivateLandHighItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewPrivateLandHighItem", {300, 60}, {0, 0});
  root->SetActive(false);  // wakes once its parts are set
  auto* row = root->AddComponent<UIViewPrivateLandHighItem>();
  row->_button = root->AddComponent<engine::Button>();
  UiParts::Panel(root->transform(), "_face", {300, 56}, {0, 0}, UITheme::kLandFill);
  row->_selected = UiParts::Rect(root->transform(), "_selected", {300, 60}, {0, 0});
  row->_high = UiParts::RichLabel(root->transform(), "_high", {120, 40}, {-60, 0}, UITheme::kFontBody);
  row->_equipped = UiParts::Rect(root->transform(), "_equipped", {120, 40}, {80, 0});
  row->_equippedLabel = UiParts::RichLabel(row->_equipped->transform(), "_equippedLabel", {120, 36}, {0, 0}, UITheme::kFontBody);
  row->_lock = UiParts::Rect(root->transform(), "_lock", {30, 30}, {130, 0});
  root->SetActive(true);
  return root;
}

// The listener is added once and calls whatever _onClick holds at that time. SetData can thus swap
// the action without piling up listeners on the button.
void UIViewPrivateLandHighItem::Awake() {
  UiParts::Write(_equippedLabel.Get(), "housing_config_28");
  UiParts::Show(_selected.Get(), false);
  engine::Ref<UIViewPrivateLandHighItem> self(this);
  EngineEventExtensions::AddListener(_button.Get(), [self] {
    // A row that has not been given data yet has an empty _onClick, and calling an empty
    // std::function throws.
    if (UIViewPrivateLandHighItem* row = self.Get(); row && row->_onClick) row->_onClick();
  }, UISoundType::None);
}

// Copies the slot, so HighInformation stays valid when the owner replaces its own slots. The lock
// shows for a height with an item cost above 0, whether or not the player already owns the items.
void UIViewPrivateLandHighItem::SetData(const KVNF::Housing_info_StageHigh_Slot_Info& slot,
                                        std::function<void()> on_click) {
  _slot = slot;
  _onClick = std::move(on_click);
  UiParts::SetText(_high.Get(), std::to_string(slot.land_high()) + "m");
  UiParts::Show(_lock.Get(), slot.total_need_high_item_count() > 0);
}

void UIViewPrivateLandHighItem::SetSelect(bool selected) { UiParts::Show(_selected.Get(), selected); }

void UIViewPrivateLandHighItem::SetEquip(bool equipped) { UiParts::Show(_equipped.Get(), equipped); }

}  // namespace UI::PrivateLand
