#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/connector/records/shared_texts.pb.h"
#include "services/ChatFace.h"
#include "services/testing/RecordingDouble.h"

// Records the chat calls and answers from its fields (provide it with ScopedFace).
class RecordingChat : public ChatFace, public RecordingDouble {
 public:
  bool CheckInstantiation() override { return checkInstantiation; }
  // Keeps the translation requests for the test to answer.
  bool AsyncTranslate(int reqId, const std::string& source, const std::string& destination, const std::string& text,
                      std::function<void(const std::string&)> onTranslated) override {
    Note("AsyncTranslate", reqId, source, destination, text);
    translations.push_back(std::move(onTranslated));
    return true;
  }
  std::vector<std::function<void(const std::string&)>> translations;
  void AttachSpeechBaloon(const KVNF::ChattingMessage& message, bool requestTranslate, const std::string& transText,
                          float delay) override {
    Note("AttachSpeechBaloon", message.sender_id(), requestTranslate, transText, delay);
  }
  void PushCommunityMessage(const KVNC::ChattingMessage& /*message*/) override { Note("PushCommunityMessage"); }
  std::int64_t LastChatSeq(int category) override {
    auto it = lastChatSeq.find(category);
    return it == lastChatSeq.end() ? 0 : it->second;
  }
  void PushLocalMessage(int category, const std::string& text, bool isSystem) override {
    Note("PushLocalMessage", category, text, isSystem);
  }
  void PushChatingItemContext(int category, const std::string& message) override {
    Note("PushChatingItemContext", category, message);
  }
  void PushLocalSystemMessage(int category, const std::string& text) override {
    Note("PushLocalSystemMessage", category, text);
  }
  void OnCheckConnectDimensionChat() override { Note("OnCheckConnectDimensionChat"); }
  void ShowChattingChannelBoxAndSpeakList() override { Note("ShowChattingChannelBoxAndSpeakList"); }
  void ShowChattingHud(bool show) override { Note("ShowChattingHud", show); }
  void SwitchChatTabAll() override { Note("SwitchChatTabAll"); }
  void LoadChatFilter() override { Note("LoadChatFilter"); }
  std::int64_t AllianceServerKey() override { return allianceServerKey; }
  std::string AllianceSubType() override { return allianceSubType; }
  void SetChatAlliance(const KVNF::PCControlChatAlliance* state) override { Note("SetChatAlliance", state != nullptr); }
  void ClearFriendList() override { Note("ClearFriendList"); }
  bool HasNicknameClickPopup() override { return hasNicknameClickPopup; }
  void OpenPartyInvitation(const std::string& guid) override { Note("OpenPartyInvitation", guid); }
  void ShowFriendSummary(const KVNF::sc_detail_pc_info_res& /*res*/) override { Note("ShowFriendSummary"); }
  bool IsPostBoxShown() override { return isPostBoxShown; }
  void OpenPostBoxPanel() override { Note("OpenPostBoxPanel"); }
  void OnPostBoxListRes(const KVNF::sc_postboxlist_res& /*res*/) override { Note("OnPostBoxListRes"); }
  void OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& /*res*/) override { Note("OnPostBoxReceiveRes"); }

  void HideChattingPanel() override {
    Note("HideChattingPanel");
    chattingPanelShown = false;
  }
  void SetChattingItemFontSize(int size) override { Note("SetChattingItemFontSize", size); }
  void SetScrollHeight(float height) override { Note("SetScrollHeight", height); }
  // The answers of the queries.
  bool checkInstantiation = false;
  std::int64_t allianceServerKey = 0;
  std::string allianceSubType;
  bool hasNicknameClickPopup = false;
  bool isPostBoxShown = false;
  std::map<int, std::int64_t> lastChatSeq;  // by category
  bool IsChattingPanelShown() override { return chattingPanelShown; }
  bool IsChattingInputFocused() override { return chattingInputFocused; }
  bool chattingPanelShown = false, chattingInputFocused = false;
  void OpenFriendListPanel() override { Note("OpenFriendListPanel"); }

  bool IsFindUserPopupShown() override { return findUserPopupShown; }
  // The full chat view: open when `chattingPanel` is set; Show and Hide
  // change `chattingPanelShown`.
  bool HasChattingPanel() override { return chattingPanel; }
  void ShowChattingPanel() override {
    Note("ShowChattingPanel");
    chattingPanelShown = true;
  }
  bool findUserPopupShown = false;
  bool chattingPanel = false;

  void UpdateControlActorInfo() override { Note("UpdateControlActorInfo"); }
};
