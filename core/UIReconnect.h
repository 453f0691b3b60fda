#pragma once

#include "engine/core/Ref.h"
#include "ui/framework/UICanvasChecker.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The reconnect screen: a black cover and a message while the field link is
// being restored. It exists only in game mode Play: on any frame outside
// Play it hides itself. While it shows, the sleep mode may not start and
// its canvas is in use.
class UIReconnect : public UICanvasChecker {
 public:
  // Builds the panel's objects (cover and label) under `parent`, hidden.
  static UIReconnect* Create(engine::SceneObject* parent);

  void SetParts(engine::SceneObject* blackImage, engine::Text* label);
  engine::SceneObject* blackImage() const { return blackImage_.Get(); }
  engine::Text* label() const { return label_.Get(); }

  // Shows the cover with "a purchase was interrupted" while a store purchase
  // runs, else the reconnect message. Nothing when already shown.
  void Show();
  // Nothing when already hidden; ends any store purchase in progress.
  void Hide();
  bool IsShow() const { return state_ == 1; }
  // -1 never shown or hidden yet, 1 shown, 0 hidden.
  int state() const { return state_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetPartsActive(bool active);

  engine::Ref<engine::SceneObject> blackImage_;
  engine::Ref<engine::Text> label_;
  int state_ = -1;
};
