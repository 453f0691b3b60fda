/*
 * Runs the portrait chat window on top of the message list kept by UIChattingManager. InitControl,
 * reached from Awake or Show, wires the listeners, builds a pool of line objects and selects the
 * common tab. A tab toggle ends in OnTabChanged, which records the open tab in _chatTab and hands
 * over to that tab's handler. Reloading handlers empty Content and replay the manager's list
 * through CreatePushChattingItem, the same entry that pushed messages use, so both pass one tab
 * filter. Sending reads _chatTab as well, so it must be set before lines are loaded or text goes
 * out.
 */
#include "features/chat/panel/UIChattingPortraitPanel.h"

#include <algorithm>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "features/chat/view/UIChattingItem.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/ChatType.h"
#include "util/EngineEventExtensions.h"

namespace {

const engine::Color kTabLabelColour{0.325f, 0.384f, 0.396f, 1.0f};

// Each tab shows the name of the chat tab it opens (tab i opens ChatHUDTabType i).
constexpr const char* kTabKeys[UIChattingPortraitPanel::kTabCount] = {
    "",                  "chat_ui_cat_normal", "chat_ui_cat_world",  "chat_ui_cat_open",  "chat_ui_cat_dimension",
    "ordeal_UI_alliance", "chat_ui_cat_party", "chat_ui_cat_whisper", "chat_ui_cat_guild", "chat_ui_cat_system"};

constexpr int kTab(ChatHUDTabType tab) { return static_cast<int>(tab); }

}  // namespace

UIChattingPortraitPanel::UIChattingPortraitPanel() = default;
// Defaulted here, where the types that the header only forward-declares are complete.
UIChattingPortraitPanel::~UIChattingPortraitPanel() = default;

// Looked up afresh on each call instead of being stored, so callers test the result for null
// before using it.
UIChattingManager* UIChattingPortraitPanel::GetController() const { return UIChattingManager::Get(); }

// ---- set-up ----

void UIChattingPortraitPanel::Awake() { InitControl(); }

// Does the one-time set-up and leaves the panel hidden. The order matters: the pool must exist
// before the notice line is popped, and the tab captions must be filled before InitTabs copies
// them into the labels.
void UIChattingPortraitPanel::InitControl() {
  // Stands before the guard, so each Show registers this panel with the manager again even when
  // the rest of the set-up is skipped.
  UIChattingManager::SetUIPortraitChattingPanel(this);
  // Both Awake and Show come here. Without this test a second pass would add every listener twice,
  // and one click would then run its handler twice.
  if (bCatagoryInit || _poolLayer) return;
  // The listeners capture this Ref rather than a bare pointer and test it on each call, so a
  // callback that finds it null does nothing.
  engine::Ref<UIChattingPortraitPanel> self(this);
  if (engine::Button* send = acEnterButton.Get())
    EngineEventExtensions::AddListener(
        send->onClick,
        [self] {
          if (UIChattingPortraitPanel* panel = self.Get()) panel->OnEnterButtonClicked();
        },
        UISoundType::ButtonClick);
  if (engine::Button* emoji = acEmojiButton.Get())
    EngineEventExtensions::AddListener(emoji->onClick, [] {}, UISoundType::ButtonClick);
  // Ending the edit sends just as the send button does. If both fire for one message, the second
  // call finds the field already emptied and returns, so the text goes out once.
  if (engine::InputField* field = InputField.Get())
    field->onEndEdit.Add([self](const std::string&) {
      if (UIChattingPortraitPanel* panel = self.Get()) panel->OnEnterButtonClicked();
    });
  if (engine::Button* close = acClose.Get())
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (UIChattingPortraitPanel* panel = self.Get()) panel->OnCloseButtonClicked();
        },
        UISoundType::PopupClose);
  _poolLayer = UiParts::Rect(transform(), "UIChattingItemPool");
  // The layer stays inactive, which hides pooled lines through their parent. The lines themselves
  // remain active and show as soon as they move under an active one.
  _poolLayer->SetActive(false);
  FillPool(kPoolCount);
  // The pinned notice takes one line from the pool for good. It hangs under acNoticeLayer and not
  // under Content, so neither ClearContents nor the line limit in AddLine reaches it.
  if (engine::SceneObject* notice = acNoticeLayer.Get()) {
    ChattingMsgStruct pinned;
    pinned.sender_name = StringsFace::Text("chatUI_notice");
    pinned.message = StringsFace::Text("chatUI_notice_details1");
    if (UIChattingItem* line = PopLine()) {
      line->sceneObject()->transform()->SetParent(notice->transform(), false);
      line->sceneObject()->SetActive(true);
      line->SetData(pinned);
    }
  }
  // Tab 0 gets a fixed caption; the other nine are looked up by their key.
  for (int i = 0; i < kTabCount; ++i) chattingTabStr[i] = i == 0 ? std::string("ALL") : StringsFace::Text(kTabKeys[i]);
  if (acChanelButton) acChanelButton->sceneObject()->SetActive(false);
  sceneObject()->SetActive(false);
  InitTabs();
  // Set after the deactivation above, since OnDisable writes Hide and would otherwise have the
  // last word.
  _currentState = State::InTransition;
  // The list of partners starts out blank. PrepareWhisper fills the options later and writes the
  // caption itself.
  if (engine::Dropdown* drop = acChatTabDropDown.Get()) {
    drop->onValueChanged.Add([self](int index) {
      if (UIChattingPortraitPanel* panel = self.Get()) panel->OnValueChangedWhisperUserInfo(index);
    });
    if (engine::TextBase* caption = drop->captionText()) caption->SetText(std::string());
    drop->ClearOptions();
  }
  // The button's label has no field of its own, so it is found among the button's children.
  if (engine::Text* send = acEnterButton ? acEnterButton->sceneObject()->GetComponentInChildren<engine::Text>() : nullptr)
    send->SetText(StringsFace::Text("party_btn_send"));
  if (engine::Text* placeholder = ChatPlaceholder.Get()) placeholder->SetText(StringsFace::Text("UI_chatKeboard"));
  if (engine::Button* autoBtn = acAutoBtn.Get())
    EngineEventExtensions::AddListener(
        autoBtn->onClick,
        [] {
          // State 0 asks for auto mode on and state 1 asks for it off. In any other state the
          // click sends nothing.
          TutorialsFace& ai = TutorialsFace::Get();
          if (ai.IsAIModeState(0)) ai.SendAutoModeSetting(true);
          else if (ai.IsAIModeState(1)) ai.SendAutoModeSetting(false);
        },
        UISoundType::ButtonClick);
}

// Collects the tabs, puts them all in the unselected look, then adds captions and listeners and
// opens the common tab. The position in _categoryTabs serves as the ChatHUDTabType value, so the
// order of the tab objects in the group must follow that enum.
void UIChattingPortraitPanel::InitTabs() {
  _categoryTabs.clear();
  engine::SceneObject* group = acCategoryTabGroup.Get();
  if (!group) return;
  // Children without a UICatagoryTabItem are skipped, so an index counts tabs and not children of
  // the group.
  for (int i = 0; i < group->transform()->childCount(); ++i)
    if (auto* tab = group->transform()->GetChild(i)->sceneObject()->GetComponent<UICatagoryTabItem>())
      _categoryTabs.emplace_back(tab);
  for (std::size_t i = 0; i < _categoryTabs.size(); ++i) {
    UICatagoryTabItem* tab = _categoryTabs[i].Get();
    tab->Init(-1);
    // Switched off without notice, so that the SetIsOn(true) made by SelectTab at the end is a
    // real change of value and reaches OnTabChanged.
    if (engine::Toggle* toggle = tab->toggle.Get()) toggle->SetIsOnWithoutNotify(false);
    SetTabLook(static_cast<int>(i), false);
    if (engine::TextBase* label = tab->CaptionLabel()) label->SetColor(i == 0 ? engine::Color::White() : kTabLabelColour);
  }
  engine::Ref<UIChattingPortraitPanel> self(this);
  // Bounded by both counts. A group with 12 tabs would get captions and listeners on the first 10
  // only, and one with 8 would stop at 8, so chattingTabStr is never read past its end.
  for (std::size_t i = 0; i < _categoryTabs.size() && i < static_cast<std::size_t>(kTabCount); ++i) {
    UICatagoryTabItem* tab = _categoryTabs[i].Get();
    tab->sceneObject()->SetActive(true);
    if (engine::TextBase* label = tab->CaptionLabel()) label->SetText(chattingTabStr[i]);
    // Copied into the listener, because each tab must report its own position and not the loop's
    // last value.
    const int index = static_cast<int>(i);
    if (engine::Toggle* toggle = tab->toggle.Get())
      toggle->onValueChanged.Add([self, index](bool on) {
        if (UIChattingPortraitPanel* panel = self.Get()) panel->OnTabChanged(index, on);
      });
  }
  // Comes after the listeners are added; made earlier, this selection would not be seen by
  // OnTabChanged.
  SelectTab(kTab(ChatHUDTabType::COMMON));
}

// The portrait controller shows and hides the panel by its object.
void UIChattingPortraitPanel::OnEnable() {
  _currentState = State::Show;
  if (engine::InputField* field = InputField.Get()) field->ActivateInputField();
}

void UIChattingPortraitPanel::OnDisable() { _currentState = State::Hide; }

// Clears the manager's pointer so that it does not keep a destroyed panel, and drops the pooled
// references before the base class finishes.
void UIChattingPortraitPanel::OnDestroy() {
  UIChattingManager::SetUIPortraitChattingPanel(nullptr);
  _linePool.clear();
  UITemplateBehaviour<UIChattingPortraitPanel>::OnDestroy();
}

// ---- showing ----

bool UIChattingPortraitPanel::IsShow() const { return sceneObject()->activeSelf(); }

// InitControl has to come first, because a first set-up ends by deactivating the object and would
// undo the activation below. State and input focus are set here as well as in OnEnable, which
// covers a call on a panel that is already active.
void UIChattingPortraitPanel::Show() {
  InitControl();
  _currentState = State::Show;
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
  if (engine::InputField* field = InputField.Get()) field->ActivateInputField();
}

void UIChattingPortraitPanel::Hide() {
  _currentState = State::Hide;
  sceneObject()->SetActive(false);
}

// The close control works while the panel is shown.
void UIChattingPortraitPanel::OnCloseButtonClicked() {
  // Both conditions must hold, so a click that arrives after Hide, or before the state has become
  // Show, is ignored.
  if (IsShow() && _currentState == State::Show) Hide();
}

// ---- tabs ----

UICatagoryTabItem* UIChattingPortraitPanel::Tab(int index) const {
  // Gives null for an index outside the collected tabs as well as for an empty reference, so
  // callers can pass any enum value and test only the result.
  return index >= 0 && index < static_cast<int>(_categoryTabs.size()) ? _categoryTabs[index].Get() : nullptr;
}

// Works through the toggle and not by setting _chatTab, so the look, the stored tab and the lines
// change together in OnTabChanged. A missing tab or toggle leaves everything as it was.
void UIChattingPortraitPanel::SelectTab(int index) {
  if (UICatagoryTabItem* tab = Tab(index))
    if (engine::Toggle* toggle = tab->toggle.Get()) toggle->SetIsOn(true);
}

// The selected or the unselected look, with its label colour.
void UIChattingPortraitPanel::SetTabLook(int index, bool selected) {
  UICatagoryTabItem* tab = Tab(index);
  if (!tab) return;
  if (engine::SceneObject* on = tab->acCheckShow.Get()) on->SetActive(selected);
  if (engine::SceneObject* off = tab->acUnCheckShow.Get()) off->SetActive(!selected);
  if (engine::TextBase* label = tab->CaptionLabel()) label->SetColor(selected ? engine::Color::White() : kTabLabelColour);
}

// Receives both the off and the on change of a tab, and the handlers it calls get isOn to tell
// them apart.
void UIChattingPortraitPanel::OnTabChanged(int index, bool isOn) {
  _chatTab = index;
  SetTabLook(index, isOn);
  // The first change comes from the selection made in InitTabs. It updates the look and _chatTab
  // and marks the tabs as ready, but loads no lines. Every later change goes on to the switch.
  const bool wasInit = bCatagoryInit;
  bCatagoryInit = true;
  if (!wasInit) return;
  switch (static_cast<ChatHUDTabType>(index)) {
    case ChatHUDTabType::COMMON: OnCommonTabGroupClicked(isOn); break;
    case ChatHUDTabType::PARTY: OnPartyTabGroupClicked(isOn); break;
    case ChatHUDTabType::GUILD: OnGuildTabGroupClicked(isOn); break;
    case ChatHUDTabType::WORLD: OnWorldTabGroupClicked(isOn); break;
    case ChatHUDTabType::WHISPER: OnWhisperTabGroupClicked(isOn); break;
    // Tabs without a case of their own show the common lines when switched on. _chatTab is moved
    // to COMMON before the reload because the line filter reads it, and text sent from such a tab
    // therefore goes out as common chat.
    default:
      if (!isOn) break;
      _chatTab = kTab(ChatHUDTabType::COMMON);
      ReloadAll();
      break;
  }
}

void UIChattingPortraitPanel::OnCommonTabGroupClicked(bool isOn) {
  if (!isOn) return;
  _chatTab = kTab(ChatHUDTabType::COMMON);
  ReloadAll();
}

// The channel button belongs to this tab alone, so it is hidden on the off change and shown again
// on the on change. With a worldChatServerKey of 3 the label reads 3 followed directly by the
// localized channel text.
void UIChattingPortraitPanel::OnWorldTabGroupClicked(bool isOn) {
  engine::Button* channel = acChanelButton.Get();
  if (!isOn) {
    if (channel) channel->sceneObject()->SetActive(false);
    return;
  }
  _chatTab = kTab(ChatHUDTabType::WORLD);
  ReloadAll();
  if (engine::Text* label = acChanelText.Get())
    label->SetText(std::to_string(MirelPlayer::worldChatServerKey) + StringsFace::Text("chatUI_channel"));
  if (channel) channel->sceneObject()->SetActive(true);
}

void UIChattingPortraitPanel::OnPartyTabGroupClicked(bool isOn) {
  if (!isOn) return;
  // The party tab opens only while the party agent is logged in. Otherwise a popup explains it and
  // the selection moves to the common tab, whose own change event resets _chatTab and loads its
  // lines.
  if (MirelNetwork::IsAgentStatus(AGENTTYPE::C_PARTY) == NetworkAgentStatus::Logined) {
    _chatTab = kTab(ChatHUDTabType::PARTY);
    ClearContents();
    CreateAttacheChatingItem(ChatCategoryType::PARTY);
    return;
  }
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("UI_dontParty");
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm);
  node->Execute();
  SelectTab(kTab(ChatHUDTabType::COMMON));
}

void UIChattingPortraitPanel::OnWhisperTabGroupClicked(bool isOn) {
  if (!isOn) return;
  // Must be set before the lines are created, since CreatePushChattingItem drops those that do not
  // match _chatTab.
  _chatTab = kTab(ChatHUDTabType::WHISPER);
  ClearContents();
  CreateAttacheChatingItem(ChatCategoryType::WHISPER);
}

// ---- lines ----

void UIChattingPortraitPanel::FillPool(int count) {
  for (int i = 0; i < count; ++i) {
    UIChattingItem* line = UIChattingItem::Build("UIChattingItem", *_poolLayer.Get());
    if (line) line->sceneObject()->SetActive(true);
    if (line) _linePool.emplace_back(line);
  }
}

// Refills the pool by kPoolCount when it runs out and passes over references that have become
// null. With the notice and 61 lines in use, 62 objects are needed, so three fills of 30 cover a
// full window. The result is null when no line could be built, and callers must check for that.
UIChattingItem* UIChattingPortraitPanel::PopLine() {
  if (_linePool.empty() && _poolLayer) FillPool(kPoolCount);
  while (!_linePool.empty()) {
    UIChattingItem* line = _linePool.back().Get();
    _linePool.pop_back();
    if (line) return line;
  }
  return nullptr;
}

// Resets the line before it is stored, so it does not carry its old state to the next message. A
// null line, or a call before the pool layer exists, is ignored.
void UIChattingPortraitPanel::PushLine(UIChattingItem* line) {
  if (!line || !_poolLayer) return;
  line->Reset();
  line->transform()->SetParent(_poolLayer->transform(), false);
  _linePool.emplace_back(line);
}

std::vector<UIChattingItem*> UIChattingPortraitPanel::Lines() const {
  std::vector<UIChattingItem*> lines;
  engine::SceneObject* content = Content.Get();
  if (!content) return lines;
  for (int i = 0; i < content->transform()->childCount(); ++i)
    if (auto* line = content->transform()->GetChild(i)->sceneObject()->GetComponent<UIChattingItem>()) lines.push_back(line);
  return lines;
}

// Walks the copy that Lines returns. PushLine moves each line out of Content, so counting through
// the live children would skip every second one.
void UIChattingPortraitPanel::ClearContents() {
  for (UIChattingItem* line : Lines()) PushLine(line);
}

void UIChattingPortraitPanel::AddLine(const ChattingMsgStruct& chatContext) {
  engine::SceneObject* content = Content.Get();
  if (!content) return;
  engine::Transform* t = content->transform();
  // Returns the oldest line, which is the last child, before a new one is taken. At 60 children
  // nothing is removed and the count grows to 61; at 61 one goes back, leaving 60, and the new
  // line makes 61 again. The pool hands out its last entry first, so the line just returned is the
  // one reused.
  if (t->childCount() > kMaxLines)
    PushLine(t->GetChild(t->childCount() - 1)->sceneObject()->GetComponent<UIChattingItem>());
  UIChattingItem* line = PopLine();
  if (!line) return;
  line->transform()->SetParent(t, false);
  // New lines go in front, which keeps the newest on top and the oldest last, as the removal above
  // expects.
  line->transform()->SetAsFirstSibling();
  line->SetData(chatContext);
}

// Clearing first prevents duplicates, since the replay adds lines without checking what is already
// there.
void UIChattingPortraitPanel::ReloadAll() {
  ClearContents();
  CreateCurrentCahttingItemAll();
}

void UIChattingPortraitPanel::CreateCurrentCahttingItemAll() {
  UIChattingManager* manager = GetController();
  if (!manager) return;
  // Goes through the whole list and leaves the choice of tab to CreatePushChattingItem. Each line
  // is put on top of the one before, so the last entry of the list ends up first. Passing false
  // keeps replayed whispers from raising the new-message marks again.
  for (const ChattingMsgStruct& line : manager->GetUIChattingItemContextList())
    if (static_cast<int>(line.chatCategoryType) != kHiddenCategory) CreatePushChattingItem(line, false);
}

// Replays a single category. The lines still pass the tab filter, so _chatTab must already hold
// the matching tab or nothing is added.
void UIChattingPortraitPanel::CreateAttacheChatingItem(ChatCategoryType categoryType) {
  UIChattingManager* manager = GetController();
  if (!manager) return;
  for (const ChattingMsgStruct& line : manager->GetUIChattingItemContextList(categoryType)) CreatePushChattingItem(line, false);
}

// Adds the line if it belongs to the open tab, and otherwise at most marks the whisper tab. The
// HUD notice is raised only while the panel is hidden. For example, a marked whisper from another
// player, arriving on the hidden panel with the world tab open, adds no line but sets both
// notices.
void UIChattingPortraitPanel::CreatePushChattingItem(const ChattingMsgStruct& chatContext, bool bShowWhisperNewMark) {
  const bool fromOther = chatContext.sender_id != MirelPlayer::instanceId;
  // A mark needs a target and a sender other than the local player, so the player's own outgoing
  // whispers never raise one.
  const bool mark = bShowWhisperNewMark && chatContext.target_id > 0 && fromOther;
  const int lineTab = static_cast<int>(ChatTypeExtensions::ToChatHUDTabType(chatContext.chatCategoryType));
  if (lineTab == _chatTab || _chatTab == kTab(ChatHUDTabType::ALL)) {
    AddLine(chatContext);
    if (mark && !IsShow()) MarkWhisper();
  } else if (mark) {
    if (UICatagoryTabItem* whisper = Tab(kTab(ChatHUDTabType::WHISPER))) whisper->ShowNotice(true);
    if (!IsShow()) MarkWhisper();
  }
  // Does not depend on the mark flag, so replayed whispers also offer their senders as partners.
  // Passing false for bFocus keeps an incoming whisper from switching the open tab.
  if (chatContext.chatCategoryType == ChatCategoryType::WHISPER && chatContext.target_id > 0 && fromOther)
    PrepareWhisper(chatContext.sender_name, 0, false, false);
}

// The HUD strip's chat notice, while the strip is open.
void UIChattingPortraitPanel::MarkWhisper() {
  if (UIChattingHUDPanel* strip = UIChattingHUDPanel::Get()) strip->ShowChattingNotice(true);
}

// ---- whisper partners ----

void UIChattingPortraitPanel::PrepareWhisper(const std::string& nickname, std::int64_t /*target_id*/, bool select_id,
                                             bool bFocus) {
  const bool appended = _whisperTargets.AddAndSelect(nickname, select_id);
  engine::Dropdown* drop = acChatTabDropDown.Get();
  // The options are rebuilt only when the name was appended, while the caption below is refreshed
  // on every call because the selection may have changed without a new name.
  if (appended && drop) {
    drop->ClearOptions();
    drop->AddOptions(_whisperTargets.Names());
  }
  if (drop && drop->captionText()) drop->captionText()->SetText(_whisperTargets.SelectedName());
  UICatagoryTabItem* whisper = Tab(kTab(ChatHUDTabType::WHISPER));
  engine::Toggle* toggle = whisper ? whisper->toggle.Get() : nullptr;
  // Skipped when the whisper tab is already on. Turning the toggle on runs OnTabChanged, which
  // loads the whisper lines.
  if (bFocus && toggle && !toggle->isOn()) {
    toggle->SetIsOn(true);
    if (engine::InputField* field = InputField.Get()) field->ActivateInputField();
  }
}

void UIChattingPortraitPanel::OnValueChangedWhisperUserInfo(int index) {
  // When the list refuses the index, the caption keeps the name it had.
  if (!_whisperTargets.SelectAt(index)) return;
  engine::Dropdown* drop = acChatTabDropDown.Get();
  if (drop && drop->captionText()) drop->captionText()->SetText(_whisperTargets.SelectedName());
}

// ---- sending ----

void UIChattingPortraitPanel::OnEnterButtonClicked() {
  engine::InputField* field = InputField.Get();
  if (!field || field->text().empty()) return;
  const std::string text = field->text();
  UIChattingManager* manager = GetController();
  // A quest command is not sent as chat, but the field is still cleared afterwards.
  if (!QuestsFace::Get().IsQuestCommand(text) && manager) {
    switch (static_cast<ChatHUDTabType>(_chatTab)) {
      case ChatHUDTabType::WORLD: SendCommunity(text, static_cast<int>(AGENTTYPE::C_CHANNEL)); break;
      case ChatHUDTabType::PARTY: SendCommunity(text, static_cast<int>(AGENTTYPE::C_PARTY)); break;
      // A whisper needs a selected partner; without one no message is created.
      case ChatHUDTabType::WHISPER:
        if (!_whisperTargets.SelectedName().empty())
          if (auto record = UIChattingManager::CreateChattingMessage(ChatCategoryType::WHISPER, text))
            manager->SendChattingMessage(&*record, _whisperTargets.SelectedName());
        break;
      default:
        if (auto record = UIChattingManager::CreateChattingMessage(
                ChatTypeExtensions::ToChatCategoryType(static_cast<ChatHUDTabType>(_chatTab)), text))
          manager->SendChattingMessage(&*record, std::string());
        break;
    }
  }
  field->SetText(std::string());
  field->ActivateInputField();
}

// Builds the record by hand for the world and party tabs. The category comes from _chatTab while
// agent picks the connection, so the two have to agree, as they do in OnEnterButtonClicked. The
// sender name is empty when there is no controlled actor.
void UIChattingPortraitPanel::SendCommunity(const std::string& text, int agent) {
  UIChattingManager* manager = GetController();
  if (!manager) return;
  KVNC::ChattingMessage record;
  record.set_type(static_cast<int>(ChatType::COMMON));
  record.set_category(static_cast<int>(ChatTypeExtensions::ToChatCategoryType(static_cast<ChatHUDTabType>(_chatTab))));
  record.set_sender_name(ActorsFace::Get().ControlActorDisplayName().value_or(std::string()));
  record.mutable_message()->set_context(text);
  manager->SendWorldChattingMessage(std::move(record), static_cast<AGENTTYPE>(agent));
}

// ---- the template ----

namespace {


}  // namespace

void UIChattingPortraitPanel::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIChattingPortraitPanel>();
}

// A full-width window: the title and tabs on top, the pinned notice under
// them, the lines in the middle, the input row and the auto button below.
void UIChattingPortraitPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive while the parts are added, because Awake and OnEnable read the fields that are
  // filled below. The earlier state is restored as the last step.
  root.SetActive(false);
  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  frame->SetSizeDelta({1000, 1000});
  auto* panel = root.AddComponent<UIChattingPortraitPanel>();
  engine::Image* window = UiParts::Image(root.transform(), "window", {1000, 1000});
  window->SetColor({0.06f, 0.07f, 0.1f, 0.9f});
  engine::Transform* w = window->transform();
  panel->acTitleText = UiParts::Label(w, "acTitleText", {400, 40}, {0, 470});
  panel->acClose = UiParts::Button(w, "acClose", {48, 48}, {470, 470});
  engine::SceneObject* chat = UiParts::Rect(w, "ChatPanel", {1000, 860}, {0, 10});
  engine::SceneObject* tabs = UiParts::Rect(chat->transform(), "acCategoryTabGroup", {1000, 56}, {0, 400});
  // Ten tabs of width 96 at a step of 100 run from -450 to 450, leaving a gap of 4 between
  // neighbours. A change to kTabCount needs new numbers here.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", kTabCount), {.size = engine::Vector2{96, 52}, .first = engine::Vector2{-450, 0}, .step = {100, 0}});
  panel->acCategoryTabGroup = tabs;
  panel->acNoticeLayer = UiParts::Rect(chat->transform(), "acNoticeLayer", {960, 50}, {0, 340});
  engine::ScrollRect* scroll = UiParts::ScrollArea(chat->transform(), "Scroll View", {960, 640}, {0, -20});
  engine::RectTransform* content = scroll->content();
  // With the pivot at the top edge, the content grows downwards and the newest line stays in place
  // as lines are added.
  content->SetPivot({0.5f, 1.0f});
  // The lines stack down from the top, each at its own height.
  auto* layout = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(4.0f);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  // Fits the content's height to the stacked lines, so the scroll range follows their number.
  content->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  panel->Content = content->sceneObject();
  panel->centerMessage = UiParts::Label(chat->transform(), "centerMessage", {600, 40});
  // The message stands over the middle of the lines and lets their taps through.
  panel->centerMessage->SetRaycastTarget(false);
  engine::SceneObject* inputRow = UiParts::Rect(w, "InputField", {1000, 70}, {0, -440});
  engine::Image* field = UiParts::Image(inputRow->transform(), "Field", {560, 56}, {-60, 0});
  field->SetColor({0.1f, 0.1f, 0.12f, 1.0f});
  auto* input = field->sceneObject()->AddComponent<engine::InputField>();
  input->SetTextComponent(UiParts::Label(field->transform(), "Text", {540, 50}));
  panel->ChatPlaceholder = UiParts::Label(field->transform(), "ChatPlaceholder", {540, 50});
  input->SetPlaceholder(panel->ChatPlaceholder.Get());
  panel->InputField = input;
  panel->acEnterButton = UiParts::Button(inputRow->transform(), "acEnterButton", {110, 56}, {290, 0});
  // InitControl finds this label by searching the button's children and writes the send text into
  // it.
  UiParts::Label(panel->acEnterButton->transform(), "Label", {100, 50});
  panel->acChanelButton = UiParts::Button(inputRow->transform(), "acChanelButton", {130, 56}, {-420, 0});
  panel->acChanelText = UiParts::Label(panel->acChanelButton->transform(), "Label", {120, 50});
  panel->acEmojiButton = UiParts::Button(inputRow->transform(), "acEmojiButton", {56, 56}, {390, 0});
  engine::SceneObject* drop = UiParts::Rect(inputRow->transform(), "acChatTabDropDown", {200, 56}, {-420, 70});
  drop->AddComponent<engine::Image>();
  auto* dropdown = drop->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(UiParts::Label(drop->transform(), "Label", {190, 50}));
  panel->acChatTabDropDown = dropdown;
  engine::SceneObject* autoRow = UiParts::Rect(w, "acAutoBtn", {90, 90}, {440, -340});
  panel->acAutoBtn = UiParts::Button(autoRow->transform(), "Button", {90, 90});
  panel->eff_ui_auto_active = UiParts::Rect(autoRow->transform(), "eff_ui_auto_active", {90, 90});
  root.SetActive(wasActive);
}
