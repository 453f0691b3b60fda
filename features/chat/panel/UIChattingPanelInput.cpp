// The input row of the full chat panel: speak types and their gates, the
// hint of the input field, the world-chat channel, the whisper partners
// and the sending of lines.
#include <charconv>

#include "core/MirelPlayer.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/friends/UIFindUserPopup.h"
#include "features/chat/panel/UIChattingPanel.h"
#include "features/chat/panel/UIChattingPanelTabItem.h"
#include "features/chat/panel/UIChattingWhisperUserItem.h"
#include "features/chat/view/UIChattingCategoryItem.h"
#include "features/chat/view/UIChattingChannelItem.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/MirelCommunityServerConnectControl.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopupTextField.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

using UI::Common::PopupWindow::UIPopupButtonType;

// Serves both as the content name in the opening check and as the key of the system value that
// holds the day's free lines.
constexpr const char* kDimensionContent = "chat_freecnt_dimension";
constexpr int kWorldPriceValue = 208, kDimensionPriceValue = 205;
constexpr int kCurrencyItem = 1;
constexpr int kWorldCategory = 4, kDimensionCategory = 6;
constexpr const char* kWarningColour = "#E9877A";

int SystemValue(const char* key) { return GameSystemValueData::GetValueByKeystring(key); }

// A new row under the list's content, as T builds one.
template <class T>
UICommonScrollViewCore::CloneItem RowMaker() {
  // A missing parent or a failed build gives the list a null object rather than a dereference of
  // nothing.
  return [](engine::Transform* parent) -> engine::SceneObject* {
    T* row = parent ? T::Build("Row", *parent->sceneObject()) : nullptr;
    return row ? row->sceneObject() : nullptr;
  };
}

// Without a manager the count is 0, so callers treat the line as one that has to be paid for.
int FreeCount(ChatCategoryType category) {
  const UIChattingManager* manager = UIChattingManager::Get();
  return manager ? manager->GetFreeCountByType(category) : 0;
}

}  // namespace

// ---- set-up ----

void UIChattingPanel::WireInputControls() {
  // The handlers keep a Ref and resolve it again on every click instead of holding this, so a
  // click whose panel no longer resolves does nothing.
  engine::Ref<UIChattingPanel> self(this);
  if (engine::Button* speak = _speakTypeBtn.Get()) {
    EngineEventExtensions::AddListener(
        speak->onClick,
        [self] {
          // The new state is the opposite of what the list object shows now, not of a stored flag,
          // so the button stays in step when the list was closed by an outside press or by a pick.
          UIChattingPanel* panel = self.Get();
          engine::ScrollRect* list = panel ? panel->_speakScrollView.Get() : nullptr;
          if (list) panel->ShowSelectSpeakList(!list->sceneObject()->activeSelf());
        },
        UISoundType::ButtonClick);
  }
  if (engine::Button* channel = _channelBtn.Get()) {
    EngineEventExtensions::AddListener(
        channel->onClick,
        [self] {
          if (UIChattingPanel* panel = self.Get()) panel->OpenChannelPopup();
        },
        UISoundType::ButtonClick);
  }
  if (engine::Button* targets = _chatUserFindBtn.Get()) {
    targets->onClick.Add([self] {
      UIChattingPanel* panel = self.Get();
      engine::ScrollRect* list = panel ? panel->_whisperScrollView.Get() : nullptr;
      // Only the visibility changes here. The rows and the height of the list were set by
      // RefreshWhisperList when the partners last changed.
      if (list) panel->SetShown(list, !list->sceneObject()->activeSelf());
    });
  }
  if (engine::Button* find = _findUserBtn.Get()) {
    find->onClick.Add([] {
      if (UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault()) popup->Show(true);
    });
  }
  if (engine::Button* send = _sendBtn.Get()) {
    EngineEventExtensions::AddListener(
        send->onClick,
        [self] {
          if (UIChattingPanel* panel = self.Get()) panel->OnEnterButtonClicked();
        },
        UISoundType::ButtonClick);
  }
  // The voice buttons stay hidden; their clicks sound and do nothing more.
  if (engine::Button* voice = _voiceBtn.Get()) {
    EngineEventExtensions::AddListener(
        voice->onClick,
        [self] {
          if (UIChattingPanel* panel = self.Get()) panel->OnClickedVoiceButton();
        },
        UISoundType::PopupOpen);
  }
  if (engine::Button* stop = _voiceStopBtn.Get()) {
    EngineEventExtensions::AddListener(
        stop->onClick,
        [self] {
          if (UIChattingPanel* panel = self.Get()) panel->OnStopVoiceHUDMode();
        },
        UISoundType::PopupClose);
  }
  if (engine::InputField* field = _inputField.Get()) {
    // Submitting from the keyboard takes the same path as the send button. The text handed in is
    // ignored because OnEnterButtonClicked reads the field itself.
    field->onSubmit.Add([self](const std::string&) {
      if (UIChattingPanel* panel = self.Get()) panel->OnEnterButtonClicked();
    });
  }
}

// Channel list: 100 rows, reversed indexing; speak list: 7 rows; whisper
// list: reversed indexing, no rows yet.
void UIChattingPanel::BuildLists() {
  engine::Ref<UIChattingPanel> self(this);
  // A list whose scroll view or row template is missing is never created, which is why the other
  // methods test the list pointer before they use it.
  if (_channelScrollView && _channelItemTemplate) {
    _uiChattingChannelList = RecyclingRows::Vertical<UIChattingChannelItem>(
        _channelScrollView.Get(), _channelItemTemplate.Get(),
        [self](int index, UIChattingChannelItem* row) {
          if (UIChattingPanel* panel = self.Get()) panel->OnUpdateChannelItem(index, row);
        },
        {.clone = RowMaker<UIChattingChannelItem>(), .reverseIndex = true});
    // The row index is the channel number itself, so the list covers channels 0 to 99.
    _uiChattingChannelList->MakeList(kChannelCount);
  }
  if (_speakScrollView && _speakItemTemplate) {
    _uiChattingSpeakList =
        RecyclingRows::Vertical<UIChattingCategoryItem>(_speakScrollView.Get(), _speakItemTemplate.Get(),
                                                        [self](int index, UIChattingCategoryItem* row) {
                                                          if (UIChattingPanel* panel = self.Get())
                                                            panel->OnUpdateSpeakItem(index, row);
                                                        },
                                                        {.clone = RowMaker<UIChattingCategoryItem>()});
    _uiChattingSpeakList->MakeList(static_cast<int>(SpeakItemTypeIndexOrderArray.size()));
  }
  if (_whisperScrollView && _whisperItemTemplate) {
    _uiChattingWhisperList = RecyclingRows::Vertical<UIChattingWhisperUserItem>(
        _whisperScrollView.Get(), _whisperItemTemplate.Get(),
        [self](int index, UIChattingWhisperUserItem* row) {
          if (UIChattingPanel* panel = self.Get()) panel->OnUpdateWhisperItem(index, row);
        },
        {.clone = RowMaker<UIChattingWhisperUserItem>(), .reverseIndex = true});
    _uiChattingWhisperList->MakeList(0);
  }
}

// ---- speak types ----

void UIChattingPanel::OnSetSpeakType(ChatHUDTabType tabType) {
  OnSetCategoryType(ChatTypeExtensions::ToChatSpeakType(tabType));
}

// The new type is stored first and then checked. If CHANNEL is current and GUILD is refused, the
// fields hold GUILD with CHANNEL as previous, and the swap restores CHANNEL and leaves GUILD as
// the previous type.
void UIChattingPanel::OnSetCategoryType(ChatSpeakType chatSpeakType) {
  _prevChatSpeakType = _chatSpeakType;
  _chatSpeakType = chatSpeakType;
  // Without a controlled actor the type is kept unchecked and the row is not redrawn; a later call
  // through UpdateChattingRequireItem checks and draws it.
  if (!ActorsFace::Get().HasControlActor()) return;
  if (!_context.IsCanChat(_chatSpeakType, true)) std::swap(_chatSpeakType, _prevChatSpeakType);
  // The order matters: the reset clears what the last type left behind, the hint then applies what
  // differs for the type that won, and the button shows its name.
  ResetInputRow();
  ApplySpeakHint();
  SetSpeakBtnStatus();
}

// Brings the row back to a neutral state. World and dimension hints may have disabled the field,
// whisper shortens the line area, and types without an input hide the bottom row, so each of these
// has to be undone before the next hint is applied.
void UIChattingPanel::ResetInputRow() {
  if (engine::InputField* field = _inputField.Get()) field->SetInteractable(true);
  SetShown(_chatUserFindBtn.Get(), false);
  SetShown(_findUserBtn.Get(), false);
  SetShown(_channelBtn.Get(), false);
  if (engine::SceneObject* bottom = _bottomRow.Get()) bottom->SetActive(true);
  SetPlaceholder(StringsFace::Text("UI_chatKeboard"));
  if (engine::RectTransform* frame = _lineScrollFrame.Get())
    frame->SetSizeDelta({frame->sizeDelta().x, kLineScrollHeight});
}

void UIChattingPanel::ApplySpeakHint() {
  switch (_chatSpeakType) {
    case ChatSpeakType::COMMON:
    case ChatSpeakType::PARTY:
    case ChatSpeakType::GUILD: break;
    case ChatSpeakType::WORLD: ApplyWorldHint(); break;
    case ChatSpeakType::CHANNEL:
      SetPlaceholder(std::string());
      SetShown(_channelBtn.Get(), true);
      break;
    case ChatSpeakType::WHISPER:
      SetShown(_chatUserFindBtn.Get(), true);
      SetShown(_findUserBtn.Get(), true);
      // With a partner selected the label already carries the name written by PrepareWhisper, so
      // the dash is only for an empty choice.
      if (!_whisperTargets.HasSelection())
        if (engine::Text* label = _chatUserFindText.Get()) label->SetText("-");
      // The line area shrinks from 748 to 660, which leaves 88 units free while whisper is the
      // speak type.
      if (engine::RectTransform* frame = _lineScrollFrame.Get())
        frame->SetSizeDelta({frame->sizeDelta().x, kWhisperLineScrollHeight});
      break;
    case ChatSpeakType::DIMENSION: ApplyDimensionHint(); break;
    case ChatSpeakType::ALLIANCE:
      SetShown(_chatUserFindBtn.Get(), false);
      SetShown(_findUserBtn.Get(), false);
      SetPlaceholder(StringsFace::Text("ordeal_UI_alliance"));
      break;
    // Types that cannot be spoken in, such as SYSTEM, hide the whole bottom row; ResetInputRow
    // shows it again on the next change.
    default:
      if (engine::SceneObject* bottom = _bottomRow.Get()) bottom->SetActive(false);
      break;
  }
}

// With 3 of 5 free lines left the open branch formats the pair 3 and 5; at 0 it shows the text for
// paid lines instead. The locked branch can be reached although OnSetCategoryType checks the same
// content: if WORLD was already the current type, the swap after a refusal puts WORLD back.
void UIChattingPanel::ApplyWorldHint() {
  const auto row = GameContentsMapData::FindByContenttype(UIChattingPanelContext::kWorldContent);
  const int freeLines = SystemValue(UIChattingPanelContext::kWorldContent);
  const int freeCount = FreeCount(ChatCategoryType::WORLD);
  if (TutorialsFace::Get().IsOpenContentsByName(UIChattingPanelContext::kWorldContent)) {
    SetPlaceholder(freeCount < 1 ? StringsFace::Text("chat_ui_label_cash")
                                 : CompositeFormat::Format(StringsFace::Text("chat_ui_world_2"), {freeCount, freeLines}));
    return;
  }
  // An unknown level counts as 0. The level text appears only for a level condition the player has
  // not met; with any other condition the standard placeholder stays. The field is disabled in
  // both cases.
  const int level = ActorsFace::Get().ControlActorLevel().value_or(0);
  if (row && row->conditionType.str() == "level" && level < row->conditionValue01_i)
    SetPlaceholder(CompositeFormat::Format(StringsFace::Text("chat_ui_label_reqlv"), {row->conditionValue01_i}));
  if (engine::InputField* field = _inputField.Get()) field->SetInteractable(false);
}

void UIChattingPanel::ApplyDimensionHint() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  // This content is checked separately from the manager's answer in IsCanChat, so a player who
  // passes that gate can still find the field disabled here, with the opening condition as its
  // placeholder.
  if (!tutorials.IsOpenContentsByName(kDimensionContent)) {
    const auto row = tutorials.FindFirstContentMapDataByContentType(kDimensionContent);
    SetPlaceholder(tutorials.GetOpeningConditionString(row.get()));
    if (engine::InputField* field = _inputField.Get()) field->SetInteractable(false);
    return;
  }
  const int freeCount = FreeCount(ChatCategoryType::DIMENSION);
  SetPlaceholder(freeCount > 0 ? CompositeFormat::Format(StringsFace::Text("chat_ui_dimension_2"),
                                                         {freeCount, SystemValue(kDimensionContent)})
                               : StringsFace::Text("chat_ui_label_cash"));
}

// The speak type can be picked by hand only on the ALL tab.
void UIChattingPanel::SetSpeakBtnStatus() {
  if (engine::Button* speak = _speakTypeBtn.Get()) speak->SetInteractable(_chatTabType == ChatHUDTabType::ALL);
  const auto& names = _context.ChatSpeakTypeStr();
  // The names follow the rows of the speak list, so the type has to be turned into its row first.
  // Type 7 is found at position 4, and names[4] is the guild. A type that is not in the array
  // keeps row 0.
  std::size_t row = 0;
  for (std::size_t i = 0; i < SpeakItemTypeIndexOrderArray.size(); ++i)
    if (SpeakItemTypeIndexOrderArray[i] == static_cast<int>(_chatSpeakType)) row = i;
  if (engine::Text* label = _speakTypeText.Get()) {
    label->SetText(names[row]);
    label->SetColor(MirelUtil::GetChatSpeakTypeColor(0, _chatSpeakType, ChattingColorToneType::Bright));
  }
  // This is also what closes the list after a pick, since a picked row reports to
  // OnSetCategoryType and that ends here.
  engine::ScrollRect* list = _speakScrollView.Get();
  if (list && list->sceneObject()->activeSelf()) ShowSelectSpeakList(false);
}

void UIChattingPanel::SetPlaceholder(const std::string& text) {
  if (engine::Text* placeholder = _inputPlaceholder.Get()) placeholder->SetText(text);
}

// Index 0 gives a width of 290 and index 1 gives 214; an index out of range falls back to 290. The
// height is left as it is.
void UIChattingPanel::SetChattingInputWidthSize(int index) {
  const float width = index >= 0 && index < static_cast<int>(chatInputFieldWidthSize.size())
                          ? chatInputFieldWidthSize[index]
                          : chatInputFieldWidthSize[0];
  engine::InputField* field = _inputField.Get();
  if (engine::RectTransform* frame = field ? engine::RectTransform::Of(field->sceneObject()) : nullptr)
    frame->SetSizeDelta({width, frame->sizeDelta().y});
}

void UIChattingPanel::OnClickLockChatTab(ChatHUDTabType tabType) { _context.ShowLockChatTabMessage(tabType); }

void UIChattingPanel::OnUpdateSpeakItem(int index, UIChattingCategoryItem* row) {
  if (!row || index < 0 || index >= static_cast<int>(SpeakItemTypeIndexOrderArray.size())) return;
  const int speakType = SpeakItemTypeIndexOrderArray[index];
  // Only the current speak type's row stands on, so that a tap on any other
  // row turns it on and reports it, even one chosen before the speak type
  // changed by a tab; the row is marked without reporting.
  row->onClickItem = nullptr;
  if (engine::Toggle* toggle = row->toggle.Get()) toggle->SetIsOnWithoutNotify(false);
  // The type comes from the order array but the name is read by row, as the names are already
  // stored in row order.
  row->SetData(speakType, _context.ChatSpeakTypeStr()[index], speakType == static_cast<int>(_chatSpeakType));
  engine::Ref<UIChattingPanel> self(this);
  row->onClickItem = [self](ChatSpeakType type) {
    if (UIChattingPanel* panel = self.Get()) panel->OnSetCategoryType(type);
  };
}

void UIChattingPanel::ShowSelectSpeakList(bool bShow) {
  engine::ScrollRect* list = _speakScrollView.Get();
  if (!list) return;
  // Rows compare themselves with the current speak type only while they are bound, so they are
  // made again on each opening to mark the right one.
  if (bShow && _uiChattingSpeakList) _uiChattingSpeakList->MakeList(static_cast<int>(SpeakItemTypeIndexOrderArray.size()));
  SetShown(list, bShow);
  if (!bShow)
    if (engine::Transform* arrow = _speakTypeArrow.Get()) arrow->SetLocalEulerAngles({0, 0, 0});
}

// ---- channels ----

void UIChattingPanel::OnUpdateChannelItem(int index, UIChattingChannelItem* row) {
  if (!row) return;
  // As with the speak rows: only the current channel's row stands on.
  row->onClickItem = nullptr;
  // A channel entered in the popup can lie outside 0 to 99, and then no row is marked.
  if (engine::Toggle* toggle = row->toggle.Get()) toggle->SetIsOnWithoutNotify(index == MirelPlayer::worldChatServerKey);
  row->SetData(index, index == MirelPlayer::worldChatServerKey);
  engine::Ref<UIChattingPanel> self(this);
  row->onClickItem = [self](int channel) {
    if (UIChattingPanel* panel = self.Get()) panel->OnClickChannelItem(channel);
  };
}

// Picking the channel already in use sends no login and leaves the list open.
void UIChattingPanel::OnClickChannelItem(int channel) {
  if (channel == MirelPlayer::worldChatServerKey) return;
  // SendWorldChatLogin is not given the number; it is held only in the shared player state, so
  // both assignments stay ahead of the call.
  MirelPlayer::worldChatServerKey = channel;
  MirelPlayer::tryChangeWorldChatServerKey = true;
  MirelCommunityServerConnectControl::getDefault()->SendWorldChatLogin(std::string());
  ShowChattingChannelBox(false);
}

void UIChattingPanel::ShowChattingChannelBox(bool bShow) {
  engine::ScrollRect* list = _channelScrollView.Get();
  if (!list) return;
  SetShown(list, bShow);
  if (bShow && _uiChattingChannelList) {
    // The rows mark the channel in use now, which may have changed since
    // they were bound.
    _uiChattingChannelList->Refresh();
    const std::int64_t channel = MirelPlayer::worldChatServerKey;
    // Scrolls to the channel in use after the rows are refreshed. Channel 42 goes to row 42, while
    // 250, which only the popup can enter, goes to row 0.
    _uiChattingChannelList->SetContentsPosition(channel >= 0 && channel < kChannelCount ? static_cast<int>(channel) : 0);
  }
  if (engine::Transform* arrow = _channelArrow.Get()) arrow->SetLocalEulerAngles({0, 0, bShow ? 180.0f : 0.0f});
}

void UIChattingPanel::OpenChannelPopup() {
  // The popup outlives this call, so the text lives in a shared string that the text field writes
  // and the confirm button reads. It starts as the current channel, and confirming it unchanged
  // logs in again, as ApplyChannelEntry makes no comparison.
  auto entry = std::make_shared<std::string>(std::to_string(MirelPlayer::worldChatServerKey));
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("chat_ui_ch_1");
  node->AddContens<UI::Common::PopupWindow::ContextPopupTextField>()->Set(*entry, [entry](const std::string& text) {
    *entry = text;
    return text;
  });
  engine::Ref<UIChattingPanel> self(this);
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([self, entry] {
    if (UIChattingPanel* panel = self.Get()) panel->ApplyChannelEntry(*entry);
  });
  node->Execute();
}

// The number is not limited to a range: the server's login answer decides.
bool UIChattingPanel::ApplyChannelEntry(const std::string& entry) {
  std::int64_t channel = 0;
  const char* end = entry.data() + entry.size();
  const auto [at, error] = std::from_chars(entry.data(), end, channel);
  // The whole entry has to be used up by the number. "12" gives 12; "12a" stops before its end, "
  // 12" does not start with a digit, and a number too large for 64 bits reports an error, so these
  // three are refused. A leading minus sign is accepted.
  if (entry.empty() || error != std::errc() || at != end) {
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("chat_ui_ch_2");
    node->AddButton(UIPopupButtonType::Confirm);
    node->Execute();
    return false;
  }
  // Nothing is stored until the entry has passed, so a refused one leaves the current channel as
  // it was.
  MirelPlayer::worldChatServerKey = channel;
  MirelPlayer::tryChangeWorldChatServerKey = true;
  MirelCommunityServerConnectControl::getDefault()->SendWorldChatLogin(std::string());
  if (engine::Text* label = _channelSelectText.Get()) label->SetText(std::to_string(channel));
  return true;
}

// A press (mouse or touch) outside a shown list's rows closes it. A press
// on the speak-type button is left to that button, which toggles its list:
// closed here on the press, the list would open again on the click.
void UIChattingPanel::CloseListsOnOutsidePress() {
  engine::Vector2 at;
  if (!Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return;
  const auto within = [&at](engine::Component* part) {
    engine::RectTransform* frame = part ? engine::RectTransform::Of(part->sceneObject()) : nullptr;
    return frame && engine::RectTransformUtility::RectangleContainsScreenPoint(frame, at);
  };
  // The press is tested against the rows' content, not the scroll view's frame, so a press on an
  // empty part of the view also closes the list. A null opener exempts no button, because within
  // returns false for it.
  const auto outside = [&within](engine::ScrollRect* list, engine::Component* opener) {
    return list && list->sceneObject()->activeSelf() && list->content() && !within(list->content()) &&
           !within(opener);
  };
  if (outside(_channelScrollView.Get(), nullptr)) ShowChattingChannelBox(false);
  if (outside(_speakScrollView.Get(), _speakTypeBtn.Get())) ShowSelectSpeakList(false);
}

// ---- whisper partners ----

void UIChattingPanel::PrepareWhisper(const std::string& nickname, bool select_id, bool /*bFocus*/) {
  // SetIsOn notifies its listeners, unlike the silent setter used for the rows, so the tab is
  // switched first. The whisper label, speak type and partner are written after it, and whatever a
  // listener set for the tab cannot replace them.
  if (UIChattingPanelTabItem* tab = TabItem(ChatHUDTabType::WHISPER)) {
    if (engine::Toggle* toggle = tab->Item()->toggle.Get()) toggle->SetIsOn(true);
    SetTabLook(ChatHUDTabType::WHISPER, true);
  }
  SetShown(_chatUserFindBtn.Get(), true);
  SetShown(_findUserBtn.Get(), true);
  SetPlaceholder(StringsFace::Text("UI_chatKeboard"));
  if (engine::Text* label = _speakTypeText.Get()) {
    label->SetText(_context.ChatTabTypeStr()[static_cast<int>(ChatHUDTabType::WHISPER)]);
    label->SetColor(MirelUtil::GetChatSpeakTypeColor(0, ChatSpeakType::WHISPER, ChattingColorToneType::Bright));
  }
  // The type is set directly instead of through OnSetCategoryType. IsCanChat has no case for
  // whisper, so no gate is skipped by this.
  _prevChatSpeakType = _chatSpeakType;
  _chatSpeakType = ChatSpeakType::WHISPER;
  // The partner has to be added before the label and the list below are updated, since both read
  // the target list.
  _whisperTargets.AddAndSelect(nickname, select_id);
  if (engine::Text* target = _chatUserFindText.Get()) target->SetText(_whisperTargets.SelectedName());
  RefreshWhisperList();
}

// The list is made exactly as tall as its rows: three partners with rows 40 high give 120, and no
// partners give 0. The frame is sized first, then the viewport, then the rows are made, so that
// they are laid out for the new height.
void UIChattingPanel::RefreshWhisperList() {
  engine::ScrollRect* list = _whisperScrollView.Get();
  engine::SceneObject* row = _whisperItemTemplate.Get();
  if (list && row) {
    engine::RectTransform* frame = engine::RectTransform::Of(list->sceneObject());
    const float height = engine::RectTransform::Of(row)->sizeDelta().y * static_cast<float>(_whisperTargets.Count());
    frame->SetSizeDelta({frame->sizeDelta().x, height});
  }
  if (_uiChattingWhisperList) {
    _uiChattingWhisperList->ResizeViewPort();
    _uiChattingWhisperList->MakeList(static_cast<int>(_whisperTargets.Count()));
  }
}

void UIChattingPanel::OnUpdateWhisperItem(int index, UIChattingWhisperUserItem* row) {
  // The count is checked on each binding because the number of partners changes while the panel
  // lives.
  if (!row || index < 0 || index >= static_cast<int>(_whisperTargets.Count())) return;
  row->SetData(index, _whisperTargets.Names()[index], _whisperTargets.IsSelectedRow(index));
  engine::Ref<UIChattingPanel> self(this);
  row->onClickItem = [self](int at) {
    if (UIChattingPanel* panel = self.Get()) panel->OnClickWhisperItem(at);
  };
}

void UIChattingPanel::OnClickWhisperItem(int index) {
  if (index < 0 || index >= static_cast<int>(_whisperTargets.Count())) return;
  // A picked row goes through the same preparation as a new partner, so the tab, the labels and
  // the row marks are all brought up to date before the list is hidden.
  PrepareWhisper(_whisperTargets.Names()[index], true, false);
  if (engine::ScrollRect* list = _whisperScrollView.Get()) SetShown(list, false);
}

// ---- sending ----

std::string UIChattingPanel::InputText() const {
  // A missing field reads as empty text, which OnEnterButtonClicked treats as nothing to send.
  const engine::InputField* field = _inputField.Get();
  return field ? field->text() : std::string();
}

void UIChattingPanel::ClearInput() {
  if (engine::InputField* field = _inputField.Get()) field->SetText(std::string());
}

void UIChattingPanel::OnEnterButtonClicked() {
  const std::string text = InputText();
  if (text.empty()) return;
  // Text that the quest service takes as a command is cleared from the field and never reaches the
  // chat.
  if (QuestsFace::Get().IsQuestCommand(text)) {
    ClearInput();
    return;
  }
  SendCurrentInput(text);
}

// Leaving by break clears the field, while the early returns keep its text. A case that has to
// wait for the player, such as a missing receiver or a paid line, must therefore return.
void UIChattingPanel::SendCurrentInput(const std::string& text) {
  UIChattingManager* manager = GetController();
  switch (_chatSpeakType) {
    case ChatSpeakType::PARTY:
      // With nobody else in the party the line is not sent; the player gets a local system message
      // instead, and the text is cleared all the same.
      if (GuildsPartiesFace::Get().GetPartyMembersWithoutMe().empty()) {
        if (manager) manager->PushLocalSystemMessage(ChatCategoryType::PARTY, StringsFace::Text("chat_ui_party_alone"), true);
      } else {
        SendCommunityLine(text, static_cast<int>(AGENTTYPE::C_PARTY));
      }
      break;
    case ChatSpeakType::WORLD:
    case ChatSpeakType::DIMENSION:
      if (!SendPaidLine(_chatSpeakType, text)) return;
      break;
    case ChatSpeakType::CHANNEL: SendCommunityLine(text, static_cast<int>(AGENTTYPE::C_CHANNEL)); break;
    case ChatSpeakType::WHISPER:
      if (_whisperTargets.SelectedName().empty()) {
        OpenReceiverPopup();
        return;
      }
      SendFieldLine(static_cast<int>(ChatCategoryType::WHISPER), text, _whisperTargets.SelectedName());
      break;
    case ChatSpeakType::GUILD: SendCommunityLine(text, static_cast<int>(AGENTTYPE::C_GUILD)); break;
    case ChatSpeakType::ALLIANCE: SendCommunityLine(text, static_cast<int>(AGENTTYPE::C_ALLIANCE)); break;
    // COMMON takes this path, as a field record without a target name.
    default:
      SendFieldLine(static_cast<int>(ChatTypeExtensions::ToChatCategoryType(_chatSpeakType)), text, std::string());
      break;
  }
  ClearInput();
}

// A free world or dimension line goes at once and the free counts are asked
// again; without one the paid popup opens and the input keeps its text.
bool UIChattingPanel::SendPaidLine(ChatSpeakType speakType, const std::string& text) {
  const ChatCategoryType category = ChatTypeExtensions::ToChatCategoryType(speakType);
  if (FreeCount(category) <= 0) {
    OpenPaidPopup(speakType);
    return false;
  }
  SendFieldLine(static_cast<int>(category), text, std::string());
  // The count is not lowered locally; the server is asked for it, for world and dimension together
  // whichever of them was used.
  if (UIChattingManager* manager = GetController()) manager->SendRemainedCountReq({kWorldCategory, kDimensionCategory});
  return true;
}

void UIChattingPanel::SendFieldLine(int category, const std::string& text, const std::string& targetName) {
  UIChattingManager* manager = GetController();
  if (!manager) return;
  // The record is optional, and without one nothing is sent.
  const std::optional<KVNF::ChattingMessage> record =
      UIChattingManager::CreateChattingMessage(static_cast<ChatCategoryType>(category), text);
  if (record) manager->SendChattingMessage(&*record, targetName);
}

void UIChattingPanel::SendCommunityLine(const std::string& text, int agent) {
  UIChattingManager* manager = GetController();
  if (!manager) return;
  KVNC::ChattingMessage record;
  record.set_type(static_cast<int>(ChatType::COMMON));
  // The category comes from the current speak type, not from the agent argument, so the caller has
  // to pass the agent that belongs to that type, as SendCurrentInput does.
  record.set_category(static_cast<int>(ChatTypeExtensions::ToChatCategoryType(_chatSpeakType)));
  // Without a controlled actor the line carries an empty sender name.
  record.set_sender_name(ActorsFace::Get().ControlActorDisplayName().value_or(std::string()));
  record.mutable_message()->set_context(text);
  manager->SenCommunityChattingMessage(std::move(record), static_cast<AGENTTYPE>(agent));
}

void UIChattingPanel::OpenReceiverPopup() {
  // The field gives up its focus even if a popup is already open, because this comes before the
  // check.
  if (engine::InputField* field = _inputField.Get()) field->DeactivateInputField();
  // One marker covers both this popup and the paid one, so the panel has at most one of them open
  // at a time.
  if (_popupDataContext) return;
  _popupDataContext = ChatSpeakType::WHISPER;
  engine::Ref<UIChattingPanel> self(this);
  // Attached to the button and to closing, because a marker left set would keep both popups from
  // opening again. Running it twice does no harm, as resetting an empty optional changes nothing.
  const auto drop = [self] {
    if (UIChattingPanel* panel = self.Get()) panel->_popupDataContext.reset();
  };
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("systemMsg_choice_receiver");
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick(drop);
  node->SetOnClose(drop);
  node->Execute();
}

void UIChattingPanel::OpenPaidPopup(ChatSpeakType speakType) {
  const auto item = GameItemData::Find(kCurrencyItem);
  // Without a row for the currency item, or with a popup of the panel already open, no popup
  // appears and the typed text stays in the field.
  if (!item || _popupDataContext) return;
  const std::int64_t held = MirelPlayer::GetHaveCommonItem(kCurrencyItem);
  const std::int64_t price =
      GameSystemValueData::GetValueById(speakType == ChatSpeakType::WORLD ? kWorldPriceValue : kDimensionPriceValue);
  _popupDataContext = speakType;
  engine::Ref<UIChattingPanel> self(this);
  const auto drop = [self] {
    if (UIChattingPanel* panel = self.Get()) panel->_popupDataContext.reset();
  };
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey(
      speakType == ChatSpeakType::WORLD ? "chat_ui_world_1" : "chat_ui_dimension_1");
  node->AddButton(UIPopupButtonType::Cancel)->SetOnClick(drop);
  // Worked out once when the popup opens, so a change in the amount held while it is shown does
  // not alter the button. Holding exactly the price is enough: 50 held against a price of 50 can
  // be confirmed.
  const bool affordable = held >= price;
  // The costed button adds the middle area with the amount held, titled as
  // the player's bank.
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetUseItem(kCurrencyItem, price, affordable ? engine::Color::White() : MirelUtil::ToColor(kWarningColour),
                   true)
      ->SetOnInteractable([affordable] { return affordable; })
      ->SetOnClick([self, speakType] {
        UIChattingPanel* panel = self.Get();
        if (!panel) return;
        panel->SendFieldLine(static_cast<int>(ChatTypeExtensions::ToChatCategoryType(speakType)), panel->InputText(),
                             std::string());
        // Cleared here because SendCurrentInput returned early when the popup opened and left the
        // text in place.
        panel->ClearInput();
        panel->_popupDataContext.reset();
      });
  // Closing without either button also has to release the marker, or no further paid or receiver
  // popup could open.
  node->SetOnClose(drop);
  node->Execute();
}
