/*
 * Runs the quest board: it builds the widgets, switches between the public and private tab, and
 * lends both the same recycling quest list. OnShow() initialises the panel once, listens for
 * reward replies and reports the opening; OnHide() undoes the listening and reports the closing. A
 * tab fills the list by setting a row binder and calling MakeQuestList(), after which each cell
 * comes back through OnUpdateQuestListItem(). Rewards go out through SendRewardReq() and return
 * through OnRewardInfo(). Nearly all of this depends on a current QuestManager.
 */
#include "features/quests/board/UIQuestBoardPanel.h"

#include "data/rows/GameContentsMapData.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/quests/board/UIQuestBoardPanelFloorListItem.h"
#include "features/quests/board/UIQuestBoardPanelPrivateQuest.h"
#include "features/quests/board/UIQuestBoardPanelPublicQuest.h"
#include "features/quests/journal/QuestPanelParts.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillGradeListItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabFulfillMedalPanel.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/model/QuestStat.h"
#include "features/quests/npc/MirelNPCInteractionMenu.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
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

constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;
constexpr int kEventOpen = 0, kEventClose = 1;


void BuildPublicView(UIQuestBoardPanel& panel, engine::Transform* view) {
  engine::Transform* floorContent = nullptr;
  panel._floorScrollRect = UiParts::ClampedScrollArea(view, "FloorList", {300, 560}, {-470, -40}, &floorContent);
  panel._floorItem = UIQuestBoardPanelFloorListItem::Build(floorContent);
}

void BuildPrivateView(UIQuestBoardPanel& panel, engine::Transform* view) {
  panel._gradeText = UiParts::Label(view, "Floor", {300, 40}, {-470, 250});
  engine::Transform* gradeContent = nullptr;
  panel._gradeScrollRect = UiParts::ClampedScrollArea(view, "GradeList", {300, 420}, {-470, -10}, &gradeContent);
  panel._gradeItem = UIQuestInfoPanelTabFulfillGradeListItem::Build(gradeContent);
  engine::SceneObject* medal = UiParts::Rect(view, "Medal", {300, 100}, {-470, -280});
  panel._medalPanel = UIQuestInfoPanelTabFulfillMedalPanel::Build(medal->transform());
}

}  // namespace

// Indexed by tab, 0 for the public and 1 for the private board; its size is also the upper bound
// in OnChangeCatagoryTab().
const std::array<const char*, 2> UIQuestBoardPanel::SUB_TAB_ID = {"board", "repeat"};

UIQuestBoardPanel::UIQuestBoardPanel() = default;

UIQuestBoardPanel::~UIQuestBoardPanel() {
  // The tab views let go of the store before the list they bind goes.
  _publicQuest.reset();
  _privateQuest.reset();
  // OnHide() clears the token after removing the listener, so this only acts when the panel is
  // destroyed without having been hidden.
  if (QuestManager* quests = QuestManager::Current(); quests && rewardToken_) quests->_EventRewardInfoRes.Remove(rewardToken_);
}

// Creates the whole object tree in code and stores the refs that InitControl() relies on later.
// The row, floor and grade items are built inside the content of their scroll areas.
UIQuestBoardPanel* UIQuestBoardPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIQuestBoardPanel>();
  engine::Transform* t = root.transform();
  panel->_blurBackGroundImage = UiParts::Rect(t, "BackGround", {1280, 720})->AddComponent<engine::RawImage>();
  engine::SceneObject* tabs = UiParts::Rect(t, "Tabs", {1200, 60}, {0, 300});
  panel->_CatagoryTab = QuestPanelParts::TabStrip(*tabs, 2);
  engine::SceneObject* lock = UiParts::Rect(tabs->transform(), "Lock", {28, 28}, {-150, 0});
  panel->_lockIconImage = lock->AddComponent<engine::Image>();
  panel->_contentConditionButton = UiParts::Button(tabs->transform(), "Condition", {200, 56}, {-240, 0});
  panel->_publicQuestView = UiParts::Rect(t, "PublicQuest", {1280, 640}, {0, -40});
  BuildPublicView(*panel, panel->_publicQuestView->transform());
  panel->_privateQuestView = UiParts::Rect(t, "PrivateQuest", {1280, 640}, {0, -40});
  BuildPrivateView(*panel, panel->_privateQuestView->transform());
  engine::Transform* questContent = nullptr;
  panel->_questScrollRect = UiParts::ClampedScrollArea(t, "QuestList", {900, 560}, {160, -40}, &questContent);
  panel->_rowItem = UIQuestInfoPanelRowItem::Build(questContent);
  panel->_emptyPanel = UiParts::Rect(t, "Empty", {900, 560}, {160, -40});
  panel->_emptyText = UiParts::Label(panel->_emptyPanel->transform(), "Text", {600, 60}, {});
  panel->_tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {-300, 0});
  return panel;
}

bool UIQuestBoardPanel::IsEmptyShown() const { return _emptyPanel && _emptyPanel->activeSelf(); }

void UIQuestBoardPanel::InitControl() {
  // Without a model it returns before setting _isInit, so the next OnShow() tries again from the
  // start.
  if (_isInit || !QuestManager::Current()) return;
  _isInit = true;
  _curTabIndex = -1;
  UiParts::Show(_emptyPanel.Get(), false);
  UiParts::SetText(_emptyText.Get(), StringsFace::Text("Quest_Nothing"));
  // The list comes before any tab is selected, because MakeQuestList() without it only stores the
  // count and switches the empty notice.
  BuildQuestList();
  // Both tab views must exist before the tab strip is wired below: OnChangeCatagoryTab() drops a
  // change while either is missing.
  _publicQuest = std::make_unique<UIQuestBoardPanelPublicQuest>(*this, *QuestManager::Current(), _publicQuestView.Get());
  _privateQuest =
      std::make_unique<UIQuestBoardPanelPrivateQuest>(*this, *QuestManager::Current(), QuestAutoQuest::Current(), _privateQuestView.Get());
  UiParts::Show(_publicQuestView.Get(), false);
  UiParts::Show(_privateQuestView.Get(), false);
  // The callbacks keep a ref and test it before calling in, instead of holding a bare pointer to
  // the panel.
  const engine::Ref<UIQuestBoardPanel> self(this);
  if (UICatagoryTab* tabs = _CatagoryTab.Get()) {
    tabs->SetTabNamesKey({"Quest_openboardTab", "Quest_privateboardTab"})
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
        ->SetValueChangedEvent([self](int index) {
          if (self) self->OnChangeCatagoryTab(index);
        })
        ->Apply();
  } else {
    // With no tab strip there is nothing to raise a change event, so the public board is opened
    // directly.
    OnChangeCatagoryTab(0);
  }
  if (engine::Button* condition = _contentConditionButton.Get()) {
    EngineEventExtensions::AddListener(condition->onClick, [self] {
      if (self) self->OnClickContentConditionButton();
    }, UISoundType::ButtonClick);
  }
  if (_tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(_tooltipAnchor->transform()->position());
}

void UIQuestBoardPanel::BuildQuestList() {
  if (!_questScrollRect || !_rowItem) return;
  const engine::Ref<UIQuestBoardPanel> self(this);
  // New cells are made by building a fresh row item rather than copying the template object.
  // Binding runs through the panel, so the tabs can swap the binder without rebuilding the list.
  _uiQuestScrollView = RecyclingRows::Vertical<UIQuestInfoPanelRowItem>(
      _questScrollRect.Get(), _rowItem->sceneObject(),
      [self](int index, UIQuestInfoPanelRowItem* cell) {
        if (self) self->OnUpdateQuestListItem(index, cell);
      },
      {.clone = [](engine::Transform* parent) { return UIQuestInfoPanelRowItem::Build(parent)->sceneObject(); },
       .measureCorners = true});
  _uiQuestScrollView->MakeList(_questListCount, 0);
}

void UIQuestBoardPanel::SetOpenContent() {
  // The condition text handed over here is the one OnClickContentConditionButton() shows as a top
  // message.
  _isContentOpen =
      QuestPanelParts::SetRepeatContentLock(_lockIconImage.Get(), _contentConditionButton.Get(), _contentConditionStr);
}

void UIQuestBoardPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  sceneObject()->SetActive(true);
  _questListCount = 0;
  // Read before InitControl(), whose first run resets the index to -1 and may then select a tab. A
  // value of 0 or more means a tab was already open, and it is selected again below.
  const int remembered = _curTabIndex;
  InitControl();
  // Without a model the panel object stays active, but no listener is added and no opening is
  // reported.
  if (!QuestManager::Current()) return;
  // The token guards against a second listener when the panel is shown twice in a row; with two,
  // one reply would run the reward callback twice.
  if (!rewardToken_) {
    const engine::Ref<UIQuestBoardPanel> self(this);
    rewardToken_ = QuestManager::Current()->_EventRewardInfoRes.Add([self](const KVNF::sc_reward_info_res& res) {
      if (self) self->OnRewardInfo(res);
    });
  }
  if (engine::RawImage* back = _blurBackGroundImage.Get()) {
    UiParts::Show(back->sceneObject(), true);
    // If no blur texture comes back, the image keeps the texture it had.
    if (engine::Texture2D* blur = InputCameraFace::Get().CaptureBlurBackGroundImage()) back->SetTexture(blur);
  }
  SetOpenContent();
  if (param) param->TitleStr = StringsFace::TextByCache("Quest_title");
  if (remembered >= 0) {
    if (UICatagoryTab* tabs = _CatagoryTab.Get()) tabs->SetToggleOn(remembered, true);
  }
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  UIInteractionPushFromQuestBoard(kEventOpen);
}

void UIQuestBoardPanel::OnHide(ShowUIContentsParam* param) {
  _curTabIndex = -1;
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.ClearTooltipPosition();
  tooltips.HideAllTooltip();
  if (MirelNPCInteractionMenu* menu = MirelNPCInteractionMenu::GetDefault()) menu->Hide();
  if (QuestManager* quests = QuestManager::Current(); quests && rewardToken_) quests->_EventRewardInfoRes.Remove(rewardToken_);
  // Cleared even when the model is already gone, so the next OnShow() registers anew and the
  // destructor has nothing left to remove.
  rewardToken_ = {};
  ReleaseDefault();
  // Sent ahead of the early return below, so an immediate hide is reported to the server too and
  // skips only the camera's content set.
  UIInteractionPushFromQuestBoard(kEventClose);
  if (param && param->IsImmediatelyHide) return;
  InputCameraFace::Get().SetContentSet(InputCameraFace::CONTENT_SET_KEY_NPC, false, false, false, {}, {}, nullptr);
}

void UIQuestBoardPanel::OnChangeCatagoryTab(int index) {
  // Only 0 and 1 pass. A repeated event for the open tab stops here, which spares it a needless
  // hide and show.
  if (index == _curTabIndex || index < 0 || index >= static_cast<int>(SUB_TAB_ID.size())) return;
  if (!_publicQuest || !_privateQuest) return;
  // Both tabs draw on the one quest list, so they are hidden before the chosen one shows itself.
  _publicQuest->Hide();
  _privateQuest->Hide();
  if (index == 1) {
    _privateQuest->Show(SUB_TAB_ID[1]);
  } else {
    _publicQuest->Show(SUB_TAB_ID[0]);
  }
  // Stored after Show(), so CurTabIndex() still gives the previous tab while the new one is being
  // shown.
  _curTabIndex = index;
}

void UIQuestBoardPanel::OnClickContentConditionButton() {
  HudFace::Get().OpenTopMessage(_contentConditionStr, kTopMessageSeconds, kTopMessageLayer);
}

// A tab should set its row binder before calling this, since cells updated without one get their
// models but no quest data. A count of 0 brings up the empty notice, 1 or more hides it.
void UIQuestBoardPanel::MakeQuestList(int count) {
  _questListCount = count;
  UiParts::Show(_emptyPanel.Get(), count < 1);
  if (_uiQuestScrollView) {
    _uiQuestScrollView->MakeList(count, 0);
    _uiQuestScrollView->Refresh();
  }
}

void UIQuestBoardPanel::OnUpdateQuestListItem(int index, UIQuestInfoPanelRowItem* cell) {
  if (index < 0 || !cell) return;
  // The models go in first, so the binder finds them already set on the cell. This is repeated on
  // each update because it may be a newly built cell.
  cell->SetQuestModel(QuestManager::Current(), QuestAutoQuest::Current());
  if (_eventQuestListItem) _eventQuestListItem(index, cell);
}

void UIQuestBoardPanel::SendRewardReq(const std::vector<std::string>& questIds, RewardInfoCallback callback) {
  // Stored before sending, so it is in place whenever the reply comes. Only one callback is held:
  // a second request replaces the first, and replies go to whichever is stored at that moment.
  EventRewardInfo = std::move(callback);
  if (QuestManager* quests = QuestManager::Current()) quests->SendQuestRewardItems(questIds);
}

void UIQuestBoardPanel::OnRewardInfo(const KVNF::sc_reward_info_res& res) {
  // The event belongs to the shared model, so a reply can arrive before this board has asked for
  // anything; it is then ignored.
  if (!EventRewardInfo) return;
  QuestRewardInfoData data;
  data.Copy(res);
  // A copy: the callback may ask again, which replaces the stored one.
  RewardInfoCallback callback = EventRewardInfo;
  callback(data);
}

// Used as RowData::sort, the weights put failed quests (7) first, then accepted (6), completable
// (5) and active (4), with completed ones (1) last. Cancelled and unknown statuses share 3, so
// among themselves they keep their incoming order.
int UIQuestBoardPanel::GetRowDataSortByQuestStatus(int status) {
  switch (status) {
    case QuestStat::DEACTIVE:
      return 2;
    case QuestStat::ACTIVE:
      return 4;
    case QuestStat::CANCELLED:
      return 3;
    case QuestStat::ACCEPTED:
      return 6;
    case QuestStat::COMPLETABLE:
      return 5;
    case QuestStat::FAILED:
      return 7;
    case QuestStat::COMPLETED:
      return 1;
    default:
      return 3;
  }
}

// Tag and context are the same for both calls, so event_type alone tells the server an opening
// from a closing.
void UIQuestBoardPanel::UIInteractionPushFromQuestBoard(int event_type) {
  KVNF::cs_ui_interaction_push push;
  push.set_ui_tagid(kUiTagId);
  push.set_event_type(event_type);
  push.set_context(1);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}
