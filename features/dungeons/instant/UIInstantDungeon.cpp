/*
 * Builds the instant dungeon window and runs it: a start page of groups, a list of groups and
 * levels, and a detail panel for one dungeon. Replies obtained through the manager lead to one of
 * the three Show...DetailUI methods; the two for a dungeon settle on a level index and pass
 * through ShowDetail to UpdateDungeonInfo. That method keeps its own copy of the info, which the
 * enter, reward and story buttons then work from. Replies may come after the window is gone, so
 * their callbacks hold a Ref and check it.
 */
#include "features/dungeons/instant/UIInstantDungeon.h"

#include "features/dungeons/instant/InstantDungeonBossModel.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"

#include <algorithm>
#include <cmath>

#include "assets/MirelAddressables.h"
#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameInstantGroupData.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameQuestData.h"
#include "data/rows/GameTowerStageData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/ui/popups/UIDungeonStoryPopup.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardInfoPopup.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

namespace {

using M = MirelInstantDungeonManager;

constexpr const char* kTag = "instant";

M* Manager() { return M::Get(); }

// A modal box with a single button whose action is empty, so pressing it has no effect on the
// dungeon state.
void MessageBox(const std::string& text) {
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(text)->SetPositiveAction([] {})->SetModal(true);
  UIPopupManager::Show(box);
}

// The right column of the detail: missions, monsters and items.
void BuildDetailLists(UIInstantDungeon& window, engine::Transform* d) {
  // Each ListArea call writes the new list's content node here. The cell of one list has to be
  // built before the next call replaces the pointer, or it would land in the wrong list.
  engine::Transform* content = nullptr;
  window.challengeListScrollView =
      UiParts::ListArea(d, "challengeListScrollView", {560, 120}, {150, 190}, UiParts::Flow::Down, &content);
  window.challengeItemObj = UIInstantDungeonMissionItem::Build(content);
  window.appearMonsterTowerInfoText = UiParts::RichLabel(d, "appearMonsterTowerInfoText", {260, 24}, {300, 110}, 16);
  window.appearMonsterListScrollView =
      UiParts::ListArea(d, "appearMonsterListScrollView", {300, 96}, {290, 45}, UiParts::Flow::Down, &content);
  // ListArea is asked for a downward flow, so the monster and item lists are switched to sideways
  // scrolling afterwards.
  window.appearMonsterListScrollView->SetHorizontal(true);
  window.appearMonsterListScrollView->SetVertical(false);
  window.appearMonsterItemObj = UICommonScrollViewCore::PlaceCellAtCorner(UIInstantDungeon::BuildMonsterCell(content));
  window.gatherItemInfoText = UiParts::RichLabel(d, "gatherItemInfoText", {260, 24}, {300, -15}, 16);
  window.appearItemScrollView =
      UiParts::ListArea(d, "appearItemScrollView", {300, 80}, {290, -60}, UiParts::Flow::Down, &content);
  window.appearItemScrollView->SetHorizontal(true);
  window.appearItemScrollView->SetVertical(false);
  window.appearItemObj = DungeonItemCell::Build(content);
  window.dropItemToolTipTransform = UiParts::Rect(d, "dropItemToolTipTransform", {1, 1}, {100, 0});
}

// The mission reward track: a point on the gauge and a clear box per step.
void BuildRewardTrack(UIInstantDungeon& window, engine::Transform* mission, engine::SceneObject* slider) {
  window.layoutProgressRect = slider;
  // Step i gets its point at x = 200 * (i + 1) on the gauge, which is 600 wide: 200 for the first
  // step, 400 for the second. Its clear box goes on the mission panel at x = 100 + 70 * i, so 100,
  // then 170.
  for (int i = 0; i < UIInstantDungeon::kRewardSteps; ++i) {
    const std::string point = "rewardPoint" + std::to_string(i);
    auto* marker = UIInstantDungeonMissionMarker::Build(slider->transform(), point.c_str(),
                                                        {200.0f * static_cast<float>(i + 1), 0},
                                                        UIInstantDungeonMissionMarker::Kind::RewardPoint);
    if (engine::RectTransform* rect = engine::RectTransform::Of(marker->sceneObject())) {
      // The anchors move to the middle of the gauge's left edge so that the offsets of 200 and up
      // are measured from where the gauge starts.
      rect->SetAnchorMin({0.0f, 0.5f});
      rect->SetAnchorMax({0.0f, 0.5f});
    }
    window.rewardPoint[static_cast<std::size_t>(i)] = marker;
    const std::string box = "clearBox" + std::to_string(i);
    window.clearBoxs[static_cast<std::size_t>(i)] = UIInstantDungeonMissionMarker::Build(
        mission, box.c_str(), {100.0f + 70.0f * static_cast<float>(i), 35}, UIInstantDungeonMissionMarker::Kind::ClearBox);
  }
}

}  // namespace

// The table is built on the first call and shared by all windows of this class. InitControl
// registers a window for it and OnDestroy takes it out again.
const MirelNetworkMethodTable<UIInstantDungeon>& UIInstantDungeon::NetworkMethods() {
  static const MirelNetworkMethodTable<UIInstantDungeon> table = {
      MIREL_NETWORK_METHOD(UIInstantDungeon, On_sc_waitting_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIInstantDungeon::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while the parts are added. Awake runs InitControl, which works once
  // and skips widgets that are not set, so running it before the fields below are filled would
  // leave buttons without listeners for good.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* window = root.AddComponent<UIInstantDungeon>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {1280, 720}, {0, 0}, UITheme::kNavyPanel)
      ->SetColor(engine::Color(0.06f, 0.08f, 0.12f, 0.96f));
  engine::Transform* content = nullptr;
  window->dungeonSelectListScrollView =
      UiParts::ListArea(t, "dungeonSelectListScrollView", {330, 600}, {-460, -20}, UiParts::Flow::Down, &content);
  window->dungeonSelectItemObj =
      UIInstantDungeonSelectItem::Build(content)->GetComponent<UIInstantDungeonSelectItem>();
  window->_uiInstantDungeonSelect = UIInstantDungeonSelect::Build(t);
  window->_uiInstantDungeonSelect->Hide();
  engine::SceneObject* tab = UiParts::Rect(t, "dungeonInfoTab", {880, 620}, {170, -20});
  window->dungeonInfoTab = tab;
  engine::Transform* d = tab->transform();
  window->dungeonPanorama = UiParts::Panel(d, "dungeonPanorama", {880, 620}, {0, 0}, UITheme::kNavyPanel);
  // Seen once its picture arrives.
  window->dungeonPanorama->SetColor(engine::Color(1, 1, 1, 0.0f));
  window->bossModel = InstantDungeonBossModel::Build(*UiParts::Rect(d, "InstantDungeonBossModel", {512, 512}, {200, 0}));
  window->difficultyIcon = UiParts::Panel(d, "difficultyIcon", {63, 45}, {-405, 270}, UITheme::kNavyPanel);
  window->difficultyText = UiParts::RichLabel(d, "difficultyText", {600, 50}, {-60, 270}, 30);
  window->summonsCountText = UiParts::RichLabel(d, "summonsCountText", {240, 40}, {300, 270}, 18);
  BuildDetailLists(*window, d);
  window->recommnadPowerTitle = UiParts::RichLabel(d, "recommnadPowerTitle", {600, 40}, {-100, 220}, 24);
  window->limitTitle = UiParts::RichLabel(d, "limitTitle", {200, 40}, {-300, 170}, 24);
  window->limitTimeText = UiParts::RichLabel(d, "limitTimeText", {200, 40}, {-100, 170}, 24);
  window->needConditionTitle = UiParts::RichLabel(d, "needConditionTitle", {400, 40}, {-200, 110}, 24);
  for (int i = 0; i < kConditionRows; ++i) {
    const std::string row = "conditionRow" + std::to_string(i);
    // The text and the mark share one line object because UpdateDungeonConditionPopup hides or
    // shows a row through the text's parent. Rows are 40 apart, at y = 70, 30, -10 and so on.
    engine::SceneObject* line = UiParts::Rect(d, row.c_str(), {700, 36}, {-50, 70.0f - 40.0f * i});
    window->_missionTextArray[i] = UiParts::RichLabel(line->transform(), "conditionText", {620, 36}, {20, 0}, 20);
    window->_completeArray[i] =
        UiParts::Panel(line->transform(), "completeMark", {24, 24}, {-330, 0}, UITheme::kNavyPanel)->sceneObject();
  }
  engine::SceneObject* mission = UiParts::Rect(d, "missionPanel", {800, 120}, {0, -150});
  window->missionPanel = mission;
  window->misstionTitle = UiParts::RichLabel(mission->transform(), "misstionTitle", {300, 40}, {-250, 40}, 24);
  engine::SceneObject* slider =
      UiParts::Panel(mission->transform(), "rewardProgressSlider", {600, 20}, {-50, -10}, UITheme::kNavyPanel)
          ->sceneObject();
  window->rewardProgressSlider = slider->AddComponent<engine::Slider>();
  window->progressHead =
      UiParts::Panel(mission->transform(), "progressHead", {20, 20}, {260, -10}, UITheme::kNavyPanel)->sceneObject();
  window->missionProgressText =
      UiParts::RichLabel(mission->transform(), "missionProgressText", {80, 40}, {300, -10}, 24);
  window->missionProgressTotalText =
      UiParts::RichLabel(mission->transform(), "missionProgressTotalText", {100, 40}, {370, -10}, 24);
  window->rewardInfoBtn =
      UiParts::Button(mission->transform(), "rewardInfoBtn", {36, 36}, {-120, 40}, UITheme::kNavyPanel);
  BuildRewardTrack(*window, mission->transform(), slider);
  // Takes the same place as missionPanel. Daily dungeons show this one and the other kinds show
  // the missions, so the two are switched together.
  window->noMissionPanel = UiParts::Rect(d, "noMissionPanel", {800, 120}, {0, -150});
  window->detailInfoBtn = UiParts::Button(d, "detailInfoBtn", {40, 40}, {400, 270}, UITheme::kNavyPanel);
  engine::SceneObject* enter =
      UiParts::Panel(d, "playDungeonBtn", {240, 70}, {300, -270}, UITheme::kNavyPanel)->sceneObject();
  auto* button = enter->AddComponent<ButtonCustom>();
  // ButtonCustom gets one child for each of its two looks, and each child carries its own copy of
  // the enter text, which is why InitControl writes the same string twice.
  engine::SceneObject* active = UiParts::Rect(enter->transform(), "activeObject", {240, 70}, {0, 0});
  engine::SceneObject* inactive = UiParts::Rect(enter->transform(), "inactiveObject", {240, 70}, {0, 0});
  button->_activeObject = active;
  button->_inactiveObject = inactive;
  window->playDungeonBtn = button;
  window->activeEnterText = UiParts::RichLabel(active->transform(), "activeEnterText", {240, 70}, {0, 0}, 24);
  window->inactiveEnterText = UiParts::RichLabel(inactive->transform(), "inactiveEnterText", {240, 70}, {0, 0}, 24);
  root.SetActive(wasActive);
}

UIInstantDungeon::UIInstantDungeon() = default;
UIInstantDungeon::~UIInstantDungeon() = default;

void UIInstantDungeon::Awake() { InitControl(); }

void UIInstantDungeon::OnEnable() {
  // A token of 0 means there is no subscription. The check keeps a second enable from subscribing
  // again and losing the first token.
  if (_noticeToken != 0) return;
  engine::Ref<UIInstantDungeon> self(this);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIInstantDungeon* window = self.Get()) window->NoticeUpdate();
      },
      false);
}

void UIInstantDungeon::OnDisable() {
  // Pictures still loading for a hidden window are dropped.
  MirelAddressables::OnDestroySceneObject(sceneObject());
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  // Back to 0, so that the next OnEnable subscribes again.
  _noticeToken = 0;
}

// The notice marks are read from the HUD as each row is drawn, so a change is shown by rebuilding
// the list. With no items there is nothing to mark.
void UIInstantDungeon::NoticeUpdate() {
  if (!_dungeonSelectItemList.empty()) MakeSelectList();
}

// The select list's draw callback holds a plain pointer to this window, so the list is dropped
// here, and the network registration made in InitControl is removed so that no message reaches a
// destroyed window.
void UIInstantDungeon::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  ReleasePanorama();
  _selectList.reset();
  _challengeList.reset();
  _monsterList.reset();
  _itemList.reset();
}

// Both Awake and OnShow call this, since either may come first. The flag is set before any work,
// so listeners and the network registration are added once; a second set would run every click
// twice.
void UIInstantDungeon::InitControl() {
  if (_isInit) return;
  _isInit = true;
  MirelNetwork::AssignMethod(this);
  UiParts::Write(needConditionTitle.Get(), "instant_dungeon_joinCondition");
  UiParts::Write(activeEnterText.Get(), "instant_dungeon_btn_join");
  UiParts::Write(inactiveEnterText.Get(), "instant_dungeon_btn_join");
  UiParts::Write(limitTitle.Get(), "instant_dungeon_info_playtime");
  UiParts::Write(misstionTitle.Get(), "instant_dungeon_task");
  engine::Ref<UIInstantDungeon> self(this);
  if (UIInstantDungeonSelect* select = _uiInstantDungeonSelect.Get()) {
    // A choice on the start page comes back through OnMainSelectedDungeon.
    select->DungeonChosen.Add(this, &UIInstantDungeon::OnMainSelectedDungeon);
  }
  if (engine::Button* button = detailInfoBtn.Get()) {
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIInstantDungeon* window = self.Get()) window->OnClickDetailInfoBtn();
        },
        UISoundType::ButtonClick);
  }
  if (engine::Button* button = rewardInfoBtn.Get()) {
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIInstantDungeon* window = self.Get()) window->OnClickRewardInfoBtn(0);
        },
        UISoundType::ButtonClick);
  }
  if (ButtonCustom* button = playDungeonBtn.Get()) EngineEventExtensions::AddListener(button->onClick, [self] {
    if (UIInstantDungeon* window = self.Get()) window->OnClickPlayDungeonBtn();
  }, UISoundType::Enter);
  for (int i = 0; i < kRewardSteps; ++i) {
    // The index i is captured by value and later serves as the position in the reward list, so the
    // boxes must stay in the order of the steps.
    UIInstantDungeonMissionMarker* box = clearBoxs[static_cast<std::size_t>(i)].Get();
    if (!box) continue;
    if (box->_infoButton) {
      EngineEventExtensions::AddListener(
          box->_infoButton->onClick,
          [self, i] {
            if (UIInstantDungeon* window = self.Get()) window->OnClickRewardInfoBtn(i);
          },
          UISoundType::ButtonClick);
    }
    if (box->_takeButton) {
      EngineEventExtensions::AddListener(
          box->_takeButton->onClick,
          [self, i] {
            if (UIInstantDungeon* window = self.Get()) window->OnClickRewardTakeBtn(i);
          },
          UISoundType::ButtonClick);
    }
  }
  UiParts::Write(appearMonsterTowerInfoText.Get(), "instant_dungeon_monster_Info_string");
  UiParts::Write(gatherItemInfoText.Get(), "instant_dungeon_reward_Info_string");
  MakeDetailLists();
  if (dungeonSelectListScrollView && dungeonSelectItemObj) {
    // The cell is a pattern for the rows that RecyclingRows makes, so it is hidden itself. Rows
    // are filled through OnUpdateDungeonSelectListItem as they are drawn.
    dungeonSelectItemObj->sceneObject()->SetActive(false);
    _selectList = RecyclingRows::Vertical<UIInstantDungeonSelectItem>(
        dungeonSelectListScrollView.Get(), dungeonSelectItemObj.Get(),
        [this](int index, UIInstantDungeonSelectItem* cell) { OnUpdateDungeonSelectListItem(index, cell); });
  }
}

// ---- the contents top bar ----

void UIInstantDungeon::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("instant_dungeon_title"));
  InitControl();
  UIInstantDungeonSelect* select = _uiInstantDungeonSelect.Get();
  if (!select) return;
  // The start page and the detail both stay hidden until a reply says which of them to show, so
  // nothing left from the last visit appears.
  select->Hide();
  if (dungeonInfoTab) dungeonInfoTab->SetActive(false);
  int group = 0;
  if (!paramArray.empty()) {
    // The cast gives null unless the parameter holds exactly an int, and the group then stays 0.
    // ShowDungeonUI passes its group index as an int, and a caller using another integer type
    // would end up at the start page.
    if (const int* index = std::any_cast<int>(&paramArray[0])) group = *index;
  }
  // Group 0 is the start page. The window reports that it opened and waits for ShowDungeonMain to
  // bring the list.
  if (group == 0) return UIInteractionPushFromDungeon(0, 0);
  if (M* manager = Manager()) {
    engine::Ref<UIInstantDungeon> self(this);
    // The rows need the info reply, both for the locks of daily dungeons and for the levels of an
    // opened group, so the list is built in the callback.
    manager->SendDungeonInfoReq(group, [self, group] {
      if (UIInstantDungeon* window = self.Get()) window->InitSelectItemListData(group);
    });
  }
}

void UIInstantDungeon::OnHide(ShowUIContentsParam* /*param*/) {
  if (UIInstantDungeonRewardInfoPopup::GetDefault()) UIInstantDungeonRewardInfoPopup::ReleaseDefault();
  // An index of -1 means no detail has been reported as open. Otherwise the detail is reported
  // closed before the window itself, whose value is 0.
  if (_viewUIIndex != -1) UIInteractionPushFromDungeon(1, _viewUIIndex);
  _viewUIIndex = -1;
  // Dungeons looked at during this visit count as seen from here on, so their notice marks stay in
  // the list until the window closes.
  for (const int dungeonId : _comfirmNotiDungeonIDs) HudFace::Get().SetInstantDungeonOpenSeen(dungeonId);
  _comfirmNotiDungeonIDs.clear();
  UIInteractionPushFromDungeon(1, 0);
  // Releasing comes last because the members are still used above, and it is done only when this
  // window is the default one.
  if (GetDefault() == this) ReleaseDefault();
}

// The callers in this class pass event type 0 for opening and 1 for closing. The value is 0 for
// the window itself, 1 for a daily detail, 2 for dungeon type 1 and 3 for dungeon type 2.
void UIInstantDungeon::UIInteractionPushFromDungeon(int event_type, int value) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid(kTag);
  push.set_event_type(event_type);
  push.set_event_value(value);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

// ---- modes ----

void UIInstantDungeon::ShowMainDetailUI(const KVNF::sc_instance_dungeon_list_res& result) {
  if (dungeonInfoTab) dungeonInfoTab->SetActive(false);
  if (missionPanel) missionPanel->SetActive(false);
  if (noMissionPanel) noMissionPanel->SetActive(false);
  // The items are emptied first, so that MakeSelectList clears the rows instead of drawing the
  // groups of the last detail.
  _dungeonSelectItemList.clear();
  MakeSelectList();
  HudFace::Get().OnInstantDungeonListNotice(result);
  if (UIInstantDungeonSelect* select = _uiInstantDungeonSelect.Get()) select->SetData(result);
  // Coming back from a detail closes it, which is reported once; the reset keeps OnHide from
  // reporting it again.
  if (_viewUIIndex != -1) {
    UIInteractionPushFromDungeon(1, _viewUIIndex);
    _viewUIIndex = -1;
  }
}

void UIInstantDungeon::ShowPartyAlloneDetailUI(int forceSelectLevel) {
  M* manager = Manager();
  if (!manager) return;
  if (dungeonInfoTab) dungeonInfoTab->SetActive(true);
  if (missionPanel) missionPanel->SetActive(true);
  if (noMissionPanel) noMissionPanel->SetActive(false);
  if (UIInstantDungeonSelect* select = _uiInstantDungeonSelect.Get()) select->Hide();
  // The forced level counts from 1, with 0 meaning no choice, while ShowDetail wants an index from
  // 0. Level 3 becomes index 2; with 0 the manager picks, and its answer is already an index.
  ShowDetail(forceSelectLevel != 0 ? forceSelectLevel - 1 : manager->GetPossibleChallengeLv());
}

void UIInstantDungeon::ShowDailyDetailUI(int forceSelectedIndex) {
  M* manager = Manager();
  if (!manager) return;
  if (dungeonInfoTab) dungeonInfoTab->SetActive(true);
  if (missionPanel) missionPanel->SetActive(false);
  if (noMissionPanel) noMissionPanel->SetActive(true);
  if (UIInstantDungeonSelect* select = _uiInstantDungeonSelect.Get()) select->Hide();
  int index = forceSelectedIndex - 1;
  if (forceSelectedIndex == 0) {
    const KVNF::sc_instance_dungeon_info_res* info = manager->GetDungeonInfo();
    // The day type counts from 1 and the index from 0, held within 0 to 4. Day 3 gives index 2; a
    // missing reply counts as day 0, gives -1 and is raised to 0; day 7 gives 6 and is lowered to
    // 4.
    index = std::clamp((info ? info->day_type() : 0) - 1, 0, 4);
  }
  ShowDetail(index);
}

void UIInstantDungeon::OnMainSelectedDungeon(int groupIndex) {
  const GameInstantGroupData::ConstPtr row = GameInstantGroupData::FindByIndex(groupIndex);
  if (!row) return;
  const std::string& kind = row->groupType.str();
  // The words of the group table become the numbers the request uses, matching the dungeon types
  // 1, 2 and 3. Any other word gives 0.
  const int groupType = kind == "one" ? 1 : kind == "three" ? 2 : kind == "day" ? 3 : 0;
  if (M* manager = Manager()) manager->SendDungeonRecommandReq(groupType);
  // The top bar is handed a callback that asks for the main list again, so the start page returns
  // with fresh data after the detail.
  UIContentsTopbar::PushOnlyHideEvent<UIInstantDungeon>([] {
    if (M* manager = Manager()) manager->ShowDungeonMain();
  });
}

void UIInstantDungeon::ShowDetail(int levelIndex) {
  M* manager = Manager();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) {
    // Indexed by the value of DungeonShowType, so the names must stay in the order of that enum.
    // The callers have already checked that there is a manager.
    static const char* const kShowTypes[] = {"MAIN", "ALLONE_DUNGEON", "PARTY_DUNGEON", "DAYIL_DUNGEON", "NONE"};
    bar->ShowResourceBar_new("UIInstantDungeon", kShowTypes[static_cast<int>(manager->ShowType())]);
  }
  // The level is set before the detail is drawn, because the conditions ask the manager whether
  // the current level can be played. An index without a dungeon yields no info, and the panel is
  // then left as it is.
  manager->SetDungeonLv(levelIndex);
  if (const KVNF::InstanceDungeonInfo* info = manager->GetCurLvDungeonInfo(levelIndex)) UpdateDungeonInfo(info);
}

// ---- the select list ----

std::string UIInstantDungeon::LevelTabName(int level) {
  static const char* const kNames[] = {"instant_dungeon_lowlv", "instant_dungeon_middlelv", "instant_dungeon_highlv"};
  // Levels run from 1 to 3 and select the low, middle and high names. Anything else gives an empty
  // key instead of reading past the table.
  if (level < 1 || level > 3) return {};
  return kNames[level - 1];
}

// Turns the group table into list items, one for each view group. Daily rows are dungeons in
// themselves and can be chosen directly; for other kinds the rows are parents, and the requested
// group is opened at once to show its levels.
void UIInstantDungeon::InitSelectItemListData(int groupIndex) {
  const GameInstantGroupData::ConstPtr requested = GameInstantGroupData::FindByIndex(groupIndex);
  if (!requested) return;
  _dungeonSelectItemList.clear();
  _dungeonOpenedGroupIndex.clear();
  const bool daily = requested->groupType.str() == "day";
  M* manager = Manager();
  GameInstantGroupData::ConstList rows;
  GameInstantGroupData::FindAllByGroupType(requested->groupType, rows);
  for (const GameInstantGroupData::ConstPtr& row : rows) {
    if (!row) continue;
    // Several table rows can share a view group, one for each dungeon in it. Three rows of view
    // group 1 with dungeons 4001, 4002 and 4003 make one item: the first is added and the other
    // two find it listed.
    const bool listed = std::any_of(_dungeonSelectItemList.begin(), _dungeonSelectItemList.end(),
                                    [&](const DungeonSelectItemData& item) { return item.ViewListGroup == row->viewlistGroup; });
    const GameInstantTableData::Ptr table = GameInstantTableData::FindSingle(row->DungeonID);
    if (listed || !table) continue;
    DungeonSelectItemData item;
    item.GroupIndex = row->Index;
    item.ViewListGroup = row->viewlistGroup;
    item.Name = StringsFace::Text(table->Dungeon_Name.str());
    if (daily) {
      item.DungeonID = row->DungeonID;
      item.DungeonLV = 1;
      const KVNF::InstanceDungeonInfo* info = manager ? manager->GetDungeonInfo(row->DungeonID) : nullptr;
      // A daily dungeon the last reply did not mention is locked just like one reported as closed.
      item.IsLock = !info || info->is_closed() == 1;
    } else {
      item.IsParent = true;
    }
    _dungeonSelectItemList.push_back(std::move(item));
  }
  // The false says the group is not open yet, so the call expands it.
  if (!daily) OnClickDungeonSelectParentItem(groupIndex, 0, false);
  MakeSelectList();
}

void UIInstantDungeon::OnClickDungeonSelectParentItem(int key, int /*viewListGroup*/, bool isOpen) {
  auto& items = _dungeonSelectItemList;
  // The flag tells how the row stood before the click, so true collapses it: the levels of this
  // group go and its parent stays.
  if (isOpen) {
    _dungeonOpenedGroupIndex.erase(key);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [key](const DungeonSelectItemData& item) { return !item.IsParent && item.GroupIndex == key; }),
                items.end());
  } else if (M* manager = Manager(); manager && manager->GetDungeonInfo()) {
    _dungeonOpenedGroupIndex.insert(key);
    const int cleared = manager->ClearedDungeonCount();
    int position = 0;
    for (const KVNF::InstanceDungeonInfo& info : manager->GetDungeonInfo()->instancedungeon()) {
      // The position advances before the row check, so a dungeon left out for want of a group row
      // still counts and the lock test below keeps to the order of the reply.
      const int i = position++;
      const GameInstantGroupData::ConstPtr row = GameInstantGroupData::FindByDungeonID(info.dungeon_id());
      if (!row) continue;
      DungeonSelectItemData item;
      item.GroupIndex = key;
      item.ViewListGroup = row->viewlistGroup;
      item.DungeonID = info.dungeon_id();
      item.DungeonLV = info.level();
      item.Name = StringsFace::Text(LevelTabName(info.level()));
      item.Info = info;
      // Levels open one after another. With one dungeon cleared, positions 0 and 1 can be chosen
      // and position 2 is locked; a dungeon reported closed is locked in any case.
      item.IsLock = i > cleared || info.is_closed() == 1;
      items.push_back(std::move(item));
    }
  }
  UpdateDundeonSelectList();
}

void UIInstantDungeon::UpdateDundeonSelectList() {
  // New levels were added at the end of the list, and this moves them under their parent: view
  // groups ascend and the parent leads its group. A stable sort is needed because levels compare
  // equal and have to keep the order of the reply.
  std::stable_sort(_dungeonSelectItemList.begin(), _dungeonSelectItemList.end(),
                   [](const DungeonSelectItemData& a, const DungeonSelectItemData& b) {
                     if (a.ViewListGroup != b.ViewListGroup) return a.ViewListGroup < b.ViewListGroup;
                     return a.IsParent && !b.IsParent;
                   });
  MakeSelectList();
}

void UIInstantDungeon::MakeSelectList() {
  // There is no list until InitControl has made one, and calls before that do nothing.
  if (!_selectList) return;
  if (_dungeonSelectItemList.empty()) return _selectList->Clear();
  _selectList->MakeList(static_cast<int>(_dungeonSelectItemList.size()));
}

void UIInstantDungeon::OnUpdateDungeonSelectListItem(int index, UIInstantDungeonSelectItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_dungeonSelectItemList.size())) return;
  // The item is copied because the click handlers below keep it, while the list may be rebuilt
  // before the player clicks.
  const DungeonSelectItemData item = _dungeonSelectItemList[static_cast<std::size_t>(index)];
  cell->SetNoticeIcon(false);
  engine::Ref<UIInstantDungeon> self(this);
  if (item.IsParent) {
    cell->SetLockIcon(false);
    cell->SetNoticeIcon(HudFace::Get().IsInstantDungeonGroupNotice(item.GroupIndex));
    // The state at drawing time goes into the click handler and becomes its isOpen, so a click on
    // an expanded row collapses it. This holds because the list is redrawn after each change.
    const bool expanded = _dungeonOpenedGroupIndex.count(item.GroupIndex) > 0;
    cell->SetParentItem(item.Name, [self, item, expanded] {
      EngineEventExtensions::Play(UISoundType::MenuSpread);
      M* manager = Manager();
      if (!manager) return;
      // The levels are taken from the manager's stored reply, so the group is asked for again
      // before the row changes.
      manager->SendDungeonInfoReq(item.GroupIndex, [self, item, expanded] {
        if (UIInstantDungeon* window = self.Get()) window->OnClickDungeonSelectParentItem(item.GroupIndex, 0, expanded);
      });
    });
    cell->SetParentArrow(expanded);
    cell->SetParentSelectItem(expanded);
    return;
  }
  cell->SetLockIcon(item.IsLock);
  cell->ShowArrowIcon(false);
  cell->SetNoticeIcon(HudFace::Get().IsInstantDungeonNotice(item.DungeonID));
  M* manager = Manager();
  const bool daily = manager && manager->ShowType() == DungeonShowType::DAYIL_DUNGEON;
  auto onClick = [self, item, daily] {
    UIInstantDungeon* window = self.Get();
    M* dungeons = Manager();
    if (!window || !dungeons) return;
    window->_selected_dungeonID = item.DungeonID;
    // A daily row uses its view group as the day, counted from 1; other rows use the dungeon's
    // level. Either goes to the detail as the forced choice, so view group 2 opens the daily
    // dungeon at index 1.
    const int level = daily ? item.ViewListGroup : item.DungeonLV;
    engine::Ref<UIInstantDungeon> again(window);
    // The false keeps the list as it stands. The chosen id was stored above, so the refresh marks
    // the row without waiting for the reply.
    dungeons->SendRequestDungeonInfoByGroupKey(item.GroupIndex, level, false);
    if (window->_selectList) window->_selectList->Refresh();
    EngineEventExtensions::Play(UISoundType::SelectTab);
  };
  // Daily dungeons have no levels beneath them, so they take the look of a parent row without its
  // arrow.
  if (daily) {
    cell->SetParentItem(item.Name, onClick);
    cell->ShowArrowIcon(false);
    cell->SetParentSelectItem(item.DungeonID == _selected_dungeonID);
    cell->SetDailyIcon(item.ViewListGroup);
  } else {
    cell->SetChildItem(item.Name, onClick);
    cell->SetChildSelectItem(item.DungeonID == _selected_dungeonID);
    cell->SetDifficultyIcon(item.DungeonLV);
  }
}

// ---- entering ----

const KVNF::InstanceDungeonInfo* UIInstantDungeon::ShownOrCurrentInfo() const {
  // The window's own copy comes first because it holds the rewards taken since the reply. The
  // pointer leads into that copy or into the manager, so it must not be kept across a new reply.
  if (_curInstanceDungeonInfo) return &*_curInstanceDungeonInfo;
  const M* manager = Manager();
  return manager ? manager->GetCurDungeonInfo() : nullptr;
}

void UIInstantDungeon::ShowEnterRefusal(const std::string& text) { MessageBox(text); }

void UIInstantDungeon::OnClickPlayDungeonBtn() {
  const float now = MirelClock::RealtimeSinceStartup();
  if (now - _playDungeonBtnClickTime < kEnterPressInterval) return;
  // The time is stored before the checks, so a refused press also starts the interval and quick
  // presses cannot stack up message boxes.
  _playDungeonBtnClickTime = now;
  M* manager = Manager();
  const KVNF::InstanceDungeonInfo* info = ShownOrCurrentInfo();
  if (!manager || !info) return;
  // The player is already in the waiting room of this very dungeon. Another dungeon can still be
  // requested from there.
  if (manager->IsAreaInWaitRoom() && info->dungeon_id() == manager->GetCurPlayingDungeonID()) {
    return ShowEnterRefusal(StringsFace::Text("instant_dungeon_enter_sameDun"));
  }
  int fail = 0;
  if (!IsEnterableCondition(*info, fail)) {
    // A missing entrance item is named in the message. The other three conditions share one text,
    // since the panel already lists them with their marks.
    if (fail == 1) {
      const auto item = GameItemData::Find(info->entrance_key());
      return ShowEnterRefusal(UiParts::Format(StringsFace::Text("instant_dungeon_try_enter_noneticket"),
                                              {item ? item->GetItemName() : std::string()}));
    }
    return ShowEnterRefusal(StringsFace::Text("instant_dungeon_condition_popupstring"));
  }
  engine::Ref<UIInstantDungeon> self(this);
  manager->SendDungeonControlReq(info->dungeon_id(), M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE,
                                 [self](const KVNF::sc_instance_dungeon_control_res& reply) {
                                   if (UIInstantDungeon* window = self.Get()) window->RecvDungeonControl(reply);
                                   // The contents close on success alone; after a refusal the
                                   // window stays for another try. This does not depend on the
                                   // window still being there.
                                   if (reply.result() == 0) UIContentsTopbar::PopContents();
                                 },
                                 0);
}

// Checks in a fixed order and reports the first failure: 1 for the entrance item, 2 for the
// player's level, 3 for the floor, 4 for the level before not being cleared. The code is 0 when
// all pass.
bool UIInstantDungeon::IsEnterableCondition(const KVNF::InstanceDungeonInfo& dungeonInfo, int& failCondition) const {
  failCondition = 0;
  // A count of 0 asks for no item. With a count of 3 and two held, 2 < 3 fails with code 1.
  if (dungeonInfo.entrance_count() > 0 && MirelPlayer::GetHaveCommonItem(dungeonInfo.entrance_key()) <
                                              dungeonInfo.entrance_count()) {
    failCondition = 1;
    return false;
  }
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  // A minimum of -1 means there is none, and the test is passed over when the player's level is
  // not known.
  if (level && dungeonInfo.min_lv() != -1 && *level < dungeonInfo.min_lv()) {
    failCondition = 2;
    return false;
  }
  // A dungeon without a floor condition asks for no waypoint.
  WorldMapFace& map = WorldMapFace::Get();
  // The floor may be open in the tower or in the field, and one of them is enough; the condition
  // fails when both are closed.
  if (dungeonInfo.join_floor() != 0 && map.HasWaypointManager() &&
      !map.IsEnableFloor(dungeonInfo.join_ttowerkey(), dungeonInfo.join_floor(), kAreaTower) &&
      !map.IsEnableFloor(dungeonInfo.join_ttowerkey(), dungeonInfo.join_floor(), kAreaField)) {
    failCondition = 3;
    return false;
  }
  const M* manager = Manager();
  // This asks about the level set in the manager and not about the info passed in, so it relies on
  // ShowDetail having set that level for the dungeon shown.
  if (manager && !manager->IsPosibleCurDungeonPlay()) {
    failCondition = 4;
    return false;
  }
  return true;
}

void UIInstantDungeon::OnClickRewardTakeBtn(int lv) {
  M* manager = Manager();
  const KVNF::InstanceDungeonInfo* info = ShownOrCurrentInfo();
  if (!manager || !info || lv < 0 || lv >= info->reward_list_size()) return;
  // The reward is copied when the request goes out, because the reply handler shows these items
  // and looks up the step by this copy.
  _requireSendedChallengeReward = info->reward_list(lv);
  engine::Ref<UIInstantDungeon> self(this);
  manager->SendDungeonControlReq(info->dungeon_id(), M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CHALLENGE_REWARD,
                                 [self](const KVNF::sc_instance_dungeon_control_res& reply) {
                                   if (UIInstantDungeon* window = self.Get()) window->RecvDungeonControl(reply);
                                 },
                                 info->reward_list(lv).reward_step());
}

// The position is not used: each info button opens the same popup with the whole reward list.
void UIInstantDungeon::OnClickRewardInfoBtn(int /*lv*/) {
  UIInstantDungeonRewardInfoPopup* popup = UIInstantDungeonRewardInfoPopup::CreateOrGetDefault();
  if (!popup) return;
  popup->Show();
  const KVNF::InstanceDungeonInfo* info = ShownOrCurrentInfo();
  if (!info) return popup->Hide();
  popup->SetData(info->reward_list());
}

void UIInstantDungeon::OnClickDetailInfoBtn() {
  if (!_curInstanceDungeonInfo) return;
  if (UIDungeonStoryPopup* popup = UIDungeonStoryPopup::CreateOrGetDefault()) {
    popup->sceneObject()->SetActive(true);
    popup->Show(*_curInstanceDungeonInfo);
  }
}

void UIInstantDungeon::RecvDungeonControl(const KVNF::sc_instance_dungeon_control_res& reply) {
  UIThrobber::StopIndicator();
  // Enter and reward replies both arrive here. An enter reply ends at this point, as does a reward
  // reply with no remembered reward.
  if (reply.control_type() != M::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CHALLENGE_REWARD || !_requireSendedChallengeReward) {
    return;
  }
  // Copied out before the reset, so that the remembered reward is used up whatever the result and
  // a later reply cannot show it twice.
  const KVNF::InstanceDungeonChallengeReward taken = *_requireSendedChallengeReward;
  _requireSendedChallengeReward.reset();
  // A refused step stays to be taken and shows no rewards.
  if (reply.result() != 0) return;
  if (UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::OpenAndGet()) {
    panel->SetData(std::vector<KVNF::InvenItem>(taken.reward_items().begin(), taken.reward_items().end()));
    panel->Show(nullptr);
  }
  // The step is taken: its box shows so without a new info request.
  if (_curInstanceDungeonInfo) {
    for (KVNF::InstanceDungeonChallengeReward& step : *_curInstanceDungeonInfo->mutable_reward_list()) {
      // Steps are matched by their number, not by position, and the change is made in the window's
      // own copy, which the redraw below reads.
      if (step.reward_step() == taken.reward_step()) step.set_is_received(1);
    }
    UpdateProgressUI(*_curInstanceDungeonInfo);
    UpdateRewardBoxBtnUI(*_curInstanceDungeonInfo);
  }
}

void UIInstantDungeon::On_sc_waitting_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                 const KVNF::sc_waitting_action_res& msg) {
  // The server's answer to a waiting action is shared by other features, so the type is checked
  // before the contents are hidden.
  if (msg.type() == kWaitingInstanceDungeon && msg.result() == 0) UIContentsTopbar::Hide(true, true);
}

// ---- the detail panel ----

std::string UIInstantDungeon::LimitTimeText(int playTime) {
  // "mm:ss" within the hour.
  return CountdownText::Format(playTime, CountdownText::Style{.fewest = 2, .most = 2, .wrap = true});
}

std::string UIInstantDungeon::PowerMark(int playerPower, int recommended) {
  // Red marks a shortfall and green anything from zero up. A power of 900 against 1000 gives a red
  // (-100), an equal power a green (0), and 1200 a green (200) without a plus sign.
  const int d = playerPower - recommended;
  return CompositeFormat::Format(d < 0 ? "<color=#FF0000>({0})</color>" : "<color=#00FF00>({0})</color>", {d});
}

void UIInstantDungeon::UpdateDungeonInfo(const KVNF::InstanceDungeonInfo* dungeonInfo) {
  if (!dungeonInfo) return;
  // The info is copied because the argument belongs to the manager and may be replaced by its next
  // reply. The buttons and the reward update work on this copy.
  _curInstanceDungeonInfo = *dungeonInfo;
  const KVNF::InstanceDungeonInfo& info = *_curInstanceDungeonInfo;
  _curAppearMonsterInfo.assign(info.monster_detail().begin(), info.monster_detail().end());
  // The highest grade comes first, and monsters of the same grade keep the order of the reply.
  std::stable_sort(_curAppearMonsterInfo.begin(), _curAppearMonsterInfo.end(),
                   [](const KVNF::NPCStat& a, const KVNF::NPCStat& b) { return a.grade() > b.grade(); });
  _selected_dungeonID = info.dungeon_id();
  const GameInstantTableData::Ptr row = GameInstantTableData::FindSingle(info.dungeon_id());
  if (!row) {
    engine::Log::Error("Dungeons", "CheckEnterCondition, Not found InstantTableData, key = {}", info.dungeon_id());
    return;
  }
  // The conditions are drawn before the check for a controlled actor, so they appear even when the
  // rest of the panel cannot be filled.
  ShowConditionsWhenWaypointsKnown(info, row->Join_floor, row->PreQuest.str());
  if (!ActorsFace::Get().HasControlActor()) return;
  const M* manager = Manager();
  // The player's power comes with the info reply and counts as 0 when there is none, which makes
  // the mark the full recommended power in red.
  const int power = manager && manager->GetDungeonInfo() ? manager->GetDungeonInfo()->fp() : 0;
  if (recommnadPowerTitle) {
    recommnadPowerTitle->SetText(UiParts::Format(StringsFace::Text("instant_dungeon_condition_warpoint"),
                                                 {row->FightingPower, PowerMark(power, row->FightingPower)}));
  }
  Draw(_challengeList, info.challenge_list_size());
  UpdateDungeonPanorama(info);
  UpdateRewradItem(info);
  UpdateDifficultyInfo(info);
  if (limitTimeText) limitTimeText->SetText(LimitTimeText(info.play_time()));
  Draw(_monsterList, static_cast<int>(_curAppearMonsterInfo.size()));
  UpdateProgressUI(info);
  UpdateRewardBoxBtnUI(info);
  // The dungeon type is turned into the value reported to the server: 1 becomes 2, 2 becomes 3 and
  // 3 becomes 1. The index is kept so that closing the detail can report the same value.
  if (row->DungeonType == 1) _viewUIIndex = 2;
  if (row->DungeonType == 2) _viewUIIndex = 3;
  if (row->DungeonType == 3) _viewUIIndex = 1;
  UIInteractionPushFromDungeon(0, _viewUIIndex);
  // Gathered here and marked as seen in OnHide.
  _comfirmNotiDungeonIDs.push_back(_selected_dungeonID);
}

// A floor condition reads the tower's waypoints: they are fetched once
// per tower while the window exists, then the conditions show.
void UIInstantDungeon::ShowConditionsWhenWaypointsKnown(const KVNF::InstanceDungeonInfo& info, int Join_floor,
                                                        const std::string& PreQuest) {
  const int tower = info.join_ttowerkey();
  const bool known = std::find(_refreshTowerKeys.begin(), _refreshTowerKeys.end(), tower) != _refreshTowerKeys.end();
  if (info.join_floor() == 0 || known) return UpdateDungeonConditionPopup(info, Join_floor, PreQuest);
  engine::Ref<UIInstantDungeon> self(this);
  // All of it is captured by value, since the references passed in may no longer be valid when the
  // waypoints arrive.
  WorldMapFace::Get().SendWayPointListReq(tower, [self, info, Join_floor, PreQuest, tower] {
    UIInstantDungeon* window = self.Get();
    if (!window) return;
    // The tower is noted when the reply comes, not when it is asked for, so an unanswered request
    // is sent again the next time.
    window->_refreshTowerKeys.push_back(tower);
    window->UpdateDungeonConditionPopup(info, Join_floor, PreQuest);
  });
}

void UIInstantDungeon::UpdateDungeonConditionPopup(const KVNF::InstanceDungeonInfo& info, int Join_floor,
                                                   const std::string& PreQuest) {
  if (!WorldMapFace::Get().HasWaypointManager()) return;
  // The two lists run side by side: every text needs its check added right after it, since row i
  // shows entry i of both.
  _lstDetailInfoStr.clear();
  _lstDetailInfoCheck.clear();
  const std::string pattern = StringsFace::Text("instant_dungeon_condition_level");
  if (info.join_floor() != 0) {
    const GameTowerStageData::Ptr stage = GameTowerStageData::Find_Single(info.join_ttowerkey(), Join_floor);
    if (!stage) engine::Log::Warning("Dungeons", "Not found GameTowerStageData - key : {}", info.join_ttowerkey());
    const std::string tower = stage ? StringsFace::Text(stage->TTowerName.str()) : std::string();
    WorldMapFace& map = WorldMapFace::Get();
    _lstDetailInfoStr.push_back(
        UiParts::Format(StringsFace::Text("instant_dungeon_condition_floor"), {tower, Join_floor}));
    _lstDetailInfoCheck.push_back(map.IsEnableLeastOneFloor(info.join_ttowerkey(), Join_floor));
  }
  if (info.level() > 1) {
    const M* manager = Manager();
    // A level above the first depends on the one below it, so the text names that one: for level 3
    // it is LevelTabName(2), the middle level.
    _lstDetailInfoStr.push_back(UiParts::Format(pattern, {StringsFace::Text(LevelTabName(info.level() - 1))}));
    _lstDetailInfoCheck.push_back(manager && manager->IsPosibleCurDungeonPlay());
  }
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  if (level && info.min_lv() != -1) {
    _lstDetailInfoStr.push_back(UiParts::Format(pattern, {info.min_lv()}));
    _lstDetailInfoCheck.push_back(*level >= info.min_lv());
  }
  // A dungeon whose quest is not found in the table simply gets no quest row.
  if (const GameQuestData::Ptr quest = GameQuestData::Find_Single(NullableString(PreQuest))) {
    _lstDetailInfoStr.push_back(UiParts::Format(StringsFace::Text("instant_dungeon_condition_quest"),
                                                {StringsFace::Text(quest->quest_title.str())}));
    _lstDetailInfoCheck.push_back(QuestsFace::Get().IsCompletedQuestList(PreQuest));
  }
  // All rows are hidden first, so that a dungeon with fewer conditions does not show leftovers
  // from the last one. Hiding the parent takes the text and its mark together.
  for (int i = 0; i < kConditionRows; ++i) {
    if (engine::RichTextLabel* label = _missionTextArray[i].Get()) {
      if (engine::Transform* parent = label->transform()->parent()) parent->sceneObject()->SetActive(false);
    }
  }
  // Conditions beyond the number of rows are not shown, and the order in which they were added
  // decides which ones those are.
  const std::size_t shown = std::min<std::size_t>(_lstDetailInfoStr.size(), kConditionRows);
  for (std::size_t i = 0; i < shown; ++i) {
    if (engine::RichTextLabel* label = _missionTextArray[i].Get()) {
      if (engine::Transform* parent = label->transform()->parent()) parent->sceneObject()->SetActive(true);
      label->SetText(_lstDetailInfoStr[i]);
    }
    if (engine::SceneObject* mark = _completeArray[i].Get()) mark->SetActive(_lstDetailInfoCheck[i]);
  }
}

void UIInstantDungeon::UpdateProgressUI(const KVNF::InstanceDungeonInfo& info) {
  // Points without a maximum fill the gauge (the slider holds the ratio to
  // its range); no points and no maximum leave it empty.
  float ratio = static_cast<float>(info.current_challenge_point()) / static_cast<float>(info.max_challenge_point());
  // Zero divided by zero is not a number and has to be replaced before it reaches the slider or
  // the comparison below.
  if (std::isnan(ratio)) ratio = 0.0f;
  if (engine::Slider* slider = rewardProgressSlider.Get()) slider->SetValue(ratio);
  // The head lights up at the end of the gauge. With 30 of 120 points the ratio is 0.25 and it
  // stays hidden; with 120 of 120 it is 1 and the head shows. The limit of 0.99 leaves room for
  // rounding.
  if (progressHead) progressHead->SetActive(ratio > 0.99f);
  if (missionProgressText) missionProgressText->SetText(std::to_string(info.current_challenge_point()));
  if (missionProgressTotalText) {
    missionProgressTotalText->SetText(CompositeFormat::Format("/{0}", {info.max_challenge_point()}));
  }
}
