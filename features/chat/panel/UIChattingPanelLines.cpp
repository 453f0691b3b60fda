// The line list of the full chat panel: the ring of line views, the display
// rule of the open tab, whisper marks, date separators and translations.
#include "core/MirelPlayer.h"
#include "data/rows/GameSystemValueData.h"
#include "ui/framework/UIManager.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/panel/ChattingLocalDate.h"
#include "features/chat/panel/UIChattingPanel.h"
#include "features/chat/panel/UIChattingPanelTabItem.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "features/chat/translate/TranslateText.h"
#include "features/chat/view/UIMainChattingDateItem.h"
#include "features/chat/view/UIMainChattingItem.h"
#include "services/SettingsFace.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "util/ChatType.h"

namespace {

// Lines of these two kinds obey the player's filter setting on every tab, not only on ALL.
bool IsServerLine(ChatSpeakType speakType) {
  return speakType == ChatSpeakType::SYSTEM || speakType == ChatSpeakType::NOTICE;
}

// The first text label under a line's bubble.
engine::TextBase* FirstLabel(engine::SceneObject* context) {
  // The search is depth-first: an object's own label wins over those of its children, and a null
  // context or a branch without a label gives null.
  if (!context) return nullptr;
  if (auto* label = context->GetComponent<engine::TextBase>()) return label;
  for (int i = 0; i < context->transform()->childCount(); ++i)
    if (engine::TextBase* label = FirstLabel(context->transform()->GetChild(i)->sceneObject())) return label;
  return nullptr;
}

}  // namespace

// The pools fill on the UI manager's behaviour while the panel sleeps.
void UIChattingPanel::StartPools() {
  UIManager* host = UIManager::Instance();
  if (!host) return;
  // The flag picks the pool: false fills the line views, whose number comes from game data, true
  // the date separators.
  host->StartRoutine(FillPool(static_cast<int>(GameSystemValueData::GetValueById(kLinePoolSystemValue)), false));
  host->StartRoutine(FillPool(kDateItemCount, true));
}

// On ALL, and for server lines on any tab, the filter setting alone decides. Any other line shows
// only on its own tab and ignores the filter: a whisper appears on the WHISPER tab even if its
// filter is off.
bool UIChattingPanel::IsLineShown(ChatSpeakType speakType, ChatHUDTabType lineTab) const {
  if (_chatTabType == ChatHUDTabType::ALL || IsServerLine(speakType))
    return SettingsFace::Get().GetChattingFilterState(static_cast<int>(speakType));
  return lineTab == _chatTabType;
}

// Puts one message into the next view of the ring and moves that view to the bottom of the list.
// The whisper marks, the partner list and the date separator follow from the same message, so a
// message dropped early touches none of them.
void UIChattingPanel::CreatePushChattingItem(const ChattingMsgStruct& chatContext, bool isWhisperChat) {
  const bool isMine = chatContext.sender_id == MirelPlayer::instanceId;
  const bool isSystem = chatContext.chatType == static_cast<int>(ChatType::SYSTEM);
  ChattingMsgStruct line = chatContext;
  // The category is overridden on the copy before the speak type is derived from it, so the
  // filter, the tab rule and the view all treat the line as a system line.
  if (isSystem) line.chatCategoryType = ChatCategoryType::SYSTEM;
  const ChatSpeakType speakType = ChatTypeExtensions::ToChatSpeakType(line.chatCategoryType);
  const bool filteredOut = (_chatTabType == ChatHUDTabType::ALL || IsServerLine(speakType)) &&
                           !SettingsFace::Get().GetChattingFilterState(static_cast<int>(speakType));
  // A filtered line is dropped before it takes a view, so turning the filter on later does not
  // bring it back. A line that merely belongs to another tab is stored inactive and appears when
  // its tab opens. Nothing can be stored while the pool is empty.
  if (filteredOut || _uiChatingItemList.empty()) return;
  // With 3 views, the fourth message wraps to index 0 and overwrites the first.
  if (chatingListIndex >= static_cast<int>(_uiChatingItemList.size())) chatingListIndex = 0;
  UIMainChattingItem* item = _uiChatingItemList[chatingListIndex++].Get();
  engine::RectTransform* content = _scrollContent.Get();
  if (!item || !content) return;
  item->SetData(line, isMine, isSystem);
  item->transform()->SetParent(content, false);
  item->transform()->SetLocalPosition({});
  // A reused view is already a child of the content at its old place, so it has to be moved to the
  // end.
  item->transform()->SetAsLastSibling();
  // Forgets the request of the view's previous message, so a late answer finds no match. This must
  // come before RequestTranslation, which may store a new id.
  item->transSeqId = 0;
  const bool shown = IsLineShown(speakType, ChatTypeExtensions::ToChatHUDTabType(line.chatCategoryType));
  item->sceneObject()->SetActive(shown);
  if (shown) RequestTranslation(*item, line);
  MarkWhisper(line, isWhisperChat, isMine);
  TakeIncomingWhisper(line, isMine);
  // The index is read only now, since the whisper step can change the panel's state and separators
  // inserted above the line would shift it.
  PlaceDateSeparator(line, item->transform()->GetSiblingIndex());
  engine::LayoutRebuilder::MarkLayoutForRebuild(content);
}

void UIChattingPanel::MarkWhisper(const ChattingMsgStruct& chatContext, bool isWhisperChat, bool isMine) {
  if (!isWhisperChat || chatContext.target_id <= 0 || isMine) return;
  const bool hidden = !IsShow();
  // With the panel open on WHISPER or ALL the player already sees the line, so no mark is needed.
  // A hidden panel marks both the tab and the HUD strip.
  if (!hidden && (_chatTabType == ChatHUDTabType::WHISPER || _chatTabType == ChatHUDTabType::ALL)) return;
  if (UIChattingPanelTabItem* tab = TabItem(ChatHUDTabType::WHISPER)) tab->Item()->ShowNotice(true);
  if (!hidden) return;
  if (UIChattingHUDPanel* strip = UIChattingHUDPanel::Get()) strip->ShowChattingNotice(true);
}

// A whisper from someone else joins the partners: while shown without a
// tab change, while hidden by switching the panel to whispering.
void UIChattingPanel::TakeIncomingWhisper(const ChattingMsgStruct& chatContext, bool isMine) {
  if (chatContext.chatCategoryType != ChatCategoryType::WHISPER || chatContext.target_id <= 0 || isMine) return;
  if (!IsShow()) {
    PrepareWhisper(chatContext.sender_name, false, false);
    return;
  }
  _whisperTargets.AddAndSelect(chatContext.sender_name, false);
  RefreshWhisperList();
}

void UIChattingPanel::PlaceDateSeparator(const ChattingMsgStruct& chatContext, int lineChildIndex) {
  // Lines without a timestamp leave both stored stamps alone, so the next stamped line is compared
  // with the last stamped one.
  if (chatContext.timeStamp < 1) return;
  _prevMessageTimeStamp = _lastMessageTimeStamp;
  _lastMessageTimeStamp = chatContext.timeStamp;
  if (_prevMessageTimeStamp == 0 ||
      ChattingLocalDate::CheckLocalDateChanged(_prevMessageTimeStamp, _lastMessageTimeStamp))
    CreatePushChattingDateItem(chatContext.timeStamp, lineChildIndex);
}

void UIChattingPanel::CreatePushChattingDateItem(std::int64_t timeStamp, int targetIndex) {
  if (_uiChatingDateItemList.empty()) return;
  if (chatingDateListIndex >= static_cast<int>(_uiChatingDateItemList.size())) chatingDateListIndex = 0;
  UIMainChattingDateItem* date = _uiChatingDateItemList[chatingDateListIndex++].Get();
  engine::RectTransform* content = _scrollContent.Get();
  if (!date || !content) return;
  _lastMessageTimeStamp = timeStamp;
  date->SetData(timeStamp);
  date->transform()->SetParent(content, false);
  date->transform()->SetLocalPosition({});
  // A separator coming from outside the content takes the line's index and pushes the line down:
  // for a line at 4, the date lands at 4 and the line at 5.
  date->transform()->SetSiblingIndex(targetIndex);
  date->sceneObject()->SetActive(true);
}

void UIChattingPanel::ClearAllChattingDateItems() {
  for (const auto& ref : _uiChatingDateItemList) {
    UIMainChattingDateItem* date = ref.Get();
    if (!date) continue;
    // Moving them out of the content keeps them from counting among its children, so sibling
    // indexes there refer to lines alone.
    date->transform()->SetParent(transform(), false);
    date->sceneObject()->SetActive(false);
  }
  // Zero means no stamped line yet, which makes the next stamped line open with a separator.
  _prevMessageTimeStamp = _lastMessageTimeStamp = 0;
}

void UIChattingPanel::RefreshChattingDateItem() {
  ClearAllChattingDateItems();
  engine::RectTransform* content = _scrollContent.Get();
  if (!content) return;
  // The lines the display rule shows: their own state, which holds while
  // the panel is hidden too (a tab changed by an incoming whisper then keeps
  // its separators).
  std::vector<UIMainChattingItem*> shown;
  // The lines are collected first because inserting separators during this walk would shift the
  // children being counted.
  for (int i = 0; i < content->childCount(); ++i) {
    auto* line = content->GetChild(i)->sceneObject()->GetComponent<UIMainChattingItem>();
    if (line && line->sceneObject()->activeSelf() && line->GetTimeStamp() != 0) shown.push_back(line);
  }
  std::int64_t previous = 0;
  for (UIMainChattingItem* line : shown) {
    const std::int64_t stamp = line->GetTimeStamp();
    // Only neighbouring shown lines are compared. Lines from days 1, 1 and 2 get separators above
    // the first and the third.
    if (previous == 0 || ChattingLocalDate::LocalDate(previous) != ChattingLocalDate::LocalDate(stamp))
      CreatePushChattingDateItem(stamp, line->transform()->GetSiblingIndex());
    previous = stamp;
  }
}

void UIChattingPanel::FilterurrentChattingItemAll() {
  if (engine::RectTransform* content = _scrollContent.Get()) {
    for (int i = 0; i < content->childCount(); ++i) {
      auto* line = content->GetChild(i)->sceneObject()->GetComponent<UIMainChattingItem>();
      if (!line) continue;
      const ChatSpeakType speakType = line->SpeakType();
      // The active state must be settled for all lines before the separators are rebuilt, because
      // the rebuild reads it.
      line->sceneObject()->SetActive(IsLineShown(speakType, ChatTypeExtensions::ToChatHUDTabType(speakType)));
    }
  }
  if (_chatTabType == ChatHUDTabType::SYSTEM || _chatTabType == ChatHUDTabType::NOTICE) {
    ClearAllChattingDateItems();
  } else {
    RefreshChattingDateItem();
  }
  if (engine::RectTransform* content = _scrollContent.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(content);
}

void UIChattingPanel::RefreshChatByFilterCheck() { FilterurrentChattingItemAll(); }

// Peers' lines are translated when the player asks for it; the answer lands
// only in the view that still shows that line (a reused view has another id).
void UIChattingPanel::RequestTranslation(UIMainChattingItem& item, const ChattingMsgStruct& chatContext) {
  const bool translatable = chatContext.chatType == static_cast<int>(ChatType::COMMON) ||
                            chatContext.chatType == static_cast<int>(ChatType::SPEECH_BUBBLE);
  if (!translatable || SettingsFace::Get().TranslateChat() == 0) return;
  // The answer may arrive after the panel is gone, so the callbacks hold this reference and check
  // it instead of using the raw pointer.
  engine::Ref<UIChattingPanel> self(this);
  const int id = TranslateText::Instance()->AsyncTranslate(
      0, chatContext.sender_language, MirelLanguageSetting::GetLanguageTrans().str(), chatContext.chatType,
      chatContext.chatCategoryType, chatContext.message,
      [self](const TransRequestItem& done) {
        if (UIChattingPanel* panel = self.Get()) panel->TransComplete(done);
      },
      [self](const TransRequestItem& failed) {
        if (UIChattingPanel* panel = self.Get()) panel->TransError(failed);
      });
  // Without a valid id the view keeps 0, which TransComplete never matches because it rejects ids
  // below 1.
  if (id > 0) item.transSeqId = id;
}

// The translation joins the line's first text as plain text.
void UIChattingPanel::TransComplete(const TransRequestItem& item) {
  if (item.translateId <= 0) return;
  for (const auto& ref : _uiChatingItemList) {
    UIMainChattingItem* line = ref.Get();
    if (!line || line->transSeqId != item.translateId) continue;
    line->sceneObject()->SetActive(true);
    if (engine::TextBase* label = FirstLabel(line->Context()))
      label->SetText(label->text() + "\n" + item.src + ") " + item.transText);
    return;
  }
}
