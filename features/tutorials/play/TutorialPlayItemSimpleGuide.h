#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "features/tutorials/play/TutorialPlayItem.h"
#include "features/tutorials/targets/TutorialRegisterSimpleGuide.h"

// Plays a simple guide: per step, the hint component placed on the target
// itself shows until the player has done its step or the hint's object goes
// inactive. No overlay, no reports, no listeners; the manager runs one item
// per key.
class TutorialPlayItemSimpleGuide : public TutorialPlayItem {
 public:
  static constexpr float kCheckTerm = 0.7f;
  static constexpr float kSearchWindow = 10.0f;

  explicit TutorialPlayItemSimpleGuide(MirelTutorialManager& manager) : TutorialPlayItem(manager, nullptr, nullptr) {}

 protected:
  bool SendsReports() const override { return false; }
  void OnReset() override {}
  void OnSetStep() override;
  void OnCheckConditionStep(float deltaTime) override;
  void OnExcuteStep(float deltaTime) override;
  void OnCheckInput(float /*deltaTime*/) override {}
  void OnStop() override;

 private:
  void ClearHint();

  std::shared_ptr<TutorialTargetItem> _targetItem;
  engine::Ref<TutorialRegisterSimpleGuide> _targetSimpleGuide;
  bool _hintLoaded = false;
};
