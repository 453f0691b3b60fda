/*
 * Shows the owned land skins beside a turnable preview and carries the change to the chosen one
 * from click to server answer. Build makes the parts, Awake hooks the buttons and Set fills the
 * list; they share _skins and two indexes into it, _equipped and _selected, where -1 means none.
 * Picking a row moves only _selected. Applying runs OnClickApply, ConfirmChange and SendSkinChange
 * in turn, and a successful answer comes back through OnChanged, which calls Set again. The
 * callbacks hold a Ref to the view and do nothing when it gives null.
 */
#include "features/privateland/ui/UIViewPrivateLandSkin.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/data/PrivateLandManaging.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/ReturnPrivateLandManagement.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewPrivateLandObjectView.h"
#include "features/privateland/ui/UIViewPrivateLandSkinItem.h"
#include "services/WorldFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

using Data::PrivateLand::Main;
using Data::PrivateLand::PrivateLandManaging;
using Shortcut::Popup::UIPopupOpen;
using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::UIPopupButtonType;
using UI::Common::PopupWindow::UIPopupWindow;

// A key without a table row gives an empty name, so the change question still opens, with a blank
// in that place.
std::string NameOf(const KVNF::InvenItem& skin) {
  const auto item = GameItemData::Find(skin.item().key());
  return item ? item->GetItemName() : std::string();
}

}  // namespace

UIViewPrivateLandSkin* UIViewPrivateLandSkin::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewPrivateLandSkin", {1200, 600}, {0, -20});
  auto* view = root->AddComponent<UIViewPrivateLandSkin>();
  view->_title = UiParts::RichLabel(root->transform(), "_title", {500, 40}, {300, 270}, UITheme::kFontBody);
  engine::SceneObject* scroll = UiParts::Rect(root->transform(), "_scrollRect", {540, 460}, {300, 10});
  view->_scrollRect = RecyclingRows::ScrollOver(*scroll, RecyclingRows::Axis::Down);
  // This one row is the pattern that Set hands to the recycling list; it is kept inactive so that
  // it does not show as an entry of its own.
  engine::SceneObject* row = UIViewPrivateLandSkinItem::Build(view->_scrollRect->content());
  row->SetActive(false);
  view->_rowTemplate = row;
  engine::RichTextLabel* caption = nullptr;
  view->_buttonApply = UiParts::CaptionButton(root->transform(), "_buttonApply", {220, 60}, {300, -260}, UITheme::kLandPress, "_buttonApplyLabel", UITheme::kFontBody, &caption);
  view->_applyLabel = caption;
  engine::SceneObject* preview = UiParts::Rect(root->transform(), "_preview", {540, 540}, {-300, 0});
  view->_preview = UIViewPrivateLandObjectView::Build(preview->transform());
  view->_buttonZoomIn = UiParts::Button(root->transform(), "_buttonZoomIn", {56, 56}, {-110, -240}, UITheme::kLandPress);
  view->_buttonZoomOut = UiParts::Button(root->transform(), "_buttonZoomOut", {56, 56}, {-40, -240}, UITheme::kLandPress);
  return view;
}

void UIViewPrivateLandSkin::Awake() {
  _destroyed = false;
  UiParts::Write(_title.Get(), "housing_config_32");
  UiParts::Write(_applyLabel.Get(), "UI_auto_breakdown_3");
  engine::Ref<UIViewPrivateLandSkin> self(this);
  EngineEventExtensions::AddListener(_buttonApply.Get(), [self] {
    if (UIViewPrivateLandSkin* view = self.Get()) view->OnClickApply();
  }, UISoundType::ButtonClick);
  // Zoom in passes -0.25 and zoom out +0.25, since the value moves the camera's distance. The step
  // is copied by an init capture because a structured binding cannot be captured by plain name
  // before C++20.
  for (const auto& [button, step] : {std::pair{_buttonZoomIn.Get(), -kZoomStep}, std::pair{_buttonZoomOut.Get(), kZoomStep}}) {
    if (!button) continue;
    EngineEventExtensions::AddListener(button, [self, step = step] {
      UIViewPrivateLandSkin* view = self.Get();
      if (UIViewPrivateLandObjectView* preview = view ? view->_preview.Get() : nullptr) preview->Zoom(step);
    }, UISoundType::None);
  }
}

// The flag outlives the list: Set and a late answer to SendSkinChange both check it, so neither
// rebuilds the list on a destroyed view.
void UIViewPrivateLandSkin::OnDestroy() {
  _destroyed = true;
  _list.reset();
}

// Null or an answer without skins keeps the earlier list, so an empty answer never clears the tab.
// When a skin is marked equipped, each call also moves the selection back to it, dropping a pick
// that was not applied.
void UIViewPrivateLandSkin::Set(const KVNF::sc_housing_info_res* information) {
  if (_destroyed) return;
  if (information && information->skin_items_size() > 0)
    _skins.assign(information->skin_items().begin(), information->skin_items().end());
  if (_skins.empty()) return;
  // Read before the loop, which may set _selected; afterwards the first showing could not be told
  // from a redraw, and the preview would load again each time.
  const bool hadSelection = _selected >= 0;
  // The first equipped entry wins: with the third of five marked, both indexes become 2. With none
  // marked, both keep their former values.
  for (std::size_t i = 0; i < _skins.size(); ++i) {
    if (!_skins[i].equipped()) continue;
    _equipped = static_cast<int>(i);
    _selected = _equipped;
    break;
  }
  // The first showing previews the equipped skin.
  if (!hadSelection && _selected >= 0 && _preview) {
    _preview->SetByItemKey(_skins[static_cast<std::size_t>(_selected)].item().key());
  }
  // The list is made once, when the first skins arrive, and later calls only refill it.
  if (!_list && _scrollRect && _rowTemplate) {
    engine::Ref<UIViewPrivateLandSkin> self(this);
    _list = RecyclingRows::Vertical<UIViewPrivateLandSkinItem>(
        _scrollRect.Get(), _rowTemplate->GetComponent<UIViewPrivateLandSkinItem>(),
        [self](int i, UIViewPrivateLandSkinItem* row) {
          if (UIViewPrivateLandSkin* view = self.Get()) view->UpdateRow(i, row);
        });
  }
  // With nothing selected, -1 is raised to 0 so that the list gets a valid row index.
  if (_list) _list->MakeList(static_cast<int>(_skins.size()), std::max(_selected, 0));
  RefreshApply();
}

UIViewPrivateLandSkinItem* UIViewPrivateLandSkin::Row(int index) { return _list ? _list->Get(index) : nullptr; }

// Rows are reused for different indexes, so each pass sets the highlight and the click callback
// anew; a row kept with its old callback would select the wrong skin.
void UIViewPrivateLandSkin::UpdateRow(int index, UIViewPrivateLandSkinItem* row) {
  if (!row || index < 0 || index >= static_cast<int>(_skins.size())) return;
  row->SetSelect(index == _selected);
  engine::Ref<UIViewPrivateLandSkin> self(this);
  row->Set(_skins[static_cast<std::size_t>(index)], [self, index] {
    if (UIViewPrivateLandSkin* view = self.Get()) view->Select(index);
  });
}

// Picking the selected row again returns early and so does not reload its model. _selected moves
// before the refresh because UpdateRow compares against it.
void UIViewPrivateLandSkin::Select(int index) {
  if (index == _selected || index < 0 || index >= static_cast<int>(_skins.size())) return;
  _selected = index;
  if (_list) _list->Refresh();
  RefreshApply();
  if (_preview) _preview->SetByItemKey(_skins[static_cast<std::size_t>(index)].item().key());
}

void UIViewPrivateLandSkin::RefreshApply() {
  // With nothing equipped, _equipped is -1 and any selected row enables the button.
  if (_buttonApply) _buttonApply->SetInteractable(_selected >= 0 && _selected != _equipped);
}

void UIViewPrivateLandSkin::OnClickApply() {
  if (_selected < 0 || _selected == _equipped) return;
  const std::string equipped = _equipped >= 0 ? NameOf(_skins[static_cast<std::size_t>(_equipped)]) : std::string();
  const std::string selected = NameOf(_skins[static_cast<std::size_t>(_selected)]);
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSize(UiParts::FormatKey("housing_sysmsg_20", {equipped, selected}));
  node->AddButton(UIPopupButtonType::Cancel)->SetTextByKey("party_btn_no");
  engine::Ref<UIViewPrivateLandSkin> self(this);
  // Confirm is told not to close this question itself, because ConfirmChange may put the warning
  // over it; CloseAll takes both down later.
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetOnClick([self] {
        if (UIViewPrivateLandSkin* view = self.Get()) view->ConfirmChange();
      })
      ->SetParentClose(false);
  node->Execute();
}

// Both directions must hold: from 20x20, a 30x20 land is sent at once, while 30x15 brings the
// warning because y shrinks, even though x grows.
void UIViewPrivateLandSkin::ConfirmChange() {
  if (_selected < 0 || _selected == _equipped) return;
  const auto target = Main::GetSkinSize(_skins[static_cast<std::size_t>(_selected)]);
  // With no equipped skin the current land counts as 0x0, so the warning is not shown for a first
  // choice.
  const auto current = _equipped >= 0
                           ? Main::GetSkinSize(_skins[static_cast<std::size_t>(_equipped)])
                           : engine::Vector2Int(0, 0);
  if (target.x >= current.x && target.y >= current.y) {
    SendSkinChange();
    return;
  }
  auto node = UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("housing_sysmsg_smaller_change");
  // Declining here drops the whole change, including the first question still open underneath.
  node->AddButton(UIPopupButtonType::Cancel)->SetTextByKey("party_btn_no")->SetOnClick([] {
    UIPopupWindow::CloseAll(true);
  });
  engine::Ref<UIViewPrivateLandSkin> self(this);
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([self] {
    if (UIViewPrivateLandSkin* view = self.Get()) view->SendSkinChange();
  });
  node->Execute();
}

void UIViewPrivateLandSkin::SendSkinChange() {
  if (_selected < 0 || _selected >= static_cast<int>(_skins.size())) return;
  KVNF::cs_housing_info_change_req req;
  req.set_action(static_cast<std::int32_t>(PrivateLandManaging::ChangeSkin));
  // This is the item's own id, not the key used for names and models; OnChanged matches the answer
  // by the same id.
  req.set_target_skin_item_id(_skins[static_cast<std::size_t>(_selected)].item().id());
  engine::Ref<UIViewPrivateLandSkin> self(this);
  Network::PrivateLand::ReturnPrivateLandManagement::Send(&req, [self](const KVNF::sc_housing_info_change_res& res) {
    UIViewPrivateLandSkin* view = self.Get();
    if (!view || view->_destroyed) return;
    view->OnChanged(res);
  });
}

// Result 0 is success. Any other result leaves the skins and both indexes alone, but the popups
// close either way.
void UIViewPrivateLandSkin::OnChanged(const KVNF::sc_housing_info_change_res& res) {
  if (res.result() == 0) {
    const std::vector<std::string> ids = WorldFace::Get().GetHousingCapsuleCUIDs();
    if (!ids.empty()) WorldFace::Get().SendMapDataList(ids, 0);
    // The kept list is re-marked from the answer's id, so Set(nullptr) finds the new equipped skin
    // without asking for the list again. After a change from index 2 to 4, only entry 4 is marked,
    // both indexes become 4 and the apply button goes dark.
    for (KVNF::InvenItem& skin : _skins) {
      skin.set_equipped(false);
      skin.set_equipped_count(0);
      if (skin.item().id() == res.target_skin_item_id()) skin.set_equipped(true);
    }
    Set(nullptr);
  }
  UIPopupWindow::CloseAll(true);
}

}  // namespace UI::PrivateLand
