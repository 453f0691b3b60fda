/*
 * Runs the full chat panel: its one-time wiring, the gradual filling of the line and date pools,
 * the slide in and out, and the choice of the chat tab. InitControl() prepares everything once and
 * leaves the panel inactive; Show() activates and slides it in, and Hide() takes it away. A tab
 * press goes from the toggle to OnSetChatTab(), which moves _chatTabType, filters the lines and
 * tells the listeners. Callbacks and routines hold a Ref to the panel and check it before use,
 * since they can run after it is gone.
 */
#include "features/chat/panel/UIChattingPanel.h"

#include <algorithm>

#include "actor/ActorCodes.h"
#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/panel/UIChattingPanelTabItem.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "features/chat/view/UIChatTabDetail.h"
#include "features/chat/view/UIChattingFilterPopup.h"
#include "features/chat/view/UIMainChattingDateItem.h"
#include "features/chat/view/UIMainChattingItem.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kChattingNotice = "chatting";
constexpr const char* kUIInputMap = "UI";
constexpr float kPoolStepSeconds = 0.1f;

}  // namespace

// Caption colour of the tabs that are not selected; white if the code cannot be read.
UIChattingPanel::UIChattingPanel() : _disableColor(MirelUtil::ToColor("#DCDCDC", engine::Color::White())) {}
UIChattingPanel::~UIChattingPanel() = default;

// Decides which tabs are visible at all. DIMENSION and ALLIANCE fall under the default and stay
// hidden, although Show() still sets their locks.
bool UIChattingPanel::OffersChatTab(ChatHUDTabType tabType) {
  switch (tabType) {
    case ChatHUDTabType::ALL:
    case ChatHUDTabType::WORLD:
    case ChatHUDTabType::CHANNEL:
    case ChatHUDTabType::PARTY:
    case ChatHUDTabType::WHISPER:
    case ChatHUDTabType::GUILD:
    case ChatHUDTabType::SYSTEM:
    case ChatHUDTabType::NOTICE: return true;
    default: return false;
  }
}

UIChattingManager* UIChattingPanel::GetController() const { return UIChattingManager::Get(); }

// ---- set-up ----

void UIChattingPanel::Awake() { InitControl(); }

// Called from both Awake() and Show(). The registration with the manager is repeated on each call,
// while the rest runs once, as a second pass would add every listener twice.
void UIChattingPanel::InitControl() {
  if (UIChattingManager* manager = GetController()) manager->SetUIChattingPanel(this);
  if (_isInit) return;
  _isInit = true;
  WireWindowControls();
  WireInputControls();
  ShowChattingChannelBox(false);
  ShowSelectSpeakList(false);
  if (UIChattingFilterPopup* filter = UIChattingFilterPopup::GetDefault()) filter->Hide();
  if (engine::Text* head = _noticeHeadText.Get()) head->SetText(StringsFace::Text("chat_ui_cat_normal"));
  if (engine::Text* notice = _noticeText.Get()) notice->SetText(StringsFace::Text("chatUI_notice_details1"));
  SetPlaceholder(StringsFace::Text("UI_chatKeboard"));
  if (engine::Text* find = _findUserText.Get()) find->SetText(StringsFace::Text("party_system_config_08"));
  SetShown(_channelBtn.Get(), false);
  if (engine::ScrollRect* whispers = _whisperScrollView.Get()) SetShown(whispers, false);
  SetShown(_speakTypeBtn.Get(), true);
  SetShown(_voiceBtn.Get(), false);
  SetShown(_voiceStopBtn.Get(), false);
  InitTabs();
  // Show() calls InitControl() before it activates the object, so an Awake() that comes with that
  // activation stops at _isInit and does not hide the panel again.
  sceneObject()->SetActive(false);
  StartPools();
}

void UIChattingPanel::WireWindowControls() {
  engine::Ref<UIChattingPanel> self(this);
  if (engine::Button* close = _closeBtn.Get()) {
    // The close button sounds the item-select and window-close events.
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (UIChattingPanel* panel = self.Get()) panel->OnCloseButtonClicked();
        },
        UISoundType::ItemSelect | UISoundType::PopupClose);
  }
  if (engine::Button* strip = _tabShowBtn.Get()) {
    strip->onClick.Add([self] {
      UIChattingPanel* panel = self.Get();
      engine::SceneObject* group = panel ? panel->_tabGroup.Get() : nullptr;
      if (!group) return;
      group->SetActive(!group->activeSelf());
      // Reads the state after the flip: 0 degrees with the strip open, 180 with it closed.
      panel->_tabShowBtn->transform()->SetLocalEulerAngles({0, 0, group->activeSelf() ? 0.0f : 180.0f});
    });
  }
  if (engine::Button* filter = _filterEditBtn.Get()) {
    EngineEventExtensions::AddListener(
        filter->onClick,
        [] {
          // The popup is made on the first press if there is none yet; a press while it is open
          // changes nothing.
          UIChattingFilterPopup* popup = UIChattingFilterPopup::CreateOrGetDefault();
          if (popup && !popup->IsShow()) popup->Show();
        },
        UISoundType::PopupOpen);
  }
}

// The tab strip: the group's children in ChatHUDTabType order, the panel's
// tabs shown, "all" selected.
void UIChattingPanel::InitTabs() {
  _chatTabs.clear();
  engine::SceneObject* group = _tabGroup.Get();
  if (!group) return;
  engine::Ref<UIChattingPanel> self(this);
  for (int i = 0; i < group->transform()->childCount(); ++i) {
    engine::Transform* child = group->transform()->GetChild(i);
    auto* tab = child->sceneObject()->GetComponent<UIChattingPanelTabItem>();
    // Children without a tab component are left out, so a place in _chatTabs need not equal the
    // child's place in the group.
    if (!tab || !tab->Item()) continue;
    UICatagoryTabItem* item = tab->Item();
    item->Init(static_cast<int>(tab->GetChatHUDTabType()));
    child->sceneObject()->SetActive(false);
    if (engine::TextBase* label = item->CaptionLabel())
      label->SetColor(tab->GetChatHUDTabType() == ChatHUDTabType::ALL ? engine::Color::White() : _disableColor);
    const ChatHUDTabType type = tab->GetChatHUDTabType();
    item->OnClickLockEvent = [self, type](int) {
      if (UIChattingPanel* panel = self.Get()) panel->OnClickLockChatTab(type);
    };
    _chatTabs.emplace_back(tab);
  }
  // A second pass, because SetTabLook() finds a tab through _chatTabs and would fall back to the
  // first one for a tab not yet added.
  for (std::size_t i = 0; i < _chatTabs.size(); ++i) {
    UIChattingPanelTabItem* tab = _chatTabs[i].Get();
    // The place in the list is read as the tab type here, so the tabs have to stand in enum order;
    // the bound keeps the cast within 0 to 10.
    const bool offered = i <= 10 && OffersChatTab(static_cast<ChatHUDTabType>(i));
    tab->sceneObject()->SetActive(offered);
    SetTabLook(tab->GetChatHUDTabType(), i == 0);
    engine::Toggle* toggle = tab->Item()->toggle.Get();
    if (!toggle) continue;
    // Switched off silently and before the listener is added, so that setting up does not run
    // OnSetChatTab().
    toggle->SetIsOnWithoutNotify(false);
    const ChatHUDTabType type = tab->GetChatHUDTabType();
    toggle->onValueChanged.Add([self, type](bool on) {
      if (UIChattingPanel* panel = self.Get()) panel->OnSetChatTab(type, on);
    });
  }
  // The open tab's toggle stands on, so that the strip's group keeps that
  // tab on: a press on another tab takes the selected look off the open one,
  // and a second press on the open tab reaches the tab change (which closes
  // its detail list) instead of switching it off. With every toggle off the
  // group would switch its first tab on, with its event, when the panel
  // first shows.
  if (UIChattingPanelTabItem* open = TabItem(_chatTabType))
    if (engine::Toggle* toggle = open->Item()->toggle.Get()) toggle->SetIsOnWithoutNotify(true);
}

// Two views a step (one, then a frame, then the other), a tenth of a
// second between steps; an odd count gets its last view alone.
engine::Routine UIChattingPanel::FillPool(int count, bool dates) {
  engine::Ref<UIChattingPanel> self(this);
  // With a count of 5 there are three passes that build two, two and one view; in the last, 2 * 2
  // + 1 is no longer below 5.
  for (int i = 0; i < (count + 1) / 2; ++i) {
    for (int half = 0; half < 2 && 2 * i + half < count; ++half) {
      // Fetched anew for each view, since the panel may have been destroyed during the wait before
      // it.
      UIChattingPanel* panel = self.Get();
      if (!panel || panel->IsDestroying()) co_return;
      panel->AddPooledView(dates);
      if (half == 0) co_await engine::NextFrame();
    }
    co_await engine::Seconds(kPoolStepSeconds);
  }
}

// New views rest inactive in their pool. A failed build adds nothing, so a pool can end up smaller
// than asked for.
void UIChattingPanel::AddPooledView(bool date) {
  if (date) {
    if (UIMainChattingDateItem* view = UIMainChattingDateItem::Build("UIMainChattingDateItem", *sceneObject())) {
      view->sceneObject()->SetActive(false);
      _uiChatingDateItemList.emplace_back(view);
    }
    return;
  }
  if (UIMainChattingItem* view = UIMainChattingItem::Build("UIMainChattingItem", *sceneObject())) {
    view->sceneObject()->SetActive(false);
    _uiChatingItemList.emplace_back(view);
  }
}

// Prepares the detail list and leaves the line lists until the end of the frame. The panel is
// reached through the Ref after that wait, because it may be gone by then.
engine::Routine UIChattingPanel::FirstRun() {
  engine::Ref<UIChattingPanel> self(this);
  if (UIChatTabDetail* detail = _chatTabDetail.Get()) {
    detail->SetPanel(this);
    detail->Hide();
    const auto& names = _context.ChatTabTypeStr();
    detail->SetTitle(std::vector<std::string>(names.begin(), names.end()));
  }
  co_await engine::EndOfFrame();
  if (UIChattingPanel* panel = self.Get()) panel->BuildLists();
}

// Goes through the toggle with its event, so the change takes the same path as a press; a tab the
// player may not use leaves everything as it is.
void UIChattingPanel::ChooseChatTab(ChatHUDTabType tab) {
  if (!_context.IsCanChatByTabType(tab, true)) return;
  if (UIChattingPanelTabItem* item = TabItem(tab))
    if (engine::Toggle* toggle = item->Item()->toggle.Get()) toggle->SetIsOn(true);
}

// ---- enabling ----

void UIChattingPanel::OnEnable() {
  InputCameraFace& input = InputCameraFace::Get();
  input.SetInputActive(false, {kUIInputMap});
  input.AddHideObject(sceneObject());
  if (engine::InputField* field = _inputField.Get()) field->ActivateInputField();
  // Set on the first activation and not reset, so that later openings do not build the lists
  // again.
  if (!_isFirstRun) {
    _isFirstRun = true;
    StartRoutine(FirstRun());
  }
  if (UIChattingManager* manager = GetController()) {
    engine::Ref<UIChattingPanel> self(this);
    // The token is kept because OnDisable() needs it to remove the listener; without that, each
    // opening would add one more.
    _allianceTokens.push_back(manager->ChattingAlliance().OnDeActiveAllianceChatEvent.Add(
        [self](ChatHUDTabType tab, bool active) {
          if (UIChattingPanel* panel = self.Get()) panel->SetStatusCategoryTab(tab, active);
        }));
  }
}

// Takes back in reverse order what OnEnable() did to the input. If the manager is already gone,
// the tokens are simply dropped.
void UIChattingPanel::OnDisable() {
  InputCameraFace& input = InputCameraFace::Get();
  input.RemoveHideObject(sceneObject());
  input.SetInputActive(true, {kUIInputMap});
  if (UIChattingManager* manager = GetController())
    for (const engine::EventToken& token : _allianceTokens) manager->ChattingAlliance().OnDeActiveAllianceChatEvent.Remove(token);
  _allianceTokens.clear();
}

void UIChattingPanel::OnDestroy() {
  UIChattingManager* manager = GetController();
  // Cleared only if the manager still points to this panel, so that another one registered in the
  // meantime keeps its place.
  if (manager && manager->UIChattingPanel() == this) manager->SetUIChattingPanel(nullptr);
  // The pooled views are destroyed one by one, and a view that is already gone is skipped.
  for (const auto& line : _uiChatingItemList)
    if (line) engine::SceneObject::Destroy(line->sceneObject());
  for (const auto& date : _uiChatingDateItemList)
    if (date) engine::SceneObject::Destroy(date->sceneObject());
  _uiChatingItemList.clear();
  _uiChatingDateItemList.clear();
  _prevMessageTimeStamp = _lastMessageTimeStamp = 0;
  _uiChattingChannelList.reset();
  _uiChattingSpeakList.reset();
  _uiChattingWhisperList.reset();
  BaseUIView<UIChattingPanel>::OnDestroy();
}

// ---- showing ----

bool UIChattingPanel::IsShow() const { return sceneObject()->activeSelf(); }

// The object is activated before the slide starts and the tab locks are refreshed on each opening,
// since contents may have opened or closed in between. A locked tab that was left selected gives
// way to ALL.
void UIChattingPanel::Show() {
  InitControl();
  if (UIChattingHUDPanel* strip = UIChattingHUDPanel::Get()) {
    strip->ShowChatBtnSelectImg(true);
    HudFace::Get().SetNotice(kChattingNotice, false);
  }
  // Starts the time during which OnCloseButtonClicked() ignores a press.
  _currentStateStartupTime = ClientCoreFace::Get().RealtimeSinceStartup();
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  if (UIChattingManager* manager = GetController()) manager->SendRemainedCountReq({4, 6});
  InputCameraFace::Get().SetMainVirtualCameraZeroDamping();
  SlidePanel(true);
  TutorialsFace& tutorials = TutorialsFace::Get();
  SetStatusCategoryTab(ChatHUDTabType::WORLD, tutorials.IsOpenContentsByName(UIChattingPanelContext::kWorldContent));
  SetStatusCategoryTab(ChatHUDTabType::GUILD, tutorials.IsOpenContentsByName(UIChattingPanelContext::kGuildContent));
  SetStatusCategoryTab(ChatHUDTabType::DIMENSION,
                       tutorials.IsOpenContentsByName(UIChattingPanelContext::kDimensionTabContent));
  UIChattingManager* manager = GetController();
  SetStatusCategoryTab(ChatHUDTabType::ALLIANCE, manager && manager->IsCanAllianceChat());
  MirelPlayer::tryChangeWorldChatServerKey = false;
  if (engine::Text* channel = _channelSelectText.Get()) channel->SetText(std::to_string(MirelPlayer::worldChatServerKey));
}

// A normal hide slides the panel out and is refused while the player's actor is teleporting. A
// forced one skips that check and deactivates the panel at once.
void UIChattingPanel::Hide(bool isForceHide) {
  if (!isForceHide) {
    MirelControlActor* self = MirelControlActor::Get();
    if (self && self->ActorStateMachine().IsState(MirelActorStateType::Teleport)) return;
  }
  if (UIChattingHUDPanel* strip = UIChattingHUDPanel::Get()) strip->ShowChatBtnSelectImg(false);
  _currentStateStartupTime = ClientCoreFace::Get().RealtimeSinceStartup();
  if (isForceHide) {
    // Cancelled first, so that a slide still under way does not go on moving a hidden panel.
    engine::Tween::Cancel(transform());
    _currentTweenValue = 0.0f;
    sceneObject()->SetActive(false);
  } else {
    SlidePanel(false);
  }
  _popupDataContext.reset();
  ShowChattingChannelBox(false);
  ShowSelectSpeakList(false);
}

// Moves the panel between x = uiTweenWidth (out) and x = 0 (in). It starts from the fixed end and
// not from the current place, so a call during a slide jumps there first.
void UIChattingPanel::SlidePanel(bool show) {
  engine::Transform* t = transform();
  engine::Tween::Cancel(t);
  engine::Vector3 at = t->localPosition();
  at.x = show ? uiTweenWidth : 0.0f;
  t->SetLocalPosition(at);
  engine::Ref<UIChattingPanel> self(this);
  engine::TweenHandle tween = engine::Tween::MoveLocalX(t, show ? 0.0f : uiTweenWidth, tweenTime);
  tween.SetEase(engine::Ease::InOutQuint).SetOnUpdate([self, show](float eased) {
    // The value runs from 0 to 1 on the way in and from 1 to 0 on the way out: an eased 0.25 gives
    // 0.25 when showing and 0.75 when hiding.
    if (UIChattingPanel* panel = self.Get()) panel->_currentTweenValue = show ? eased : 1.0f - eased;
  });
  if (show) {
    tween.SetOnComplete([self] {
      if (UIChattingPanel* panel = self.Get()) panel->_currentTweenValue = 1.0f;
    });
    return;
  }
  // The panel is deactivated only at the end of the slide, so IsShow() stays true while it moves
  // out.
  tween.SetOnComplete([self] {
    UIChattingPanel* panel = self.Get();
    if (!panel) return;
    panel->_currentTweenValue = 0.0f;
    InputCameraFace::Get().RevertMainVirtualCameraAttributeValues();
    panel->sceneObject()->SetActive(false);
  });
}

// A press within kCloseGateSeconds of the last Show() or Hide() is ignored, which also stops quick
// repeated presses from restarting the slide.
void UIChattingPanel::OnCloseButtonClicked() {
  const float now = ClientCoreFace::Get().RealtimeSinceStartup();
  if (!IsShow() || now - _currentStateStartupTime <= kCloseGateSeconds) return;
  Hide(false);
}

void UIChattingPanel::ActivateInputField() {
  if (!UIFrameworkFace::Get().IsPossibleShowHUDUI()) return;
  if (engine::InputField* field = _inputField.Get()) field->ActivateInputField();
}

bool UIChattingPanel::IsActivateInputField() const {
  const engine::InputField* field = _inputField.Get();
  return field && field->isFocused();
}

void UIChattingPanel::Update() { CloseListsOnOutsidePress(); }

// ---- tabs ----

void UIChattingPanel::SetChatTabType(ChatHUDTabType tabType) {
  // Keeps the tab being left, which is where a refused change returns to.
  _prevChatTabType = _chatTabType;
  _chatTabType = tabType;
}

// Gives 0 for a type that is not in the list, so callers that must not hit the first tab by
// mistake compare the type themselves.
int UIChattingPanel::TabPosition(ChatHUDTabType tabType) const {
  for (std::size_t i = 0; i < _chatTabs.size(); ++i) {
    const UIChattingPanelTabItem* tab = _chatTabs[i].Get();
    if (tab && tab->GetChatHUDTabType() == tabType) return static_cast<int>(i);
  }
  return 0;
}

UIChattingPanelTabItem* UIChattingPanel::TabItem(ChatHUDTabType tabType) const {
  const int at = TabPosition(tabType);
  // The check matters for an empty list, where position 0 does not exist either.
  return at < static_cast<int>(_chatTabs.size()) ? _chatTabs[at].Get() : nullptr;
}

void UIChattingPanel::SetTabLook(ChatHUDTabType tabType, bool selected) {
  UIChattingPanelTabItem* tab = TabItem(tabType);
  UICatagoryTabItem* item = tab ? tab->Item() : nullptr;
  if (!item) return;
  if (engine::SceneObject* on = item->acCheckShow.Get()) on->SetActive(selected);
  if (engine::SceneObject* off = item->acUnCheckShow.Get()) off->SetActive(!selected);
  if (engine::TextBase* label = item->CaptionLabel()) label->SetColor(selected ? engine::Color::White() : _disableColor);
}

// Runs for both edges of a toggle. Switching off only changes the look; switching on opens the
// detail list and, for a new tab, moves the selection and filters the lines. A repeated press on
// the open tab skips that middle part but still sets the category and raises the event.
void UIChattingPanel::OnSetChatTab(ChatHUDTabType chatTabType, bool isActive) {
  SetShown(_speakTypeBtn.Get(), chatTabType == ChatHUDTabType::ALL);
  if (!isActive) {
    SetTabLook(chatTabType, false);
    return;
  }
  if (UIChatTabDetail* detail = _chatTabDetail.Get()) detail->Show(chatTabType);
  if (chatTabType != _chatTabType) {
    SetChatTabType(chatTabType);
    SetTabLook(chatTabType, true);
    if (engine::ScrollRect* whispers = _whisperScrollView.Get()) SetShown(whispers, false);
    if (chatTabType == ChatHUDTabType::WHISPER)
      if (UIChattingPanelTabItem* tab = TabItem(chatTabType); tab && tab->Item()->IsNotiActive())
        tab->Item()->ShowNotice(false);
    if (chatTabType == ChatHUDTabType::CHANNEL) {
      SetShown(_chatUserFindBtn.Get(), false);
      SetShown(_findUserBtn.Get(), false);
      SetPlaceholder(std::string());
    }
    SetChattingInputWidthSize(0);
    // Checked after the switch, so a refusal has to be undone. If GUILD is refused coming from
    // ALL, the previous tab is ALL, and the nested call selects it, filters its lines and raises
    // its event; this call then returns without doing so for GUILD.
    if (!_context.IsCanChatByTabType(chatTabType, true)) {
      SetChangeCategoryTabWithoutNotify(_prevChatTabType);
      return;
    }
    FilterurrentChattingItemAll();
  }
  OnSetCategoryType(ChatTypeExtensions::ToChatSpeakType(chatTabType));
  // The clamp keeps the index within the names 0 to 10, whatever number the type has.
  if (engine::Text* head = _noticeHeadText.Get())
    head->SetText(_context.ChatTabTypeStr()[std::clamp(static_cast<int>(chatTabType), 0, 10)]);
  EventChangeChatTab.Invoke(chatTabType);
}

// Sets the toggle silently and then does by hand what its event would have done. The old tab's
// look is taken off before OnSetChatTab() moves the selection, as the old type is lost to
// ChatTabTypeInt() afterwards.
void UIChattingPanel::SetChangeCategoryTabWithoutNotify(ChatHUDTabType tabType) {
  if (UIChattingPanelTabItem* tab = TabItem(tabType))
    if (engine::Toggle* toggle = tab->Item()->toggle.Get()) toggle->SetIsOnWithoutNotify(true);
  SetTabLook(static_cast<ChatHUDTabType>(ChatTabTypeInt()), false);
  OnSetChatTab(tabType, true);
}

// The tab left by this becomes the previous one in turn, so a second call goes back to it if that
// tab may be used.
void UIChattingPanel::RevertCategoryTab() { SetChangeCategoryTabWithoutNotify(_prevChatTabType); }

void UIChattingPanel::SetStatusCategoryTab(ChatHUDTabType chatTabType, bool active) {
  UIChattingPanelTabItem* tab = TabItem(chatTabType);
  // The type is compared because TabItem() falls back to the first tab: without this, locking an
  // absent ALLIANCE tab would lock the first one.
  if (!tab || tab->GetChatHUDTabType() != chatTabType) return;
  tab->Item()->SetLock(!active);
  // The open tab cannot stay selected once it is locked, so the panel moves to ALL.
  if (!active && _chatTabType == chatTabType) SetChangeCategoryTabWithoutNotify(ChatHUDTabType::ALL);
}

// Accepts a missing part, and leaves one that is already in the wanted state alone so that it is
// not switched again.
void UIChattingPanel::SetShown(engine::Component* part, bool shown) {
  if (part && part->sceneObject()->activeSelf() != shown) part->sceneObject()->SetActive(shown);
}
