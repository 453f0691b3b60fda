#pragma once

#include <functional>
#include <vector>

#include "data/rows/GameStampData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

// One cell of the develop tab's grid: one step (five levels) of one
// special skill, with its five-part gauge, the open or locked mark, the
// link to the next step, the upgrade button while the step is open and
// not complete, and the information button. A cell without a step row is
// hidden. After a level-up the cell of the step that holds the new level
// lights the part just filled.
class UIStampDevelopStepListItem : public engine::Behaviour {
 public:
  using InfoCallback = std::function<void(const GameStampData& row, bool open, bool complete)>;
  using UpgradeCallback = std::function<void(const GameStampData& row)>;
  static constexpr int _stampStepNum = 5;

  static UIStampDevelopStepListItem* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> PanelRoot, ImageActive, ImageLock, ImageLine, ImageLineDisable, PanelUpgrade;
  engine::Ref<engine::SceneObject> StampEffListObj;
  engine::Ref<engine::Image> ImageBgIcon, ImageGaugeBg, ImageGauge;
  engine::Ref<engine::Button> ButtonOpen, ButtonUpgrade;
  std::vector<engine::Ref<engine::SceneObject>> _effects;

  void Set(const GameStampData::Ptr& row, InfoCallback onInfo, UpgradeCallback onUpgrade, int effectSkillKey,
           int effectLevel);
  const GameStampData* Row() const { return _stampData.get(); }
  bool IsOpen() const { return _open; }
  bool IsComplete() const { return _complete; }
  float GaugeFill() const { return _fill; }
  // The effect lit by the last level-up, -1 for none.
  int LitEffect() const;

 private:
  void PlayStepEffect(int effectSkillKey, int effectLevel);

  GameStampData::Ptr _stampData;
  InfoCallback _onInfo;
  UpgradeCallback _onUpgrade;
  bool _open = false;
  bool _complete = false;
  float _fill = 0;
};
