/*
 * Shows the land heights from a server answer as a list and works out whether the selected one may
 * be applied. Set copies the slots of the answer, finds the equipped one and fills the list;
 * Select moves the selection; both end in RefreshSelectHighInformation, which writes the labels,
 * the cost and the conditions and decides the apply button. A confirmed change goes from
 * OnClickApply through a popup to SendHeightChange, whose answer leads to a new information
 * request and back into Set. Equipped and selected heights are kept as indices into the copied
 * slots, so they mean something only until the next Set.
 */
#include "features/privateland/ui/UIViewPrivateLandHigh.h"

#include <string>

#include "data/rows/GameHousingHighData.h"
#include "data/rows/GameHousingLevelData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameWayPointData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/data/PrivateLandInformation.h"
#include "features/privateland/data/PrivateLandManaging.h"
#include "features/privateland/data/ReturnPrivateLandInformation.h"
#include "features/privateland/data/ReturnPrivateLandManagement.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewHighConstraintsItem.h"
#include "features/privateland/ui/UIViewPrivateLandHighItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIIcon.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

const engine::Color kUnmet(1, 0, 0, 1);
const engine::Color kMet(0, 0, 0, 1);

std::string Metres(int high) { return std::to_string(high) + "m"; }

}  // namespace

// Builds the static parts and hands them to the view's fields. The view has no slots until Set is
// called, so nothing can be selected or applied before that.
UIViewPrivateLandHigh* UIViewPrivateLandHigh::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewPrivateLandHigh", {1200, 600}, {0, -20});
  auto* view = root->AddComponent<UIViewPrivateLandHigh>();
  engine::Transform* t = root->transform();
  engine::SceneObject* scroll = UiParts::Rect(t, "_scrollRect", {320, 520}, {-400, 0});
  view->_scrollRect = RecyclingRows::ScrollOver(*scroll, RecyclingRows::Axis::Down);
  engine::SceneObject* row = UIViewPrivateLandHighItem::Build(view->_scrollRect->content());
  // The item's own Build leaves the row active. It is hidden here because it serves as the
  // template for the list and is not a height itself.
  row->SetActive(false);
  view->_rowTemplate = row;
  view->_equippedTitle = UiParts::RichLabel(t, "_equippedTitle", {200, 30}, {0, 240}, UITheme::kFontFine);
  view->_equippedHigh = UiParts::RichLabel(t, "_equippedHigh", {120, 30}, {160, 240}, UITheme::kFontFine);
  view->_selectedHigh = UiParts::RichLabel(t, "_selectedHigh", {120, 40}, {0, 180}, UITheme::kFontBody);
  view->_nextHigh = UiParts::RichLabel(t, "_nextHigh", {120, 40}, {160, 180}, UITheme::kFontBody);
  view->_constraintsGroup = UiParts::Rect(t, "_constraintsGroup", {400, 160}, {80, 40});
  view->_costIcon = UiParts::Panel(t, "_costIcon", {40, 40}, {0, -140}, UITheme::kLandFill);
  view->_costCount = UiParts::RichLabel(t, "_costCount", {140, 30}, {100, -140}, UITheme::kFontFine);
  engine::RichTextLabel* caption = nullptr;
  view->_buttonApply = UiParts::CaptionButton(t, "_buttonApply", {220, 60}, {80, -240}, UITheme::kLandPress, "_buttonApplyLabel", UITheme::kFontBody, &caption);
  view->_applyLabel = caption;
  return view;
}

void UIViewPrivateLandHigh::Awake() {
  UiParts::Write(_equippedTitle.Get(), "housing_config_28");
  UiParts::Write(_applyLabel.Get(), "housing_config_23");
  // The click handler holds a Ref and looks the view up when it runs, so a click that comes after
  // the view is gone does nothing.
  engine::Ref<UIViewPrivateLandHigh> self(this);
  EngineEventExtensions::AddListener(_buttonApply.Get(), [self] {
    if (UIViewPrivateLandHigh* view = self.Get()) view->OnClickApply();
  }, UISoundType::ButtonClick);
}

// A server answer can still arrive after this point and reach Set through a callback. The flag
// makes Set return early, so the list dropped here is not built again.
void UIViewPrivateLandHigh::OnDestroy() {
  _destroyed = true;
  _list.reset();
}

// Turns an index into a slot and gives null for one out of range, which includes the -1 used for
// "none". The pointer leads into _slots, so it must not be kept across a Set, which refills that
// vector.
const KVNF::Housing_info_StageHigh_Slot_Info* UIViewPrivateLandHigh::Slot(int index) const {
  return index >= 0 && index < static_cast<int>(_slots.size()) ? &_slots[static_cast<std::size_t>(index)] : nullptr;
}

// Takes over a new answer. An answer without the height tab, or with no slots in it, is ignored
// and the view keeps what it showed before.
void UIViewPrivateLandHigh::Set(const KVNF::sc_housing_info_res& information) {
  if (_destroyed || !information.has_stage_high_tab() || information.stage_high_tab().high_slot_info_size() == 0)
    return;
  const KVNF::Housing_info_StageHigh_Tab_Info& tab = information.stage_high_tab();
  _slots.assign(tab.high_slot_info().begin(), tab.high_slot_info().end());
  _defaultInfo = information.default_info();
  // Both indices are cleared first, then set to the slot whose key matches the equipped one. An
  // earlier selection is therefore lost with each accepted answer: the selection returns to the
  // equipped height, or to -1 if no slot matches.
  _equipped = -1;
  _selected = -1;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].high_key() != tab.equiped_high_key()) continue;
    _equipped = static_cast<int>(i);
    _selected = _equipped;
    break;
  }
  // The list is made on the first accepted answer and reused for later ones. Its row callback
  // keeps a Ref, not a bare pointer, to the view.
  if (!_list && _scrollRect && _rowTemplate) {
    engine::Ref<UIViewPrivateLandHigh> self(this);
    _list = RecyclingRows::Vertical<UIViewPrivateLandHighItem>(_scrollRect.Get(), _rowTemplate->GetComponent<UIViewPrivateLandHighItem>(),
                                        [self](int i, UIViewPrivateLandHighItem* row) {
                                          if (UIViewPrivateLandHigh* view = self.Get()) view->UpdateRow(i, row);
                                        });
  }
  // With nothing equipped _selected is -1, and max turns it into 0, so that the list is given a
  // valid row index.
  if (_list) _list->MakeList(static_cast<int>(_slots.size()), std::max(_selected, 0));
  if (_selected >= 0) RefreshSelectHighInformation();
}

// Writes the full state of a row, both marks included, because the same row object can be handed
// in again for another index. The click handler captures the index of this call, so it has to be
// replaced together with the data.
void UIViewPrivateLandHigh::UpdateRow(int index, UIViewPrivateLandHighItem* row) {
  const KVNF::Housing_info_StageHigh_Slot_Info* slot = Slot(index);
  if (!row || !slot) return;
  row->SetEquip(index == _equipped);
  row->SetSelect(index == _selected);
  engine::Ref<UIViewPrivateLandHigh> self(this);
  row->SetData(*slot, [self, index] {
    if (UIViewPrivateLandHigh* view = self.Get()) view->Select(index);
  });
}

// Ignores a click on the height already selected and an index without a slot. _selected is changed
// before the list is refreshed because UpdateRow compares each index with it to draw the mark.
void UIViewPrivateLandHigh::Select(int index) {
  if (index == _selected || !Slot(index)) return;
  _selected = index;
  if (_list) _list->Refresh();
  RefreshSelectHighInformation();
}

// Hands out the next condition line from a pool that grows when needed and is never shrunk here.
// Lines sit 32 units apart from y = 60 downwards: index 0 at 60, index 1 at 28. The result is null
// if no line could be made, so callers test it; the count goes up only for a line that was really
// handed out.
UIViewHighConstraintsItem* UIViewPrivateLandHigh::TakeConstraint() {
  const std::size_t index = static_cast<std::size_t>(_constraintCount);
  if (_constraints.size() <= index && _constraintsGroup)
    _constraints.emplace_back(UIViewHighConstraintsItem::Build(_constraintsGroup->transform()));
  if (_constraints.size() <= index || !_constraints[index]) return nullptr;
  UIViewHighConstraintsItem* row = _constraints[index].Get();
  engine::RectTransform::Of(row->sceneObject())->SetAnchoredPosition({0, 60.0f - 32.0f * static_cast<float>(index)});
  row->sceneObject()->SetActive(true);
  ++_constraintCount;
  return row;
}

// Recomputes everything that depends on the selected slot. The apply button is enabled only if the
// item count and, where the tables name them, the land level and the tower floor are all
// sufficient.
void UIViewPrivateLandHigh::RefreshSelectHighInformation() {
  const KVNF::Housing_info_StageHigh_Slot_Info* s = Slot(_selected);
  if (!s) return;
  const KVNF::Housing_info_StageHigh_Slot_Info* equipped = Slot(_equipped);
  // Without an equipped height in the answer the label stays empty.
  UiParts::SetText(_equippedHigh.Get(), equipped ? Metres(equipped->land_high()) : std::string());
  UiParts::SetText(_selectedHigh.Get(), Metres(s->land_high()));
  UiParts::SetText(_nextHigh.Get(), Metres(s->land_high()));
  const auto item = GameItemData::Find(s->need_high_item_key());
  if (_costIcon) _costIcon->SetSprite(item ? UIIcon::GetItem(item->GetItemIconName()) : nullptr);
  std::string count;
  CompositeFormat::TryFormat("{0:n0}", {s->total_need_high_item_count()}, count);
  UiParts::SetText(_costCount.Get(), count);
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemCount(s->need_high_item_key());
  // Hides the lines of the previous height and restarts the count, so TakeConstraint reuses the
  // pool from its first line. Without this a height with one condition would still show the second
  // line of the one before.
  for (engine::Ref<UIViewHighConstraintsItem>& row : _constraints) {
    if (row) row->sceneObject()->SetActive(false);
  }
  _constraintCount = 0;
  const int level = _defaultInfo.level();
  // A height that costs nothing passes this test even when the player owns none of the item, since
  // 0 >= 0.
  bool allowed = owned >= s->total_need_high_item_count();
  if (const auto high = GameHousingHighData::FindSingle(s->high_key())) {
    const int needLevel = high->level;
    if (UIViewHighConstraintsItem* row = TakeConstraint()) {
      row->SetTextFormatByKey("housing_config_31", {needLevel});
      row->SetColor(level < needLevel ? kUnmet : kMet);
    }
    allowed = allowed && level >= needLevel;
    const auto levelRow = GameHousingLevelData::GetByLevel(needLevel);
    const auto waypoint = levelRow ? GameWayPointData::GetByTowerKey(levelRow->need_arrived_tower) : nullptr;
    // A waypoint is looked up only when levelRow exists, so levelRow can be used freely inside
    // this block. Without a level row or a waypoint for its tower, no floor condition is shown or
    // checked.
    if (waypoint) {
      const bool reached =
          WorldMapFace::Get().IsEnableLeastOneFloor(levelRow->need_arrived_tower, levelRow->need_arrived_floor);
      if (UIViewHighConstraintsItem* row = TakeConstraint()) {
        row->SetTextFormatByKey("itGetUI_titleString_field",
                                {StringsFace::Text(waypoint->TTowerName.str()), levelRow->need_arrived_floor});
        row->SetColor(reached ? kMet : kUnmet);
      }
      allowed = allowed && reached;
    }
  } else if (UIViewHighConstraintsItem* row = TakeConstraint()) {
    row->SetTextByKey("housing_config_30");
  }
  _applyAllowed = allowed;
  if (_buttonApply) _buttonApply->SetInteractable(allowed);
}

// Asks before changing anything: the request is sent from the Confirm button. The text names the
// old and the new height, with 0 as the old one when nothing is equipped.
void UIViewPrivateLandHigh::OnClickApply() {
  const KVNF::Housing_info_StageHigh_Slot_Info* s = Slot(_selected);
  if (!s) return;
  const KVNF::Housing_info_StageHigh_Slot_Info* equipped = Slot(_equipped);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(
      UiParts::FormatKey("housing_sysmsg_21", {equipped ? equipped->land_high() : 0, s->land_high()}));
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel)->SetTextByKey("party_btn_no");
  engine::Ref<UIViewPrivateLandHigh> self(this);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)->SetOnClick([self] {
    if (UIViewPrivateLandHigh* view = self.Get()) view->SendHeightChange();
  });
  node->Execute();
}

// Sends the key of the slot selected at the moment of confirming, since the slot is looked up
// again here. On the answer the map data of the land's capsules is requested first, then the
// height information, whose answer refills this view through Set.
void UIViewPrivateLandHigh::SendHeightChange() {
  const KVNF::Housing_info_StageHigh_Slot_Info* s = Slot(_selected);
  if (!s) return;
  KVNF::cs_housing_info_change_req req;
  req.set_action(static_cast<std::int32_t>(Data::PrivateLand::PrivateLandManaging::ChangeHeigh));
  req.set_target_high_key(s->high_key());
  engine::Ref<UIViewPrivateLandHigh> self(this);
  Network::PrivateLand::ReturnPrivateLandManagement::Send(&req, [self](const KVNF::sc_housing_info_change_res&) {
    const std::vector<std::string> ids = WorldFace::Get().GetHousingCapsuleCUIDs();
    // With no capsule ids the sequence ends here, and no new height information is requested.
    if (ids.empty()) return;
    WorldFace::Get().SendMapDataList(ids, 0);
    Network::PrivateLand::ReturnPrivateLandInformation::Send(Data::PrivateLand::PrivateLandInformation::Height, [self](const KVNF::sc_housing_info_res& res) {
      if (UIViewPrivateLandHigh* view = self.Get()) view->Set(res);
    });
  });
}

}  // namespace UI::PrivateLand
