/*
 * Clears process-wide client state by one call after another into the classes that hold it,
 * starting with the session and ending with the platform services. Nothing is returned or checked,
 * so a caller just runs it before or after a client run. State that a newly added static or single
 * instance keeps between runs needs its own call here.
 */
#include "tests/support/LocalClientState.h"

#include "assets/AssetBundleDownloadManager.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/RemoteVersions.h"
#include "core/SceneLoader.h"
#include "net/session/testing/SessionTestFixture.h"
#include "platform/MirelAudioManager.h"
#include "platform/MirelFirebaseControl.h"
#include "world/capsule/MirelCapsuleCullingGroupManager.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/portal/MirelStreamDeferredLoadManager.h"

namespace {

// ResetSessionState is called without a fixture object; the using-declaration in a struct makes
// the inherited name public, so Reset can reach it from outside the fixture's class family.
struct SessionState : SessionTestFixture {
  using SessionTestFixture::ResetSessionState;
};

}  // namespace

void LocalClientState::Reset() {
  SessionState::ResetSessionState();
  MirelHelper::ClearVariables();
  MirelHelper::CurrentVersion.reset();
  MirelHelper::SetIsLauncherMode(false);
  MirelBundleDB::LoadBundleDB({});
  MirelAddressables::ClearVariablesSingleton();
  MirelPlayer::ClearVariables();
  SceneLoader::Reset();
  RemoteVersions::ClearVariablesSingleton();
  AssetBundleDownloadManager::ClearVariablesSingleton();
  MirelDimensionManager::ClearVariablesSingleton();
  MirelCapsuleManager::ClearVariablesSingleton();
  MirelEntryCapsule::ClearVariablesSingleton();
  MirelStreamDeferredLoadManager::ClearVariablesSingleton();
  MirelCapsuleCullingGroupManager::ClearVariablesSingleton();
  // A separate call from ClearVariablesSingleton above: this class has two clearing functions, and
  // both are run.
  MirelCapsuleManager::ClearVariables();
  MirelAudioManager::ClearVariablesSingleton();
  MirelFirebaseControl::ClearVariablesSingleton();
}
