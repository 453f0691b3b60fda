#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

namespace KVNC {
class ChattingMessage;
}
namespace engine {
class Component;
}
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace KVNF {
class ChattingMessage;
class LocationInfo;
class LoginPCSlot;
class PCControlChatAlliance;
class sc_detail_pc_info_res;
class sc_friend_list_res;
class sc_postboxlist_res;
class sc_postboxreceive_res;
}  // namespace KVNF

// Chat, friends and mail: the chat manager and its queues, the chat
// panels, the slang filter, the alliance chat state, the friend list and
// the post box. The chat context's play-scene clean-up follows the play
// scene through SceneLifecycle.
class ChatFace {
 public:
  static constexpr std::string_view kFaceName = "chat";

  static constexpr int kCategoryGuild = 3, kCategoryChannel = 5, kCategoryDimension = 6, kCategoryAlliance = 7,
                       kCategorySystem = 8;

  virtual ~ChatFace() = default;

  static ChatFace& Get() { return FaceSlot<ChatFace>::Get(); }

  // ---- UIChattingManager ----
  virtual bool CheckInstantiation() = 0;
  // ChatMsgStructInit then AttachSpeechBaloon(message, requestTranslate,
  // transText, delay): a speech balloon of a field chat record.
  virtual void AttachSpeechBaloon(const KVNF::ChattingMessage& message, bool requestTranslate,
                                  const std::string& transText, float delay) = 0;
  // TranslateText.AsyncTranslate(reqId, source, destination, text): queues a
  // translation; `onTranslated` later receives the translated text. False
  // (and no answer ever) without a translation client.
  virtual bool AsyncTranslate(int reqId, const std::string& source, const std::string& destination,
                              const std::string& text, std::function<void(const std::string&)> onTranslated) = 0;
  // CastChattingMessage (which filters the text), then PushChatingItemContext.
  virtual void PushCommunityMessage(const KVNC::ChattingMessage& message) = 0;
  // SendChattingMessage(message, targetName): a field chat record sent to
  // the field server (the target's name only for a whisper).
  virtual void SendChattingMessage(const KVNF::ChattingMessage& message, const std::string& targetName) = 0;
  // The highest seq among the queued messages of a category, 0 with none.
  virtual std::int64_t LastChatSeq(int category) = 0;
  virtual void PushLocalSystemMessage(int category, const std::string& text) = 0;
  // PushChatingItemContext of a COMMON line in a ChatCategoryType with no
  // sender, target, items or emotion, shown in the chat views.
  virtual void PushChatingItemContext(int category, const std::string& message) = 0;
  // A local line in a category (ChatSpeakType), marked as a system line or not.
  virtual void PushLocalMessage(int category, const std::string& text, bool isSystem) = 0;
  virtual void OnCheckConnectDimensionChat() = 0;
  // A guild member whose guild chat agent is not logged in gets it connected.
  virtual void OnCheckConnectGuildChat() = 0;
  // When the chat panel is the last opened one: its channel box and speak list.
  virtual void ShowChattingChannelBoxAndSpeakList() = 0;
  virtual void ShowChattingHud(bool show) = 0;
  // BaseUIView<UIChattingHUDPanel>.SetViewForUIType: every HUD chat strip
  // shown or hidden, and one opened later the same way.
  virtual void SetChattingHudViewForUIType(bool shown) = 0;
  // UIChattingHUDPanel.SetInstantMazeMode of the open HUD chat strip: its
  // window hidden in the instant maze (true) and shown again (false).
  virtual void SetChattingHudInstantMazeMode(bool inMaze) = 0;
  // The chat panel goes back to its "all" tab.
  virtual void SwitchChatTabAll() = 0;

  // MirelChatFilter.Load: the slang word filter is loaded (once).
  virtual void LoadChatFilter() = 0;
  // MirelChatFilter.Filter(text, Chat): the text with each slang word of
  // the chat filter masked.
  virtual std::string FilterChat(const std::string& text) = 0;

  // ---- MirelChattingAlliance ----
  virtual std::int64_t AllianceServerKey() = 0;
  virtual std::string AllianceSubType() = 0;
  virtual void SetChatAlliance(const KVNF::PCControlChatAlliance* state) = 0;

  // ---- friends ----
  // MirelFriendListManager.Clear, when the friend list manager exists.
  virtual void ClearFriendList() = 0;
  // The nickname-click popup is open; the party invitation of a character.
  virtual bool HasNicknameClickPopup() = 0;
  virtual void OpenPartyInvitation(const std::string& guid) = 0;
  virtual void ShowFriendSummary(const KVNF::sc_detail_pc_info_res& res) = 0;
  // MirelFriendListManager.OnRequestInCapsuleUser(5, ...) and
  // OnRequestFindUser(3, nickName, ...): the users of the player's capsule,
  // or those found by a nickname, whose answer reaches only `onAnswer` (a
  // later request of the same kind takes the place of a pending one). False,
  // with nothing sent, while there is no friend list manager.
  using FriendListAnswer = std::function<void(const KVNF::sc_friend_list_res&)>;
  virtual bool RequestUsersInCapsule(FriendListAnswer onAnswer) = 0;
  virtual bool RequestFindUser(const std::string& nickName, FriendListAnswer onAnswer) = 0;

  // ---- the post box ----
  virtual bool IsPostBoxShown() = 0;
  // UIContentsTopbar.PushContents<UIPostBoxPanel>() with no arguments.
  virtual void OpenPostBoxPanel() = 0;
  // UIContentsTopbar.PushContents<UIPostBoxPanel> with the tab index: the
  // post box as the main content, on that tab.
  virtual void OpenPostBoxPanelAsContents(int tab) = 0;
  // UIContentsTopbar.PushChildConents<UIPostBoxPanel> with the tab index:
  // the post box over the current contents, on that tab.
  virtual void OpenPostBoxPanelOnTab(int tab) = 0;
  virtual void OnPostBoxListRes(const KVNF::sc_postboxlist_res& res) = 0;
  virtual void OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& res) = 0;

  // UIChattingPanel: the last opened full chat view hides when it shows.
  virtual void HideChattingPanel() = 0;
  // The same at once, without the slide and also while the player
  // teleports (UIChattingPanel.Hide(true)): a cut scene starting.
  virtual void ForceHideChattingPanel() = 0;
  // The portrait chat panel's default instance, when it exists, shown
  // (brought over its canvas's other children) or hidden.
  virtual void ShowPortraitChatting(bool show) = 0;
  // The chat panel (its most recently opened view) is shown, and its input
  // field has the focus.
  virtual bool IsChattingPanelShown() = 0;
  virtual bool IsChattingInputFocused() = 0;
  // UIChattingHUDPanel.SetChattingItemFontSize and SetScrollHeight: the
  // open HUD chat panel's line font size and strip height (nothing while
  // it is closed).
  virtual void SetChattingItemFontSize(int size) = 0;
  virtual void SetScrollHeight(float height) = 0;

  // UIContentsTopbar.PushContents<UIFriendListPanel>(), no arguments.
  virtual void OpenFriendListPanel() = 0;

  // ---- the chat panel and popups, as the keyboard reaches them ----
  // UIFindUserPopup.IsShow of the default popup (none: not shown).
  virtual bool IsFindUserPopupShown() = 0;
  // The full chat panel's view is open (shown or not), and
  // UIChattingPanel.Show on it.
  virtual bool HasChattingPanel() = 0;
  virtual void ShowChattingPanel() = 0;

  // UIChattingHUDPanel.UpdateControlActorInfo: the open HUD chat panel
  // shows the local player's info anew (nothing while it is closed).
  virtual void UpdateControlActorInfo() = 0;
  // UIChattingHUDPanel.UpdateChangeCameraModeImage: the open HUD chat
  // panel's camera-mode button follows the current camera preset.
  virtual void UpdateChangeCameraModeImage() = 0;

  // MirelFriendListManager.GetFriendListPosition: where the friends stand
  // (guid, capsule id, nickname; floor, stage type, capsule and local
  // position); empty without the friend list.
  struct FriendLocation {
    std::string guid;
    std::string cuid;
    std::string nickName;
    int floor = 0;
    int stageType = 0;
    engine::Vector3 capsulePos;
    engine::Vector3 localPos;
  };
  virtual std::vector<FriendLocation> GetFriendLocations() { return {}; }
  // MirelFriendListManager.UpdateFriendPosition: the friends among the
  // world map's location entries replace the friend positions; true when
  // any was taken (false, and nothing kept, without the friend list).
  virtual bool UpdateFriendPosition(const google::protobuf::RepeatedPtrField<KVNF::LocationInfo>& locationInfos) {
    (void)locationInfos;
    return false;
  }

  // ---- the nickname menu's buttons ----
  // UIFriendSimplelInfoPopup.Show(guid, nick, null): the user info popup
  // (an empty guid looks the user up by name).
  virtual void ShowUserInfoPopup(const std::string& guid, const std::string& nickname) = 0;
  // UIFriendSimplelInfoPopup.Show(slot, nick, aid): the user info popup over
  // a character's saved summary (no request).
  virtual void ShowSavedUserInfoPopup(const KVNF::LoginPCSlot& slot, const std::string& nickname,
                                      std::int64_t aid) = 0;
  // UIChattingPanel.PrepareWhisper(nick, true, true) on the open full chat panel.
  virtual void PrepareWhisper(const std::string& nickname) = 0;

  // ---- the emoticon panel (UIEmoticonPanel) ----
  // Open and shown; ShowEmoticonPanel opens it under `parent` (a view's
  // component; its own layer without one) and shows it; HideEmoticonPanel
  // hides it when it is open.
  virtual bool IsEmoticonPanelOpen() = 0;
  virtual void ShowEmoticonPanel(engine::Component* parent) = 0;
  virtual void HideEmoticonPanel() = 0;
};
