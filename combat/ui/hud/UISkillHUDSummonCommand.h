#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine
class UIOnOffButton;

// The servant controls of the skill HUD: the switch that shows or hides
// the summon slots, and the summon command button, which asks the server
// for the next command mode and shows the mode the server confirms. The
// button is there only while the servant content is open. Owned by the
// panel; main thread only.
class UISkillHUDSummonCommand {
 public:
  static constexpr const char* kServantContent = "guardian";

  engine::Ref<engine::Button> _summonCommandBtn;
  std::vector<engine::Ref<engine::SceneObject>> _summonCommandImages;
  engine::Ref<engine::SceneObject> _summonCommandEffect;
  engine::Ref<UIOnOffButton> _summonSkillOnOffBtn;
  engine::Ref<engine::SceneObject> _summonSlot;

  void Init();
  void OnSummonSlot();
  void OffSummonSlot();
  void OnClickSummonCommandBtn();
  int GetNextSummonCommand() const { return _mode == 1 ? 2 : 1; }
  void SetSummonCommandSlot(int mode);
  int Mode() const { return _mode; }
  // The servant content's open state into the view state (true without a
  // content row), with the button's effect when asked.
  bool SummonCommandContentsOpenCheck(bool useEffect);
  // The button follows the view state.
  void ApplyViewState();
  void SetShown(bool value);

 private:
  void PlayEffect();

  int _mode = -1;
};
