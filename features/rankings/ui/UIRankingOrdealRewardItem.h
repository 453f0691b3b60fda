#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNF {
class RewardByRank;
}
namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class RecyclingListView;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One row of the ordeal reward popup: the place or range of places it
// rewards and a horizontal strip of its reward items, each icon opening
// the item's tooltip when touched.
class UIRankingOrdealRewardItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIRankingOrdealRewardItem";
  static constexpr const char* kIconName = "UIInvenItem";

  // The row's object (named after the template) under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  // "-" and no items without a reward.
  void SetData(const KVNF::RewardByRank* reward);
  // Shows the items kept in the strip, as many icons as items.
  void RefreshItemList();
  std::string RankText() const;
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& Items() const { return _itemList; }
  engine::RecyclingListView* ItemStrip() const { return _uiRewardScrollView.Get(); }

  engine::Ref<engine::RichTextLabel> _rankLabel;
  engine::Ref<engine::RecyclingListView> _uiRewardScrollView;

 private:
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _itemList;
};
