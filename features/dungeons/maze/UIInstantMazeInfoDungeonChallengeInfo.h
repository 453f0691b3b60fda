#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

class UIInstantMazeInfoDungeonChallengeInfoChallengeItem;

// The maze floor's challenge tasks, one row each: the task's text (its
// string key formatted with its factor value), whether it is met, and its
// reward. No list shows no rows.
class UIInstantMazeInfoDungeonChallengeInfo : public engine::Behaviour {
 public:
  static UIInstantMazeInfoDungeonChallengeInfo* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::RichTextLabel> _titleLabel;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _challengeItemTemplate;

  UIInstantMazeInfoDungeonChallengeInfo();
  ~UIInstantMazeInfoDungeonChallengeInfo() override;

  void SetData(const google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallenge>* list);
  const std::vector<KVNF::InstanceDungeonChallenge>& ChallengeInfoList() const { return _challengeInfoList; }
  UIInstantMazeInfoDungeonChallengeInfoChallengeItem* Cell(int index);

 protected:
  void Awake() override;

 private:
  void Init();
  void OnUpdateItem(int index, UIInstantMazeInfoDungeonChallengeInfoChallengeItem* cell);

  bool _isInit = false;
  std::unique_ptr<UICommonScrollView<UIInstantMazeInfoDungeonChallengeInfoChallengeItem>> _challengeScrollView;
  std::vector<KVNF::InstanceDungeonChallenge> _challengeInfoList;
};
