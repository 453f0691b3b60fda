#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "util/MirelObjectPool.h"

class UISelectRewardItemGroupLabel;
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The "choose" labels a reward strip draws over each group of selectable
// rewards. Idle labels wait in a pool that makes three at a time: the
// first one made loads the label template under the strip's content and
// keeps it hidden as the source, each label handed out is a hidden copy
// placed as the content's last child. Main thread only.
class SelectRewardGroupLabels {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UISelectRewardItemGroupLabel.template";
  static constexpr const char* kBuilder = "UISelectRewardItemGroupLabel";
  static constexpr int kBatch = 3;
  using Label = engine::Ref<UISelectRewardItemGroupLabel>;

  // The label template's parts on `root`, `cellWidth` wide.
  static void BuildTemplate(engine::SceneObject& root, float cellWidth);

  // `content` gives the strip's content when a label is made; the first
  // batch is made at once.
  explicit SelectRewardGroupLabels(std::function<engine::Transform*()> content);
  ~SelectRewardGroupLabels();
  SelectRewardGroupLabels(const SelectRewardGroupLabels&) = delete;
  SelectRewardGroupLabels& operator=(const SelectRewardGroupLabels&) = delete;

  // A label from the pool, in use, active and its parent's last child
  // (none when the template cannot be loaded).
  UISelectRewardItemGroupLabel* GetLabel();
  // The label goes hidden back to the pool (one not in use as well).
  void Remove(UISelectRewardItemGroupLabel* label);
  // Every label in use goes hidden back to the pool.
  void RemoveAll();
  const std::vector<Label>& Active() const { return active_; }

 private:
  Label NewLabel();

  std::function<engine::Transform*()> content_;
  Label source_;
  std::vector<Label> active_;
  std::unique_ptr<MirelObjectPool<Label>> pool_;
};
