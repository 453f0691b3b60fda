#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

// The skimlet game's manager: the title and its blinking hint, the start
// and restart buttons, the music, the obstacle routine and the score
// display. Its object is named "GameManager".
class GameManager : public engine::Behaviour {
 public:
  // A template: makes its object tree under the parent and returns its root.
  using Template = std::function<engine::SceneObject*(engine::Transform* parent)>;

  int _targetLayer = 1;
  std::string gameMainObjectName = "gamepack_skimlet";
  engine::Ref<engine::SceneObject> gameMainObject;
  engine::Vector3 blockCreatePosition{5.0f, 0.0f, 10.0f};
  float blockMakeTime = 2.0f;
  float blockMin = -1.0f;
  float blockMax = 1.0f;
  float blockSpeed = 3.0f;
  Template playerTemplate;
  Template blockTemplate;
  Template hurtTemplate;
  engine::Ref<engine::SceneObject> scorePanel;
  engine::Ref<engine::SceneObject> startPanel;
  engine::Ref<engine::SceneObject> flashPanel;
  engine::Ref<engine::SceneObject> endPanel;
  engine::Ref<engine::SceneObject> tap;
  engine::Ref<engine::SceneObject> player;
  std::array<engine::Ref<engine::Image>, 2> numberImg;
  std::array<engine::Ref<engine::Sprite>, 10> number;

  void StartBtnWithPlayBtnSound();
  void ReStartBtn();
  void StartBtn();
  void StartGame();
  // Takes a bird made from `playerTemplate` as this game's player: on the
  // game's layer, hidden, and talking to this manager.
  void AdoptPlayer(engine::SceneObject* bird);
  static void ChangeLayerRecursively(engine::SceneObject* object, int layer);
  // As above, except that `object` itself keeps the user-interface layer
  // when it is on it; its descendants all take `layer`.
  static void ChangeLayerRecursivelyWithOutUILayer(engine::SceneObject* object, int layer);
  static constexpr int kUILayer = 5;

  // Whether the obstacle routine runs.
  bool IsMakingBlocks() const { return blocks_.IsRunning(); }

 private:
  void Start() override;
  void Update() override;
  engine::Routine BlinkTap();
  engine::Routine PlayFlightMusic();
  engine::Routine MakeBlocks();
  void ShowTitle();

  engine::RoutineHandle blink_;
  engine::RoutineHandle music_;
  engine::RoutineHandle blocks_;
};
