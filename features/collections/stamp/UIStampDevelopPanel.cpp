/*
 * Shows the selected stamp's skills as a grid with one row per skill and one column per unlock
 * level, next to a skill list and below level headings that scroll along with it. Show requests
 * the skill data and hides the scroll areas if the tab was closed; Refresh rebuilds everything
 * from the window's selected stamp and shows them again, so it has to follow. The skill and
 * heading lists are created once, at the end of the frame in which the tab is first enabled, while
 * grid cells come from a pool. A press on a cell leads to the upgrade popup.
 */
#include "features/collections/stamp/UIStampDevelopPanel.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "data/rows/GameStampTypeData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/growth/CharacterDevelopmentManager.h"
#include "features/collections/stamp/UILevelColumn.h"
#include "features/collections/stamp/UIStampDevelopSkillListItem.h"
#include "features/collections/stamp/UIStampDevelopStepListItem.h"
#include "features/collections/stamp/UIStampDevelopUpgradePopup.h"
#include "features/collections/stamp/UIStampInfoPanel.h"
#include "features/collections/stamp/UIStampLevelUpPopup.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {
using M = CharacterDevelopmentManager;

constexpr engine::Vector2 kCellSize{110, 90};
using Define::Inventory::kCharInven;

std::string ItemIconPath(int itemKey) {
  const auto item = GameItemData::Find(itemKey);
  return item ? ResourcePathExtensions::GetItemIconPath(*item) : std::string();
}

// The selected stamp is read from the window at each use instead of being kept here. Null means no
// window or no selection.
const KVNF::StampInfo* Selected() {
  const UIStampPanel* window = UIStampPanel::GetDefault();
  return window ? window->GetSelectStampInfo() : nullptr;
}
}  // namespace

UIStampDevelopPanel* UIStampDevelopPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIStampDevelopPanel", {1280, 640}, {0, 0});
  root->SetActive(false);
  auto* tab = root->AddComponent<UIStampDevelopPanel>();
  engine::Transform* t = root->transform();
  tab->_uiStampInfoPanel = UIStampInfoPanel::Build(t);
  engine::Transform* content = nullptr;
  tab->ScrollRectSpecList = UiParts::ListArea(t, "ScrollRectSpecList", {300, 460}, {-470, -60}, UiParts::Flow::Down,
                                              &content, UiParts::ViewportFit::Stretched);
  // This and the heading below are inactive templates that MakeLists finds by name and lists its
  // cells from.
  UIStampDevelopSkillListItem::Build(content, 0)->sceneObject()->SetActive(false);
  tab->ScrollRectLevel = UiParts::ListArea(t, "ScrollRectLevel", {900, 44}, {160, 195}, UiParts::Flow::Right, &content,
                                           UiParts::ViewportFit::Stretched);
  UILevelColumn::Build(content, 0)->sceneObject()->SetActive(false);
  tab->ScrollRectStepList = UiParts::ListArea(t, "ScrollRectStepList", {900, 460}, {160, -60}, UiParts::Flow::Down,
                                              &content, UiParts::ViewportFit::Stretched);
  engine::SceneObject* grid = UiParts::Rect(content, "GridLayout", {900, 460}, {0, 0});
  // Anchors and pivot sit in the top left corner, so the size set in Refresh extends the grid to
  // the right and downwards while its first cell stays in place.
  if (engine::RectTransform* rect = engine::RectTransform::Of(grid)) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
  }
  // The area was made for downward flow, but the grid also scrolls sideways. Its content is set to
  // the grid object itself, so the size Refresh gives that object decides how far it scrolls.
  tab->ScrollRectStepList->SetHorizontal(true);
  tab->ScrollRectStepList->SetContent(engine::RectTransform::Of(grid));
  tab->_gridContent = grid->transform();
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(kCellSize);
  layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  tab->_uiStepLayout = layout;
  tab->_uiUpgradePopup = UIStampDevelopUpgradePopup::Build(t);
  if (UIStampInfoPanel* info = tab->_uiStampInfoPanel.Get()) info->_uiStampLevelUpPopup = UIStampLevelUpPopup::Build(t);
  return tab;
}

void UIStampDevelopPanel::Awake() { PrepareGrid(); }

// Runs from Awake and again from each Refresh, so its first half has to bear repeating. If no
// "GridLayout" child is found, the layout assigned in Build stays in use.
void UIStampDevelopPanel::PrepareGrid() {
  if (engine::ScrollRect* grid = ScrollRectStepList.Get(); grid && grid->content()) {
    if (engine::Transform* layout = grid->content()->Find("GridLayout")) {
      _uiStepLayout = layout->sceneObject()->GetComponent<engine::GridLayoutGroup>();
    }
  }
  if (engine::GridLayoutGroup* layout = _uiStepLayout.Get()) _stepItemSize = layout->cellSize();
  if (UIStampDevelopUpgradePopup* popup = _uiUpgradePopup.Get()) popup->Hide();
  // The rest must succeed just once, or each scroll would be handled several times. The flag is
  // set after the grid is found, so a call that comes without a grid leaves the next one free to
  // try.
  if (_isInitControl) return;
  engine::ScrollRect* grid = ScrollRectStepList.Get();
  if (!grid) return;
  _isInitControl = true;
  const engine::Ref<UIStampDevelopPanel> self(this);
  grid->onValueChanged.Add([self](engine::Vector2) {
    if (UIStampDevelopPanel* tab = self.Get()) tab->OnGridScrolled();
  });
}

void UIStampDevelopPanel::OnEnable() {
  // _listsPending covers the time until the routine resumes and _listsMade the time after it, so
  // enabling the tab again starts no second set of lists.
  if (_listsMade || _listsPending) return;
  _listsPending = true;
  StartRoutine(MakeLists());
}

void UIStampDevelopPanel::OnDestroy() { WatchResetItems(false); }

engine::Routine UIStampDevelopPanel::MakeLists() {
  // Waiting for the end of the frame gives the newly enabled tab time to be laid out before the
  // lists, which are created with measureCorners, are made.
  co_await engine::EndOfFrame();
  _listsPending = false;
  _listsMade = true;
  const engine::Ref<UIStampDevelopPanel> self(this);
  engine::ScrollRect* specArea = ScrollRectSpecList.Get();
  engine::Transform* specTemplate =
      specArea && specArea->content() ? specArea->content()->Find("developPanelSpecItem") : nullptr;
  if (specTemplate) {
    _uiSpecScrollView = RecyclingRows::Vertical<UIStampDevelopSkillListItem>(
        specArea, specTemplate->sceneObject(),
        [self](int index, UIStampDevelopSkillListItem* cell) {
          if (UIStampDevelopPanel* tab = self.Get()) tab->UpdateSpecItem(index, cell);
        },
        {.clone = [](engine::Transform* parent) { return UIStampDevelopSkillListItem::Build(parent, 0)->sceneObject(); },
         .measureCorners = true});
    // Refresh may have run during the wait and passed over the list that did not exist yet, so the
    // rows it collected are applied here. If it has not run, the count is 0 and Refresh fills the
    // list later.
    _uiSpecScrollView->MakeList(static_cast<int>(_specList.size()));
  }
  engine::ScrollRect* levelArea = ScrollRectLevel.Get();
  engine::Transform* levelTemplate =
      levelArea && levelArea->content() ? levelArea->content()->Find("PanelLevelItem") : nullptr;
  if (levelTemplate) {
    _uiLevelScrollView = RecyclingRows::Horizontal<UILevelColumn>(
        levelArea, levelTemplate->sceneObject(),
        [self](int index, UILevelColumn* cell) {
          if (UIStampDevelopPanel* tab = self.Get()) tab->UpdateLevelItem(index, cell);
        },
        {.clone = [](engine::Transform* parent) { return UILevelColumn::Build(parent, 0)->sceneObject(); },
         .measureCorners = true});
    _uiLevelScrollView->MakeList(static_cast<int>(_unlockLevelList.size()));
  }
  if (specArea) {
    specArea->onValueChanged.Add([self](engine::Vector2) {
      if (UIStampDevelopPanel* tab = self.Get()) tab->OnSpecScrolled();
    });
  }
}

void UIStampDevelopPanel::UpdateSpecItem(int index, UIStampDevelopSkillListItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_specList.size())) return;
  if (const auto& row = _specList[static_cast<std::size_t>(index)]) cell->Set(*row);
}

void UIStampDevelopPanel::UpdateLevelItem(int index, UILevelColumn* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_unlockLevelList.size())) return;
  cell->Set(_unlockLevelList[static_cast<std::size_t>(index)]);
}

// Gives null while the list has not been made yet, as well as for an index outside the skills.
UIStampDevelopSkillListItem* UIStampDevelopPanel::SpecCell(int index) const {
  return _uiSpecScrollView && index >= 0 && index < static_cast<int>(_specList.size()) ? _uiSpecScrollView->Get(index)
                                                                                        : nullptr;
}

UILevelColumn* UIStampDevelopPanel::LevelCell(int index) const {
  return _uiLevelScrollView && index >= 0 && index < static_cast<int>(_unlockLevelList.size())
             ? _uiLevelScrollView->Get(index)
             : nullptr;
}

// Carries the skill list's vertical position over to the grid, but just while the list moves by
// itself. OnGridScrolled sets the list's velocity to zero before it moves it, so the change event
// that follows stops here instead of being sent back to the grid.
void UIStampDevelopPanel::OnSpecScrolled() {
  engine::ScrollRect* skillArea = ScrollRectSpecList.Get();
  engine::ScrollRect* grid = ScrollRectStepList.Get();
  if (!skillArea || !grid) return;
  const engine::Vector2 v = skillArea->velocity();
  if ((v.x == 0 && v.y == 0) || grid->isDragging()) return;
  // Stops the grid's own glide, which would otherwise go on moving it away from the copied
  // position.
  grid->SetVelocity({0, 0});
  grid->SetVerticalNormalizedPosition(skillArea->verticalNormalizedPosition());
}

// The grid leads both neighbours: its vertical position goes to the skill list and its horizontal
// one to the headings. Positions are normalised, so the ends meet even if the contents differ in
// size. While the skill list is dragged, OnSpecScrolled leads instead.
void UIStampDevelopPanel::OnGridScrolled() {
  engine::ScrollRect* skillArea = ScrollRectSpecList.Get();
  engine::ScrollRect* grid = ScrollRectStepList.Get();
  if (!skillArea || !grid || skillArea->isDragging()) return;
  skillArea->SetVelocity({0, 0});
  skillArea->SetVerticalNormalizedPosition(grid->verticalNormalizedPosition());
  if (engine::ScrollRect* level = ScrollRectLevel.Get()) {
    level->SetHorizontalNormalizedPosition(grid->horizontalNormalizedPosition());
  }
}

void UIStampDevelopPanel::ShowScrollAreas(bool on) {
  for (engine::ScrollRect* area : {ScrollRectSpecList.Get(), ScrollRectLevel.Get(), ScrollRectStepList.Get()}) {
    if (area) area->sceneObject()->SetActive(on);
  }
}

void UIStampDevelopPanel::Show() {
  // When the tab is being opened, the areas stay hidden until Refresh has filled them, so the
  // former stamp's grid does not show while the skills are requested. If the tab is already open,
  // they remain visible.
  if (!sceneObject()->activeSelf()) ShowScrollAreas(false);
  sceneObject()->SetActive(true);
  const KVNF::StampInfo* stamp = Selected();
  if (M* manager = M::Get(); manager && stamp) {
    manager->SendSkillListReq(M::PROTO_SKILL_CONTENTSTYPE_STAMP, true, nullptr, 0, stamp->stampkey());
  }
  if (UIStampPanel* window = UIStampPanel::GetDefault()) {
    if (engine::SceneObject* o = window->_panelSelectBackGround.Get()) o->SetActive(false);
    if (engine::SceneObject* o = window->_panelDevelopBackGround.Get()) o->SetActive(true);
  }
}

// Also clears what the tab has put outside itself: the stamp name in the top bar and the reset
// popup.
void UIStampDevelopPanel::Hide() {
  sceneObject()->SetActive(false);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowResourceBar_new("UIStampPanel", std::string());
  ReturnCells();
  UIResetContentsPopup::HideDefault();
}

// Moves the shown cells to the pool. They are switched off but stay children of the grid, and
// references that no longer resolve are dropped.
void UIStampDevelopPanel::ReturnCells() {
  for (auto& cell : _shownStepItems) {
    if (!cell) continue;
    cell->sceneObject()->SetActive(false);
    _poolStepItem.push_back(cell);
  }
  _shownStepItems.clear();
}

UIStampDevelopStepListItem* UIStampDevelopPanel::TakeCell() {
  engine::Ref<UIStampDevelopStepListItem> cell;
  // Takes pooled cells from the back until one still exists; a new cell is built just when the
  // pool has run out.
  while (!cell && !_poolStepItem.empty()) {
    cell = _poolStepItem.back();
    _poolStepItem.pop_back();
  }
  if (!cell) cell = UIStampDevelopStepListItem::Build(_gridContent.Get());
  cell->sceneObject()->SetActive(true);
  // The pool does not hand cells out in their old order. Making each one the last sibling gives
  // the layout the order in which they were taken, which is the order Refresh fills them in.
  cell->sceneObject()->transform()->SetAsLastSibling();
  _shownStepItems.push_back(cell);
  return cell.Get();
}

// Cells are stored row by row: with 4 unlock levels, row 2 and column 1 is at 2 * 4 + 1 = 9. The
// column is checked on its own because column 4 would otherwise give the first cell of the next
// row.
UIStampDevelopStepListItem* UIStampDevelopPanel::Cell(std::size_t row, std::size_t column) const {
  const std::size_t at = row * _unlockLevelList.size() + column;
  return column < _unlockLevelList.size() && at < _shownStepItems.size() ? _shownStepItems[at].Get() : nullptr;
}

void UIStampDevelopPanel::Refresh() {
  PrepareGrid();
  const KVNF::StampInfo* stamp = Selected();
  const int type = stamp ? stamp->stampkey() : -1;
  _specList.clear();
  _unlockLevelList.clear();
  // A step 1 row stands for its skill and makes a grid row, while each row of the type adds its
  // unlock level once. Rows with levels 5, 1, 5 and 10 give the columns 1, 5 and 10 after the
  // sort.
  for (const auto& row : GameStampData::FindAll()) {
    if (!row || row->stampType != type) continue;
    if (row->stampStep == 1) _specList.push_back(row);
    if (std::find(_unlockLevelList.begin(), _unlockLevelList.end(), row->nextStepConditionLv) == _unlockLevelList.end()) {
      _unlockLevelList.push_back(row->nextStepConditionLv);
    }
  }
  std::sort(_unlockLevelList.begin(), _unlockLevelList.end());
  if (_uiLevelScrollView) _uiLevelScrollView->MakeList(static_cast<int>(_unlockLevelList.size()));
  if (engine::GridLayoutGroup* layout = _uiStepLayout.Get()) {
    // The layout is given at least one column, even when the stamp has no rows.
    layout->SetConstraintCount(std::max<int>(1, static_cast<int>(_unlockLevelList.size())));
  }
  const auto typeRow = GameStampTypeData::Find(type);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) {
    bar->ShowResourceBar_new("UIStampPanel", typeRow ? typeRow->Name.str() : std::string());
  }
  // The old cells go back before new ones are taken, so they can be reused and _shownStepItems
  // starts empty, as the index arithmetic in Cell requires.
  ReturnCells();
  const engine::Ref<UIStampDevelopPanel> self(this);
  for (const auto& skill : _specList) {
    for (int level : _unlockLevelList) {
      // A cell is taken for each pair of skill and level, whatever the lookup finds. Leaving one
      // out would shift the cells after it to the left and break Cell.
      UIStampDevelopStepListItem* cell = TakeCell();
      cell->Set(GameStampData::FindNextLv(type, skill->stampSkill, level),
                [self](const GameStampData& row, bool open, bool complete) {
                  // A completed step does not open the popup.
                  if (UIStampDevelopPanel* tab = self.Get(); tab && !complete) tab->OnInfo(row, open, complete);
                },
                [self](const GameStampData& row) {
                  if (UIStampDevelopPanel* tab = self.Get()) tab->OnUpgrade(row);
                },
                _levelUpEffectSkillKey, _levelUpEffectLevel);
    }
  }
  // The effect belongs to a single rebuild; without this reset the next Refresh would pass it to
  // the cells again.
  _levelUpEffectLevel = _levelUpEffectSkillKey = -1;
  if (_uiSpecScrollView) _uiSpecScrollView->MakeList(static_cast<int>(_specList.size()));
  if (engine::RectTransform* rect = engine::RectTransform::Of(_gridContent.Get())) {
    // With cells of 110 by 90, 4 levels and 6 skills give a grid of 440 by 540.
    rect->SetSizeDelta({_stepItemSize.x * static_cast<float>(_unlockLevelList.size()),
                        _stepItemSize.y * static_cast<float>(_specList.size())});
  }
  if (UIStampDevelopUpgradePopup* popup = _uiUpgradePopup.Get(); popup && popup->Row()) popup->Refresh(-1);
  if (UIStampInfoPanel* info = _uiStampInfoPanel.Get()) info->Set();
  ShowScrollAreas(true);
}

// For an open step the popup gets -1; for a closed one, the first level of that step. If
// kStepLevels were 5, step 3 would give 5 * 3 - 4 = 11.
void UIStampDevelopPanel::OnInfo(const GameStampData& row, bool open, bool /*complete*/) {
  ShowUpgrade(row, open ? -1 : kStepLevels * row.stampStep - (kStepLevels - 1));
}

void UIStampDevelopPanel::OnUpgrade(const GameStampData& row) { ShowUpgrade(row, -1); }

// Looks the row up again by type, skill and step, so the popup receives the table's result and not
// the reference the cell's callback was given.
void UIStampDevelopPanel::ShowUpgrade(const GameStampData& row, int level) {
  UIStampDevelopUpgradePopup* popup = _uiUpgradePopup.Get();
  if (!popup) return;
  popup->Show(GameStampData::Find(row.stampType, row.stampSkill, row.stampStep), level);
}

void UIStampDevelopPanel::UpdateResetItem() {
  if (UIStampInfoPanel* info = _uiStampInfoPanel.Get()) info->UpdateResetItemCount();
}

// Removes an existing watch before adding one, so switching it on twice still leaves a single
// callback. An id of 0 stands for no watch.
void UIStampDevelopPanel::WatchResetItems(bool on) {
  ItemsFace& items = ItemsFace::Get();
  if (_inventoryWatch != 0) {
    items.RemoveChangedItemEvent(_inventoryWatch);
    _inventoryWatch = 0;
  }
  if (!on) return;
  const engine::Ref<UIStampDevelopPanel> self(this);
  _inventoryWatch = items.AddChangedItemEvent(kCharInven, [self] {
    if (UIStampDevelopPanel* tab = self.Get()) tab->UpdateResetItem();
  });
}

// Just remembers the skill and level. The next Refresh hands them to the cells, so this has to be
// called before it.
void UIStampDevelopPanel::ShowSpecItemLevelUpEff(int level, int skillKey) {
  _levelUpEffectLevel = level;
  _levelUpEffectSkillKey = skillKey;
}

// Opens the reset popup with the points a reset returns, taken from the response. The reset itself
// is sent when the button is pressed, as a change request with bcommit set.
void UIStampDevelopPanel::OnShowResetPopup(const KVNF::sc_skill_change_res& msg) {
  UIResetContentsPopup* popup = UIResetContentsPopup::CreateOrGetDefault();
  const KVNF::StampInfo* stamp = Selected();
  if (!popup || !stamp) return;
  const auto type = GameStampTypeData::Find(stamp->stampkey());
  const std::string pointIcon = type ? ItemIconPath(type->stampRPKey) : std::string();
  const int resetItem = GameSystemValueData::GetValueById(UIStampInfoPanel::kResetItemId);
  const int need = GameSystemValueData::GetValueById(UIStampInfoPanel::kResetItemCountId);
  const std::string name = type ? StringsFace::Text(type->Name.str()) : std::string();
  const std::string desc = CompositeFormat::Format(StringsFace::Text("stamp_reset_check"), {name});
  const std::string heading = StringsFace::Text("stamp_reset_returnpoint");
  // The key is copied into the button's callback, so the reset applies to the stamp the popup was
  // opened for even if the selection changes meanwhile.
  const int stampKey = stamp->stampkey();
  // With a need of 3 the button reads "3"; with 0 or less it shows a fixed text instead of a
  // count.
  popup->SetBtnData(need > 0, need > 0 ? std::to_string(need) : StringsFace::Text("itemName_5_name"),
                    engine::Color::White(), StringsFace::Text("stamp_reset_button_text2"), ItemIconPath(resetItem),
                    [stampKey] {
                      if (UIStampPanel* window = UIStampPanel::GetDefault()) window->SetCurTab(UIStampPanel::Tab::Develop);
                      M::SkillChange change;
                      change.action = M::PROTO_SKILLCHANGE_ID_RESET_BY_WEAPON;
                      change.bcommit = true;
                      change.stampKey = stampKey;
                      if (M* manager = M::Get()) manager->SendSkillChangeReq(change);
                      UIResetContentsPopup::HideDefault();
                    });
  // An empty response has nothing to return, so the popup shows 0 and its positive button is
  // switched off. Returning here also keeps items(0) below from being read when there is no entry.
  if (msg.items_size() == 0) {
    popup->SetContentsData(desc, heading, "0", pointIcon, std::string(), std::string());
    popup->DeActivePositiveBtn();
    return;
  }
  popup->SetContentsData(desc, heading, std::to_string(msg.items(0).item().count()), pointIcon, std::string(),
                         std::string());
}
