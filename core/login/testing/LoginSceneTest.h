#pragma once

#include <vector>

#include "core/login/testing/LoginTestFixture.h"
#include "engine/core/Ref.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"

namespace engine {
class SceneObject;
}  // namespace engine
namespace KVNF {
class cs_login_req;
}  // namespace KVNF

class MirelLoginScene;
class MirelMainScene;

namespace logintest {

// The login fixture with the asset and string doubles, for the login scene
// built from its template.
class LoginSceneTest : public LoginTest {
 protected:
  LoginSceneTest();
  ~LoginSceneTest() override;
  // A launcher scene as the launcher leaves it: its component's object and
  // its canvas.
  static engine::Ref<engine::SceneObject> LoadLauncherScene();
  // The scene built from its template, stepped until it left its first state.
  MirelLoginScene* StartScene();
  // The developer option and a versions record that offers the login.
  MirelLoginScene* StartDeveloperScene();
  // A main scene that does not start up (its answers are what is checked).
  static MirelMainScene* InactiveMainScene();
  void OpenTunnel();
  std::vector<const KVNF::cs_login_req*> Logins() const;

  RecordingAssets assetsDouble_;
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

}  // namespace logintest
