/*
 * Runs the maze entry screen: a floor list, the details of the chosen floor and the enter button.
 * Data arrives in two steps: OnShow settles the dungeon group and requests the floor list,
 * SetLevelData picks a floor from it and requests that floor's details, and SetDungeonData stores
 * them and hands them to the sub views. A tap on another floor repeats only the second step.
 * CurDungeonGroup and CurSelectedDungeonID link the steps, because the reply handlers read them
 * when the reply arrives. Changes in the entry conditions reach the enter button through a
 * separate subscription.
 */
#include "features/dungeons/maze/UIInstantMazeInfo.h"

#include <string>

#include "core/MirelClock.h"
#include "data/rows/GameInstantPageGroupData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonAppearMonsterInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonConditionInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonLevelItem.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonRewardInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoRankingInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoSeasonInfo.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "features/dungeons/maze/UIInstantMazeRankingRewardPopup.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "features/dungeons/maze/UIInstantMazeSeasonResultPopup.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "util/SingleInstance.h"

using M = MirelInstantDungeonManager;
using Data::InstantMaze::EntryInfo::TargetEntryInfo;

namespace {
constexpr const char* kTag = "Dungeons";
constexpr const char* kScreenType = "UIInstantMazeInfo";
constexpr const char* kRankingPanelType = "UIRankingPanel";
// This tab and the key below go to the ranking panel as its arguments, in this order.
constexpr int kRankingMainTab = 2;
constexpr int kMazeSeasonRankKey = 6001;
// Looks up the content row that decides whether the ranking may be opened yet.
constexpr int kMazeContentType = 76;
}  // namespace

UIInstantMazeInfo* UIInstantMazeInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "instantMazeInfo", {1280, 620}, {0, -40});
  // The object is off while the component is added and its fields are filled, so the screen isn't
  // enabled half built. It stays off until OnShow.
  root->SetActive(false);
  BuildInto(*root);
  return root->GetComponent<UIInstantMazeInfo>();
}

// Builds the screen into an object that already exists. The object is switched off for the build
// and then gets back the active state it had before.
void UIInstantMazeInfo::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 620});
  BuildInto(root);
  root.SetActive(wasActive);
}

void UIInstantMazeInfo::BuildInto(engine::SceneObject& rootObject) {
  engine::SceneObject* root = &rootObject;
  auto* screen = root->AddComponent<UIInstantMazeInfo>();
  // Background and root are siblings, so OnShow can show the background alone while the details
  // are still on their way.
  screen->_backgroundObject =
      UiParts::Panel(root->transform(), "background", {1280, 620}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  screen->_rootObject = UiParts::Rect(root->transform(), "root", {1280, 620}, {0, 0});
  engine::Transform* top = screen->_rootObject->transform();
  screen->_floorInformation = UiParts::Rect(top, "floorInformation", {240, 580}, {-500, 0});
  // ListArea fills this in with the parent for the rows, so the template row can be built only
  // after that call.
  engine::Transform* floors = nullptr;
  screen->_floorScrollRect = UiParts::ListArea(screen->_floorInformation->transform(), "floorScrollRect", {240, 580},
                                               {0, 0}, UiParts::Flow::Down, &floors);
  // This row serves as the pattern for the list; MakeFloorList hides it before the list is made.
  screen->_floorItemTemplate = UICommonScrollViewCore::PlaceCellAtCorner(
      UIInstantMazeInfoDungeonLevelItem::Build(floors, 0)->sceneObject(), true);
  screen->_floorDetailLabel = UiParts::RichLabel(top, "floorDetail", {440, 50}, {-150, 275}, 20);
  screen->_uiviewAppearMonsterInfo = UIInstantMazeInfoDungeonAppearMonsterInfo::Build(top, {-150, 175});
  screen->_uiviewConditionInfo = UIInstantMazeInfoDungeonConditionInfo::Build(top, {-150, 75});
  screen->_uiviewChallengeInfo = UIInstantMazeInfoDungeonChallengeInfo::Build(top, {-150, -55});
  screen->_uiviewRewardInfo = UIInstantMazeInfoDungeonRewardInfo::Build(top, {-150, -215});
  screen->_uiviewCombatSummonInfo = UIInstantMazeInfoCombatSummonInfo::Build(top);
  screen->_uiviewSeasonInfo = UIInstantMazeInfoSeasonInfo::Build(top, {215, -160});
  screen->_uiviewRankingInfo = UIInstantMazeInfoRankingInfo::Build(top, {445, -160});
  screen->_buttonObject = UiParts::Rect(top, "buttonObject", {300, 140}, {330, -262});
  engine::Transform* buttons = screen->_buttonObject->transform();
  screen->_ticketIconImage = UiParts::Image(buttons, "ticketIcon", {30, 30}, {-115, 50});
  screen->_ticketCountLabel = UiParts::RichLabel(buttons, "ticketCount", {200, 30}, {0, 50}, 20);
  screen->_enterButton = UiParts::Button(buttons, "enterButton", {240, 64}, {0, -10}, UITheme::kNavyPanel);
  engine::Transform* enter = screen->_enterButton->sceneObject()->transform();
  // The inactive and active looks lie on top of each other at the same size, and RefreshEnterState
  // shows exactly one of them.
  screen->_enterInactive = UiParts::Rect(enter, "enterInactive", {240, 64}, {0, 0});
  screen->_enterActive = UiParts::Panel(enter, "enterActive", {240, 64}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  screen->_enterTitleLabel = UiParts::RichLabel(enter, "enterTitle", {240, 64}, {0, 0}, 24);
  screen->_subContentObject = UiParts::Rect(root->transform(), "subContent", {1280, 620}, {0, 0});
  // Draws nothing; Start only reads its position to place tooltips.
  screen->_tooltipAnchor = UiParts::Rect(top, "tooltipAnchor", {10, 10}, {100, 0});
}


// OnShow calls this every time. The flag keeps a second showing from adding another click
// listener, which would run the enter handler twice per press.
void UIInstantMazeInfo::Init() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_enterTitleLabel.Get(), "instant_dungeon_btn_join");
  engine::Ref<UIInstantMazeInfo> self(this);
  if (_enterButton) {
    EngineEventExtensions::AddListener(_enterButton->onClick, [self] {
      if (UIInstantMazeInfo* screen = self.Get()) screen->OnClickEnterDungeon();
    }, UISoundType::Enter);
  }
  if (TargetEntryInfo* entry = Data::InstantMaze::Main::EntryInfo()) entry->Init();
}

UIInstantMazeInfo::UIInstantMazeInfo() = default;
UIInstantMazeInfo::~UIInstantMazeInfo() = default;

// The floor list is made on the screen's first frame; floors loaded
// before only wait for it.
void UIInstantMazeInfo::Start() {
  if (_tooltipAnchor && FaceSlot<TooltipsFace>::IsProvided()) {
    TooltipsFace::Get().SetTooltipPosition(_tooltipAnchor->transform()->position());
  }
  // If the floors arrived before this frame, RefreshFloorList had no list to fill and left the
  // wanted row in _firstMoveIndex. The second call here makes up for that.
  MakeFloorList();
  RefreshFloorList(_firstMoveIndex);
}

void UIInstantMazeInfo::MakeFloorList() {
  // Also the guard against a second list: once made, the scroll view is kept and only refilled.
  if (_uiFloorScrollView || !_floorScrollRect || !_floorItemTemplate) return;
  _floorScrollRect->SetHorizontal(false);
  _floorScrollRect->SetVertical(true);
  _floorItemTemplate->SetActive(false);
  engine::Ref<UIInstantMazeInfo> self(this);
  // Rows are reused while scrolling, so each one gets its content in the callback by index and
  // must not be expected to keep its floor.
  _uiFloorScrollView = RecyclingRows::Vertical<UIInstantMazeInfoDungeonLevelItem>(
      _floorScrollRect.Get(), _floorItemTemplate.Get(),
      [self](int index, UIInstantMazeInfoDungeonLevelItem* item) {
        if (UIInstantMazeInfo* screen = self.Get()) screen->OnUpdateFloorListItem(index, item);
      },
      {.clone =
           [](engine::Transform* parent) { return UIInstantMazeInfoDungeonLevelItem::Build(parent, 0)->sceneObject(); },
       .reverseIndex = true});
}

void UIInstantMazeInfo::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  OnShow(paramArray);
}

void UIInstantMazeInfo::OnHide(ShowUIContentsParam* /*param*/) {
  Hide();
  // The default is given up only if it is this screen, so hiding an old screen doesn't unregister
  // a newer one.
  if (GetDefault() == this) ReleaseDefault();
}

void UIInstantMazeInfo::OnEnable() {
  if (_subscription) return;
  // The callback holds a plain this pointer, which is sound because OnDisable removes the
  // subscription again. The token check above keeps repeated enabling from subscribing twice.
  _subscription = TargetEntryInfo::Subscribe([this](TargetEntryInfo& t) { UpdateEntryInfo(t); }, true);
}

void UIInstantMazeInfo::OnDisable() {
  if (!_subscription) return;
  TargetEntryInfo::Unsubscribe(*_subscription);
  _subscription.reset();
}

// Going with its panel, the screen gives the tooltip position back as a
// hide does.
void UIInstantMazeInfo::OnDestroy() {
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().ClearTooltipPosition();
  // Gives back the ticket icon that RefreshEnterState put up, using the path remembered with it.
  UIDungeonSelectItem::ReleaseTicketIcon(_ticketIconImage.Get(), _ticketIconPath);
  SingleInstance<UIInstantMazeInfo>::Release(this);
}

// Reads one optional screen argument as a number. It may come as int, 64-bit int or text; a
// missing index or any other type gives 0, which the callers take as "not given".
int UIInstantMazeInfo::ArgInt(const std::vector<std::any>& paramArray, std::size_t index) {
  if (index >= paramArray.size()) return 0;
  const std::any& value = paramArray[index];
  if (const int* number = std::any_cast<int>(&value)) return *number;
  if (const std::int64_t* wide = std::any_cast<std::int64_t>(&value)) return static_cast<int>(*wide);
  const std::string* text = std::any_cast<std::string>(&value);
  if (!text) return 0;
  try {
    std::size_t used = 0;
    // stoi stops at the first character that isn't a digit, so the used length is compared with
    // the whole text: "120" gives 120, but "12a" uses 2 of 3 characters and gives 0. Empty or too
    // large text throws and ends as 0 too.
    const int number = std::stoi(*text, &used);
    return used == text->size() ? number : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// The arguments are, in order, the dungeon group, the floor to select, and a floor whose successor
// is to be selected. All are optional.
void UIInstantMazeInfo::OnShow(const std::vector<std::any>& paramArray) {
  Init();
  SingleInstance<UIInstantMazeInfo>::Set(this);
  sceneObject()->SetActive(true);
  _backgroundObject->SetActive(true);
  // The details still belong to the last showing, so they stay hidden until RefreshDungeonInfo has
  // filled them again.
  _rootObject->SetActive(false);
  int group = ArgInt(paramArray, 0);
  _firstSelectDungeonID = ArgInt(paramArray, 1);
  _firstSelectDungeonIDNext = ArgInt(paramArray, 2);
  // Without a group, the requested floor's table row supplies it; without a floor either, the page
  // of type "infinite" does. If the lookup fails the group stays 0.
  if (group == 0) {
    if (_firstSelectDungeonID != 0) {
      if (const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(_firstSelectDungeonID)) {
        group = row->dungeonGroup;
      }
    } else if (const GameInstantPageGroupData::ConstPtr page =
                   GameInstantPageGroupData::FindByGroupType(NullableString("infinite"))) {
      group = page->dungeonGroup;
    }
  }
  CurDungeonGroup = group;
  // A group without a page is allowed: the title and the resource bar's type are then blank.
  const GameInstantPageGroupData::ConstPtr page = GameInstantPageGroupData::FindByDungeonGroup(group);
  _mazeName = page ? StringsFace::Text(page->name.str()) : std::string();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) {
    bar->SetTitle(_mazeName);
    bar->ShowResourceBar_new(kScreenType, page ? page->groupType.str() : std::string());
  }
  Refresh();
}

void UIInstantMazeInfo::Refresh() {
  M* manager = M::Get();
  if (!manager) return;
  engine::Ref<UIInstantMazeInfo> self(this);
  // The reply itself isn't read here; SetLevelData takes the floors from the manager. The Ref is
  // checked because the screen may be gone by then.
  manager->SendDungeonListReq(
      [self](const KVNF::sc_instance_dungeon_list_res&) {
        if (UIInstantMazeInfo* screen = self.Get()) screen->SetLevelData();
      },
      kMazeGroupPage, false);
}

// Chooses the row to open with: the requested floor first, then the one after a given floor, then
// the last open one. With floors 101, 102 and 103, asking for 102 gives index 1, and asking for
// the one after 102 gives index 2.
std::size_t UIInstantMazeInfo::SelectFloorIndex(const std::vector<DungeonLevelData>& floors,
                                                int& firstSelectDungeonID, int& firstSelectDungeonIDNext) {
  // Index 0 isn't valid for an empty list, so the caller must rule that out first, as SetLevelData
  // does.
  if (floors.empty()) return 0;
  if (firstSelectDungeonID > 0) {
    for (std::size_t i = 0; i < floors.size(); ++i) {
      if (floors[i].DungeonID != firstSelectDungeonID) continue;
      // The request is used up once it is met, so a later refresh doesn't jump back to this floor.
      firstSelectDungeonID = 0;
      return i;
    }
    return 0;
  }
  if (firstSelectDungeonIDNext > 0) {
    // Stops one short of the end so that i + 1 is always a row. The last floor has no successor,
    // so asking for the one after it ends in the return below and gives the last floor itself.
    for (std::size_t i = 0; i + 1 < floors.size(); ++i) {
      if (floors[i].DungeonID != firstSelectDungeonIDNext) continue;
      firstSelectDungeonIDNext = 0;
      return i + 1;
    }
    return floors.size() - 1;
  }
  // Walks up until the next floor is closed. IsClosed values of 0, 0, 1, 0 give index 1: the open
  // floor behind the closed one isn't reached. The first floor is the answer even if it is closed.
  std::size_t index = 0;
  while (index + 1 < floors.size() && floors[index + 1].IsClosed != 1) ++index;
  return index;
}

void UIInstantMazeInfo::SetLevelData() {
  M* manager = M::Get();
  const std::vector<DungeonLevelData>* floors = manager ? manager->GetDungeonLevelDataByDungeonGroup(CurDungeonGroup)
                                                        : nullptr;
  if (!floors || floors->empty()) {
    engine::Log::Error(kTag, "[UIInstantMazeInfo] groupInfo is null! / CurDungeonGroup : {} ", CurDungeonGroup);
    // With no floors there is nothing to show, so the screen steps back, but only when the maze
    // panel is there.
    if (UIInstantMazePanel::GetDefault()) {
      if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->OnClickBackBtn();
    }
    return;
  }
  // The screen works on its own copy, so the rows and the row callback don't depend on the
  // manager's list staying unchanged.
  _dungeonLevelList = *floors;
  const std::size_t index = SelectFloorIndex(_dungeonLevelList, _firstSelectDungeonID, _firstSelectDungeonIDNext);
  // Set before the list is refreshed, because each row compares itself with this id when it is
  // bound.
  CurSelectedDungeonID = _dungeonLevelList[index].DungeonID;
  _firstMoveIndex = static_cast<int>(index);
  RefreshFloorList(_firstMoveIndex);
  SendDungeonInfo(CurSelectedDungeonID);
}

// Refills the list and, for a moveIndex of 0 or more, marks the pending position as used. A call
// with -1 leaves a pending one in place. From kScrollFromIndex on, the list is given the index
// less 2, so 7 becomes 5; smaller ones become 0.
void UIInstantMazeInfo::RefreshFloorList(int moveIndex) {
  if (!_uiFloorScrollView) return;
  if (moveIndex >= 0) _firstMoveIndex = -1;
  // The selected floor two rows in from the list's end; the list binds each
  // shown row once, where it ends.
  _uiFloorScrollView->MakeList(static_cast<int>(_dungeonLevelList.size()),
                               moveIndex >= kScrollFromIndex ? moveIndex - 2 : 0);
}

void UIInstantMazeInfo::OnUpdateFloorListItem(int index, UIInstantMazeInfoDungeonLevelItem* item) {
  // The index comes from the scroll view, so it is checked against the current floors before it is
  // used.
  if (!item || index < 0 || index >= static_cast<int>(_dungeonLevelList.size())) return;
  engine::Ref<UIInstantMazeInfo> self(this);
  item->SetData(CurSelectedDungeonID, _dungeonLevelList[static_cast<std::size_t>(index)],
                [self](const DungeonLevelData& floor) {
                  if (UIInstantMazeInfo* screen = self.Get()) screen->OnClickLevel(floor);
                });
}

// Gives null until Start has made the list.
UIInstantMazeInfoDungeonLevelItem* UIInstantMazeInfo::FloorItem(int index) {
  return _uiFloorScrollView ? _uiFloorScrollView->Get(index) : nullptr;
}

void UIInstantMazeInfo::OnClickLevel(const DungeonLevelData& levelData) {
  // Tapping the floor already shown sends no second request.
  if (levelData.DungeonID == CurSelectedDungeonID) return;
  CurSelectedDungeonID = levelData.DungeonID;
  // RefreshEnterState reads this copy to see whether the tapped floor is closed.
  CurDungeonLevel.Copy(levelData);
  RefreshFloorList(-1);
  SendDungeonInfo(CurSelectedDungeonID);
}

void UIInstantMazeInfo::SendDungeonInfo(int dungeonID) {
  M* manager = M::Get();
  if (!manager) return;
  engine::Ref<UIInstantMazeInfo> self(this);
  // The callback brings no data. SetDungeonData reads the manager's reply and matches it with the
  // floor selected at that moment, which may have changed since the request.
  manager->SendDungeonInfoReqByDungeonID(dungeonID, [self] {
    if (UIInstantMazeInfo* screen = self.Get()) screen->SetDungeonData();
  });
}

void UIInstantMazeInfo::SetDungeonData() {
  M* manager = M::Get();
  const KVNF::sc_instance_dungeon_info_res* reply = manager ? manager->GetDungeonInfo() : nullptr;
  if (!reply || reply->instancedungeon().empty()) {
    engine::Log::Error(kTag,
                       "[UIInstantMazeInfo] Not found DungeonInfo : sc_instance_dungeon_info_res / "
                       "dungeonInfo.instanceDungeon is null!");
    return;
  }
  // The table row is needed for the name, level and ticket cost, so without it nothing below is
  // refreshed.
  _cachedDungeonTalbeData = GameInstantTableData::FindSingle(CurSelectedDungeonID);
  if (!_cachedDungeonTalbeData) {
    engine::Log::Error(kTag, "[UIInstantMazeInfo] Not found GameInstantTableData is null! : dungeonID - {}",
                       CurSelectedDungeonID);
    return;
  }
  // The reply may list several dungeons; the one with the selected id is copied, and the sub views
  // and button handlers use that copy.
  for (const KVNF::InstanceDungeonInfo& info : reply->instancedungeon()) {
    if (info.dungeon_id() != CurSelectedDungeonID) continue;
    _curDungeonInfo = info;
    break;
  }
  RefreshDungeonInfo();
}

// Expects _cachedDungeonTalbeData to be set, which SetDungeonData has checked before calling.
void UIInstantMazeInfo::RefreshDungeonInfo() {
  RefreshEnterState();
  if (_floorDetailLabel) {
    // Two lines: the floor's name, then the level put into the text for "UI_floorInfo".
    std::string text = StringsFace::Text(_cachedDungeonTalbeData->Dungeon_Name.str());
    text += '\n';
    text += UiParts::Format(StringsFace::Text("UI_floorInfo"), {_cachedDungeonTalbeData->DungeonLevel});
    _floorDetailLabel->SetText(text);
  }
  if (UIInstantMazeInfoDungeonAppearMonsterInfo* monsters = _uiviewAppearMonsterInfo.Get()) {
    monsters->SetData(&_curDungeonInfo.monster_detail());
  }
  if (UIInstantMazeInfoDungeonConditionInfo* condition = _uiviewConditionInfo.Get()) condition->SetData(_curDungeonInfo);
  if (UIInstantMazeInfoDungeonRewardInfo* reward = _uiviewRewardInfo.Get()) reward->SetData(_curDungeonInfo.reward_list());
  if (UIInstantMazeInfoDungeonChallengeInfo* challenges = _uiviewChallengeInfo.Get()) {
    challenges->SetData(&_curDungeonInfo.challenge_list());
  }
  engine::Ref<UIInstantMazeInfo> self(this);
  // The season and ranking views share this callback, so both open the same reward popup.
  const auto onReward = [self] {
    if (UIInstantMazeInfo* screen = self.Get()) screen->OnClickRankingReward();
  };
  if (UIInstantMazeInfoSeasonInfo* season = _uiviewSeasonInfo.Get()) season->SetData(_curDungeonInfo, onReward);
  if (UIInstantMazeInfoRankingInfo* ranking = _uiviewRankingInfo.Get()) {
    ranking->SetData(
        _curDungeonInfo, false,
        [self] {
          if (UIInstantMazeInfo* screen = self.Get()) screen->OnClickRankingInfo();
        },
        onReward);
  }
  if (UIInstantMazeInfoCombatSummonInfo* summons = _uiviewCombatSummonInfo.Get()) {
    summons->SetData(_curDungeonInfo.dungeon_id());
  }
  // Shown only now, after each view has its data, so the previous floor's details never flash up.
  _rootObject->SetActive(true);
  M* manager = M::Get();
  DungeonTypeGroupInfo* group = manager ? manager->GetDungeonTypeGroupInfoByDungeonGroup(CurDungeonGroup) : nullptr;
  // Comes last so that the popup opens over a finished screen. It needs the group's record from
  // the manager and is skipped without it.
  if (group && group->IsExistSeasonResultReward()) {
    if (UIInstantMazeSeasonResultPopup* popup = UIInstantMazeSeasonResultPopup::OpenAndGet()) {
      popup->SetData(_mazeName, *group);
    }
  }
}

void UIInstantMazeInfo::OnClickRankingReward() {
  // Outside a season there are no ranks to show, so the press does nothing.
  if (!_curDungeonInfo.has_season_data()) return;
  const KVNF::InstanceDungeonSeasonInfo& season = _curDungeonInfo.season_data();
  if (UIInstantMazeRankingRewardPopup* popup = UIInstantMazeRankingRewardPopup::OpenAndGet()) {
    popup->SetData(season.season(), season.last_rank(), season.last_grade_separator());
  }
}

void UIInstantMazeInfo::OnClickRankingInfo() {
  const M* manager = M::Get();
  // The ranking panel can't be opened from inside an instant dungeon.
  if (manager && manager->IsAreaInstantDungeon()) return;
  TutorialsFace& tutorials = TutorialsFace::Get();
  const std::shared_ptr<GameContentsMapData> row = tutorials.FindFirstContentsMapData(kMazeContentType);
  // Only a row that exists and is still locked stops the player, who is then told the condition
  // for opening it. A missing row doesn't block.
  if (row && !tutorials.IsOpenContentsMapData(row.get())) {
    HudFace::Get().OpenTopMessage(tutorials.GetOpeningConditionString(row.get()), 3.0f, 100);
    return;
  }
  UIContentsTopbar::PushContentsOfType(kRankingPanelType, {std::any(kRankingMainTab), std::any(kMazeSeasonRankKey)});
}

void UIInstantMazeInfo::UpdateEntryInfo(TargetEntryInfo& /*target*/) {
  // Entry changes can arrive before any floor details; the button has no ticket cost to compare
  // until then.
  if (_cachedDungeonTalbeData) RefreshEnterState();
}

void UIInstantMazeInfo::RefreshEnterState() {
  if (!_cachedDungeonTalbeData) return;
  _ticketItemKey = _cachedDungeonTalbeData->GetTicketItemKey();
  // A floor without a ticket item counts as 0 held, which is enough only if it needs 0 as well.
  _haveTicket = _ticketItemKey > 0 ? ItemsFace::Get().GetHaveInvenItemCount(_ticketItemKey) : 0;
  _needTicket = _cachedDungeonTalbeData->GetNeedTicketCount();
  _ticketCountLabel->SetText(UiParts::Format("{0}/{1}", {_haveTicket, _needTicket}));
  const TargetEntryInfo* entry = Data::InstantMaze::Main::EntryInfo();
  // All three must hold: the entry conditions pass, there are enough tickets, and the tapped floor
  // is open. A DungeonID of 0 means no floor was tapped, so the closed check is skipped. With 1
  // ticket of 2 the label reads "1/2" and the button turns inactive.
  _isEnterButtonActive = entry && entry->IsConditionAllPass(true) && _haveTicket >= _needTicket &&
                         (CurDungeonLevel.DungeonID == 0 || CurDungeonLevel.IsClosed == 0);
  _enterActive->SetActive(_isEnterButtonActive);
  _enterInactive->SetActive(!_isEnterButtonActive);
  UIDungeonSelectItem::ShowTicketIcon(_ticketIconImage.Get(), _ticketItemKey, _ticketIconPath);
}

void UIInstantMazeInfo::OnClickEnterDungeon() {
  const float now = MirelClock::RealtimeSinceStartup();
  // Presses that come too soon after the last accepted one are dropped. The time is also stored
  // for a press that is then refused, so the message below can't be repeated quickly either.
  if (now - _enterButtonClickTime < kEnterPressInterval) return;
  _enterButtonClickTime = now;
  if (!_isEnterButtonActive) {
    // Too few tickets is named first, even when another condition fails as well; any other reason
    // gets the general message.
    HudFace::Get().OpenTopMessageByKey(_haveTicket < _needTicket ? "instant_infinity_noneticket"
                                                                  : "instant_dungeon_condition_popupstring");
    return;
  }
  M* manager = M::Get();
  // The chosen summons go along with the request, and without that list nothing is sent.
  const std::vector<int>* summons = Data::InstantMaze::Main::SelectSummonActorKeyList();
  if (!manager || !summons) return;
  // The callback captures nothing from the screen, so it can finish even if the screen has gone by
  // the time the reply comes.
  manager->SendDungeonControlReq(_curDungeonInfo.dungeon_id(), *summons,
                                 M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE,
                                 [](const KVNF::sc_instance_dungeon_control_res& reply) {
                                   // A refused entry leaves the screen as it is. On success the
                                   // old run's data is cleared first, then this screen is popped
                                   // and an open result window is closed.
                                   if (reply.result() != 0) return;
                                   if (auto* run = Data::InstantMaze::Main::DungeonInfo()) run->Clear();
                                   UIContentsTopbar::PopContents();
                                   if (UIInstantMazeResult::Get()) UIInstantMazeResult::CloseAll(true);
                                 },
                                 0, {});
}

// Switches the background only; _rootObject keeps the state that OnShow and RefreshDungeonInfo
// gave it.
void UIInstantMazeInfo::SetRootActive(bool value) {
  if (_backgroundObject) _backgroundObject->SetActive(value);
}

void UIInstantMazeInfo::Hide() {
  if (!sceneObject()) return;
  // Empties the list but keeps the scroll view, so the next showing fills it again without
  // building it anew.
  if (_uiFloorScrollView) _uiFloorScrollView->MakeList(0);
  if (FaceSlot<TooltipsFace>::IsProvided()) TooltipsFace::Get().ClearTooltipPosition();
  sceneObject()->SetActive(false);
}
