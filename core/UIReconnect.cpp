/*
 * Builds the reconnect panel and switches it between shown and hidden. Show and Hide mirror each
 * other: each tests state_ first, then switches the parts, the canvas use and the HUD's RECONNECT
 * entry. Update polls the game mode and calls Hide outside Play, so a caller need not close the
 * panel when the mode changes.
 */
#include "core/UIReconnect.h"

#include "core/MirelCommon.h"
#include "core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/CashShopFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"

UIReconnect* UIReconnect::Create(engine::SceneObject* parent) {
  engine::SceneObject* root = engine::SceneObject::Create("UIReconnect", parent ? parent->transform() : nullptr);
  engine::SceneObject* cover = engine::SceneObject::Create("BlackImage", root->transform());
  engine::Image* image = cover->AddComponent<engine::Image>();
  image->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
  engine::SceneObject* text = engine::SceneObject::Create("Label", root->transform());
  engine::Text* label = text->AddComponent<engine::Text>();
  // Both parts start inactive while the root stays as created; Show and Hide later switch the
  // parts, not the root.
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
  HudFace::Get().SetActiveSetType(false, HudFace::ActiveSetType::RECONNECT);
  if (engine::Text* label = label_.Get()) {
    // The purchase flag is read once, at the moment of showing. Hide clears it, so the next Show
    // gives the reconnect message unless another purchase has begun.
    const bool purchasing = CashShopFace::Get().IsPurchasing();
    label->SetText(StringsFace::Text(purchasing ? "cash_ui_purchase_disconnect" : "System_Reconnect"));
  }
  SetPartsActive(true);
  UseCanvas();
  state_ = 1;
}

void UIReconnect::Hide() {
  // A new panel has state -1, which passes this test, so its first Hide does the full work.
  if (state_ == 0) return;
  CashShopFace::Get().ClearPurchasing();
  SetPartsActive(false);
  state_ = 0;
  HudFace::Get().SetActiveSetType(true, HudFace::ActiveSetType::RECONNECT);
  UnuseCanvas();
}

void UIReconnect::OnEnable() { HudFace::Get().SetActiveSetType(false, HudFace::ActiveSetType::RECONNECT); }

void UIReconnect::OnDisable() { HudFace::Get().SetActiveSetType(true, HudFace::ActiveSetType::RECONNECT); }

void UIReconnect::Update() {
  // Runs on every frame outside Play; after the first call the state test in Hide makes the
  // repeats return at once.
  if (SceneLoader::CurGameMode() != MirelCommon::GameMode::Play) Hide();
}
