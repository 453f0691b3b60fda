/*
 * Declares a chat window that other code reaches through ChatPortraitLink, for pushed messages and
 * visibility, and through Show and PrepareWhisper. One stored tab index decides both which lines
 * are displayed and where typed text is sent. Line objects are recycled between Content and a
 * hidden pool layer instead of being built for each message. The public Ref fields are filled by
 * BuildTemplate, and the set-up run from Awake or Show relies on them, testing each before use.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/chat/core/ChatHUDTabType.h"
#include "features/chat/core/ChatPortraitLink.h"
#include "features/chat/core/ChattingMsgStruct.h"
#include "features/chat/panel/WhisperTargetList.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class UICatagoryTabItem;
class UIChattingItem;
class UIChattingManager;

// The chat window of the portrait presentation: category tabs, the lines of
// the open tab with the newest on top (at most 61 kept), a pinned notice
// line, the input row that sends on the open tab's channel, the world
// channel label, a drop-down of whisper partners and the auto-play button.
// Main thread only.
class UIChattingPortraitPanel : public KVUI::UITemplateBehaviour<UIChattingPortraitPanel>, public ChatPortraitLink, public ISubLayerUIContents {
 public:
  // InTransition is the state between the end of set-up and the first time the panel is shown. The
  // close button acts only in Show.
  enum class State : int { None = 0, Show = 1, Hide = 2, InTransition = 3 };
  static constexpr const char* kTemplatePath = "GUI/Templates/Chatting/UIChattingPortraitPanel";
  static constexpr const char* kBuilder = "UIChattingPortraitPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplate();

  // Also the size of the caption arrays, so the key table in the source file must keep one entry
  // for each tab.
  static constexpr int kTabCount = 10;
  // Compared before a line is added and with a strict greater-than, which is why 61 lines can
  // stand under Content.
  static constexpr int kMaxLines = 60;
  // Lines built per fill, at set-up and again whenever the pool runs empty; it is not an upper
  // limit.
  static constexpr int kPoolCount = 30;
  static constexpr int kWhisperTargets = 10;
  // Lines of this category are left out when the whole list is replayed.
  static constexpr int kHiddenCategory = 99;

  engine::Ref<engine::Button> acClose;
  engine::Ref<engine::SceneObject> acCategoryTabGroup;
  engine::Ref<engine::SceneObject> acNoticeLayer;
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::Text> centerMessage;
  engine::Ref<engine::InputField> InputField;
  engine::Ref<engine::Button> acEnterButton;
  engine::Ref<engine::Button> acChanelButton;
  engine::Ref<engine::Text> acChanelText;
  engine::Ref<engine::Button> acEmojiButton;
  engine::Ref<engine::Dropdown> acChatTabDropDown;
  engine::Ref<engine::Text> acTitleText;
  engine::Ref<engine::Text> ChatPlaceholder;
  engine::Ref<engine::SceneObject> eff_ui_auto_active;
  engine::Ref<engine::Button> acAutoBtn;

  UIChattingPortraitPanel();
  ~UIChattingPortraitPanel() override;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  bool IsShown() const override { return IsShow(); }
  void CreatePushChattingItem(const ChattingMsgStruct& chatContext, bool bShowWhisperNewMark) override;
  // Adds a whisper partner and refreshes the drop-down; bFocus also opens the whisper tab. The
  // target_id is not used.
  void PrepareWhisper(const std::string& nickname, std::int64_t target_id, bool select_id, bool bFocus);
  void CreateCurrentCahttingItemAll();
  void CreateAttacheChatingItem(ChatCategoryType categoryType);
  void ClearContents();
  void OnCommonTabGroupClicked(bool isOn);
  void OnWorldTabGroupClicked(bool isOn);
  void OnGuildTabGroupClicked(bool) {}
  void OnPartyTabGroupClicked(bool isOn);
  void OnWhisperTabGroupClicked(bool isOn);
  void OnValueChangedWhisperUserInfo(int index);
  void OnEnterButtonClicked();
  void OnEmojiButtonClicked() {}
  void UpdateAutoBtnState() {}
  void OnCloseButtonClicked();
  UIChattingManager* GetController() const;
  float CurrentTweenValue = 0.0f;

  int ChatTab() const { return _chatTab; }
  State CurrentState() const { return _currentState; }
  const WhisperTargetList& WhisperTargets() const { return _whisperTargets; }
  // The lines under Content, newest first.
  std::vector<UIChattingItem*> Lines() const;
  UICatagoryTabItem* Tab(int index) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void InitTabs();
  void OnTabChanged(int index, bool isOn);
  void SetTabLook(int index, bool selected);
  void ReloadAll();
  void AddLine(const ChattingMsgStruct& chatContext);
  UIChattingItem* PopLine();
  void PushLine(UIChattingItem* line);
  void FillPool(int count);
  void MarkWhisper();
  void SendCommunity(const std::string& text, int agent);
  void SelectTab(int index);

  // Holds a ChatHUDTabType value as an int. It can differ from the highlighted tab, because tabs
  // without their own handler fall back to COMMON.
  int _chatTab = static_cast<int>(ChatHUDTabType::COMMON);
  State _currentState = State::None;
  std::array<std::string, kTabCount> chattingTabStr;
  std::vector<engine::Ref<UICatagoryTabItem>> _categoryTabs;
  // Turns true at the first tab change, which is recorded without loading lines.
  bool bCatagoryInit = false;
  // Holds only lines that are free; a line in use is reached through its parent object.
  std::vector<engine::Ref<UIChattingItem>> _linePool;
  // Parent of the free lines. Once set, it also tells InitControl that the set-up has been done.
  engine::Ref<engine::SceneObject> _poolLayer;
  WhisperTargetList _whisperTargets{kWhisperTargets};
};
