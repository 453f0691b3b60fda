#include "core/UIReconnect.h"

#include "core/MirelCommon.h"
#include "core/ReconnectPanelServices.h"
#include "core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"

UIReconnect* UIReconnect::Create(engine::SceneObject* parent) {
  engine::SceneObject* root = engine::SceneObject::Create("UIReconnect", parent ? parent->transform() : nullptr);
  engine::SceneObject* cover = engine::SceneObject::Create("BlackImage", root->transform());
  engine::Image* image = cover->AddComponent<engine::Image>();
  image->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
  engine::SceneObject* text = engine::SceneObject::Create("Label", root->transform());
  engine::Text* label = text->AddComponent<engine::Text>();
  cover->SetActive(false);
  text->SetActive(false);
  UIReconnect* panel = root->AddComponent<UIReconnect>();
  panel->SetParts(cover, label);
  return panel;
}

void UIReconnect::SetParts(engine::SceneObject* blackImage, engine::Text* label) {
  blackImage_ = blackImage;
  label_ = label;
}

void UIReconnect::SetPartsActive(bool active) {
  if (engine::SceneObject* cover = blackImage_.Get()) cover->SetActive(active);
  if (engine::Text* label = label_.Get()) label->sceneObject()->SetActive(active);
}

void UIReconnect::Show() {
  if (state_ == 1) return;
  ReconnectPanelServices& services = ReconnectPanelServices::Get();
  services.SetSleepModeReconnectAllowed(false);
  if (engine::Text* label = label_.Get()) {
    label->SetText(StringsFace::Text(services.IsPurchasing() ? "cash_ui_purchase_disconnect" : "System_Reconnect"));
  }
  SetPartsActive(true);
  services.UseCanvas();
  state_ = 1;
}

void UIReconnect::Hide() {
  if (state_ == 0) return;
  ReconnectPanelServices& services = ReconnectPanelServices::Get();
  services.ClearPurchasing();
  SetPartsActive(false);
  state_ = 0;
  services.SetSleepModeReconnectAllowed(true);
  services.UnuseCanvas();
}

void UIReconnect::OnEnable() { ReconnectPanelServices::Get().SetSleepModeReconnectAllowed(false); }

void UIReconnect::OnDisable() { ReconnectPanelServices::Get().SetSleepModeReconnectAllowed(true); }

void UIReconnect::Update() {
  if (SceneLoader::CurGameMode() != MirelCommon::GameMode::Play) Hide();
}
