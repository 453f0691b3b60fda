#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/chat/core/ChattingMsgStruct.h"
#include "features/chat/view/ChattingPieceLoader.h"
#include "util/ChatSpeakType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

// One line of the full chat panel: the channel label and the sender's
// name above a bubble on the left (others' lines) or the right (one's
// own), and the time below. The text is a player's or the server's as it
// stands: tags of the "user" and "item" kinds in system lines are left
// out, everything else is shown as written, never read as markup.
class UIMainChattingItem : public engine::Component {
 public:
  static constexpr const char* kTextAddress = "GUI/Templates/Chatting/Component/UIMainChattingItemText.template";
  static constexpr const char* kTimeAddress = "GUI/Templates/Chatting/Component/UISUbChattingItemText.template";
  static constexpr int kTabs = 11;

  // A line view under `parent`, as the panel's line template holds it.
  static UIMainChattingItem* Build(const std::string& name, engine::SceneObject& parent);
  // The piece templates' builders (idempotent).
  static void RegisterPieceTemplates();

  void SetData(const ChattingMsgStruct& chattingContext, bool isMyChat, bool isSystemMessage);
  void Reset();
  void SetAlpha(float value);
  void OnClickSender();

  std::int64_t GetTimeStamp() const { return timeStamp; }
  engine::SceneObject* Context() const;
  // The eleven tab labels, read once.
  const std::array<std::string, kTabs>& ChatTabTypeStr();
  int ChatType() const { return chatType; }
  void SetChatType(int value) { chatType = value; }
  int HUDTabTypeInt() const { return hudTabTypeInt; }
  void SetHUDTabTypeInt(int value) { hudTabTypeInt = value; }
  ChatSpeakType SpeakType() const { return speakType; }
  void SetSpeakType(ChatSpeakType value) { speakType = value; }
  bool IsMyChat() const { return isMyChat; }
  const std::vector<engine::Ref<engine::SceneObject>>& lstChildObject() const;

  engine::Ref<engine::SceneObject> sender;
  engine::Ref<engine::Text> senderTypeText;
  engine::Ref<engine::Text> senderText;
  engine::Ref<engine::SceneObject> context;
  engine::Ref<engine::SceneObject> myContext;
  engine::Ref<engine::SceneObject> timeStampContext;
  engine::Ref<engine::Button> senderClickBtn;
  engine::Ref<engine::Button> contextClickBtn;
  engine::Ref<engine::Image> chatBtnBack;
  engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
  int transSeqId = 0;
  std::string senderNickName;
  std::int64_t senderId = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ChattingPieceLoader& Loader();
  void ResetLayout();
  void FillName(const ChattingMsgStruct& line);

  int padding = 0;  // the layout's right padding as authored
  std::int64_t timeStamp = 0;
  int chatType = -1;
  int hudTabTypeInt = kTabs;
  ChatSpeakType speakType = ChatSpeakType::MAX;
  bool isMyChat = false;
  std::unique_ptr<std::array<std::string, kTabs>> tabTypeStr;
  std::unique_ptr<ChattingPieceLoader> loader_;
};
