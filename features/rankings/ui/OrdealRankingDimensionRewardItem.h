#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/rankings/ui/UIRankingRewardIconStrip.h"

namespace KVNF {
class RankingInfo;
class RewardByRank;
}  // namespace KVNF
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One floor of the ordeal's clear rewards: the floor, the dimension of the
// best clear of that floor (or the none marker), and the floor's reward
// icons.
class OrdealRankingDimensionRewardItem : public engine::Behaviour {
 public:
  static OrdealRankingDimensionRewardItem* Build(engine::Transform* parent, const char* name) {
    return BuildAs<OrdealRankingDimensionRewardItem>(parent, name);
  }
  template <class T>
  static T* BuildAs(engine::Transform* parent, const char* name) {
    engine::SceneObject* row = MakeRow(parent, name);
    T* item = row->AddComponent<T>();
    static_cast<OrdealRankingDimensionRewardItem*>(item)->Assemble();
    return item;
  }

  // rankInfo: the clear of the reward's floor, none without one.
  virtual void Set(const KVNF::RewardByRank& reward, const KVNF::RankingInfo* rankInfo,
                   UIRankingRewardItemIcon::ClickListener OnClickItem,
                   UIRankingRewardItemIcon::ClickListener OnClickBuff);
  std::string FloorText() const;
  std::string DimensionText() const;
  bool ShowsClear() const;
  UIRankingRewardIconStrip& IconStrip() { return *_icons; }

  engine::Ref<engine::SceneObject> _clearFloorObject, _noneDimensionObject;
  engine::Ref<engine::RichTextLabel> _floorLabel, _dimensionLabel;

 protected:
  virtual void Assemble();

 private:
  static engine::SceneObject* MakeRow(engine::Transform* parent, const char* name);
  std::shared_ptr<UIRankingRewardIconStrip> _icons;
};
