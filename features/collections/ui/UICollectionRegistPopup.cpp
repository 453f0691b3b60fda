/*
 * Lets the player choose one of several owned items and sends the choice to the collection model.
 * Show stores the request and fills a recycled row, a tap moves _selectedIndex, and confirm sends
 * the chosen item's id. Cells, confirm button and tooltip handlers address a candidate by its
 * position in _applicableItemList, so an index means something only until Show replaces the list
 * or OnDisable clears it. Awake has to create the scroll view before Show can fill it.
 */
#include "features/collections/ui/UICollectionRegistPopup.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/model/CollectionManager.h"
#include "features/collections/model/CollectionSlotRule.h"
#include "features/collections/ui/UICollectionPanel.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Define::Inventory::kCharInven;

namespace {
constexpr int kExchangeShortCut = 2;  // the tooltip's exchange short-cut button
// Compared as whole strings with the sort of the item's row; a sort that is not listed here gets
// the single tooltip.
constexpr std::string_view kTwinTooltipSorts[] = {"armor",     "carmor",     "weapon", "cweapon",
                                                  "accessory", "caccessory", "housing"};
}  // namespace

void UICollectionRegistPopup::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive while the references are filled, and gets its former state back at the
  // end. Awake reads those references and sets _isInit whatever it finds, so running it too early
  // would leave the popup without a list for good.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UICollectionRegistPopup>();
  engine::Transform* t = root.transform();
  popup->_buttonBackground =
      UiParts::CaptionButton(t, "Background", {1280, 720}, {0, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  UiParts::Panel(t, "Window", {760, 420}, {0, 0}, UITheme::BlueGreyPanel(0.16f));
  popup->_textTitle = UiParts::RichLabel(t, "TitleText", {700, 50}, {0, 170}, 30);
  popup->_textDesc = UiParts::RichLabel(t, "DescText", {700, 60}, {0, 110}, UITheme::kFontBody);
  engine::Transform* content = nullptr;
  popup->_scrollRect = UiParts::ListArea(t, "CandidateList", {700, 130}, {0, 0}, UiParts::Flow::Right, &content,
                                         UiParts::ViewportFit::Stretched);
  popup->_cellTemplate = UICollectionRegistItem::Build(content)->GetComponent<UICollectionRegistItem>();
  engine::RichTextLabel* label = nullptr;
  popup->_buttonCancel = UiParts::CaptionButton(t, "CancelButton", {220, 60}, {-130, -160},
                                                UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                UITheme::kFontBody, &label);
  // The same local receives the confirm button's label below, so it is copied out before the next
  // call overwrites it.
  popup->_textCancel = label;
  popup->_buttonConfirm = UiParts::CaptionButton(t, "ConfirmButton", {220, 60}, {130, -160},
                                                 UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                 UITheme::kFontBody, &label);
  popup->_textConfirm = label;
  popup->_tooltipTarget = UiParts::Rect(t, "TooltipTarget", {10, 10}, {300, 0});
  root.SetActive(wasActive);
}

UICollectionRegistPopup::UICollectionRegistPopup() = default;
UICollectionRegistPopup::~UICollectionRegistPopup() = default;

void UICollectionRegistPopup::Awake() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_textTitle.Get(), "pictorialUI_config_2");
  UiParts::Write(_textConfirm.Get(), "popUp_btn_confirm");
  UiParts::Write(_textCancel.Get(), "popUp_btn_cancel");
  engine::Ref<UICollectionRegistPopup> self(this);
  EngineEventExtensions::AddListener(_buttonConfirm.Get(), [self] {
    if (UICollectionRegistPopup* p = self.Get()) p->SendCollectionRegistItem();
  }, UISoundType::ButtonClick);
  // Cancel and the full-size background share one handler, so a tap outside the window also closes
  // the popup as cancelled.
  for (engine::Button* cancel : {_buttonCancel.Get(), _buttonBackground.Get()}) {
    EngineEventExtensions::AddListener(cancel, [self] {
      if (UICollectionRegistPopup* p = self.Get()) p->Hide(true);
    }, UISoundType::PopupClose);
  }
  if (_scrollRect && _cellTemplate) {
    // The template was built inside the list's content, so it is hidden to keep it from standing
    // there as an extra, unbound candidate.
    _cellTemplate->sceneObject()->SetActive(false);
    _scrollView = RecyclingRows::Horizontal<UICollectionRegistItem>(
        _scrollRect.Get(), _cellTemplate.Get(), [this](int index, UICollectionRegistItem* cell) {
          // OnDisable empties the list, so a cell may be asked for an index that no longer exists;
          // it is then left as it was.
          if (!cell || index < 0 || index >= static_cast<int>(_applicableItemList.size())) return;
          // A press on the cell's button uses the default isOn of true, while the icon passes its
          // real state. Both end in OnClickCandidate, so either one selects.
          cell->SetItem(index, index == _selectedIndex, _applicableItemList[static_cast<std::size_t>(index)],
                        [this](int i) { OnClickCandidate(i); });
          cell->SetIconToggleListener([this](int i, bool isOn) { OnClickCandidate(i, isOn); });
        });
  }
}

void UICollectionRegistPopup::Show(std::int32_t collectionKey, std::int32_t collectionItemOrder,
                                   std::int32_t targetItemKey, std::int32_t invenType,
                                   std::vector<KVNFCopyClass::InvenItem> applicableItemList, CloseEvent closeEvent) {
  _closeEvent = std::move(closeEvent);
  _collectionKey = collectionKey;
  _collectionItemOrder = collectionItemOrder;
  _invenType = invenType;
  _applicableItemList = std::move(applicableItemList);
  // A list of one gives index 0; an empty list or a list of three gives -1, which keeps confirm
  // disabled until a candidate is tapped.
  _selectedIndex = _applicableItemList.size() == 1 ? 0 : -1;
  const auto row = GameItemData::Find(targetItemKey);
  if (row && row->stackMax > 2 && !_applicableItemList.empty()) {
    std::string text;
    const std::string pattern = StringsFace::Text("collection_register_stack_item");
    // The name put into the pattern is the first candidate's, not one looked up by targetItemKey.
    // A pattern that fails to format is shown as it stands.
    if (!CompositeFormat::TryFormat(pattern, {_applicableItemList.front().name()}, text)) text = pattern;
    UiParts::SetText(_textDesc.Get(), text);
  } else {
    UiParts::Write(_textDesc.Get(), "pictorialUI_config_8");
  }
  // This and the row both read the list and the selection, so they come after the fields above are
  // set.
  RefreshConfirmButtonState();
  SetRegistItems();
}

void UICollectionRegistPopup::SetRegistItems() {
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_applicableItemList.size()));
}

void UICollectionRegistPopup::RefreshConfirmButtonState() {
  const bool chosen = _selectedIndex >= 0 && _selectedIndex < static_cast<int>(_applicableItemList.size());
  // The range check comes first in the condition, so a selection of -1 never reaches the vector.
  const bool usable = chosen && !CollectionSlotRule::IsLocked(_applicableItemList[static_cast<std::size_t>(_selectedIndex)]);
  if (engine::Button* confirm = _buttonConfirm.Get()) confirm->SetInteractable(usable);
}

void UICollectionRegistPopup::OnClickCandidate(int index, bool isOn) {
  if (_applicableItemList.empty() || index < 0 || index >= static_cast<int>(_applicableItemList.size())) return;
  // The cells are bound again only when the choice moves, which takes the mark off the old
  // candidate and puts it on the new one.
  if (index != _selectedIndex) {
    _selectedIndex = index;
    if (_scrollView) _scrollView->Refresh();
  }
  RefreshConfirmButtonState();
  // Switching an icon off still selects its candidate, but plays no sound and opens no tooltip.
  if (!isOn) return;
  EngineEventExtensions::Play(UISoundType::Select);
  OpenCandidateTooltip(index);
}

// Equipment and housing candidates open the twin tooltip with their lock
// and the exchange short-cut; any other the single tooltip. Closing either
// lets the candidate's icon go.
void UICollectionRegistPopup::OpenCandidateTooltip(int index) {
  // The index is not checked here; OnClickCandidate has already done so.
  const KVNFCopyClass::InvenItem& candidate = _applicableItemList[static_cast<std::size_t>(index)];
  const engine::SceneObject* target = _tooltipTarget.Get();
  const engine::Vector3 at = target ? target->transform()->position() : engine::Vector3{};
  const engine::Ref<UICollectionRegistPopup> self(this);
  ItemIconTooltipRequest request;
  // The tooltip gets its own copy, because the list that holds the candidate is cleared when the
  // popup is disabled.
  request.item = std::make_shared<KVNFCopyClass::InvenItem>(candidate);
  request.onClose = [self, index] {
    if (UICollectionRegistPopup* popup = self.Get()) popup->SetCandidateIconToggle(index, false);
  };
  TooltipsFace& tooltips = TooltipsFace::Get();
  const auto row = GameItemData::Find(candidate.Key());
  // An item key without a row gives an empty sort, which matches no entry of the table and so
  // leads to the single tooltip.
  const std::string sort = row ? row->sort.str() : std::string();
  if (std::find(std::begin(kTwinTooltipSorts), std::end(kTwinTooltipSorts), sort) == std::end(kTwinTooltipSorts)) {
    tooltips.ShowSingleTooltipAt(request, at);
    return;
  }
  request.lockInvenType = kCharInven;
  // The tooltip's item takes the new badges; the held candidate copies them
  // so the confirm state reads the new lock.
  const std::weak_ptr<KVNFCopyClass::InvenItem> shown = request.item;
  // The weak pointer keeps this handler from holding the tooltip's item alive. The badges are
  // copied before the refresh, since the confirm state is worked out from the held candidate; if
  // the item is gone, only the refresh runs.
  request.onLockChange = [self, shown](std::int64_t itemId, int) {
    UICollectionRegistPopup* popup = self.Get();
    const std::shared_ptr<KVNFCopyClass::InvenItem> item = shown.lock();
    if (popup && item) popup->TakeCandidateLock(itemId, *item);
    if (popup) popup->RefreshConfirmButtonState();
  };
  request.shortCutFlag = kExchangeShortCut;
  // The popup closes first, as not cancelled. The top bar is then hidden only if the collection
  // panel exists.
  request.shortCutEvent = [self] {
    if (UICollectionRegistPopup* popup = self.Get()) popup->Hide(false);
    if (UICollectionPanel::GetDefault()) {
      if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->Hide(true, true);
    }
  };
  tooltips.ShowTwinTooltipAt(request, at, {});
}

void UICollectionRegistPopup::TakeCandidateLock(std::int64_t itemId, const KVNFCopyClass::InvenItem& shown) {
  for (KVNFCopyClass::InvenItem& candidate : _applicableItemList) {
    // CopyFrom replaces the whole badge message, so the other badges follow the tooltip's copy
    // along with the lock. An id that is not held changes nothing.
    if (candidate.Id() == itemId) candidate.record().mutable_icon_badge()->CopyFrom(shown.record().icon_badge());
  }
}

void UICollectionRegistPopup::SetCandidateIconToggle(int index, bool isOn) {
  if (!_scrollView) return;
  // A candidate for which the scroll view returns no cell has no icon to switch and is skipped.
  if (UICollectionRegistItem* cell = _scrollView->Get(index)) {
    if (engine::SceneObject* icon = cell->_icon.Get()) ItemsFace::Get().SetInvenItemToggle(*icon, isOn);
  }
}

void UICollectionRegistPopup::SendCollectionRegistItem() {
  const bool chosen = _selectedIndex >= 0 && _selectedIndex < static_cast<int>(_applicableItemList.size());
  if (!chosen) return;
  const KVNFCopyClass::InvenItem& item = _applicableItemList[static_cast<std::size_t>(_selectedIndex)];
  // The lock is tested again at the moment of sending, so the rule holds even when this is called
  // without going through the button.
  if (CollectionSlotRule::IsLocked(item)) return;
  if (CollectionManager* manager = CollectionManager::Get()) {
    // The id is read before Hide, because closing can lead to OnDisable, which empties the list
    // that item refers into. Without a manager nothing is sent, yet the popup still closes.
    manager->SendCollectionActionRegistItem(_collectionKey, _collectionItemOrder, _invenType, item.Id());
  }
  Hide(false);
}

void UICollectionRegistPopup::Hide(bool isCancel) {
  if (Core::UI::Manager::instance()) TooltipsFace::Get().HideAllTooltip();
  // The callback is moved out and the member emptied before the call, so a callback that calls
  // Hide again is not told a second time. It hears the result before Close runs.
  CloseEvent callback = std::move(_closeEvent);
  _closeEvent = nullptr;
  if (callback) callback(isCancel);
  Close();
}

bool UICollectionRegistPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UICollectionRegistPopup::OnDisable() {
  // With no candidates and no selection, a late tap or confirm finds nothing to act on until the
  // next Show. The collection key, order and inventory type keep their values until Show
  // overwrites them.
  _applicableItemList.clear();
  _selectedIndex = -1;
}
