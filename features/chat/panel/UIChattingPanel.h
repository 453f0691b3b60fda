#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "features/chat/core/ChatHUDTabType.h"
#include "features/chat/core/ChatPanelLink.h"
#include "features/chat/core/ChattingMsgStruct.h"
#include "features/chat/panel/UIChattingPanelContext.h"
#include "features/chat/panel/WhisperTargetList.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"
#include "util/ChatSpeakType.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class UIChatTabDetail;
class UIChattingCategoryItem;
class UIChattingChannelItem;
struct TransRequestItem;
class UIChattingManager;
class UIChattingPanelTabItem;
class UIChattingWhisperUserItem;
class UIMainChattingDateItem;
class UIMainChattingItem;

// The full chat window of the play screen. It slides in from the left over
// the HUD and shows the latest lines of every channel in one list, from a
// ring of line views made once and reused; its tabs filter the list. The
// input row below it speaks in one channel at a time (the speak type),
// gated by what the player may use now: field records for common, world,
// dimension and whisper lines, community records for channel, party, guild
// and alliance lines; world and dimension lines past the day's free count
// cost an item, confirmed in a popup. The chat manager pushes every new
// line into the panel while it exists, shown or not. Main thread only.
class UIChattingPanel : public Core::UI::BaseUIView<UIChattingPanel>, public ChatPanelLink {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Chatting/UIChattingPanel";
  static constexpr const char* kBuilder = "UIChattingPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder, .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud, .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplate();

  static constexpr float uiTweenWidth = -760.0f;
  static constexpr float kCloseGateSeconds = 0.1f;
  static constexpr int kLinePoolSystemValue = 193;
  static constexpr int kDateItemCount = 10;
  static constexpr int kChannelCount = 100;
  static constexpr int kWhisperTargets = 5;
  static constexpr float kLineScrollHeight = 748.0f, kWhisperLineScrollHeight = 660.0f;
  static constexpr std::array<int, 7> SpeakItemTypeIndexOrderArray = {2, 1, 3, 4, 7, 5, 6};
  static constexpr std::array<float, 2> chatInputFieldWidthSize = {290.0f, 214.0f};

  // ---- template references ----
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::Button> _tabShowBtn;
  engine::Ref<engine::SceneObject> _tabGroup;
  engine::Ref<engine::Button> _sendBtn;
  engine::Ref<engine::Button> _filterEditBtn;
  engine::Ref<engine::InputField> _inputField;
  engine::Ref<engine::Text> _inputPlaceholder;
  engine::Ref<engine::Text> _noticeHeadText;
  engine::Ref<engine::Text> _noticeText;
  engine::Ref<engine::RectTransform> _scrollContent;
  engine::Ref<engine::RectTransform> _lineScrollFrame;
  engine::Ref<UIChatTabDetail> _chatTabDetail;
  engine::Ref<engine::SceneObject> _bottomRow;
  // ---- template references ----
  engine::Ref<engine::Button> _speakTypeBtn;
  engine::Ref<engine::Text> _speakTypeText;
  engine::Ref<engine::Transform> _speakTypeArrow;
  engine::Ref<engine::Button> _channelBtn;
  engine::Ref<engine::Text> _channelSelectText;
  engine::Ref<engine::Transform> _channelArrow;
  engine::Ref<engine::Button> _chatUserFindBtn;
  engine::Ref<engine::Text> _chatUserFindText;
  engine::Ref<engine::Button> _findUserBtn;
  engine::Ref<engine::Text> _findUserText;
  engine::Ref<engine::ScrollRect> _channelScrollView;
  engine::Ref<engine::SceneObject> _channelItemTemplate;
  engine::Ref<engine::ScrollRect> _speakScrollView;
  engine::Ref<engine::SceneObject> _speakItemTemplate;
  engine::Ref<engine::ScrollRect> _whisperScrollView;
  engine::Ref<engine::SceneObject> _whisperItemTemplate;
  engine::Ref<engine::Button> _voiceBtn;
  engine::Ref<engine::Button> _voiceStopBtn;
  float tweenTime = 0.1f;

  UIChattingPanel();
  ~UIChattingPanel() override;

  // ---- the window ----
  void Show();
  void Hide(bool isForceHide);
  bool IsShow() const;
  // The tabs the panel offers: all, world, channel, party, whisper, guild,
  // system and notice.
  static bool OffersChatTab(ChatHUDTabType tabType);
  void CreatePushChattingItem(const ChattingMsgStruct& chatContext, bool isWhisperChat) override;
  void SetStatusCategoryTab(ChatHUDTabType chatTabType, bool active);
  void SetChangeCategoryTabWithoutNotify(ChatHUDTabType tabType);
  void RevertCategoryTab();
  ChatHUDTabType ChatTabType() const { return _chatTabType; }
  void SetChatTabType(ChatHUDTabType tabType);
  int ChatTabTypeInt() const { return static_cast<int>(_chatTabType); }
  float CurrentTweenValue() const { return _currentTweenValue; }
  void ActivateInputField();
  bool IsActivateInputField() const;
  // A translation for the line whose request id the item carries.
  void TransComplete(const TransRequestItem& item);
  void TransError(const TransRequestItem&) {}
  UIChattingManager* GetController() const;
  void ClearContents() {}
  void OnSetChatTab(ChatHUDTabType chatTabType, bool isActive);
  void OnCloseButtonClicked();

  // ---- the input row ----
  void OnSetCategoryType(ChatSpeakType chatSpeakType);
  void UpdateChattingRequireItem() { OnSetCategoryType(_chatSpeakType); }
  void OnSetSpeakType(ChatHUDTabType tabType);
  void PrepareWhisper(const std::string& nickname, bool select_id, bool bFocus);
  void ShowChattingChannelBox(bool bShow);
  void ShowSelectSpeakList(bool bShow);
  void SetChattingInputWidthSize(int index);
  void OnClickLockChatTab(ChatHUDTabType tabType);
  void OnEnterButtonClicked();
  // Channel change from the channel list (a number other than the current one).
  void OnClickChannelItem(int channel);
  // The channel popup's entry; false (and the error popup) when it is no whole number.
  bool ApplyChannelEntry(const std::string& entry);
  void OnClickedVoiceButton() {}
  void OnFinishedSpeech(const std::string&) {}
  void OnStopVoiceHUDMode() {}
  ChatSpeakType ChatSpeakTypeValue() const { return _chatSpeakType; }
  int ChatSpeakTypeInt() const { return static_cast<int>(_chatSpeakType); }
  ChatSpeakType PrevChatSpeakType() const { return _prevChatSpeakType; }
  const WhisperTargetList& WhisperTargets() const { return _whisperTargets; }
  bool HasPopup() const { return _popupDataContext.has_value(); }

  // ---- ChatPanelLink ----
  bool IsViewOpen() const override { return true; }
  ChatHUDTabType CurrentTab() const override { return _chatTabType; }
  void OnSetCurrentCategoryType() override { UpdateChattingRequireItem(); }
  bool IsEnableChatTab(ChatHUDTabType tabType) const override { return OffersChatTab(tabType); }
  void RefreshChatByFilterCheck() override;
  void ChooseChatTab(ChatHUDTabType tab) override;

  // ---- read-outs ----
  const std::vector<engine::Ref<UIMainChattingItem>>& LinePool() const { return _uiChatingItemList; }
  const std::vector<engine::Ref<UIMainChattingDateItem>>& DatePool() const { return _uiChatingDateItemList; }
  UIChattingPanelTabItem* TabItem(ChatHUDTabType tabType) const;
  UIChattingPanelContext& Context() { return _context; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // ---- set-up ----
  void InitControl();
  void WireWindowControls();
  void WireInputControls();
  void InitTabs();
  void StartPools();
  // The line views (or the date separators) made step by step.
  engine::Routine FillPool(int count, bool dates);
  void AddPooledView(bool date);
  engine::Routine FirstRun();
  void BuildLists();
  // ---- tabs and lines ----
  void OnCatagoryTabClicked(ChatHUDTabType tabType);
  int TabPosition(ChatHUDTabType tabType) const;
  void SetTabLook(ChatHUDTabType tabType, bool selected);
  bool IsLineShown(ChatSpeakType speakType, ChatHUDTabType lineTab) const;
  void FilterurrentChattingItemAll();
  void MarkWhisper(const ChattingMsgStruct& chatContext, bool isWhisperChat, bool isMine);
  void TakeIncomingWhisper(const ChattingMsgStruct& chatContext, bool isMine);
  void PlaceDateSeparator(const ChattingMsgStruct& chatContext, int lineChildIndex);
  void CreatePushChattingDateItem(std::int64_t timeStamp, int targetIndex);
  void ClearAllChattingDateItems();
  void RefreshChattingDateItem();
  void RequestTranslation(UIMainChattingItem& item, const ChattingMsgStruct& chatContext);
  void SlidePanel(bool show);
  // ---- the input row ----
  void ResetInputRow();
  void ApplySpeakHint();
  void ApplyWorldHint();
  void ApplyDimensionHint();
  void SetSpeakBtnStatus();
  void SetPlaceholder(const std::string& text);
  void SetShown(engine::Component* part, bool shown);
  void RefreshWhisperList();
  void OnUpdateChannelItem(int index, UIChattingChannelItem* row);
  void OnUpdateSpeakItem(int index, UIChattingCategoryItem* row);
  void OnUpdateWhisperItem(int index, UIChattingWhisperUserItem* row);
  void OnClickWhisperItem(int index);
  void OpenChannelPopup();
  void CloseListsOnOutsidePress();
  void SendCurrentInput(const std::string& text);
  void SendFieldLine(int category, const std::string& text, const std::string& targetName);
  void SendCommunityLine(const std::string& text, int agent);
  void SendWhisper(const std::string& text);
  bool SendPaidLine(ChatSpeakType speakType, const std::string& text);
  void OpenPaidPopup(ChatSpeakType speakType);
  void OpenReceiverPopup();
  void ClearInput();
  std::string InputText() const;

  ChatHUDTabType _chatTabType = ChatHUDTabType::ALL;
  ChatHUDTabType _prevChatTabType = ChatHUDTabType::ALL;
  ChatSpeakType _chatSpeakType = ChatSpeakType::CHANNEL;
  ChatSpeakType _prevChatSpeakType = ChatSpeakType::MAX;
  std::vector<engine::Ref<UIChattingPanelTabItem>> _chatTabs;
  std::vector<engine::Ref<UIMainChattingItem>> _uiChatingItemList;
  int chatingListIndex = 0;
  std::vector<engine::Ref<UIMainChattingDateItem>> _uiChatingDateItemList;
  int chatingDateListIndex = 0;
  std::int64_t _prevMessageTimeStamp = 0;
  std::int64_t _lastMessageTimeStamp = 0;
  float _currentStateStartupTime = 0.0f;
  float _currentTweenValue = 0.0f;
  engine::Color _disableColor = engine::Color::White();
  UIChattingPanelContext _context;
  WhisperTargetList _whisperTargets{kWhisperTargets};
  // The panel's open popup (paid line or receiver choice): the speak type it was opened for.
  std::optional<ChatSpeakType> _popupDataContext;
  std::unique_ptr<UICommonScrollView<UIChattingChannelItem>> _uiChattingChannelList;
  std::unique_ptr<UICommonScrollView<UIChattingCategoryItem>> _uiChattingSpeakList;
  std::unique_ptr<UICommonScrollView<UIChattingWhisperUserItem>> _uiChattingWhisperList;
  bool _isInit = false;
  bool _isFirstRun = false;
  std::vector<engine::EventToken> _allianceTokens;
};
