#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "features/rankings/ui/RankingGradePanels.h"
#include "features/rankings/ui/UIRankingRewardIconStrip.h"

namespace KVNF {
class RewardByRank;
}
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One place of a season's reward table: a medal panel for the first three
// places (the fourth panel for the rest), the place, and the reward icons.
// The places of reward tables start at 1.
class UIRankingRewardItem : public engine::Behaviour {
 public:
  static UIRankingRewardItem* Build(engine::Transform* parent, const char* name) {
    return BuildAs<UIRankingRewardItem>(parent, name);
  }
  // A row of the kind T (this class or one derived from it).
  template <class T>
  static T* BuildAs(engine::Transform* parent, const char* name) {
    engine::SceneObject* row = MakeRow(parent, name);
    T* item = row->AddComponent<T>();
    static_cast<UIRankingRewardItem*>(item)->Assemble();
    return item;
  }

  // No panel shows for a place of 0 or below.
  void Set(const KVNF::RewardByRank& reward, UIRankingRewardItemIcon::ClickListener OnClickItem,
           UIRankingRewardItemIcon::ClickListener OnClickBuff);
  int ShownPanel() const { return _rankPanels.Shown(); }
  std::string RankText() const;
  engine::Color RankTextColor() const;
  UIRankingRewardIconStrip& IconStrip() { return *_icons; }

  RankingGradePanels _rankPanels;
  engine::Ref<engine::RichTextLabel> _rankText;
  // Index 0 for places 1 to 3, index 1 for the rest.
  std::array<engine::Color, 2> _rankTextColors{engine::Color{1.0f, 0.85f, 0.4f, 1.0f},
                                               engine::Color{0.85f, 0.85f, 0.85f, 1.0f}};

 protected:
  // The place's colour.
  virtual engine::Color RankColour(int rank) const { return _rankTextColors[rank < 4 ? 0 : 1]; }

 private:
  static engine::SceneObject* MakeRow(engine::Transform* parent, const char* name);
  void Assemble();
  std::shared_ptr<UIRankingRewardIconStrip> _icons;
};
