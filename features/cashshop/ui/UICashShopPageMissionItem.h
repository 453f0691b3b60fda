#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/ui/UICashShopPageMissionPack.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopPageMissionItemReward;

// One mission of a mission pack: the quest's title, its progress as a
// count and a gauge, the claim (enabled with its red dot while the reward
// can be taken), a lock while the mission is unfinished and the reward's
// items. The reward list is made at the end of the row's first frame.
class UICashShopPageMissionItem : public engine::Behaviour {
 public:
  using ClickReward = std::function<void(int uid, int rewardID)>;
  static UICashShopPageMissionItem* Build(engine::Transform* parent);

  void SetData(const UICashShopPageMissionPack::QuestData& questInfo, ClickReward onClickReward);
  void RefreshRewardScroll();
  void OnClickCliam();
  const UICashShopPageMissionPack::QuestData& CurQuestInfo() const { return _curQuestInfo; }
  std::string CountText() const;

  engine::Ref<engine::RichTextLabel> titleLabel, countLabel, claimLabel;
  engine::Ref<engine::Image> gaugeFill;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::SceneObject> redDot, lockObject;
  engine::Ref<engine::ScrollRect> rewardScrollArea;
  engine::Ref<UICashShopPageMissionItemReward> rewardTemplate;

 protected:
  void Start() override;

 private:
  void InitControl();

  std::unique_ptr<UICommonScrollView<UICashShopPageMissionItemReward>> _rewardScrollView;
  UICashShopPageMissionPack::QuestData _curQuestInfo;
  ClickReward _OnClickEvent;
  int _uid = -1;
  bool _isInit = false;
};
