#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "net/connector/records/control_content.pb.h"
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
// reward. No list shows no rows. The maze result shows the challenges its
// room cleared the same way: each marked cleared, with the text of its
// factor row (a challenge the tables do not know leaves its row as it was).
class UIInstantMazeInfoDungeonChallengeInfo : public engine::Behaviour {
 public:
  static UIInstantMazeInfoDungeonChallengeInfo* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::RichTextLabel> _titleLabel;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _challengeItemTemplate;

  UIInstantMazeInfoDungeonChallengeInfo();
  ~UIInstantMazeInfoDungeonChallengeInfo() override;

  void SetData(const google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallenge>* list);
  // The challenges a room cleared.
  void SetData(const google::protobuf::RepeatedPtrField<KVNF::PCControlInstanceDungeon_Challenge>* list);
  const std::vector<KVNF::InstanceDungeonChallenge>& ChallengeInfoList() const { return _challengeInfoList; }
  UIInstantMazeInfoDungeonChallengeInfoChallengeItem* Cell(int index);

 protected:
  void Awake() override;

 private:
  void Init();
  void OnUpdateItem(int index, UIInstantMazeInfoDungeonChallengeInfoChallengeItem* cell);
  void OnUpdateClearedItem(int index, UIInstantMazeInfoDungeonChallengeInfoChallengeItem* cell);
  void MakeList(std::size_t count);

  bool _isInit = false;
  std::unique_ptr<UICommonScrollView<UIInstantMazeInfoDungeonChallengeInfoChallengeItem>> _challengeScrollView;
  std::vector<KVNF::InstanceDungeonChallenge> _challengeInfoList;
  std::vector<KVNF::PCControlInstanceDungeon_Challenge> _clearChallengeList;
  // The rows show the cleared challenges of a result.
  bool _isResult = false;
};
