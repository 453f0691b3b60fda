/*
 * Runs a popup that lists a character's stats on two tabs, with a side tooltip for the stats
 * related to a tapped one. It does not fetch stats itself: on opening, on refresh and on inventory
 * changes it calls the callback given to ShowPopup, and the data arrives through SetData. SetData
 * merges the items with table rows into one sorted list, from which the open tab's entries are
 * copied out. The recycling rows then ask for entries by index, so that copy must be renewed
 * before the rows are rebuilt. InitControl does the one-time wiring and is run first by Show, Hide
 * and SetData.
 */
#include "ui/hud/target/UIActorStatusInfoPopup.h"

#include <algorithm>

#include "core/MirelHelper.h"
#include "data/rows/GameStatGroupData.h"
#include "data/rows/GameStateViewData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fmt/format.h"
#include "services/InputCameraFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIDetailStatusListItem.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"
#include "util/RectFrameExtensions.h"
#include "util/UISoundType.h"

namespace {

// Added to the item-level text's width to size its two backgrounds. A text 120 wide gives 120 +
// 428 = 548 for the outer one and 120 + 324 = 444 for the fill, so the outer stays 104 wider at
// any length.
constexpr float kOuterMargin = 428.0f;
constexpr float kFillMargin = 324.0f;

// An entry of every stat group row, in table order.
StatListItemData GroupTitle(const GameStatGroupData& group) {
  // Key and viewOrder keep their 0, which sorts the title to the head of its group.
  StatListItemData entry;
  entry.TabID = group.tabID;
  entry.GroupID = group.groupID;
  entry.groupOrder = group.order;
  // With 1 the title passes the tab filter in SelectTabEntries like an ordinary listed stat.
  entry.hideOption = 1;
  entry.IsGroupTitle = true;
  entry.StDescString = group.stDescString.str();
  return entry;
}

}  // namespace

void UIActorStatusInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root is switched off while the parts are made, so that the popup is not enabled, and does
  // not register itself, with its fields still empty. Its earlier state is put back at the end.
  root.SetActive(false);
  auto* popup = root.AddComponent<UIActorStatusInfoPopup>();
  engine::Transform* t = UiParts::Rect(root.transform(), "_popupRoot", {600, 720})->transform();
  popup->_popupRoot = engine::RectTransform::Of(t->sceneObject());
  popup->_titleText = UiParts::Rect(t, "_titleText", {400, 40}, {0, 330})->AddComponent<engine::Text>();
  popup->_refreshButton = UiParts::Button(t, "_refreshButton", {48, 48}, {-260, 330});
  popup->_closeButton = UiParts::Button(t, "_closeButton", {48, 48}, {260, 330});
  popup->_closeLabel = UiParts::Rect(popup->_closeButton->transform(), "_closeLabel", {48, 48})->AddComponent<engine::Text>();
  // The tab centres lie at -150 and -150 + 300 = 150. Being 280 wide, the tabs leave a gap of 20.
  // Their order matters: InitTabs derives each tab's mode from its position.
  engine::SceneObject* tabs = UiParts::Rect(t, "_tabs", {600, 60}, {0, 270});
  for (engine::SceneObject* item :
       UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", 2), {.size = engine::Vector2{280, 60}, .first = engine::Vector2{-150, 0}, .step = {300, 0}}))
    popup->_tabItems.emplace_back(item->GetComponent<UICatagoryTabItem>());
  engine::SceneObject* level = UiParts::Rect(t, "_itemLevelObj", {560, 40}, {0, 220});
  popup->_itemLevelObj = level;
  popup->_itemLevelOuterBg = engine::RectTransform::Of(UiParts::Rect(level->transform(), "_itemLevelOuterBg", {560, 40}));
  popup->_itemLevelFillBg = engine::RectTransform::Of(UiParts::Rect(level->transform(), "_itemLevelFillBg", {460, 40}));
  popup->_itemLevelText = UiParts::Rect(level->transform(), "_itemLevelText", {120, 40})->AddComponent<engine::Text>();
  popup->_statScrollRect = UiParts::ScrollArea(t, "_statScrollRect", {560, 440}, {0, -60});
  popup->_statRowTemplate = UIDetailStatusListItem::Build(popup->_statScrollRect->content()->transform());
  // The tooltip hangs under the root and not under _popupRoot, beside the main panel.
  // IsPointerOutside therefore has to test both rectangles.
  engine::SceneObject* tooltip = UiParts::Rect(root.transform(), "_tooltipRect", {360, 400}, {480, 0});
  popup->_tooltipRect = engine::RectTransform::Of(tooltip);
  popup->_tooltipName = UiParts::Rect(tooltip->transform(), "_tooltipName", {300, 40}, {0, 170})->AddComponent<engine::Text>();
  popup->_tooltipDesc = UiParts::Rect(tooltip->transform(), "_tooltipDesc", {320, 80}, {0, 110})->AddComponent<engine::Text>();
  popup->_tooltipClose = UiParts::Button(tooltip->transform(), "_tooltipClose", {48, 48}, {160, 170});
  popup->_tooltipScrollRect = UiParts::ScrollArea(tooltip->transform(), "_tooltipScrollRect", {340, 220}, {0, -80});
  popup->_tooltipRowTemplate = UIDetailStatusListItem::Build(popup->_tooltipScrollRect->content()->transform());
  root.SetActive(wasActive);
}

UIActorStatusInfoPopup::UIActorStatusInfoPopup() = default;
UIActorStatusInfoPopup::~UIActorStatusInfoPopup() = default;

void UIActorStatusInfoPopup::InitControl() {
  // Show, Hide and SetData may each come first, so all of them call this. Without the guard every
  // call would add the button listeners again, and one click would then act several times.
  if (_isInit) return;
  _isInit = true;
  // The callbacks hold this reference instead of a bare this and test it before use, because a row
  // or a button may call back after the popup is gone.
  engine::Ref<UIActorStatusInfoPopup> self(this);
  _statList = RecyclingRows::Vertical<UIDetailStatusListItem>(
      _statScrollRect.Get(), _statRowTemplate.Get(),
      [self](int index, UIDetailStatusListItem* cell) {
        if (self) self->OnUpdateDetailStatusItem(index, cell);
      },
      {.measureCorners = true});
  _tooltipList = RecyclingRows::Vertical<UIDetailStatusListItem>(
      _tooltipScrollRect.Get(), _tooltipRowTemplate.Get(),
      [self](int index, UIDetailStatusListItem* cell) {
        if (self) self->OnUpdateTooltipItem(index, cell);
      },
      {.measureCorners = true});
  if (engine::Button* close = _closeButton.Get())
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          // The close button raises two events: Hide raises OnHideEvent, then OnClickCloseEvent
          // follows with the popup already closed. Hiding in another way raises only the first.
          if (!self) return;
          self->Hide();
          if (self->OnClickCloseEvent) self->OnClickCloseEvent();
        },
        UISoundType::PopupClose);
  if (engine::Button* close = _tooltipClose.Get())
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (self) self->HideTooltip();
        },
        UISoundType::PopupClose);
  if (engine::Button* refresh = _refreshButton.Get())
    EngineEventExtensions::AddListener(
        refresh->onClick,
        [self] {
          // This only asks the owner for new stats. The lists change when the owner answers with
          // SetData.
          if (self) self->UpdateStatData();
        },
        UISoundType::ButtonClick);
  if (engine::Text* title = _titleText.Get()) title->SetText(StringsFace::Text("invenUI_detailsInfo"));
  if (engine::Text* label = _closeLabel.Get()) label->SetText(StringsFace::Text("smUI_info_confirm"));
  InitTabs();
  HideTooltip();
}

void UIActorStatusInfoPopup::InitTabs() {
  const std::string labels[] = {StringsFace::Text("comn_stateinfo"), StringsFace::Text("comn_stateinfo_detail")};
  engine::Ref<UIActorStatusInfoPopup> self(this);
  // Bounded by the two labels as well as by the tab items, so a template with more tabs leaves the
  // extra ones unwired.
  for (std::size_t i = 0; i < _tabItems.size() && i < 2; ++i) {
    UICatagoryTabItem* item = _tabItems[i].Get();
    if (!item) continue;
    item->Init(-1);
    for (const auto& label : {item->checkLabel, item->unCheckLabel})
      if (engine::TextBase* text = label.Get()) text->SetText(labels[i]);
    engine::Ref<UICatagoryTabItem> tab(item);
    // The first tab gives mode 1 and the second mode 2. The mode is compared with the TabID of the
    // group rows.
    const int mode = static_cast<int>(i) + 1;
    if (engine::Toggle* toggle = item->toggle.Get())
      toggle->onValueChanged.Add([self, tab, mode](bool on) {
        // A toggle going off only swaps its marks. Only the one going on changes the mode, so
        // switching tabs rebuilds the lists once and not twice.
        UICatagoryTabItem* t = tab.Get();
        if (t && t->acCheckShow) t->acCheckShow->SetActive(on);
        if (t && t->acUnCheckShow) t->acUnCheckShow->SetActive(!on);
        if (on && self) self->ChangeStatViewMode(mode);
      });
  }
}

// Works as a switch: called while the popup is open it closes it and returns false, otherwise it
// opens it and returns true. In the closing case the callback just stored is dropped again by
// Hide.
bool UIActorStatusInfoPopup::ShowPopup(std::function<void()> updateCallback, bool /*IsAnimActive*/) {
  OnUpdateStatData = std::move(updateCallback);
  if (IsShow()) {
    Hide();
    return false;
  }
  // Asked for before showing, so that an owner that answers at once has its stats in place when
  // Show builds the lists.
  UpdateStatData();
  Show();
  return true;
}

void UIActorStatusInfoPopup::UpdateStatData() {
  // There is no callback before the first ShowPopup and after each Hide; a request then does
  // nothing.
  if (OnUpdateStatData) OnUpdateStatData();
}

// Looks at the whole parent chain, so a popup that is itself switched on under a hidden parent
// counts as not shown.
bool UIActorStatusInfoPopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIActorStatusInfoPopup::Show() {
  InitControl();
  sceneObject()->SetActive(true);
  // Passing the remembered mode reopens the popup on the tab used last and rebuilds the rows from
  // the data already held.
  ChangeStatViewMode(statViewMode);
}

void UIActorStatusInfoPopup::Hide() {
  InitControl();
  // Done before the root goes off, so the tooltip's closing timer is stopped and the next opening
  // starts without a tooltip.
  HideTooltip();
  sceneObject()->SetActive(false);
  // Cleared before the event is raised: a handler that reopens the popup with a new callback would
  // otherwise lose it. Clearing also keeps later requests from reaching the former opener.
  OnUpdateStatData = nullptr;
  if (OnHideEvent) OnHideEvent();
}

// While shown, a change of the character inventory's list asks for the stats
// again (equipment changes them).
void UIActorStatusInfoPopup::OnEnable() {
  // Taken back in OnDisable, so the popup is registered only while it is enabled.
  InputCameraFace::Get().AddHideObject(sceneObject());
  engine::Ref<UIActorStatusInfoPopup> self(this);
  _changedItemHandle = ItemsFace::Get().AddChangedItemEvent(static_cast<std::int32_t>(Define::Inventory::InvenType::CharInven), [self] {
    if (self && self->IsShow()) self->UpdateStatData();
  });
}

void UIActorStatusInfoPopup::OnDisable() {
  InputCameraFace::Get().RemoveHideObject(sceneObject());
  // A handle of 0 stands for no subscription. Resetting it below keeps a second disable from
  // removing the same handle again.
  if (_changedItemHandle != 0) ItemsFace::Get().RemoveChangedItemEvent(_changedItemHandle);
  _changedItemHandle = 0;
}

// Replaces the whole stat list. Titles go in first, one for each group row, then the items that
// have a view row, a group and a hide option other than 0.
void UIActorStatusInfoPopup::SetData(const google::protobuf::RepeatedPtrField<KVNF::TextItem>& textItemList) {
  InitControl();
  _statAllDataList.clear();
  for (const auto& group : GameStatGroupData::Get())
    if (group) _statAllDataList.push_back(GroupTitle(*group));
  for (const KVNF::TextItem& item : textItemList) {
    const auto view = GameStateViewData::Find(item.string_id());
    if (!view) continue;
    // The item level has its own line above the list, so it is taken out here and never becomes a
    // row.
    if (view->statDesignType == kItemLevelDesign) {
      SetItemLevel(item.fvalue());
      continue;
    }
    const auto group = GameStatGroupData::Find(view->groupID);
    // Despite its name, an isHide of 0 is the value that keeps a stat out altogether. Both 1 and 2
    // go on into the list and are told apart later.
    if (view->isHide == 0 || !group) continue;
    StatListItemData entry;
    entry.Key = view->key;
    // The item is copied into the entry, so the list does not depend on the caller's message
    // staying alive.
    entry.TextItem = item;
    entry.TabID = group->tabID;
    entry.GroupID = group->groupID;
    entry.groupOrder = group->order;
    entry.viewOrder = view->viewOrder;
    entry.hideOption = view->isHide;
    _statAllDataList.push_back(std::move(entry));
  }
  // Sorts by group, then by place within the group. Pairs of group order and view order come out
  // as (1,0) title, (1,3), (2,0) title, (2,1). The sort must be stable: a stat whose view order is
  // 0 ties with its title, and the title stays ahead only because it was added first. Groups need
  // distinct orders, or their rows would mix.
  std::stable_sort(_statAllDataList.begin(), _statAllDataList.end(),
                   [](const StatListItemData& a, const StatListItemData& b) {
                     return a.groupOrder != b.groupOrder ? a.groupOrder < b.groupOrder : a.viewOrder < b.viewOrder;
                   });
  SelectTabEntries();
  RebuildLists();
}

void UIActorStatusInfoPopup::ChangeStatViewMode(int tabID) {
  // Set before SelectTabEntries, which filters by it.
  statViewMode = tabID;
  if (engine::SceneObject* level = _itemLevelObj.Get()) level->SetActive(tabID == kBasicTab);
  SelectTabEntries();
  RebuildLists();
}

void UIActorStatusInfoPopup::SelectTabEntries() {
  // Entries with hide option 2 are left out here but stay in the full list, where
  // FillTooltipEntries finds them.
  _statViewDataList.clear();
  for (const StatListItemData& entry : _statAllDataList)
    if (entry.TabID == statViewMode && entry.hideOption == 1) _statViewDataList.push_back(entry);
}

void UIActorStatusInfoPopup::RebuildLists() {
  // The row lists exist only after InitControl, hence the test.
  if (_statList) _statList->MakeList(static_cast<int>(_statViewDataList.size()), 0);
  // An open tooltip is refilled for the stat it was opened for, so its values follow new data. A
  // closed one needs nothing, as ShowTooltip fills it on opening.
  if (IsTooltipShown()) {
    FillTooltipEntries(_currentTooltipID);
    if (_tooltipList) _tooltipList->MakeList(static_cast<int>(_tooltipViewDataList.size()), 0);
  }
}

void UIActorStatusInfoPopup::SetItemLevel(double fvalue) {
  engine::Text* label = _itemLevelText.Get();
  if (!label) return;
  label->SetText(fmt::format("{} : {}", StringsFace::Text("equip_itemlv"), fvalue));
  // Measured after the text is set, because the width depends on the new text.
  const float width = label->preferredWidth();
  RectFrameExtensions::SetWidth(engine::RectTransform::Of(label), width);
  if (engine::RectTransform* outer = _itemLevelOuterBg.Get()) RectFrameExtensions::SetWidth(outer, width + kOuterMargin);
  if (engine::RectTransform* fill = _itemLevelFillBg.Get()) RectFrameExtensions::SetWidth(fill, width + kFillMargin);
}

bool UIActorStatusInfoPopup::IsLastOfGroup(int index) const {
  // The index must be valid, since its entry is read without a check. A row is the last of its
  // group at the end of the list, before another group's row, or before a title. With title A, a1,
  // a2, title B, that is a2 at index 2.
  const std::size_t next = static_cast<std::size_t>(index) + 1;
  return next >= _statViewDataList.size() || _statViewDataList[next].GroupID != _statViewDataList[index].GroupID ||
         _statViewDataList[next].IsGroupTitle;
}

void UIActorStatusInfoPopup::OnUpdateDetailStatusItem(int index, UIDetailStatusListItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_statViewDataList.size())) return;
  // The cell may have shown another stat before it was recycled. Its old mapping goes first, or
  // CellOf would return this cell for a stat it no longer shows.
  _showingItemDictionary.erase(cell->TextItemID);
  const StatListItemData& entry = _statViewDataList[static_cast<std::size_t>(index)];
  if (entry.IsGroupTitle) {
    cell->SetGroupData(entry.StDescString);
    return;
  }
  cell->TextItemID = entry.Key;
  _showingItemDictionary[entry.Key] = cell;
  const auto view = GameStateViewData::Find(entry.Key);
  // A stat whose view is switched off shows nothing rather than what the
  // recycled cell held before.
  if (!view || view->viewOnOff != 1) {
    cell->Clear();
    return;
  }
  engine::Ref<UIActorStatusInfoPopup> self(this);
  // The click keeps the key by value and not the entry, because the entries may have been rebuilt
  // by the time of the tap.
  const int key = entry.Key;
  // The item can be read without a check because SetData gives one to each entry that is not a
  // title.
  cell->SetData(view->stateNameString.str(), view->stateNumString.str(), entry.TextItem->fvalue(),
                [self, key] {
                  if (self) self->ShowTooltip(key);
                },
                view->statDesignType, !view->stateDescString.IsNullOrEmpty());
  // The separator is set both ways, as a recycled cell may still have it hidden from its previous
  // row.
  if (IsLastOfGroup(index)) {
    cell->HideBar();
  } else {
    cell->ShowBar();
  }
}

void UIActorStatusInfoPopup::FillTooltipEntries(int statKey) {
  // Emptied before the early return, so a stat without related ones gets an empty list and not the
  // previous stat's.
  _tooltipViewDataList.clear();
  const auto view = GameStateViewData::Find(statKey);
  if (!view || !view->dpRefStatViewKey) return;
  for (int related : *view->dpRefStatViewKey) {
    // Searches the stats of both tabs, and the rows keep the order of the references. With
    // references 11, 12 and 13 and items for 11 and 13 only, two rows result.
    const auto it = std::find_if(_statAllDataList.begin(), _statAllDataList.end(), [related](const StatListItemData& e) {
      return !e.IsGroupTitle && e.Key == related && (e.hideOption == 1 || e.hideOption == 2);
    });
    if (it != _statAllDataList.end()) _tooltipViewDataList.push_back(*it);
  }
}

void UIActorStatusInfoPopup::ShowTooltip(int statKey) {
  // Remembered so that RebuildLists can refill the open tooltip when new stats arrive.
  _currentTooltipID = statKey;
  FillTooltipEntries(statKey);
  const auto view = GameStateViewData::Find(statKey);
  if (engine::Text* name = _tooltipName.Get()) name->SetText(view ? StringsFace::Text(view->stateNameString.str()) : "");
  if (engine::Text* desc = _tooltipDesc.Get()) desc->SetText(view ? StringsFace::Text(view->stateDescString.str()) : "");
  if (engine::RectTransform* tooltip = _tooltipRect.Get()) tooltip->sceneObject()->SetActive(true);
  // Tapping a second stat while the tooltip is open restarts the countdown. Without the stop, the
  // first tap's timer would close the second tooltip too early.
  StopRoutine(_tooltipCloseRoutine);
  _tooltipCloseRoutine = StartRoutine(CloseTooltipLater());
  if (_tooltipList) _tooltipList->MakeList(static_cast<int>(_tooltipViewDataList.size()), 0);
}

engine::Routine UIActorStatusInfoPopup::CloseTooltipLater() {
  // The delay is a system value, taken as milliseconds.
  co_await MirelHelper::WaitForMilliSeconds(GameSystemValueData::GetValueById(kTooltipCloseSystemValue));
  // Comes last because HideTooltip stops the stored routine, which is this one.
  HideTooltip();
}

void UIActorStatusInfoPopup::HideTooltip() {
  StopRoutine(_tooltipCloseRoutine);
  // The handle is emptied so that a later call finds no old routine to stop.
  _tooltipCloseRoutine = {};
  if (engine::RectTransform* tooltip = _tooltipRect.Get()) tooltip->sceneObject()->SetActive(false);
}

bool UIActorStatusInfoPopup::IsTooltipShown() const {
  const engine::RectTransform* tooltip = _tooltipRect.Get();
  return tooltip && tooltip->sceneObject()->activeSelf();
}

void UIActorStatusInfoPopup::OnUpdateTooltipItem(int index, UIDetailStatusListItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_tooltipViewDataList.size())) return;
  const StatListItemData& entry = _tooltipViewDataList[static_cast<std::size_t>(index)];
  const auto view = GameStateViewData::Find(entry.Key);
  if (!view || !entry.TextItem) return;
  // Tooltip rows get no click action, so they cannot open a further tooltip, and they use one
  // fixed design in place of the stat's own.
  cell->SetData(view->stateNameString.str(), view->stateNumString.str(), entry.TextItem->fvalue(), nullptr,
                kTooltipDesign, false);
}

UIDetailStatusListItem* UIActorStatusInfoPopup::CellOf(int statKey) const {
  // Gives null when no cell currently shows the stat, for example because its row is scrolled away
  // or on the other tab.
  const auto it = _showingItemDictionary.find(statKey);
  return it == _showingItemDictionary.end() ? nullptr : it->second.Get();
}

bool UIActorStatusInfoPopup::IsPointerOutside(engine::Vector2 point) const {
  const bool inRoot = engine::RectTransformUtility::RectangleContainsScreenPoint(_popupRoot.Get(), point);
  // The tooltip's area counts only while it is shown; otherwise a press on the empty place beside
  // the popup would not close it.
  const bool inTooltip = IsTooltipShown() && engine::RectTransformUtility::RectangleContainsScreenPoint(_tooltipRect.Get(), point);
  return !inRoot && !inTooltip;
}

// The press is the mouse button's or the first touch's: on the phone a tap
// beside the popup hides it as a click does.
void UIActorStatusInfoPopup::Update() {
  engine::Vector2 at;
  // PressBegan fills the position that IsPointerOutside reads, so the order of the two tests
  // matters.
  if (Core::UI::View::Element::ElementOutsideClick::PressBegan(at) && IsPointerOutside(at)) Hide();
}
