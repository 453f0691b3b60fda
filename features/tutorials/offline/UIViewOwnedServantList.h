#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::OfflineReward {

// The guardians in the information view: the best of the player's own
// servants (by level, then rarity, then rank, all descending, then actor
// key), at most the configured number, with the sum of their levels.
// Follows the servant model while enabled.
class UIViewOwnedServantList : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _richTextLabelTitle;
  engine::Ref<engine::RichTextLabel> _richTextLabelValue;
  engine::Ref<engine::Transform> _gridServants;

  static UIViewOwnedServantList* Build(engine::SceneObject& parent);
  // The servants kept and shown, best first.
  static std::vector<KVNF::ThumbnailMonster> Best(std::vector<KVNF::ThumbnailMonster> servants, int count);

  const std::vector<KVNF::ThumbnailMonster>& ViewServantList() const { return _viewServantList; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  std::vector<KVNF::ThumbnailMonster> _viewServantList;
  int _maxServantCount = 0;
  int _followHandle = 0;
};

}  // namespace UI::OfflineReward
