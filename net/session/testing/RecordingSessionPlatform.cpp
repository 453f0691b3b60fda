/*
 * Supplies fixed device facts at construction and a game login that goes to the base double first.
 * When loginManagerSends is set, the login also becomes the field server request that matches the
 * service's login type.
 */
#include "net/session/testing/RecordingSessionPlatform.h"

#include "net/session/MirelNetworkFieldServer.h"

RecordingSessionPlatform::RecordingSessionPlatform() { deviceInfo = TestDevice(); }
RecordingSessionPlatform::~RecordingSessionPlatform() = default;

MirelDeviceInfo RecordingSessionPlatform::TestDevice() {
  MirelDeviceInfo info;
  info.system_language = "English";
  info.device_id = "device-1";
  info.device_type = "LinuxPlayer";
  info.device_name = "Test PC";
  info.device_memory = 4096;
  info.device_cpu = "x86_64";
  info.device_gpu = "headless";
  info.os_name = "Linux";
  return info;
}

bool RecordingSessionPlatform::LoginToGameServer(std::shared_ptr<ISocialService> service,
                                                 std::function<void(bool)> onResult, bool isReconnect) {
  // The base double gets nullptr in place of the callback, because onResult is kept here to be
  // moved into the one request sent below.
  RecordingPlatform::LoginToGameServer(service, nullptr, isReconnect);
  // When nothing is to be sent, onResult is dropped without being called, and the call still
  // returns true.
  if (!loginManagerSends || !service) return true;
  switch (service->SocialLoginType()) {
    case SOCIAL_LOGIN_TYPE::NONE:
      MirelNetworkFieldServer::SendLogin(service->UserId(), std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::FACEBOOK:
      MirelNetworkFieldServer::SendLoginByFacebook(service->AccessToken(), service->UserId(), std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::PLAYGAMES:
      MirelNetworkFieldServer::SendLoginByPlayGames(service->AccessToken(), service->UserId(), std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::GOOGLE:
      MirelNetworkFieldServer::SendLoginByGoogle(service->AccessToken(), service->UserId(), std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::APPLE:
      MirelNetworkFieldServer::SendLoginByApple(service->AccessToken(), service->UserId(), std::move(onResult));
      break;
    // A type without a case sends nothing and leaves onResult uncalled.
    default:
      break;
  }
  return true;
}

