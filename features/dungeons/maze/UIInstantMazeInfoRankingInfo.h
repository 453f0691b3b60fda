#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace KVNF {
class InstanceDungeonInfo;
}  // namespace KVNF
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The player's maze ranking on the information screen: the last rank and
// grade value of the season ("-" without a rank), the button to the
// ranking screen and the ranking reward button; the screen decides what
// the buttons do.
class UIInstantMazeInfoRankingInfo : public engine::Behaviour {
 public:
  using Event = std::function<void()>;
  static UIInstantMazeInfoRankingInfo* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::SceneObject> _myRankingObject, _inactiveObject, _activeObject;
  engine::Ref<engine::Button> _goToRankingButton, _rankRewardButton;
  engine::Ref<engine::RichTextLabel> _myRankingLabel, _myRankingRateLabel, _rankRewardLabel;

  void SetData(const KVNF::InstanceDungeonInfo& record, bool isClose, Event goToRank, Event reward);
  int CurSeason() const { return _curSeason; }
  int MyRank() const { return _myRank; }
  int MyGrade() const { return _myGrade; }

 protected:
  void Awake() override;

 private:
  void Init();

  bool _isInit = false;
  Event _goToRankEvent, _rankRewardEvent;
  int _curSeason = 1;
  int _myRank = 0;
  int _myGrade = 0;
};
