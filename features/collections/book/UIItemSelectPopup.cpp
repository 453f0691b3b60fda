/*
 * Shows a list of owned items, keeps one of them as the pick and hands it to a callback on
 * confirm. Show stores the items and the callback and fills the rows; a pressed row calls
 * OnClickItem, which moves the pick, refills the rows and opens the tooltip. The pick is an index
 * into the stored list, with -1 for none, and rows take their selected look from it. Awake wires
 * the buttons and creates the row view, so the popup has to be active before rows can be made.
 */
#include "features/collections/book/UIItemSelectPopup.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/model/CollectionSlotRule.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIItemSelectPopup* UIItemSelectPopup::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIItemSelectPopup", {560, 420}, {0, 0});
  // Inactive while the parts are added: Awake uses the buttons, the list and the template, so it
  // has to wait until these fields are filled.
  root->SetActive(false);
  auto* popup = root->AddComponent<UIItemSelectPopup>();
  engine::Transform* t = root->transform();
  UiParts::Panel(t, "Background", {560, 420}, {0, 0}, UITheme::BlueGreyPanel(0.14f));
  popup->TextTitle = UiParts::RichLabel(t, "TextTitle", {480, 44}, {0, 175}, 26);
  popup->ButtonClose =
      UiParts::CaptionButton(t, "ButtonClose", {48, 48}, {250, 175},
                             UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text", UITheme::kFontBody);
  engine::Transform* content = nullptr;
  popup->ScrollRectItemList = UiParts::ListArea(t, "ScrollRectItemList", {520, 230}, {0, 20}, UiParts::Flow::Down,
                                                &content, UiParts::ViewportFit::Stretched);
  // Built inside the list's content node, which the ListArea call above has just handed back.
  popup->_itemTemplate = UIItemSelectDetailItem::Build(content, InvenItemIconPreset::InventoryNormal);
  popup->_itemTemplate->sceneObject()->SetName("PanelItem");
  engine::RichTextLabel* label = nullptr;
  popup->ButtonCancel = UiParts::CaptionButton(t, "ButtonCancel", {200, 60}, {-120, -160},
                                               UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                               UITheme::kFontBody, &label);
  // The same local receives the caption of each button, so it is stored before the next
  // CaptionButton call overwrites it.
  popup->TextCancel = label;
  popup->ButtonOk =
      UiParts::CaptionButton(t, "ButtonOk", {200, 60}, {120, -160}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody, &label);
  popup->TextOk = label;
  return popup;
}

namespace {
using Define::Inventory::kCharInven;
// The right panel at the view's origin, then 435 to the right.
const engine::Vector2 kTooltipRightPanelPosition{435.0f, 0.0f};
}  // namespace

UIItemSelectPopup::UIItemSelectPopup() = default;
UIItemSelectPopup::~UIItemSelectPopup() = default;

void UIItemSelectPopup::Awake() {
  UiParts::Write(TextTitle.Get(), "pictorialUI_config_2");
  UiParts::Write(TextOk.Get(), "pictorialUI_config_4");
  UiParts::Write(TextCancel.Get(), "popUp_btn_cancel");
  TooltipsFace::Get().HideTwinTooltip();
  // The button listeners hold a Ref and look the popup up at press time, so a press that comes
  // after its end does nothing.
  const engine::Ref<UIItemSelectPopup> self(this);
  for (engine::Button* button : {ButtonClose.Get(), ButtonCancel.Get()}) {
    EngineEventExtensions::AddListener(button, [self] {
      if (UIItemSelectPopup* popup = self.Get()) popup->Hide();
    }, UISoundType::ButtonClick);
  }
  EngineEventExtensions::AddListener(ButtonOk.Get(), [self] {
    if (UIItemSelectPopup* popup = self.Get()) popup->OnClickOkButton();
  }, UISoundType::ButtonClick);
  if (ScrollRectItemList && _itemTemplate) {
    // The template is only a pattern for rows and must not show up as one itself.
    _itemTemplate->sceneObject()->SetActive(false);
    // A plain this is enough here, because the popup owns the scroll view that keeps this
    // callback.
    _uiItemScrollView = RecyclingRows::Vertical<UIItemSelectDetailItem>(
        ScrollRectItemList.Get(), _itemTemplate->sceneObject(),
        [this](int index, UIItemSelectDetailItem* cell) { UpdateListItemListener(index, cell); },
        {.clone = [](engine::Transform* parent) {
          // Further rows come from the same Build call and preset as the template, so they have
          // their parts wired the same way.
          return UIItemSelectDetailItem::Build(parent, InvenItemIconPreset::InventoryNormal)->sceneObject();
        }});
  }
}

void UIItemSelectPopup::Show(const std::vector<KVNFCopyClass::InvenItem>& items, OnOk onOk) {
  _invenList = items;
  if (_invenList.empty()) return;
  // Activation comes before MakeList, since the first one runs Awake, which creates the scroll
  // view.
  sceneObject()->SetActive(true);
  _onClickOkListener = std::move(onOk);
  // An index from the previous list means nothing in the new one, so each shown list starts
  // without a pick.
  _selectedIndex = -1;
  if (_uiItemScrollView) _uiItemScrollView->MakeList(static_cast<int>(_invenList.size()));
}

// Fills a row for an index. Item, selection and listener are all set anew, because a recycled cell
// still carries those of the row it showed before.
void UIItemSelectPopup::UpdateListItemListener(int index, UIItemSelectDetailItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_invenList.size())) return;
  cell->Set(_invenList[static_cast<std::size_t>(index)].record());
  cell->SetSelected(index == _selectedIndex);
  const engine::Ref<UIItemSelectPopup> self(this);
  cell->SetOnClickButtonListener([self, index] {
    if (UIItemSelectPopup* popup = self.Get()) popup->OnClickItem(index);
  });
}

UIItemSelectDetailItem* UIItemSelectPopup::Cell(int index) const {
  // Null as well before Awake has created the scroll view.
  return _uiItemScrollView ? _uiItemScrollView->Get(index) : nullptr;
}

void UIItemSelectPopup::OnClickItem(int index) {
  if (index < 0 || index >= static_cast<int>(_invenList.size())) return;
  _selectedIndex = index;
  // Refills the shown rows through UpdateListItemListener, which lights the new pick and clears
  // the earlier one.
  if (_uiItemScrollView) _uiItemScrollView->Refresh();
  const KVNFCopyClass::InvenItem& item = _invenList[static_cast<std::size_t>(index)];
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.HideTwinTooltip();
  ItemIconTooltipRequest request;
  // The tooltip gets its own copy, so it does not depend on _invenList, which the next Show
  // replaces.
  request.item = std::make_shared<KVNFCopyClass::InvenItem>(item);
  request.parent = transform();
  // The tooltip's lock button works on the character's bag.
  request.lockInvenType = kCharInven;
  tooltips.ShowItemIconTwinTooltip(request);
  // The picked item's detail stands beside the list, not over it.
  tooltips.PlaceTwinTooltipRightPanel(kTooltipRightPanelPosition);
  // A locked item can still be picked and looked at; only the confirm button is disabled.
  if (engine::Button* ok = ButtonOk.Get()) ok->SetInteractable(!CollectionSlotRule::IsLocked(item));
}

void UIItemSelectPopup::OnClickOkButton() {
  // Catches the -1 of a list without a pick: the player gets a message and the callback is not
  // run.
  if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_invenList.size())) {
    HudFace::Get().OpenTopMessageByKey("pictorialUI_config_11");
    return;
  }
  // The callback may be empty, in which case confirming does nothing.
  if (_onClickOkListener) _onClickOkListener(_invenList[static_cast<std::size_t>(_selectedIndex)]);
}

void UIItemSelectPopup::Update() {
  engine::Vector2 at;
  // The visibility test comes first, and the position is read only after PressBegan has reported a
  // press.
  if (!IsShow() || !Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return;
  // Only the popup's own rectangle counts as inside, 560 by 420 as built.
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(engine::RectTransform::Of(sceneObject()), at)) {
    Hide();
  }
}

void UIItemSelectPopup::Hide() {
  sceneObject()->SetActive(false);
  TooltipsFace::Get().HideTwinTooltip();
}

// The root's active flag is the only record of being shown, so Show and Hide have no second flag
// to keep in step.
bool UIItemSelectPopup::IsShow() const { return sceneObject()->activeSelf(); }
