// The request senders of the field protocol (MirelNetworkFieldServer).
#include <cmath>

#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/skill.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelSessionSettings.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/MirelDebug.h"

namespace {

// Builds the field protocol's request records from the caller's arguments and the client's current
// state, and hands them to the connector for the field agent. The login senders share a chain of
// fill helpers that write into one nested LoginInfo, and those that take a callback park it in the
// static reply slot before sending. The movement senders also read the controlled actor, and play
// start keeps its last sequence number in the enter-packet context. No sender waits for an answer
// or returns a result, so replies are matched up elsewhere, through the slot or the context number
// carried in a record.
constexpr const char* kMirelNetworkFieldServerSendersTag = "MirelNetworkFieldServer";

// The senders' one way out: the agent is fixed to FIELD here. It returns nothing, so a sender has
// no outcome to act on after the call.
void SendField(const google::protobuf::Message& record) { ConnectorFace::Get().Send(AGENTTYPE::FIELD, record); }

// A service's token and the user id it names are masked in every debug log
// line from the moment they are sent.
void KeepOutOfLogs(const std::string& accessToken, const std::string& userId) {
  // Both callers do this before SendField, so the two strings are already registered when the
  // connector gets the record and may log it.
  MirelDebug::AddSensitiveText(accessToken);
  MirelDebug::AddSensitiveText(userId);
}

// Leaves the degree field alone. SendChannelAction adds a heading itself, while
// SendUpdatePositionReq sends its positions without one. Callers pass a mutable_ accessor, which
// creates the nested message, so a position counts as present even when its coordinates are zero.
void SetPosition(KVNF::Position& pos, const engine::Vector3& v) {
  pos.set_x(v.x);
  pos.set_y(v.y);
  pos.set_z(v.z);
}

}  // namespace

// ----------------------------------------------------------------- login

void MirelNetworkFieldServer::FillDeviceLogin(KVNF::LoginInfo& login, const std::string& loginId) {
  // The base layer of the login info. SendLinkGuest uses it directly, while the other senders
  // reach it through FillCommonLogin.
  const MirelDeviceInfo device = PlatformFace::Get().DeviceInfo();
  ConnectorFace& port = ConnectorFace::Get();
  login.set_login_id(loginId);
  login.set_system_language(device.system_language);
  const NullableString& app = MirelLanguageSetting::GetLanguageApp();
  login.set_app_language(app.str());
  login.set_device_id(device.device_id);
  login.set_device_type(device.device_type);
  login.set_device_name(device.device_name);
  login.set_os_name(device.os_name);
  login.set_detected_language(port.LanguageName());
  // Regions are appended, not replaced, so filling the same record twice would repeat them.
  for (const std::string& region : port.RegionName()) login.add_detected_region(region);
  login.set_version_app(ClientCoreFace::Get().VersionsApp());
}

// Adds the three hardware fields on top of the device layer. A field set here does not reach the
// guest link request, which stops at FillDeviceLogin; put a field there if both kinds of request
// need it.
void MirelNetworkFieldServer::FillCommonLogin(KVNF::LoginInfo& login, const std::string& loginId) {
  FillDeviceLogin(login, loginId);
  const MirelDeviceInfo device = PlatformFace::Get().DeviceInfo();
  login.set_device_memory(device.device_memory);
  login.set_device_cpu(device.device_cpu);
  login.set_device_gpu(device.device_gpu);
}

void MirelNetworkFieldServer::FillVersions(KVNF::LoginInfo& login, bool appleBinary) {
  const std::optional<MirelVersionsRecord> record = ClientCoreFace::Get().BaseVersionRecord();
  // Without a version record the three fields below stay unset and the request still goes out. The
  // app version is not affected, because FillDeviceLogin takes it from another call.
  if (!record) return;
  login.set_version_protocol(record->version_protocol);
  login.set_version_resource(record->version_resource);
  // The same field carries one of two values: the record's version_binary for an Apple login and
  // its client_version for the rest. Only SendSocialLogin with type APPLE passes true.
  login.set_version_binary(appleBinary ? record->version_binary : record->client_version);
}

void MirelNetworkFieldServer::FillPush(KVNF::LoginInfo& login) {
  const std::optional<std::string> token = PlatformFace::Get().FirebaseToken();
  // A missing token leaves device_token unset, but the two push consents are still written.
  if (token) login.set_device_token(*token);
  SettingsFace& settings = SettingsFace::Get();
  login.set_allow_push(settings.IsDayPushAlram());
  login.set_allow_night(settings.IsNightPushAlram());
}

void MirelNetworkFieldServer::SendLogin(const std::string& accountId, LoginResultCallback onResult) {
  // A refusal returns before the reply slot is touched, so a callback already waiting there stays.
  // The caller's own callback runs synchronously with false, before SendLogin returns; an empty
  // one is skipped.
  if (!MirelSessionSettings::DevelopLoginEnabled()) {
    engine::Log::Error(kMirelNetworkFieldServerSendersTag, "SendLogin: the account-id login is a developer login and is not enabled");
    if (onResult) onResult(false);
    return;
  }
  // The callback is stored before the record is sent, so the slot is filled by the time an answer
  // can be handled. It is moved from here and must not be used further down.
  _ON_SC_LOGIN_RESULT_CALLBACK.Wait(std::move(onResult));
  ClientCoreFace& core = ClientCoreFace::Get();
  KVNF::cs_login_req req;
  // The accessor creates the nested message and returns a reference into req, so the fill helpers
  // write straight into the record that is sent.
  KVNF::LoginInfo& login = *req.mutable_login();
  FillCommonLogin(login, accountId);
  login.set_version(core.AppVersion());
  // The developer login sends the version record's fields only in launcher mode, whereas
  // SendSocialLogin fills them on each call.
  if (core.isLauncherMode()) FillVersions(login, false);
  login.set_session_key(MirelSessionSettings::DevelopSessionKey());
  login.set_session_gaid(core.gaid());
  login.set_session_adid(core.adid());
  login.set_market_login_type(core.MarketLoginType());
  FillPush(login);
  SendField(req);
}

// Shared body of the six social senders, which differ only in the type they pass. The user id
// becomes the login id and the access token becomes the session key. The type then decides which
// version, advertising and push fields are filled, so a new sign-in type has to be checked against
// each of the conditions below.
void MirelNetworkFieldServer::SendSocialLogin(SOCIAL_LOGIN_TYPE type, const std::string& accessToken,
                                              const std::string& userId, LoginResultCallback onResult) {
  _ON_SC_LOGIN_RESULT_CALLBACK.Wait(std::move(onResult));
  ClientCoreFace& core = ClientCoreFace::Get();
  KVNF::cs_login_req req;
  KVNF::LoginInfo& login = *req.mutable_login();
  FillCommonLogin(login, userId);
  login.set_login_type(static_cast<int>(type));
  // A Facebook login leaves out this one field, but it still carries version_app from
  // FillDeviceLogin and whatever FillVersions adds.
  if (type != SOCIAL_LOGIN_TYPE::FACEBOOK) login.set_version(core.AppVersion());
  FillVersions(login, type == SOCIAL_LOGIN_TYPE::APPLE);
  login.set_session_key(accessToken);
  KeepOutOfLogs(accessToken, userId);
  // A Steam login carries neither of the two session ids nor the market login type.
  if (type != SOCIAL_LOGIN_TYPE::STEAM) {
    login.set_session_gaid(core.gaid());
    login.set_session_adid(core.adid());
    login.set_market_login_type(core.MarketLoginType());
  }
  // The push fields come in three variants. Facebook fills them with a warning for each missing
  // source, Game Center and Apple send none, and the default case, which PlayGames, Google and
  // Steam reach, uses FillPush.
  switch (type) {
    case SOCIAL_LOGIN_TYPE::FACEBOOK: {
      const std::optional<std::string> token = PlatformFace::Get().FirebaseToken();
      if (token) {
        login.set_device_token(*token);
      } else {
        engine::Log::Warning(kMirelNetworkFieldServerSendersTag, "NOT LOADED MirelFirebaseControl...!");
      }
      SettingsFace& settings = SettingsFace::Get();
      // This guard exists only on the Facebook path. With no settings loaded both consents stay
      // unset, a warning is logged and the login is still sent.
      if (settings.HasSetting()) {
        login.set_allow_push(settings.IsDayPushAlram());
        login.set_allow_night(settings.IsNightPushAlram());
      } else {
        engine::Log::Warning(kMirelNetworkFieldServerSendersTag, "NOT LOADED MirelSetting...!");
      }
      break;
    }
    case SOCIAL_LOGIN_TYPE::GAMECENTER:
    case SOCIAL_LOGIN_TYPE::APPLE:
      break;
    default:
      FillPush(login);
      break;
  }
  SendField(req);
}

void MirelNetworkFieldServer::SendLoginByFacebook(const std::string& accessToken, const std::string& userId,
                                                  LoginResultCallback onResult) {
  SendSocialLogin(SOCIAL_LOGIN_TYPE::FACEBOOK, accessToken, userId, std::move(onResult));
}

void MirelNetworkFieldServer::SendLoginByPlayGames(const std::string& accessToken, const std::string& userId,
                                                   LoginResultCallback onResult) {
  SendSocialLogin(SOCIAL_LOGIN_TYPE::PLAYGAMES, accessToken, userId, std::move(onResult));
}

void MirelNetworkFieldServer::SendLoginByGoogle(const std::string& accessToken, const std::string& userId,
                                                LoginResultCallback onResult) {
  SendSocialLogin(SOCIAL_LOGIN_TYPE::GOOGLE, accessToken, userId, std::move(onResult));
}

void MirelNetworkFieldServer::SendLoginByGameCenter(const std::string& accessToken, const std::string& userId,
                                                    LoginResultCallback onResult) {
  SendSocialLogin(SOCIAL_LOGIN_TYPE::GAMECENTER, accessToken, userId, std::move(onResult));
}

void MirelNetworkFieldServer::SendLoginByApple(const std::string& accessToken, const std::string& userId,
                                               LoginResultCallback onResult) {
  SendSocialLogin(SOCIAL_LOGIN_TYPE::APPLE, accessToken, userId, std::move(onResult));
}

void MirelNetworkFieldServer::SendLoginBySteam(const std::string& accessToken, const std::string& userId,
                                               LoginResultCallback onResult) {
  SendSocialLogin(SOCIAL_LOGIN_TYPE::STEAM, accessToken, userId, std::move(onResult));
}

// There is no callback parameter, so the caller learns no outcome, and the reply slot is left as
// it was. The casts to void only mark the arguments as deliberately unused.
void MirelNetworkFieldServer::SendLoginByGuest(const std::string& accessToken, const std::string& userId) {
  (void)accessToken;
  (void)userId;
}

void MirelNetworkFieldServer::SendLinkGuest(SOCIAL_LOGIN_TYPE type, const std::string& accessToken,
                                            const std::string& userId) {
  // Another type returns here before anything is logged or built. As this sender takes no
  // callback, the caller gets no sign that the call did nothing.
  if (type != SOCIAL_LOGIN_TYPE::GOOGLE && type != SOCIAL_LOGIN_TYPE::FACEBOOK) return;
  // The log names the request only: the token and the user id stay out.
  engine::Log::Info(kMirelNetworkFieldServerSendersTag, "SendLinkGuest - {}", SocialLoginTypeName(type));
  KVNF::cs_link_guest_req req;
  KVNF::LoginInfo& login = *req.mutable_linked();
  FillDeviceLogin(login, userId);
  login.set_login_type(static_cast<int>(type));
  login.set_session_key(accessToken);
  KeepOutOfLogs(accessToken, userId);
  // False selects client_version for the binary field, the same choice a Google or Facebook login
  // makes.
  FillVersions(login, false);
  SendField(req);
}

void MirelNetworkFieldServer::SendLoginSelectPC(const std::string& accountId, int slotIndex,
                                                const KVNF::LoginPCCreateInfo* createInfo) {
  ClientCoreFace& core = ClientCoreFace::Get();
  KVNF::cs_login_select_pc_req req;
  KVNF::LoginInfo& login = *req.mutable_login();
  FillCommonLogin(login, accountId);
  login.set_version(core.AppVersion());
  login.set_session_key(MirelSessionSettings::DevelopSessionKey());
  // The caller passes the slot index as the client counts it, and the core converts it to the
  // absolute one. Passing an index that is already absolute would convert it twice.
  req.set_slot_index(core.GetAbsoluteSlotIndex(slotIndex));
  // Null leaves createinfo absent from the record. Otherwise the message is copied, so the caller
  // keeps ownership and may release it after the call.
  if (createInfo) *req.mutable_createinfo() = *createInfo;
  SendField(req);
}

// ------------------------------------------------------------ characters

void MirelNetworkFieldServer::SendCheckDuplicatePCName(int slotIndex, const KVNF::LoginPCCreateInfo& createInfo) {
  KVNF::cs_check_duplicate_pc_name_req req;
  // Uses the same slot conversion as SendLoginSelectPC, so both requests name a given slot by the
  // same number.
  req.set_slot_index(ClientCoreFace::Get().GetAbsoluteSlotIndex(slotIndex));
  *req.mutable_createinfo() = createInfo;
  SendField(req);
}

std::uint32_t MirelNetworkFieldServer::PackColor(const engine::Color& color) {
  // Scales a component by 255 and drops the fraction, so (1, 0.5, 0, 1) gives FF, 7F, 00, FF and
  // packs to 0xFF7F00FF. The step through a signed integer matters because converting a negative
  // float directly to unsigned is undefined. The mask keeps a component outside 0 to 1 from
  // spilling into its neighbours: 1.01 scales to 257 and is kept as 1.
  auto channel = [](float v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(v * 255.0f)) & 0xFFu; };
  return channel(color.r) << 24 | channel(color.g) << 16 | channel(color.b) << 8 | channel(color.a);
}

void MirelNetworkFieldServer::SendCreateCharacter(int slotIndex, int actorKey, const std::string& name, int area,
                                                  int faceShape, int hairShape, const engine::Color& skinColor,
                                                  const engine::Color& hairColor, const engine::Color& eyeColor,
                                                  int dimension, int constellationKey) {
  (void)area;              // not sent
  (void)constellationKey;  // not sent
  KVNF::cs_login_create_pc_req req;
  req.set_context(0);
  // Creation maps the slot through the dimension key, unlike the name check and the character
  // selection, which use GetAbsoluteSlotIndex. The slot index here is therefore relative to the
  // dimension passed along with it.
  req.set_slot_index(ClientCoreFace::Get().GetSlotIndexByDimensionKey(dimension, slotIndex));
  KVNF::LoginPCCreateInfo& info = *req.mutable_createinfo();
  info.set_pc_name(name);
  info.set_actor_key(actorKey);
  info.set_shape_face(faceShape);
  info.set_shape_hair(hairShape);
  info.set_dimension(dimension);
  info.set_color_skin(PackColor(skinColor));
  info.set_color_hair(PackColor(hairColor));
  info.set_color_eye(PackColor(eyeColor));
  SendField(req);
}

void MirelNetworkFieldServer::SendReturnToSelectPC() {
  SendField(KVNF::cs_return_to_select_pc_req());
  // The checker is cleared as soon as the request has been handed over, without waiting for the
  // server's answer.
  TutorialsFace::Get().ClearContentMapChecker();
}

// ----------------------------------------------------------------- field

void MirelNetworkFieldServer::SendChannelPlayStart() {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  const std::int64_t seq = context.Seq();
  // Compares with the last number sent, so calls with seq 5, 5, 6 send two records. Seq 0 is
  // exempt from the check and is not stored, so it is sent on each call and does not erase the
  // remembered number.
  if (seq != 0 && seq == context.SendedPlayStartSeq()) return;
  if (seq != 0) context.SetSendedPlayStartSeq(seq);
  KVNF::cs_channel_playstart_req req;
  req.set_context(1);
  req.set_seq(seq);
  SendField(req);
}

// The limit applies to the squared length, so a vector shorter than 0.00001 counts as unset. A
// length of 0.001 squares to 1e-6 and is set. SendChannelAction also applies this to a difference
// of two points, where it means that they are apart.
bool MirelNetworkFieldServer::IsSet(const engine::Vector3& v) { return v.SqrMagnitude() >= 1e-10f; }

float MirelNetworkFieldServer::YawBetween(const engine::Vector3& from, const engine::Vector3& to) {
  const engine::Vector3 d = to - from;
  // With x as the first argument the angle is 0 towards +z and grows towards +x, so (1, 0, 0)
  // gives 90. Height plays no part.
  float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
  if (yaw < 0.0f) yaw += 360.0f;
  // Needed after the addition above: a tiny negative angle such as -0.000001 plus 360 rounds to
  // exactly 360 in a float. This turns it into 0 and keeps the result below 360.
  if (yaw >= 360.0f) yaw -= 360.0f;
  return yaw;
}

void MirelNetworkFieldServer::SendChannelAction(const MirelLocation& current, const MirelLocation& target, int type,
                                                std::int64_t targetId, std::int64_t value, std::int64_t context,
                                                const MirelLocation& target2, bool autoTarget) {
  ActorsFace& actors = ActorsFace::Get();
  // With no controlled actor the action is dropped silently, as the heading, speed and selected
  // target below are read through that actor's service.
  if (!actors.HasControlActor()) return;
  float heading = actors.ControlActorYaw();
  KVNF::cs_channel_action_req req;
  KVNF::Command& command = *req.mutable_command();
  // Speed goes out only with the two move events; for another type the field stays absent.
  if (type == ActorsFace::kActorEventMove || type == ActorsFace::kActorEventReserveMove) {
    command.set_movespd(actors.GetMoveSpd());
  }
  const engine::Vector3& cur = current.serverCoord;
  // The heading starts as the actor's own yaw and is replaced only when the target lies apart from
  // the current point. It must be settled before the positions are written, because the same value
  // goes into each of them.
  if (IsSet(target.serverCoord - cur) && !autoTarget) heading = YawBetween(cur, target.serverCoord);
  if (IsSet(cur)) {
    SetPosition(*command.mutable_current_pos(), cur);
    command.mutable_current_pos()->set_degree(heading);
  }
  // In auto-target mode neither target position is sent, and the record names the selected target
  // by id further down instead.
  if (IsSet(target.serverCoord) && !autoTarget) {
    SetPosition(*command.mutable_target_pos(), target.serverCoord);
    command.mutable_target_pos()->set_degree(heading);
  }
  if (IsSet(target2.serverCoord) && !autoTarget) {
    SetPosition(*command.mutable_target_pos2(), target2.serverCoord);
    command.mutable_target_pos2()->set_degree(heading);
  }
  command.set_id(type);
  command.set_duration(0);
  command.set_value(value);
  command.set_seq(0);
  command.set_context(context);
  // The two modes fill different id fields. With auto-target the targetId argument is ignored, and
  // a negative selected id leaves current_target_id unset.
  if (autoTarget) {
    const std::int64_t selected = actors.SelectedTargetId();
    if (selected >= 0) command.set_current_target_id(selected);
  } else {
    command.set_target_id(targetId);
  }
  SendField(req);
}

void MirelNetworkFieldServer::SendStopMove(float x, float y, float z) {
  // The coordinates arrive in client space, and the conversion supplies the serverCoord that
  // SendChannelAction reads. Passing the one location as both current and target makes their
  // difference zero, so the actor keeps its yaw, and the zero third location leaves out
  // target_pos2.
  const MirelLocation at = MirelLocation::Get(engine::Vector3(x, y, z), MirelLocation::CoordType::Client, "");
  SendChannelAction(at, at, ActorsFace::kActorEventMove, 0, 0, ClientCoreFace::Get().GetGenerateContext(),
                    MirelLocation::zero(), false);
}

// The overload for actions without a place. It needs no controlled actor, sends no positions or
// speed, and carries a text and a sub id instead. The target id is written as given.
void MirelNetworkFieldServer::SendChannelAction(int type, std::int64_t targetId, std::int64_t value,
                                                std::int64_t subId, std::int64_t context, const std::string& text) {
  KVNF::cs_channel_action_req req;
  KVNF::Command& command = *req.mutable_command();
  command.set_string_value(text);
  command.set_id(type);
  command.set_sub_id(subId);
  command.set_duration(0);
  command.set_target_id(targetId);
  command.set_value(value);
  command.set_seq(0);
  command.set_context(context);
  SendField(req);
}

void MirelNetworkFieldServer::SendCommonDisplaySubmit(const KVNF::cs_commondisplay_submit_req& request) {
  SendField(request);
}

// The parameters are all int and the type comes before the sub id, so a swapped pair still
// compiles. Check the order at each call.
void MirelNetworkFieldServer::SendCommonDisplaySubmit(int id, int type, int subId, int buttonSubmitId) {
  KVNF::cs_commondisplay_submit_req req;
  req.set_id(id);
  req.set_sub_id(subId);
  req.set_submit_type(type);
  req.set_button_submit_id(buttonSubmitId);
  SendField(req);
}

void MirelNetworkFieldServer::SendFreeFightEntryList() { SendField(KVNF::cs_freefight_entry_list_req()); }

void MirelNetworkFieldServer::SendFreeFightControlReq(int controlType) {
  KVNF::cs_freefight_control_req req;
  req.set_control_type(controlType);
  SendField(req);
}

void MirelNetworkFieldServer::SendFreeFightEntryAdd(int entryId, bool cancel) {
  KVNF::cs_freefight_entry_add_req req;
  req.set_entry_id(entryId);
  req.set_cancel(cancel);
  SendField(req);
}

void MirelNetworkFieldServer::SendNpcInteraction(int npcId) {
  KVNF::cs_npc_interaction_req req;
  req.set_npcid(npcId);
  SendField(req);
}

void MirelNetworkFieldServer::SendExpRevertReq(int moneyType) {
  KVNF::cs_extra_exp_revert_req req;
  req.set_money_type(moneyType);
  SendField(req);
}

void MirelNetworkFieldServer::SendUpdatePositionReq(const MirelLocation& current, const MirelLocation& target,
                                                    std::int64_t context, int eventType, float durationSeconds) {
  KVNF::cs_channel_update_position_req req;
  req.set_context(context);
  // Unlike SendChannelAction, this writes both positions unconditionally, so a zero vector is sent
  // as a real position, and no heading is set.
  SetPosition(*req.mutable_current_pos(), current.serverCoord);
  SetPosition(*req.mutable_target_pos(), target.serverCoord);
  req.set_event_type(eventType);
  // Seconds become whole milliseconds with the fraction cut off, so 1.25 gives 1250. A float just
  // under its decimal value loses one: 0.7f is stored as 0.69999999 and gives 699.
  req.set_duration(static_cast<std::int64_t>(static_cast<double>(durationSeconds) * 1000.0));
  SendField(req);
}

void MirelNetworkFieldServer::SendClearAllNextActionReq(std::int64_t context) {
  KVNF::cs_channel_clear_all_nextaction_req req;
  req.set_context(context);
  SendField(req);
}

void MirelNetworkFieldServer::SendTogglePKReq(bool on) {
  KVNF::cs_channel_toggle_pk_req req;
  req.set_toggle_on(on);
  SendField(req);
}

void MirelNetworkFieldServer::SendTTowerControlReq(int action, int value) {
  KVNF::cs_ttower_control_req req;
  req.set_action(action);
  req.set_value(value);
  SendField(req);
}

void MirelNetworkFieldServer::SendNpcQuestPositionReq(const std::string& questId) {
  KVNF::cs_npc_position_req req;
  // The field is a repeated one, but this sender puts a single quest in each request.
  req.add_quest_id(questId);
  SendField(req);
}

void MirelNetworkFieldServer::SendDetailPCInfoReq(std::int64_t context, const std::string& guid,
                                                  const std::optional<std::string>& nickname) {
  KVNF::cs_detail_pc_info_req req;
  // The record carries one key or the other, not both. A nickname that is present and not empty
  // wins, and the guid is then ignored.
  if (nickname && !nickname->empty()) {
    req.set_nickname(*nickname);
  } else {
    req.set_guid(guid);
  }
  req.set_context(context);
  SendField(req);
}

void MirelNetworkFieldServer::SendFriendListReq(int action, const std::string& nickname) {
  KVNF::cs_friend_list_req req;
  req.set_action(action);
  req.set_nickname(nickname);
  SendField(req);
}

void MirelNetworkFieldServer::SendInCapsuleUserReq(int action, const std::string& nickname) {
  // Goes out as a friend list request, so the action value is all that tells the two uses apart.
  SendFriendListReq(action, nickname);
}

void MirelNetworkFieldServer::SendFriendActionReq(int action, const std::string& guid, const std::string& nickname,
                                                  bool bookmark) {
  KVNF::cs_friend_action_req req;
  req.set_action(action);
  req.set_guid(guid);
  req.set_nickname(nickname);
  req.set_bookmark(bookmark);
  SendField(req);
}

void MirelNetworkFieldServer::SendPCGroggyActionReq() { SendField(KVNF::cs_groggy_action_req()); }

void MirelNetworkFieldServer::SendWayPointListReq(int towerKey) {
  KVNF::cs_waypoint_list_req req;
  req.set_ttowerkey(towerKey);
  // The tower key doubles as the context number, so this sender takes no context from its caller.
  req.set_context(towerKey);
  SendField(req);
}

void MirelNetworkFieldServer::SendWaypointAddReq(std::int64_t aid) {
  KVNF::cs_waypoint_add_req req;
  req.set_aid(aid);
  SendField(req);
}

void MirelNetworkFieldServer::SendWaypointMoveReq(std::int64_t aid, int towerKey, int floor, int typeOption) {
  KVNF::cs_waypoint_move_req req;
  req.set_current_aid(aid);
  // The destination sits in a nested message, while the actor id set above names the waypoint the
  // move starts from.
  KVNF::WaypointInfo& target = *req.mutable_target();
  target.set_ttowerkey(towerKey);
  target.set_floor(floor);
  target.set_typeoption(typeOption);
  SendField(req);
}

void MirelNetworkFieldServer::SendTTowerRewardGageReq() { SendField(KVNF::cs_ttower_reward_gauge_req()); }

void MirelNetworkFieldServer::SendWorldMapKeyListReq(std::int64_t context, bool all) {
  KVNF::cs_worldmap_keylist_req req;
  req.set_context(context);
  req.set_all(all);
  SendField(req);
}

void MirelNetworkFieldServer::SendDropInfo(int action, int actorKey, const std::string& floorId, int dropGroupKey,
                                           std::int64_t context) {
  KVNF::cs_drop_info_req req;
  req.set_action(action);
  req.set_actor_key(actorKey);
  req.set_suid(floorId);
  req.set_dropgroup_key(dropGroupKey);
  req.set_context(context);
  SendField(req);
}

void MirelNetworkFieldServer::SendDropInfo(int simpleDropGroupKey, std::int64_t context) {
  KVNF::cs_drop_info_req req;
  // The short overload writes its key to dropgroup_key_simple, not to the dropgroup_key of the
  // longer one. It fixes the action at 1 and leaves the actor key and suid unset.
  req.set_dropgroup_key_simple(simpleDropGroupKey);
  req.set_action(1);
  req.set_context(context);
  SendField(req);
}

void MirelNetworkFieldServer::SendWordMapDataListReq(std::int64_t context, const std::vector<std::string>& floorIds) {
  KVNF::cs_worldmap_datalist_req req;
  req.set_context(context);
  // Ids keep their order and duplicates are not removed. An empty list still sends the request,
  // with the context alone.
  for (const std::string& id : floorIds) req.add_suids(id);
  SendField(req);
}

void MirelNetworkFieldServer::UIInteractionPushFromSkill(int eventType, int eventValue) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  // The tag and the zero context are fixed here, so the caller varies only the event type and
  // value. A push with another tag goes through SendUIInteractionPush.
  push.set_ui_tagid("skill_manage");
  push.set_event_type(eventType);
  push.set_event_value(eventValue);
  SendField(push);
}

void MirelNetworkFieldServer::SendUIInteractionPush(const KVNF::cs_ui_interaction_push& push) { SendField(push); }

void MirelNetworkFieldServer::SendPrivateShopItemActionReq(int action, std::int64_t value, std::int64_t aid,
                                                           std::int64_t itemId, std::int64_t price, int itemKey,
                                                           const std::vector<std::int64_t>* itemIds, int invenType,
                                                           const std::string& message) {
  // Raises the indicator before the request goes out. Nothing in this method ends it, so that has
  // to happen elsewhere; the same holds for the other senders here that start it.
  UIFrameworkFace::Get().StartIndicator();
  KVNF::cs_privateshop_item_action_req req;
  req.set_msg(message);
  req.set_action(action);
  req.set_aid(aid);
  req.set_item_id(itemId);
  req.set_price(price);
  req.set_value(value);
  req.set_item_key(itemKey);
  req.set_inven_type(invenType);
  // A null pointer and an empty vector have the same effect: no item ids in the record. The vector
  // is only read during the call and stays the caller's.
  if (itemIds) {
    for (std::int64_t id : *itemIds) req.add_item_ids(id);
  }
  SendField(req);
}

void MirelNetworkFieldServer::SendPrivateShopItemActionForRandomChannelReq() {
  UIFrameworkFace::Get().StartIndicator();
  KVNF::cs_privateshop_item_action_req req;
  // Only the action is set, to a fixed 10. The shop, item and channel fields are all left unset.
  req.set_action(10);
  SendField(req);
}

void MirelNetworkFieldServer::SendPrivateShopItemActionForChannelReq(int action, std::uint64_t serverId,
                                                                     std::uint32_t roomId) {
  // Shares its record type with the item senders but fills just the action, server and room, so an
  // action passed here should be one that needs no item or price.
  UIFrameworkFace::Get().StartIndicator();
  KVNF::cs_privateshop_item_action_req req;
  req.set_action(action);
  req.set_server_sid(serverId);
  req.set_room_id(roomId);
  SendField(req);
}

void MirelNetworkFieldServer::SendPrivateShopItemListReq(std::int64_t aid) {
  KVNF::cs_privateshop_item_list_req req;
  req.set_aid(aid);
  SendField(req);
}

void MirelNetworkFieldServer::SendDimensionChangeChannel(int dimensionKey) {
  // Starts the indicator, which SendDimensionSelectReq does not. The two take the same dimension
  // key but send different records, so they are not interchangeable.
  UIFrameworkFace::Get().StartIndicator();
  KVNF::cs_change_dimension_capsule_req req;
  req.set_dimension(dimensionKey);
  SendField(req);
}

void MirelNetworkFieldServer::SendDimensionSelectReq(int dimensionKey) {
  KVNF::cs_dimension_select_req req;
  req.set_dimension(dimensionKey);
  SendField(req);
}

void MirelNetworkFieldServer::SendDeleteDebuffReq(int action, std::int64_t npcActorId) {
  KVNF::cs_delete_debuff_passiveskill_by_npc_req req;
  req.set_action(action);
  req.set_owner_npc_aid(npcActorId);
  SendField(req);
}

void MirelNetworkFieldServer::SendVariableListBuffInfoReq(std::int64_t ownerAid, const std::vector<int>& buffKeys,
                                                          std::int64_t context) {
  KVNF::cs_variable_buff_info_list_req req;
  req.set_owner_aid(ownerAid);
  // The keys are copied one by one in the caller's order. An empty list still sends the owner and
  // the context.
  for (int key : buffKeys) req.add_buff_key_list(key);
  req.set_context(context);
  SendField(req);
}

void MirelNetworkFieldServer::SendSummonCommandModeChange(int mode) {
  KVNF::cs_guardian_mode_change_req req;
  // The mode travels in the record's type field and is passed on without a range check.
  req.set_type(mode);
  SendField(req);
}
