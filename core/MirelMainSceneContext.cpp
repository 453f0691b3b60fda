#include "core/MirelMainSceneContext.h"

#include "core/MainSceneServices.h"
#include "core/MirelCommon.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/SceneLoader.h"
#include "net/connector/records/login.pb.h"

MirelMainSceneContext& MirelMainSceneContext::Default() {
  static MirelMainSceneContext context;
  return context;
}

void MirelMainSceneContext::SetLoginResPacket(const KVNF::sc_login_res& packet) {
  loginResPacket_ = std::make_shared<const KVNF::sc_login_res>(packet);
  if (MirelDimensionManager* dimensions = MirelDimensionManager::Instance()) {
    dimensions->SetLastLoginDimensionByServer(packet.has_login_result() ? &packet.login_result() : nullptr);
  }
}

bool MirelMainSceneContext::IsLoginMode() { return SceneLoader::CurGameMode() == MirelCommon::GameMode::Login; }

bool MirelMainSceneContext::IsLoginSceneLoaded() { return MirelHelper::LoginScene.Get() != nullptr; }

bool MirelMainSceneContext::IsLoginStartReadyState() {
  return IsLoginMode() && IsLoginSceneLoaded() && MainSceneServices::Get().IsLoginStartReady();
}

bool MirelMainSceneContext::IsLoginSelectSocialState() {
  return IsLoginMode() && IsLoginSceneLoaded() && !MainSceneServices::Get().IsLoginStartReady();
}

bool MirelMainSceneContext::IsResumeConnecting() const {
  return loginResPacket_ && loginResPacket_->has_login_result() && loginResPacket_->login_result().has_resumeinfo();
}
