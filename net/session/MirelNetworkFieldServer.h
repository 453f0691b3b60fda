#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/ResultData.h"
#include "net/session/ReplySlot.h"
#include "services/SocialLoginTypes.h"
#include "util/MirelLocation.h"

namespace KVNF {
class LoginInfo;
class LoginPCCreateInfo;
class cs_commondisplay_submit_req;
class cs_ui_interaction_push;
}  // namespace KVNF

namespace engine { struct Color; }

// The client's session with the field server over the FIELD agent, and the
// static request senders of the field protocol.
//
// Each frame the hub calls Disposal: it drains every pending event of the
// field agent, starts the gateway connect when the agent has been created,
// hands received records to the hub's dispatch, and watches for a lost
// tunnel (the reconnect screen in play and character select, up to 180
// seconds, then the main scene's disconnect handling). When the tunnel opens
// again it logs the player in again through the login manager. Main thread.
class MirelNetworkFieldServer {
 public:
  using LoginResultCallback = ReplySlot<bool>::Callback;

  static constexpr float DEFAULT_WAITDISCONNECT_TICK = 180.0f;

  MirelNetworkFieldServer();

  // The per-frame drain.
  void Disposal();
  // Arms or disarms the disconnect watch from a drained event's status.
  void CheckDisconnect(const ResultData& event);
  // The re-login when the field tunnel opens.
  void ReConnect();
  // Disarms the watch (the app came back to the foreground in play).
  static void ResetDisconnectTimer();

  float waitDisconnectTick() const { return waitDisconnectTick_; }

  static inline bool IsDisconnectTimer = false;
  static inline float checkDisconnectTick = 0.0f;
  // Set by each login sender; the main scene's login answer handler takes
  // it out and calls it with true for result 0 and false otherwise.
  static inline ReplySlot<bool> _ON_SC_LOGIN_RESULT_CALLBACK;

  // The sign-in types whose game login the login manager sends itself
  // (LoginToGameServer); the session sends the others on a re-login.
  static bool SendsGameLoginThroughLoginManager(SOCIAL_LOGIN_TYPE type);

  // ---- login senders ----
  // The account-id login (the developer login): refused, with the callback
  // told false, unless MirelSessionSettings enables it.
  static void SendLogin(const std::string& accountId, LoginResultCallback onResult);
  static void SendLoginByFacebook(const std::string& accessToken, const std::string& userId, LoginResultCallback onResult);
  static void SendLoginByPlayGames(const std::string& accessToken, const std::string& userId, LoginResultCallback onResult);
  static void SendLoginByGoogle(const std::string& accessToken, const std::string& userId, LoginResultCallback onResult);
  static void SendLoginByGameCenter(const std::string& accessToken, const std::string& userId, LoginResultCallback onResult);
  static void SendLoginByApple(const std::string& accessToken, const std::string& userId, LoginResultCallback onResult);
  static void SendLoginBySteam(const std::string& accessToken, const std::string& userId, LoginResultCallback onResult);
  // Sends nothing: there is no guest game login.
  static void SendLoginByGuest(const std::string& accessToken, const std::string& userId);
  // Links the signed-in account to the social account of the type (Google
  // or Facebook; nothing is sent for another type) with the token and user
  // id its sign-in returned.
  static void SendLinkGuest(SOCIAL_LOGIN_TYPE type, const std::string& accessToken, const std::string& userId);
  static void SendLoginSelectPC(const std::string& accountId, int slotIndex, const KVNF::LoginPCCreateInfo* createInfo);

  // ---- characters ----
  static void SendCheckDuplicatePCName(int slotIndex, const KVNF::LoginPCCreateInfo& createInfo);
  static void SendCreateCharacter(int slotIndex, int actorKey, const std::string& name, int area, int faceShape,
                                  int hairShape, const engine::Color& skinColor, const engine::Color& hairColor,
                                  const engine::Color& eyeColor, int dimension, int constellationKey);
  static void SendReturnToSelectPC();
  // Red in bits 24-31, green 16-23, blue 8-15, alpha 0-7; each component x 255, truncated.
  static std::uint32_t PackColor(const engine::Color& color);

  // ---- field ----
  // Play start for the current entry sequence, at most once per non-zero seq.
  static void SendChannelPlayStart();
  static void SendStopMove(float x, float y, float z);
  static void SendChannelAction(const MirelLocation& current, const MirelLocation& target, int type,
                                std::int64_t targetId, std::int64_t value, std::int64_t context,
                                const MirelLocation& target2, bool autoTarget);
  static void SendChannelAction(int type, std::int64_t targetId, std::int64_t value, std::int64_t subId,
                                std::int64_t context, const std::string& text);
  static void SendCommonDisplaySubmit(const KVNF::cs_commondisplay_submit_req& request);
  static void SendCommonDisplaySubmit(int id, int type, int subId, int buttonSubmitId);
  static void SendFreeFightEntryList();
  static void SendFreeFightControlReq(int controlType);
  static void SendFreeFightEntryAdd(int entryId, bool cancel);
  static void SendNpcInteraction(int npcId);
  static void SendExpRevertReq(int moneyType);
  static void SendUpdatePositionReq(const MirelLocation& current, const MirelLocation& target, std::int64_t context,
                                    int eventType, float durationSeconds);
  static void SendClearAllNextActionReq(std::int64_t context);
  static void SendTogglePKReq(bool on);
  static void SendTTowerControlReq(int action, int value);
  static void SendNpcQuestPositionReq(const std::string& questId);
  static void SendDetailPCInfoReq(std::int64_t context, const std::string& guid, const std::optional<std::string>& nickname);
  static void SendFriendListReq(int action, const std::string& nickname);
  static void SendInCapsuleUserReq(int action, const std::string& nickname);
  static void SendFriendActionReq(int action, const std::string& guid, const std::string& nickname, bool bookmark);
  static void SendPCGroggyActionReq();
  static void SendWayPointListReq(int towerKey);
  static void SendWaypointAddReq(std::int64_t aid);
  static void SendWaypointMoveReq(std::int64_t aid, int towerKey, int floor, int typeOption);
  static void SendTTowerRewardGageReq();
  static void SendWorldMapKeyListReq(std::int64_t context, bool all);
  static void SendDropInfo(int action, int actorKey, const std::string& floorId, int dropGroupKey, std::int64_t context);
  static void SendDropInfo(int simpleDropGroupKey, std::int64_t context);
  static void SendWordMapDataListReq(std::int64_t context, const std::vector<std::string>& floorIds);
  static void UIInteractionPushFromSkill(int eventType, int eventValue);
  static void SendUIInteractionPush(const KVNF::cs_ui_interaction_push& push);
  static void SendPrivateShopItemActionReq(int action, std::int64_t value, std::int64_t aid, std::int64_t itemId,
                                           std::int64_t price, int itemKey, const std::vector<std::int64_t>* itemIds,
                                           int invenType, const std::string& message);
  static void SendPrivateShopItemActionForRandomChannelReq();
  static void SendPrivateShopItemActionForChannelReq(int action, std::uint64_t serverId, std::uint32_t roomId);
  static void SendPrivateShopItemListReq(std::int64_t aid);
  static void SendDimensionChangeChannel(int dimensionKey);
  static void SendDimensionSelectReq(int dimensionKey);
  static void SendDeleteDebuffReq(int action, std::int64_t npcActorId);
  static void SendVariableListBuffInfoReq(std::int64_t ownerAid, const std::vector<int>& buffKeys, std::int64_t context);
  static void SendSummonCommandModeChange(int mode);

  // Senders that exist and send nothing.
  static void SendGetEnhanceSkillList() {}
  static void SendEnhanceSkillChange(int, int, int, int) {}
  static void SendEquipRune(std::int64_t, std::int64_t, std::int64_t) {}
  static void SendUnequipRune(std::int64_t, std::int64_t, std::int64_t) {}
  static void SendSellRune(std::int64_t, std::int64_t) {}
  static void SendEnchantRune(std::int64_t, std::int64_t) {}
  static void SendCheat(const std::string&, const std::string&) {}
  static void SendRecallListReq() {}

  // The yaw, degrees 0 to 360, of the direction from one point to another.
  static float YawBetween(const engine::Vector3& from, const engine::Vector3& to);
  // A location counts as set when its server coordinate is off the zero vector.
  static bool IsSet(const engine::Vector3& v);

 private:
  // The fields every login sender fills: the device, language and app
  // version fields, and with them the device's memory, processor and GPU.
  static void FillDeviceLogin(KVNF::LoginInfo& login, const std::string& loginId);
  static void FillCommonLogin(KVNF::LoginInfo& login, const std::string& loginId);
  static void FillVersions(KVNF::LoginInfo& login, bool appleBinary);
  static void FillPush(KVNF::LoginInfo& login);
  static void SendSocialLogin(SOCIAL_LOGIN_TYPE type, const std::string& accessToken, const std::string& userId,
                              LoginResultCallback onResult);

  void AdvanceWatch();

  float waitDisconnectTick_ = DEFAULT_WAITDISCONNECT_TICK;
  ResultData resultData_;
};
