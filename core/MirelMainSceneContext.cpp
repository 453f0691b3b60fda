/*
 * Keeps the last login answer and derives the login flow's state from it, the game mode and the
 * login scene. Storing an answer also informs the dimension manager, if there is one. The
 * start-ready and select-social states divide login mode with a loaded scene between them, so they
 * can't both hold. Whether a resume is under way depends on the stored answer alone, so a new
 * answer has to be stored before that is asked.
 */
#include "core/MirelMainSceneContext.h"

#include "core/MirelCommon.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelLoginSceneBase.h"
#include "core/SceneLoader.h"
#include "net/connector/records/login.pb.h"

namespace {

// The loaded login scene shows its start menu.
bool LoginStartReady() {
  const MirelLoginSceneBase* scene = MirelLoginSceneBase::Loaded();
  return scene && scene->IsStartReady();
}

}  // namespace

MirelMainSceneContext& MirelMainSceneContext::Default() {
  static MirelMainSceneContext context;
  return context;
}

void MirelMainSceneContext::SetLoginResPacket(const KVNF::sc_login_res& packet) {
  // A fresh copy replaces the pointer, so whoever still holds the earlier answer can go on reading
  // it unchanged.
  loginResPacket_ = std::make_shared<const KVNF::sc_login_res>(packet);
  if (MirelDimensionManager* dimensions = MirelDimensionManager::Instance()) {
    // An answer without a login result passes null.
    dimensions->SetLastLoginDimensionByServer(packet.has_login_result() ? &packet.login_result() : nullptr);
  }
}

bool MirelMainSceneContext::IsLoginMode() { return SceneLoader::CurGameMode() == MirelCommon::GameMode::Login; }

bool MirelMainSceneContext::IsLoginSceneLoaded() { return MirelHelper::LoginScene.Get() != nullptr; }

bool MirelMainSceneContext::IsLoginStartReadyState() {
  return IsLoginMode() && IsLoginSceneLoaded() && LoginStartReady();
}

bool MirelMainSceneContext::IsLoginSelectSocialState() {
  return IsLoginMode() && IsLoginSceneLoaded() && !LoginStartReady();
}

bool MirelMainSceneContext::IsResumeConnecting() const {
  return loginResPacket_ && loginResPacket_->has_login_result() && loginResPacket_->login_result().has_resumeinfo();
}
