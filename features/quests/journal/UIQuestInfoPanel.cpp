/*
 * Runs the quest journal window: four category tabs, a floor list, a quest list and an empty-list
 * notice. OnShow sets the window up once, works out whether repeat quests are open, picks a
 * starting tab and subscribes to notices and medal changes; OnHide undoes those subscriptions. The
 * journal body, UIQuestInfoPanelTabMain, owns the list contents and raises events, and the panel
 * answers by refreshing its recycled lists, whose cells are filled by calling back into the body.
 * Reward requests go through the QuestManager, and the reply returns by way of a stored callback.
 */
#include "features/quests/journal/UIQuestInfoPanel.h"

#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/quests/journal/QuestPanelParts.h"
#include "features/quests/journal/UIQuestInfoPanelFloorListItem.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"
#include "features/quests/model/QuestManager.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"
#include "features/quests/flow/QuestAutoQuest.h"

namespace {


}  // namespace

// The position is the tab index used throughout: the strip's names, the notice icons and the index
// given to OnShow all follow this order.
const std::array<const char*, 4> UIQuestInfoPanel::TAB_ID = {"main", "sub", "board", "repeat"};

UIQuestInfoPanel::UIQuestInfoPanel() = default;
UIQuestInfoPanel::~UIQuestInfoPanel() = default;

// Only creates the parts and keeps references to them; listeners and list views are attached later
// by InitControl.
UIQuestInfoPanel* UIQuestInfoPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIQuestInfoPanel>();
  engine::Transform* t = root.transform();
  panel->_mainCamBackGndRawImage = UiParts::Rect(t, "BackGround", {1280, 720})->AddComponent<engine::RawImage>();
  engine::SceneObject* tabs = UiParts::Rect(t, "Tabs", {1200, 60}, {0, 300});
  panel->_CatagoryTab = QuestPanelParts::TabStrip(*tabs, 4);
  panel->_lockIconImage = UiParts::Image(tabs->transform(), "Lock", {28, 28}, {270, 0});
  // Lies exactly over the fourth tab, the repeat one, at x = 180 with the tab's own size, so while
  // the content is closed a press lands here and not on the tab.
  panel->_contentConditionButton = UiParts::Button(tabs->transform(), "Condition", {200, 56}, {180, 0});
  engine::Transform* floorContent = nullptr;
  panel->_floorScrollRect = UiParts::ClampedScrollArea(t, "FloorList", {300, 560}, {-470, -40}, &floorContent);
  // This cell is the template for the floor list. InitControl hands it to the recycling view,
  // which gets further cells from Build instead of copying this one.
  panel->_floorItem = UIQuestInfoPanelFloorListItem::Build(floorContent);
  engine::Transform* questContent = nullptr;
  panel->_questScrollRect = UiParts::ClampedScrollArea(t, "QuestList", {900, 560}, {160, -40}, &questContent);
  panel->_rowItem = UIQuestInfoPanelRowItem::Build(questContent);
  panel->_emptyPanel = UiParts::Rect(t, "Empty", {900, 560}, {160, -40});
  panel->_emptyText = UiParts::Label(panel->_emptyPanel->transform(), "Text", {600, 60}, {});
  panel->_tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {-160, 0});
  return panel;
}

void UIQuestInfoPanel::Open(std::vector<std::any> paramArray) {
  UIContentsTopbar::PushContents<UIQuestInfoPanel>(std::move(paramArray));
}

bool UIQuestInfoPanel::IsOpen() { return UIContentsTopbar::IsShow<UIQuestInfoPanel>(); }

bool UIQuestInfoPanel::IsShow() const { return sceneObject()->activeSelf(); }

bool UIQuestInfoPanel::IsEmptyShown() const { return _emptyPanel && _emptyPanel->activeSelf(); }

// Does its work once. Without a QuestManager it returns before setting the flag, so a later OnShow
// can try again.
void UIQuestInfoPanel::InitControl() {
  if (_isInit || !QuestManager::Current()) return;
  _isInit = true;
  // The callbacks below capture this reference and test it before use, because they may run after
  // the panel is gone.
  const engine::Ref<UIQuestInfoPanel> self(this);
  _uiMainTabPanel = std::make_unique<UIQuestInfoPanelTabMain>(*QuestManager::Current());
  _uiMainTabPanel->sendRewardReq = [self](const std::vector<std::string>& ids) {
    // The inner callback runs when the reward reply arrives, so it checks the panel and the body
    // again instead of relying on the outer check.
    if (self) self->SendRewardReq(ids, [self] {
      if (self && self->_uiMainTabPanel) self->_uiMainTabPanel->EventQuestRewardInfoListener();
    });
  };
  // The panel observes the journal body it shows.
  _uiMainTabPanel->ListsRefreshed.Add(this, &UIQuestInfoPanel::RefreshLists);
  // Raised when the set of shown floors changes, which needs a new cell count and not just a
  // refresh.
  _uiMainTabPanel->FloorsChanged.Add(this, &UIQuestInfoPanel::RemakeFloorList);
  _uiMainTabPanel->FloorScrollRequested.Add([self](int floorIndex) {
    if (self && self->_uiFloorScrollView) self->_uiFloorScrollView->SetContentsPosition(floorIndex);
  });
  _uiMainTabPanel->QuestScrollRequested.Add([self](int rowIndex) {
    if (self && self->_uiQuestScrollView) self->_uiQuestScrollView->SetContentsPosition(rowIndex);
  });
  // The manager outlives a single showing of the panel, so the token is kept to allow the listener
  // to be removed in OnHide.
  rewardToken_ = QuestManager::Current()->_EventRewardInfoRes.Add([self](const KVNF::sc_reward_info_res& res) {
    if (self) self->OnRewardInfo(res);
  });
  if (_floorScrollRect && _floorItem) {
    _uiFloorScrollView = RecyclingRows::Vertical<UIQuestInfoPanelFloorListItem>(
        _floorScrollRect.Get(), _floorItem->sceneObject(),
        [self](int index, UIQuestInfoPanelFloorListItem* cell) {
          if (self && self->_uiMainTabPanel) self->_uiMainTabPanel->UpdateFloorListItem(index, cell);
        },
        {.clone = [](engine::Transform* parent) { return UIQuestInfoPanelFloorListItem::Build(parent)->sceneObject(); },
         .measureCorners = true});
  }
  if (_questScrollRect && _rowItem) {
    _uiQuestScrollView = RecyclingRows::Vertical<UIQuestInfoPanelRowItem>(
        _questScrollRect.Get(), _rowItem->sceneObject(),
        [self](int index, UIQuestInfoPanelRowItem* cell) {
          if (!self || !self->_uiMainTabPanel || !cell) return;
          // Cells are recycled, so the quest model is handed over before every fill; the row needs
          // it to look up status and to start a give-up.
          cell->SetQuestModel(QuestManager::Current(), QuestAutoQuest::Current());
          self->_uiMainTabPanel->UpdateRowListItem(index, cell);
        },
        {.clone = [](engine::Transform* parent) { return UIQuestInfoPanelRowItem::Build(parent)->sceneObject(); },
         .measureCorners = true});
  }
  if (UICatagoryTab* tabs = _CatagoryTab.Get()) {
    // These names must stay in the order of TAB_ID, since the index reported by the strip is used
    // to look up the tab id.
    tabs->SetTabNamesKey({"Quest_mainTab", "Quest_subTab", "Quest_openboardTab", "Quest_privateboardTab"})
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
        ->SetValueChangedEvent([self](int index) {
          if (self) self->OnChangeCatagoryTab(index);
        })
        ->Apply();
  }
  if (engine::Button* condition = _contentConditionButton.Get()) {
    EngineEventExtensions::AddListener(condition->onClick, [self] {
      if (self) self->OnClickContentConditionButton();
    }, UISoundType::ButtonClick);
  }
  if (_tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(_tooltipAnchor->transform()->position());
}

// Stores the result and the condition text for later use by the starting-tab choice, NoticeUpdate
// and the condition button.
void UIQuestInfoPanel::SetOpenContent() {
  _isRepeatQuestTabOpen =
      QuestPanelParts::SetRepeatContentLock(_lockIconImage.Get(), _contentConditionButton.Get(), _contentConditionStr);
}

// The order matters: controls are set up first, then the repeat lock is worked out, then the tab
// is chosen, because GetFirstQuestTabIndex reads the lock's result.
void UIQuestInfoPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  sceneObject()->SetActive(true);
  InitControl();
  // No body means that InitControl found no QuestManager; the window stays active but nothing more
  // is filled or subscribed.
  if (!_uiMainTabPanel) return;
  if (engine::RawImage* back = _mainCamBackGndRawImage.Get()) {
    UiParts::Show(back->sceneObject(), true);
    // If no capture is available, the image keeps the texture it already has.
    if (engine::Texture2D* blur = InputCameraFace::Get().CaptureBlurBackGroundImage()) back->SetTexture(blur);
  }
  SetOpenContent();
  if (param) param->TitleStr = StringsFace::Text("Quest_title");
  int index = GetFirstQuestTabIndex();
  if (!paramArray.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a first
    // parameter that isn't an int keeps the computed tab.
    if (const int* given = std::any_cast<int>(&paramArray.front())) index = *given;
  }
  _selectedIndex = index;
  if (UICatagoryTab* tabs = _CatagoryTab.Get()) {
    tabs->SetToggleOn(index, true);
  } else {
    // Without a strip there is no toggle to report the change, so the tab is shown directly.
    OnChangeCatagoryTab(index);
  }
  const engine::Ref<UIQuestInfoPanel> self(this);
  // Guards against subscribing twice when the panel is shown again without having been hidden.
  if (!isNoticeSubscribed_) {
    isNoticeSubscribed_ = true;
    noticeToken_ = HudFace::Get().SubscribeNoticeInfo([self] {
      if (self) self->NoticeUpdate();
    }, true);
  }
  if (!medalToken_) {
    medalToken_ = MirelPlayer::QuestMedalObserver.Attach([self](const std::int64_t& count) {
      if (self) self->OnChangeQuestMedal(count);
    });
  }
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

// Each token is cleared once its listener is removed, so a second OnHide has nothing left to
// detach and the next OnShow can attach the medal and notice listeners afresh.
void UIQuestInfoPanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (medalToken_) MirelPlayer::QuestMedalObserver.Detach(medalToken_);
  medalToken_ = {};
  UnsubscribeNotices();
  TooltipsFace::Get().ClearTooltipPosition();
  if (QuestManager* quests = QuestManager::Current(); quests && rewardToken_) quests->_EventRewardInfoRes.Remove(rewardToken_);
  rewardToken_ = {};
  // The field's lights come back as the journal leaves.
  WorldFace& world = WorldFace::Get();
  if (world.HasDayControl()) {
    world.EnableFocusSpotLight(true);
    if (engine::Light* light = world.MainLight()) light->sceneObject()->SetActive(true);
  }
  ReleaseDefault();
}

// Finds the first tab, in TAB_ID order, with a quest that is accepted or ready to complete. If
// both sub and board have one, the result is 1. With no match, or no QuestManager, it falls back
// to 0, the main tab.
int UIQuestInfoPanel::GetFirstQuestTabIndex() const {
  if (!QuestManager::Current()) return 0;
  for (int i = 0; i < static_cast<int>(TAB_ID.size()); ++i) {
    // A closed repeat tab must not be opened by default. The id is wrapped in a std::string so
    // that the text is compared and not the pointers.
    if (std::string(TAB_ID[i]) == "repeat" && !_isRepeatQuestTabOpen) continue;
    const std::vector<QuestState*>* states = QuestManager::Current()->GetQuestsByQuestTab(TAB_ID[i]);
    if (!states) continue;
    for (QuestState* state : *states) {
      const GameQuestData::Ptr& row = state->questData();
      // Quests of type keep don't decide the tab. A state without a data row is still judged by
      // its status.
      if (row && row->quest_type == "keep") continue;
      if (state->status() == QuestStat::ACCEPTED || state->status() == QuestStat::COMPLETABLE) return i;
    }
  }
  return 0;
}

// An index outside 0 to 3 is ignored, which leaves the shown tab as it was. The body gets the
// tab's string id, not its number.
void UIQuestInfoPanel::OnChangeCatagoryTab(int index) {
  if (index < 0 || index >= static_cast<int>(TAB_ID.size()) || !_uiMainTabPanel) return;
  _uiMainTabPanel->Show(TAB_ID[static_cast<std::size_t>(index)]);
  _selectedIndex = index;
}

// Covers a panel destroyed without being hidden first; after a normal OnHide the flag is already
// clear and this does nothing.
void UIQuestInfoPanel::OnDestroy() { UnsubscribeNotices(); }

void UIQuestInfoPanel::UnsubscribeNotices() {
  if (isNoticeSubscribed_) HudFace::Get().UnsubscribeNoticeInfo(noticeToken_);
  isNoticeSubscribed_ = false;
}

// Any medal in stock lights the repeat tab's notice and zero puts it out. Whether the content is
// open is left to NoticeUpdate.
void UIQuestInfoPanel::OnChangeQuestMedal(std::int64_t medalCount) {
  HudFace::Get().SetQuestTabNoticeState("repeat", medalCount > 0);
}

// Works out all the tab icons again on every notice change, so it needs no knowledge of which one
// changed.
void UIQuestInfoPanel::NoticeUpdate() {
  UICatagoryTab* tabs = _CatagoryTab.Get();
  if (!tabs) return;
  HudFace& hud = HudFace::Get();
  for (int i = 0; i < static_cast<int>(TAB_ID.size()); ++i) {
    const std::string tab = TAB_ID[static_cast<std::size_t>(i)];
    bool lit = hud.GetNoticeState(hud.GetQuestNoticeKey(tab));
    // Medals can light this notice while repeat quests are still closed, so the icon also requires
    // the tab to be open.
    if (tab == "repeat") lit = lit && _isRepeatQuestTabOpen;
    tabs->SetNoticeIcon(i, lit);
  }
}

bool UIQuestInfoPanel::IsRepeatTabMarked() const {
  HudFace& hud = HudFace::Get();
  return hud.GetNoticeState(hud.GetQuestNoticeKey("repeat"));
}

void UIQuestInfoPanel::SendRewardReq(const std::vector<std::string>& questIds, std::function<void()> callback) {
  // Stored before sending so that it is in place when the reply comes. There is a single slot: a
  // second request made before the first reply replaces the earlier callback.
  EventRewardInfo = std::move(callback);
  if (QuestManager* quests = QuestManager::Current()) quests->SendQuestRewardItems(questIds);
}

// The reply's content isn't read here; it only signals that the stored callback should run. Before
// the first request there is no callback and the reply is ignored.
void UIQuestInfoPanel::OnRewardInfo(const KVNF::sc_reward_info_res& /*res*/) {
  // The store has cached the rewards before this runs; the receiver stays set.
  if (EventRewardInfo) EventRewardInfo();
}

// Shows the text kept by SetOpenContent, so it reflects the condition as it was when the panel was
// last shown.
void UIQuestInfoPanel::OnClickContentConditionButton() {
  HudFace::Get().OpenTopMessage(_contentConditionStr, 3.0f, 100);
}

// Brings the views in line with the body after its lists change. Floor cells are refreshed in
// place, while the quest list is made again because its number of rows may differ.
void UIQuestInfoPanel::RefreshLists() {
  UIQuestInfoPanelTabMain* tab = _uiMainTabPanel.get();
  if (!tab) return;
  if (_uiFloorScrollView) _uiFloorScrollView->Refresh();
  UiParts::Show(_emptyPanel.Get(), tab->IsEmptyListShown());
  // The text is set even while the notice is hidden, so it already fits the current tab when the
  // list becomes empty.
  UiParts::SetText(_emptyText.Get(), StringsFace::Text(tab->EmptyListTextKey()));
  if (_uiQuestScrollView) {
    _uiQuestScrollView->MakeList(static_cast<int>(tab->Rows().size()), 0);
  }
}

// Only the floors currently shown are counted, so floors folded away under a closed tower header
// get no cells.
void UIQuestInfoPanel::RemakeFloorList() {
  UIQuestInfoPanelTabMain* tab = _uiMainTabPanel.get();
  if (tab && _uiFloorScrollView) _uiFloorScrollView->MakeList(static_cast<int>(tab->ShownFloors().size()), 0);
}
