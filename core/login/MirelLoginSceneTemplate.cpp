// The template of the login scene: the login canvas with its controls,
// the start-ready panel, the connecting popup, the cut-scene content that
// holds the team-select window, the camera and the scene environment.
#include <string>

#include "core/login/MirelLoginScene.h"
#include "core/login/MirelLoginSceneEnvironment.h"
#include "core/login/UIConnectMessage.h"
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
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "core/login/HiddenPart.h"
#include "ui/framework/UiParts.h"

namespace {

using engine::Color;
using engine::RectLayout;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

// The screen's frames are laid out for 1920 x 1080 and anchored to the
// screen's edges and centre.
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kTop{0.5f, 1.0f};
const Color kButtonBlue{0.16f, 0.36f, 0.62f, 0.95f};
const Color kButtonGreen{0.18f, 0.52f, 0.30f, 0.95f};
const Color kPanel{0.05f, 0.08f, 0.14f, 0.55f};
const Color kFieldWhite{0.94f, 0.95f, 0.97f, 1.0f};
const Color kInk{0.10f, 0.12f, 0.16f, 1.0f};
// The start button's caption and the Google button's mark.
constexpr const char* kStartCaption = "START";
constexpr const char* kGoogleMark = "Google";

engine::Text* Styled(engine::Text* t, float size, TextAnchor anchor = TextAnchor::MiddleCenter,
                     const Color& color = Color::White()) {
  return engine::TextStyle{size, anchor, color}.Apply(t);
}

engine::Text* ButtonLabel(engine::Text* t, float size) { return Styled(RectLayout::Fill(8.0f).Place(t), size); }

void Colour(engine::Button* b, const Color& color) { b->sceneObject()->GetComponent<engine::Image>()->SetColor(color); }

UISocialLoginButton* SocialButton(const std::string& name, Transform* parent) {
  engine::Button* button = HiddenPart(UiParts::Button(parent, name));
  SceneObject* o = button->sceneObject();
  auto* social = o->AddComponent<UISocialLoginButton>();
  social->button = button;
  social->titleText = ButtonLabel(UiParts::MarkupLabel(o->transform(), "Title"), 28);
  social->loginedMark = HiddenPart(UiParts::Rect(o->transform(), "LoginedMark"));
  RectLayout::At({0.5f, 0.5f}, {}, {300, 90}).Place(o);
  Colour(button, kButtonBlue);
  return social;
}

UILoginStartReady* StartReadyPanel(Transform* parent) {
  SceneObject* o = RectLayout::At(kBottom, {0, 120}, {900, 330}).Place(HiddenPart(UiParts::Rect(parent, "UILoginStartReady")));
  auto* panel = o->AddComponent<UILoginStartReady>();
  Transform* t = o->transform();
  // The chosen server over its change button, the start button at the
  // bottom, the signed-in service's button and mark at the left.
  panel->_selectedServerText = Styled(RectLayout::At(kTop, {}, {900, 56}).Place(UiParts::MarkupLabel(t, "SelectedServerText")), 34);
  panel->_changeServerBtn = RectLayout::At(kTop, {0, -66}, {360, 70}).Place(HiddenPart(UiParts::Button(t, "ChangeServerButton")));
  Colour(panel->_changeServerBtn, kButtonBlue);
  panel->_selectedServerBtnTitleText = ButtonLabel(UiParts::MarkupLabel(panel->_changeServerBtn->sceneObject()->transform(), "Title"), 28);
  panel->_changeSocialBtn = RectLayout::At({0, 0}, {0, 10}, {200, 70}).Place(UiParts::Button(t, "ChangeSocialButton"));
  Colour(panel->_changeSocialBtn, kButtonBlue);
  panel->_changeSocialBtnTitleText = ButtonLabel(UiParts::MarkupLabel(panel->_changeSocialBtn->sceneObject()->transform(), "Title"), 26);
  const char* marks[] = {"LoginedGoogleIcon", "LoginedAppleIcon", "LoginedSteamIcon", "LoginedPlayGamesIcon",
                         "LoginedGameCenterIcon"};
  engine::Image* icons[5];
  for (int i = 0; i < 5; ++i) icons[i] = RectLayout::At({0, 0}, {210, 15}, {60, 60}).Place(HiddenPart(UiParts::Image(t, marks[i])));
  panel->loginedGoogleIcon = icons[0];
  panel->loginedAppleIcon = icons[1];
  panel->loginedSteamIcon = icons[2];
  panel->loginedPlayGamesIcon = icons[3];
  panel->loginedGameCenterIcon = icons[4];
  panel->_startButton = RectLayout::At(kBottom, {0, 80}, {480, 110}).Place(HiddenPart(UiParts::Button(t, "StartButton")));
  Colour(panel->_startButton, kButtonGreen);
  ButtonLabel(UiParts::MarkupLabel(panel->_startButton->transform(), "Title"), 44)->SetText(kStartCaption);
  return panel;
}

}  // namespace

MirelLoginScene* MirelLoginScene::BuildTemplate() {
  // Built inactive, so that every component wakes with its references set.
  SceneObject* root = SceneObject::Create(kSceneName);
  root->SetActive(false);
  auto* scene = root->AddComponent<MirelLoginScene>();
  Transform* r = root->transform();

  SceneObject* canvasObject = UiParts::Rect(r, "LoginCanvas");
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<engine::CanvasScaler>();
  Transform* canvas = canvasObject->transform();

  SceneObject* loginUI = RectLayout::Fill().Place(UiParts::Rect(canvas, "LoginUI"));
  scene->LoginUI = loginUI;
  Transform* ui = loginUI->transform();
  scene->LoginTitle = RectLayout::At(kTop, {0, -120}, {1000, 180}).Place(UiParts::Rect(ui, "LoginTitle"));
  scene->tweenAlpha = scene->LoginTitle->AddComponent<TweenerAlphaUI>();
  scene->LoginTitleNations = {UiParts::Rect(ui, "LoginTitleNation_Global"), UiParts::Rect(ui, "LoginTitleNation_Kor")};
  scene->Title_Kor = UiParts::Rect(ui, "Title_Kor");
  scene->Title_Eng = UiParts::Rect(ui, "Title_Eng");

  // The sign-in menu in the lower half: the developer account's field and
  // button over the row of sign-in services.
  SceneObject* menu = RectLayout::At(kBottom, {0, 100}, {1400, 420}).Place(UiParts::Rect(ui, "SocialLoginMenu"));
  scene->socialLoginMenu = menu;
  SceneObject* input = RectLayout::At(kTop, {}, {640, 220}).Place(HiddenPart(UiParts::Rect(menu->transform(), "LoginTextInput")));
  scene->loginTextInput = input;
  SceneObject* fieldObject = RectLayout::At(kTop, {}, {640, 80}).Place(UiParts::Rect(input->transform(), "IDInputField"));
  fieldObject->AddComponent<engine::Image>()->SetColor(kFieldWhite);
  auto* field = fieldObject->AddComponent<engine::InputField>();
  field->SetTextComponent(
      Styled(RectLayout::Fill(16.0f).Place(UiParts::MarkupLabel(fieldObject->transform(), "Text")), 34, TextAnchor::MiddleLeft, kInk));
  scene->IDInputField = field;
  engine::Button* developButton = RectLayout::At(kBottom, {}, {640, 120}).Place(UiParts::Button(input->transform(), "LoginButton"));
  Colour(developButton, kButtonBlue);
  scene->loginButton = developButton;
  scene->loginButtonLabel = ButtonLabel(UiParts::MarkupLabel(developButton->sceneObject()->transform(), "Label"), 44);
  developButton->onClick.Add([scene = engine::Ref<MirelLoginScene>(scene)] {
    if (scene) scene->OnClickedLoginDevelopButton();
  });

  SceneObject* group = RectLayout::At(kBottom, {}, {1400, 90}).Place(UiParts::Rect(menu->transform(), "SocialGroup"));
  auto* row = group->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(24.0f);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  scene->socialGroup = group;
  Transform* g = group->transform();
  scene->loginPCSteamButton = SocialButton("LoginPCSteamButton", g);
  scene->loginGameCenterButton = SocialButton("LoginGameCenterButton", g);
  scene->loginPlayGamesButton = SocialButton("LoginPlayGamesButton", g);
  scene->loginPCGoogleButton = SocialButton("LoginPCGoogleButton", g);
  scene->loginFacebookButton = SocialButton("LoginFacebookButton", g);
  scene->loginGoogleButton = SocialButton("LoginGoogleButton", g);
  // Its title stays hidden: the service's mark names the button.
  ButtonLabel(UiParts::MarkupLabel(scene->loginGoogleButton->transform(), "Mark"), 34)->SetText(kGoogleMark);
  scene->loginAppleButton = SocialButton("LoginAppleButton", g);
  scene->loginGuestButton = SocialButton("LoginGuestButton", g);

  scene->uiLoginStartReady = StartReadyPanel(ui);
  scene->uiConnectMessage = UIConnectMessage::Create(ui);

  scene->TouchText = RectLayout::At(kBottom, {0, 200}, {900, 60}).Place(UiParts::Rect(canvas, "TouchText"));
  scene->AgentStatusLabel = Styled(RectLayout::At({0, 0}, {24, 20}, {900, 40}).Place(UiParts::MarkupLabel(canvas, "AgentStatusLabel")), 24,
                                   TextAnchor::LowerLeft);
  SceneObject* info = RectLayout::At({1, 0}, {-24, 20}, {700, 40}).Place(UiParts::Rect(canvas, "acClientInfoPanel"));
  scene->acClientInfoPanel = info;
  Styled(RectLayout::Fill().Place(UiParts::MarkupLabel(info->transform(), "VersionText")), 24, TextAnchor::LowerRight);

  SceneObject* connecting = RectLayout::At({0.5f, 0.5f}, {}, {640, 240}).Place(UiParts::Rect(canvas, "ConnectingPopup"));
  connecting->AddComponent<engine::Image>()->SetColor(kPanel);
  scene->ConnectingPopup = connecting;
  engine::Button* cancel = RectLayout::At(kBottom, {0, 24}, {280, 80}).Place(UiParts::Button(connecting->transform(), "CancelButton"));
  Colour(cancel, kButtonBlue);
  cancel->onClick.Add([scene = engine::Ref<MirelLoginScene>(scene)] {
    if (scene) scene->OnClickedConnecting_CancelButton();
  });

  // The dimension-selection cut scene's content: the team-select window.
  scene->_selectGuildContent = RectLayout::Fill().Place(HiddenPart(UiParts::Rect(canvas, "SelectGuildContent")));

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
