/*
 * Drains the field agent each frame, keeps the game's connection state up to date and restores the
 * login when the tunnel opens again. Every drained event also feeds a disconnect watch: a status
 * other than TUNNEL_OPENED starts it, TUNNEL_OPENED stops it, and AdvanceWatch ends the game
 * session if it runs too long. On TUNNEL_OPENED, ReConnect picks the path for the attached social
 * service, either straight to the game login or through a new sign-in whose callback sends it.
 * ClientCoreFace holds the exit reason and game mode that steer these steps.
 */
#include "net/session/MirelNetworkFieldServer.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/ResultData.h"
#include "net/session/MirelNetwork.h"
#include "net/session/NetworkMain.h"
#include "services/PlatformFace.h"
#include "services/UIFrameworkFace.h"

namespace {

constexpr const char* kTag = "MirelNetworkFieldServer";

}  // namespace

MirelNetworkFieldServer::MirelNetworkFieldServer() = default;

// Clears flag and count together; a count left over would shorten the next wait.
void MirelNetworkFieldServer::ResetDisconnectTimer() {
  IsDisconnectTimer = false;
  checkDisconnectTick = 0.0f;
}

void MirelNetworkFieldServer::Disposal() {
  ClientCoreFace& core = ClientCoreFace::Get();
  if (core.isClosingApp() || core.isRecheckVersion()) return;
  // Runs before the drain and without needing an event, because a lost connection may deliver
  // nothing more. An opening drained in this same frame therefore comes too late to stop a wait
  // that has just run out.
  AdvanceWatch();
  ConnectorFace& port = ConnectorFace::Get();
  while (port.Recv(AGENTTYPE::FIELD, resultData_)) {
    core.SetAgentStatus(resultData_.agentStatus);
    CheckDisconnect(resultData_);
    // Tested after CheckDisconnect, so the watch still sees the event that is then left
    // undispatched. Events behind it stay unread in this call.
    if (core.ExitReason() > 0) break;  // the server has ended the session
    switch (resultData_.agentEvent) {
      case AGENTEVENT::CREATED:
        // The gateway connection starts here, once the agent reports that it exists, not in
        // CreateServer.
        MirelNetwork::Connect();
        break;
      case AGENTEVENT::RECVPACKET:
        MirelNetwork::RecvPacket(AGENTTYPE::FIELD, resultData_);
        break;
      case AGENTEVENT::CONNECTED:
        MirelNetwork::IsConnect = true;
        engine::Log::Info(kTag, "MirelNetworkFieldServer.Disposal - AGENTEVENT.CONNECTED");
        break;
      case AGENTEVENT::DISCONNECTED:
        engine::Log::Info(kTag, "MirelNetworkFieldServer.Disposal - AGENTEVENT.DISCONNECTED");
        MirelNetwork::IsConnect = false;
        // Requests in flight are not answered on a lost session.
        Network::Main::DropPendingCallbacks(AGENTTYPE::FIELD);
        PlatformFace::Get().SetLoginStateNotConnected();
        break;
      case AGENTEVENT::TUNNEL_OPENED:
        engine::Log::Info(kTag, "MirelNetworkFieldServer.Disposal - AGENTEVENT.OPENED");
        // The tunnel came back: what was sent before it dropped is not answered.
        Network::Main::DropPendingCallbacks(AGENTTYPE::FIELD);
        // Has to follow the drop: it may send a new login, and dropping afterwards would discard
        // the callback waiting for that answer.
        ReConnect();
        break;
      case AGENTEVENT::TUNNEL_OPEN_FAILED:
        engine::Log::Info(kTag, "MirelNetworkFieldServer.Disposal - AGENTEVENT.TUNNEL_OPEN_FAILED");
        break;
      case AGENTEVENT::TUNNEL_CLOSED:
        engine::Log::Info(kTag, "MirelNetworkFieldServer.Disposal - AGENTEVENT.TUNNEL_CLOSED");
        break;
      case AGENTEVENT::TUNNEL_CLOSED_SELF:
        engine::Log::Info(kTag, "MirelNetworkFieldServer.Disposal - AGENTEVENT.TUNNEL_CLOSED_SELF");
        break;
      default:
        break;
    }
    resultData_.msg.reset();  // the record is not kept past its dispatch
  }
}

// Judges the status carried by the event, not its kind, so even a record can start or stop the
// watch.
void MirelNetworkFieldServer::CheckDisconnect(const ResultData& event) {
  if (event.agentStatus == AGENTSTATUS::TUNNEL_OPENED) {
    ResetDisconnectTimer();
    return;
  }
  // Later events of the same outage return here, so the reconnect screen is requested once and the
  // running count is not disturbed.
  if (IsDisconnectTimer) return;
  IsDisconnectTimer = true;
  ClientCoreFace& core = ClientCoreFace::Get();
  switch (core.CurGameMode()) {
    case MirelGameMode::Play:
      engine::Log::Info(kTag, "CheckDisconnect");
      if (core.ExitReason() != 0) {
        core.HideReconnect();
      } else if (!core.IsPlayingAds() && !core.IsNotShowReconnect()) {
        core.ShowReconnect();
      }
      // Set in Play only; the other modes leave the limit as it was.
      waitDisconnectTick_ = DEFAULT_WAITDISCONNECT_TICK;
      break;
    case MirelGameMode::SelectCharacter:
      if (core.ExitReason() == 0) core.ShowReconnect();
      break;
    default:
      break;
  }
}

// Adds the frame time while the watch runs. In login mode there is no waiting: the count is held
// at zero, and the game is disconnected at once if the login is in its start-ready state.
// Elsewhere the limit must be reached and a main scene must exist; without one the count keeps
// growing and the step is taken when the scene appears.
void MirelNetworkFieldServer::AdvanceWatch() {
  if (!IsDisconnectTimer) return;
  checkDisconnectTick += engine::Time::deltaTime();
  ClientCoreFace& core = ClientCoreFace::Get();
  if (core.IsLoginMode()) {
    if (core.IsLoginStartReadyState()) {
      UIFrameworkFace::Get().StopIndicator();
      core.DisconnectedGame();
    }
    checkDisconnectTick = 0.0f;
    return;
  }
  if (checkDisconnectTick >= waitDisconnectTick_ && core.HasMainScene()) {
    core.HideReconnect();
    UIFrameworkFace::Get().StopIndicator();
    core.SetCharacterIdText("");
    core.DisconnectedGame();
    // The watch flag stays set, so counting begins again from zero until an event with
    // TUNNEL_OPENED resets it.
    checkDisconnectTick = 0.0f;
  }
}

// Separates the types that LoginToGameServer handles from the rest. GAMECENTER and STEAM get false
// because SendGameLogin sends their token and user id itself.
bool MirelNetworkFieldServer::SendsGameLoginThroughLoginManager(SOCIAL_LOGIN_TYPE type) {
  switch (type) {
    case SOCIAL_LOGIN_TYPE::NONE:
    case SOCIAL_LOGIN_TYPE::FACEBOOK:
    case SOCIAL_LOGIN_TYPE::PLAYGAMES:
    case SOCIAL_LOGIN_TYPE::GOOGLE:
    case SOCIAL_LOGIN_TYPE::APPLE:
      return true;
    default:
      return false;
  }
}

namespace {

// A re-login that cannot go on: the signed-in type is forgotten and the
// server is told that the client leaves.
void FailReLogin() {
  PlatformFace::Get().SetLoginedSocialType(SOCIAL_LOGIN_TYPE::NONE);
  ClientCoreFace& core = ClientCoreFace::Get();
  // Without a main scene the exit message is left out, but the signed-in type has been forgotten
  // all the same.
  if (core.HasMainScene()) core.SendExitApp(4);
}

// The game login of a signed-in service.
void SendGameLogin(const std::shared_ptr<ISocialService>& service) {
  const SOCIAL_LOGIN_TYPE type = service->SocialLoginType();
  if (MirelNetworkFieldServer::SendsGameLoginThroughLoginManager(type)) {
    PlatformFace::Get().LoginToGameServer(service, nullptr, true);
  } else if (type == SOCIAL_LOGIN_TYPE::GAMECENTER) {
    MirelNetworkFieldServer::SendLoginByGameCenter(service->AccessToken(), service->UserId(), nullptr);
  } else if (type == SOCIAL_LOGIN_TYPE::STEAM) {
    MirelNetworkFieldServer::SendLoginBySteam(service->AccessToken(), service->UserId(), nullptr);
  }
}

void SignInAgain(const std::shared_ptr<ISocialService>& service) {
  // The callback holds the service weakly, so a service that stores it does not keep itself alive.
  // If the service is gone when the answer comes, even a successful sign-in counts as failed.
  std::weak_ptr<ISocialService> weak = service;
  service->Login([weak](bool success) {
    engine::Log::Info(kTag, "ActiveSocialService.Login - {}", success ? "True" : "False");
    std::shared_ptr<ISocialService> signedIn = weak.lock();
    if (success && signedIn) {
      SendGameLogin(signedIn);
    } else {
      FailReLogin();
    }
  });
}

}  // namespace

// Does nothing while the app closes, while the player is choosing a sign-in type, after the server
// has given an exit reason or when no service is attached. The lobby's character selection
// progress is cleared before the last two checks, so it goes even if no login follows.
void MirelNetworkFieldServer::ReConnect() {
  ClientCoreFace& core = ClientCoreFace::Get();
  if (core.isClosingApp() || core.IsLoginSelectSocialState()) return;
  if (core.HasLobbyMain()) core.ClearLobbySelectPCProgress();
  if (core.ExitReason() > 0) return;
  std::shared_ptr<ISocialService> service = PlatformFace::Get().AttachedSocialService();
  if (!service) return;
  switch (service->SocialLoginType()) {
    case SOCIAL_LOGIN_TYPE::NONE:
      // With no social sign-in to renew, the game login is sent directly. The types that go
      // through SignInAgain send theirs only after the service has confirmed.
      PlatformFace::Get().LoginToGameServer(service, nullptr, true);
      break;
    case SOCIAL_LOGIN_TYPE::GUEST:
      // There is no guest game login to send again, so the resume cannot
      // succeed: end it at once instead of leaving the player behind the
      // reconnect screen until the disconnect wait runs out.
      engine::Log::Warning(kTag, "Reconnect - GUEST: no game login for this sign-in type");
      FailReLogin();
      break;
    case SOCIAL_LOGIN_TYPE::FACEBOOK:
      engine::Log::Info(kTag, "Reconnect - FACEBOOK");
      SignInAgain(service);
      break;
    case SOCIAL_LOGIN_TYPE::PLAYGAMES:
    case SOCIAL_LOGIN_TYPE::GOOGLE:
      engine::Log::Info(kTag, "Reconnect - PLAYGAMES/GOOGLE");
      SignInAgain(service);
      break;
    case SOCIAL_LOGIN_TYPE::GAMECENTER:
    case SOCIAL_LOGIN_TYPE::APPLE:
      engine::Log::Info(kTag, "Reconnect - GAMECENTER/APPLE");
      SignInAgain(service);
      break;
    case SOCIAL_LOGIN_TYPE::STEAM:
      engine::Log::Info(kTag, "Reconnect - STEAM");
      SignInAgain(service);
      break;
    default:
      break;
  }
}
