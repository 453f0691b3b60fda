/*
 * Builds the combat summon view in code, fills it for one floor and hands slot touches on to
 * servant selection. SetData loads the floor's condition rows and publishes them to the maze
 * entry, then RefreshSummon draws the condition list and the slots from that entry. A slot touch
 * records its index in the entry and opens servant management, whose two callbacks hide the maze
 * screens and later show and redraw them. The choices live in the shared maze entry, not here, so
 * SetData and OnDestroy both clear it.
 */
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/SourceEntryInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoConditionItem.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoSummonSlot.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "services/PlatformFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "ui/framework/UIQuickMessagePopup.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/SingleInstance.h"
#include "util/EngineEventExtensions.h"

using Data::InstantMaze::EntryInfo::SourceEntryInfo;
using Data::InstantMaze::EntryInfo::TargetEntryInfo;

UIInstantMazeInfoCombatSummonInfo* UIInstantMazeInfoCombatSummonInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "combatSummonInfo", {460, 420}, {330, 95});
  // Awake comes once the widgets are in place.
  root->SetActive(false);
  auto* view = root->AddComponent<UIInstantMazeInfoCombatSummonInfo>();
  view->_combatConditions = UiParts::Rect(root->transform(), "combatConditions", {460, 240}, {0, 80});
  view->_conditionTitle =
      UiParts::RichLabel(view->_combatConditions->transform(), "conditionTitle", {440, 30}, {0, 100}, 20);
  engine::Transform* content = nullptr;
  view->_conditionScrollRect = UiParts::ListArea(view->_combatConditions->transform(), "conditionList", {440, 200},
                                                 {0, -20}, UiParts::Flow::Down, &content);
  // The template sits inside the scroll content as a real row, so Init has to hide it before the
  // list is used.
  view->_conditionItemTemplate = UICommonScrollViewCore::PlaceCellAtCorner(
      UIInstantMazeInfoCombatSummonInfoConditionItem::Build(content)->sceneObject());
  view->_selectSummons = UiParts::Rect(root->transform(), "selectSummons", {460, 170}, {0, -120});
  engine::Transform* summons = view->_selectSummons->transform();
  view->_summonInfoTitle = UiParts::RichLabel(summons, "summonInfoTitle", {300, 30}, {-60, 70}, 20);
  view->_combatSummonInfoButton =
      UiParts::Button(summons, "combatSummonInfoButton", {40, 40}, {200, 70}, UITheme::kNavyPanel);
  view->_combatSummonTitle = UiParts::RichLabel(summons, "combatSummonTitle", {200, 26}, {-110, 44}, 16);
  view->_changeSummonTitle = UiParts::RichLabel(summons, "changeSummonTitle", {200, 26}, {170, 44}, 16);
  for (int i = 0; i < kSlotCount; ++i) {
    // Slot centres step by 115 from -170, giving x = -170, -55, 60 and 175 for indices 0 to 3. The
    // position in _summonSlots is also the index into the selected summons, so the order must be
    // kept.
    view->_summonSlots.push_back(
        UIInstantMazeInfoCombatSummonInfoSummonSlot::Build(summons, i, -170.0f + 115.0f * static_cast<float>(i)));
  }
  // Activating last lets Init see every widget. Init runs only once and skips what is null, so an
  // earlier activation would leave the titles unwritten and the condition list unmade for good.
  root->SetActive(true);
  return view;
}

UIInstantMazeInfoCombatSummonInfo::UIInstantMazeInfoCombatSummonInfo() = default;
UIInstantMazeInfoCombatSummonInfo::~UIInstantMazeInfoCombatSummonInfo() = default;

void UIInstantMazeInfoCombatSummonInfo::Awake() { Init(); }

void UIInstantMazeInfoCombatSummonInfo::Init() {
  // Both Awake and SetData come here, and whichever is first does the work. The guard also keeps
  // the button from getting a second listener.
  if (_isInit) return;
  _isInit = true;
  SingleInstance<UIInstantMazeInfoCombatSummonInfo>::Set(this);
  UiParts::Write(_conditionTitle.Get(), "infiniteUI_sumcondition");
  UiParts::Write(_summonInfoTitle.Get(), "infiniteUI_battleSummon");
  UiParts::Write(_combatSummonTitle.Get(), "infiniteUI_battle");
  UiParts::Write(_changeSummonTitle.Get(), "infiniteUI_joker");
  if (_conditionScrollRect && _conditionItemTemplate) {
    _conditionItemTemplate->SetActive(false);
    engine::Ref<UIInstantMazeInfoCombatSummonInfo> self(this);
    // The row callback holds a Ref and checks it at call time, so a row update arriving after the
    // view is gone does nothing. New rows come from the condition item's own Build, not from a
    // copy of the template.
    _conditionScrollView = RecyclingRows::Vertical<UIInstantMazeInfoCombatSummonInfoConditionItem>(
        _conditionScrollRect.Get(), _conditionItemTemplate.Get(),
        [self](int index, UIInstantMazeInfoCombatSummonInfoConditionItem* item) {
          if (UIInstantMazeInfoCombatSummonInfo* view = self.Get()) view->OnUpdateConditionItem(index, item);
        },
        {.clone = [](engine::Transform* parent) {
          return UIInstantMazeInfoCombatSummonInfoConditionItem::Build(parent)->sceneObject();
        }});
  }
  if (_combatSummonInfoButton) {
    EngineEventExtensions::AddListener(_combatSummonInfoButton->onClick, [] {
      if (UIQuickMessagePopup* popup = UIQuickMessagePopup::OpenAndGet("")) {
        popup->Show(StringsFace::Text("infiniteUI_battlenotice"));
      }
    }, UISoundType::ButtonClick);
  }
}

void UIInstantMazeInfoCombatSummonInfo::OnDestroy() {
  SingleInstance<UIInstantMazeInfoCombatSummonInfo>::Release(this);
  if (TargetEntryInfo* entry = Data::InstantMaze::Main::EntryInfo()) entry->Clear();
}

void UIInstantMazeInfoCombatSummonInfo::SetData(int dungeonID) {
  Init();
  // Init registers the view only once, so registering here makes the view last given data the one
  // Get() returns.
  SingleInstance<UIInstantMazeInfoCombatSummonInfo>::Set(this);
  // The entry and the list are emptied before the lookup, so an unknown dungeon id does not carry
  // the previous floor's choices or conditions along.
  if (TargetEntryInfo* entry = Data::InstantMaze::Main::EntryInfo()) entry->Clear();
  _curConditionDataList.clear();
  _curTableData = GameInstantTableData::FindSingle(dungeonID);
  if (!_curTableData) {
    engine::Log::Error("Dungeons", "[UIInstantMazeInfoCombatSummonInfo] NOT FOUND GameInstantTableData : dungeonID - {}",
                       dungeonID);
    return;
  }
  // A floor without a condition array counts as having no conditions. Keys without a row are
  // dropped, so list positions can differ from array positions: with keys {11, 12, 13} and no row
  // for 12, index 1 holds the row of 13.
  const std::vector<std::int32_t> keys = _curTableData->summonConditionArray.value_or(std::vector<std::int32_t>{});
  for (std::int32_t key : keys) {
    if (GameInstantSummonConditionData::Ptr condition = GameInstantSummonConditionData::Find(key)) {
      _curConditionDataList.push_back(std::move(condition));
    }
  }
  // This must follow the filling loop, since the list is handed over by address, and precede
  // RefreshSummon, whose rows ask the maze entry whether each condition is met.
  SourceEntryInfo::Get().Set(&_curConditionDataList).Update();
  RefreshSummon();
}

void UIInstantMazeInfoCombatSummonInfo::RefreshSummon() {
  // The information screen supplies the floor's closed state, so nothing is drawn without it.
  UIInstantMazeInfo* info = UIInstantMazeInfo::Get();
  if (!info) return;
  if (_conditionScrollView) {
    if (_curConditionDataList.empty()) {
      _conditionScrollView->Clear();
    } else {
      _conditionScrollView->MakeList(static_cast<int>(_curConditionDataList.size()));
    }
  }
  const std::vector<Data::InstantMaze::DataSummonInfo>* selected = Data::InstantMaze::Main::SelectSummonInfo();
  const bool closed = info->CurDungeonLevel.IsClosed == 1;
  engine::Ref<UIInstantMazeInfoCombatSummonInfo> self(this);
  for (std::size_t i = 0; i < _summonSlots.size(); ++i) {
    UIInstantMazeInfoCombatSummonInfoSummonSlot* slot = _summonSlots[i].Get();
    if (!slot) continue;
    // The selection may be absent or shorter than the slot row. With two summons selected, slots 0
    // and 1 get theirs while 2 and 3 get null and have nothing to show.
    const Data::InstantMaze::DataSummonInfo* summon = selected && i < selected->size() ? &(*selected)[i] : nullptr;
    slot->SetData(static_cast<int>(i), summon, [self](int index) {
      if (UIInstantMazeInfoCombatSummonInfo* view = self.Get()) view->OnClickGoToSelectSummon(index);
    });
    // The lock follows the floor, not the slot: a closed floor locks the whole row.
    slot->SetLock(closed);
  }
}

void UIInstantMazeInfoCombatSummonInfo::OnUpdateConditionItem(int index,
                                                              UIInstantMazeInfoCombatSummonInfoConditionItem* item) {
  if (!item || index < 0 || index >= static_cast<int>(_curConditionDataList.size())) return;
  const GameInstantSummonConditionData::Ptr& condition = _curConditionDataList[static_cast<std::size_t>(index)];
  const TargetEntryInfo* entry = Data::InstantMaze::Main::EntryInfo();
  // Without a maze entry the condition is shown as not met.
  item->SetData(condition, entry && entry->GetConditionPassState(condition));
}

UIInstantMazeInfoCombatSummonInfoConditionItem* UIInstantMazeInfoCombatSummonInfo::ConditionCell(int index) {
  return _conditionScrollView ? _conditionScrollView->Get(index) : nullptr;
}

void UIInstantMazeInfoCombatSummonInfo::OnClickGoToSelectSummon(int slotIndex) {
  engine::SceneObject* parent = nullptr;
  // The parent is picked by which screen exists: the information screen first, then the maze
  // panel, then whatever holds this view.
  if (UIInstantMazeInfo* info = UIInstantMazeInfo::Get()) {
    parent = info->_subContentObject.Get();
  } else if (UIInstantMazePanel* panel = UIInstantMazePanel::GetDefault()) {
    parent = panel->_subContentObject.Get();
  } else if (engine::Transform* own = transform()->parent()) {
    parent = own->sceneObject();
  }
  if (parent) parent->SetActive(true);
  // The slot index goes into the entry before the panel opens, so it is already known when a
  // servant is chosen.
  SourceEntryInfo::Get().Set(slotIndex).Update();
  // The panel opens under the parent once the owned servants came; a locked
  // servant content opens nothing and leaves the screens as they are.
  const engine::Ref<UIInstantMazeInfoCombatSummonInfo> self(this);
  ServantsFace::Get().OpenServantManagement(
      parent, [self] { if (self) self->OnOpenedSarvantManagementPanel(); },
      [self] { if (self) self->OnFinishedSelectSummon(); });
}

void UIInstantMazeInfoCombatSummonInfo::OnOpenedSarvantManagementPanel() {
  if (!UIInstantMazeInfo::Get()) return;
  SetActiveUI(false);
  // The servant panel's own top bar offers no shop while it chooses for the maze.
  if (FaceSlot<WidgetsFace>::IsProvided()) WidgetsFace::Get().SetLastTopBarGotoShopActive(false);
}

void UIInstantMazeInfoCombatSummonInfo::OnFinishedSelectSummon() {
  if (!UIInstantMazeInfo::Get()) return;
  SetActiveUI(true);
  // The conditions are redrawn along with the slots because a new choice can change which of them
  // are met.
  RefreshSummon();
}

void UIInstantMazeInfoCombatSummonInfo::SetActiveUI(bool value) {
  UIInstantMazeInfo* info = UIInstantMazeInfo::Get();
  if (!info) return;
  // The top bar and the maze panel are optional, as the information screen can run without the
  // panel. Hiding and showing both pass through here, so the same set of screens is switched each
  // way.
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetActive(value);
  if (UIInstantMazePanel* panel = UIInstantMazePanel::GetDefault()) panel->SetRootActive(value);
  info->SetRootActive(value);
}
