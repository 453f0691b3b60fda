#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MirelPlayScene;

// A test scene's HUD switch: each step first hides every HUD part of the
// play scene, then shows the character information and, step by step, the
// skill target selection, the common skill UI and the summon skill UI.
class TestPlaySceneUIControl : public engine::Behaviour {
 public:
  static constexpr int kStep01 = 32, kStep02 = 160, kStep03 = 672, kStep04 = 928;

  void OnStep01() { ShowOnly(kStep01); }
  void OnStep02() { ShowOnly(kStep02); }
  void OnStep03() { ShowOnly(kStep03); }
  void OnStep04() { ShowOnly(kStep04); }

 protected:
  void Start() override;

 private:
  void ShowOnly(int mask);

  engine::Ref<MirelPlayScene> _playScene;
};
