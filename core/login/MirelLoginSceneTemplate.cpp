// The template of the login scene: the login canvas with its controls,
// the start-ready panel, the connecting popup, the cut-scene content that
// holds the team-select window, the camera and the scene environment.
#include <string>

#include "core/login/MirelLoginScene.h"
#include "core/login/MirelLoginSceneEnvironment.h"
#include "core/login/UILoginStartReady.h"
#include "core/login/UISocialLoginButton.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "core/login/LoginUiObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::SceneObject;
using engine::Transform;

engine::Text* Label(const std::string& name, Transform* parent, const std::string& text = {}) {
  engine::Text* t = LoginUiObject(name, parent)->AddComponent<engine::Text>();
  t->SetText(text);
  return t;
}

engine::Button* MakeButton(const std::string& name, Transform* parent, bool active = true) {
  SceneObject* o = LoginUiObject(name, parent, active);
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

engine::Image* Icon(const std::string& name, Transform* parent) {
  return LoginUiObject(name, parent, false)->AddComponent<engine::Image>();
}

UISocialLoginButton* SocialButton(const std::string& name, Transform* parent) {
  engine::Button* button = MakeButton(name, parent, false);
  SceneObject* o = button->sceneObject();
  auto* social = o->AddComponent<UISocialLoginButton>();
  social->button = button;
  social->titleText = Label("Title", o->transform());
  social->loginedMark = LoginUiObject("LoginedMark", o->transform(), false);
  return social;
}

UILoginStartReady* StartReadyPanel(Transform* parent) {
  SceneObject* o = LoginUiObject("UILoginStartReady", parent, false);
  auto* panel = o->AddComponent<UILoginStartReady>();
  Transform* t = o->transform();
  panel->_selectedServerText = Label("SelectedServerText", t);
  panel->_changeServerBtn = MakeButton("ChangeServerButton", t, false);
  panel->_selectedServerBtnTitleText = Label("Title", panel->_changeServerBtn->sceneObject()->transform());
  panel->_changeSocialBtn = MakeButton("ChangeSocialButton", t);
  panel->_changeSocialBtnTitleText = Label("Title", panel->_changeSocialBtn->sceneObject()->transform());
  panel->loginedGoogleIcon = Icon("LoginedGoogleIcon", t);
  panel->loginedAppleIcon = Icon("LoginedAppleIcon", t);
  panel->loginedSteamIcon = Icon("LoginedSteamIcon", t);
  panel->loginedPlayGamesIcon = Icon("LoginedPlayGamesIcon", t);
  panel->loginedGameCenterIcon = Icon("LoginedGameCenterIcon", t);
  panel->_startButton = MakeButton("StartButton", t, false);
  return panel;
}

}  // namespace

MirelLoginScene* MirelLoginScene::BuildTemplate() {
  // Built inactive, so that every component wakes with its references set.
  SceneObject* root = SceneObject::Create(kSceneName);
  root->SetActive(false);
  auto* scene = root->AddComponent<MirelLoginScene>();
  Transform* r = root->transform();

  SceneObject* canvasObject = LoginUiObject("LoginCanvas", r);
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<engine::CanvasScaler>();
  Transform* canvas = canvasObject->transform();

  SceneObject* loginUI = LoginUiObject("LoginUI", canvas);
  scene->LoginUI = loginUI;
  Transform* ui = loginUI->transform();
  scene->LoginTitle = LoginUiObject("LoginTitle", ui);
  scene->LoginTitleNations = {LoginUiObject("LoginTitleNation_Global", ui), LoginUiObject("LoginTitleNation_Kor", ui)};
  scene->Title_Kor = LoginUiObject("Title_Kor", ui);
  scene->Title_Eng = LoginUiObject("Title_Eng", ui);

  SceneObject* menu = LoginUiObject("SocialLoginMenu", ui);
  scene->socialLoginMenu = menu;
  SceneObject* input = LoginUiObject("LoginTextInput", menu->transform(), false);
  scene->loginTextInput = input;
  auto* field = LoginUiObject("IDInputField", input->transform())->AddComponent<engine::InputField>();
  field->SetTextComponent(Label("Text", field->sceneObject()->transform()));
  scene->IDInputField = field;
  engine::Button* developButton = MakeButton("LoginButton", input->transform());
  scene->loginButton = developButton;
  scene->loginButtonLabel = Label("Label", developButton->sceneObject()->transform());
  developButton->onClick.Add([scene = engine::Ref<MirelLoginScene>(scene)] {
    if (scene) scene->OnClickedLoginDevelopButton();
  });

  SceneObject* group = LoginUiObject("SocialGroup", menu->transform());
  scene->socialGroup = group;
  Transform* g = group->transform();
  scene->loginPCSteamButton = SocialButton("LoginPCSteamButton", g);
  scene->loginGameCenterButton = SocialButton("LoginGameCenterButton", g);
  scene->loginPlayGamesButton = SocialButton("LoginPlayGamesButton", g);
  scene->loginPCGoogleButton = SocialButton("LoginPCGoogleButton", g);
  scene->loginFacebookButton = SocialButton("LoginFacebookButton", g);
  scene->loginGoogleButton = SocialButton("LoginGoogleButton", g);
  scene->loginAppleButton = SocialButton("LoginAppleButton", g);
  scene->loginGuestButton = SocialButton("LoginGuestButton", g);

  scene->uiLoginStartReady = StartReadyPanel(ui);

  scene->TouchText = LoginUiObject("TouchText", canvas);
  scene->AgentStatusLabel = Label("AgentStatusLabel", canvas);
  SceneObject* info = LoginUiObject("acClientInfoPanel", canvas);
  scene->acClientInfoPanel = info;
  Label("VersionText", info->transform());

  SceneObject* connecting = LoginUiObject("ConnectingPopup", canvas);
  scene->ConnectingPopup = connecting;
  engine::Button* cancel = MakeButton("CancelButton", connecting->transform());
  cancel->onClick.Add([scene = engine::Ref<MirelLoginScene>(scene)] {
    if (scene) scene->OnClickedConnecting_CancelButton();
  });

  // The dimension-selection cut scene's content: the team-select window.
  scene->_selectGuildContent = LoginUiObject("SelectGuildContent", canvas, false);

  SceneObject* camera = SceneObject::Create("Camera", r);
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  scene->SetMainCamera(camera);
  auto* environment = root->AddComponent<MirelLoginSceneEnvironment>();
  environment->MainPostEffect = SceneObject::Create("MainPostEffect", r);

  scene->_hideObjects = {loginUI};
  root->SetActive(true);
  return scene;
}

void MirelLoginScene::RegisterSceneBuilder() {
  engine::SceneManager::RegisterBuilder(kSceneName, [](engine::Scene&) { BuildTemplate(); });
}
