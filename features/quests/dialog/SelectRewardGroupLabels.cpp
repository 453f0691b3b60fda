/*
 * Lends out group labels and takes them back for reuse. GetLabel pops a label from pool_ and
 * records it in active_; Remove and RemoveAll hide labels and push them back. The pool calls
 * NewLabel when it needs more, which asks content_ for the parent at that moment.
 */
#include "features/quests/dialog/SelectRewardGroupLabels.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UISelectRewardItemGroupLabel.h"

void SelectRewardGroupLabels::BuildTemplate(engine::SceneObject& root, float cellWidth) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({cellWidth, 24});
  auto* label = root.AddComponent<UISelectRewardItemGroupLabel>();
  label->_selectText = UiParts::RichLabel(root.transform(), "SelectText", {cellWidth, 24}, {}, 18);
}

// The pool's first batch already runs NewLabel, which reads content_ and source_, so pool_ must
// stay declared after both.
SelectRewardGroupLabels::SelectRewardGroupLabels(std::function<engine::Transform*()> content)
    : content_(std::move(content)), pool_(std::make_unique<MirelObjectPool<Label>>(kBatch, [this] { return NewLabel(); })) {}

SelectRewardGroupLabels::~SelectRewardGroupLabels() = default;

SelectRewardGroupLabels::Label SelectRewardGroupLabels::NewLabel() {
  engine::Transform* content = content_ ? content_() : nullptr;
  if (!content) return {};
  auto make = [content]() -> UISelectRewardItemGroupLabel* {
    engine::SceneObject* object = MirelAddressables::Instantiate(kTemplatePath, content);
    if (!object) return nullptr;
    object->transform()->SetLocalScale(engine::Vector3::One());
    object->transform()->SetLocalRotation(engine::Quaternion::Identity());
    object->transform()->SetAsLastSibling();
    object->SetActive(false);
    return object->GetComponent<UISelectRewardItemGroupLabel>();
  };
  // The source is made once and never handed out: a first batch of three creates four objects, the
  // source and three labels.
  if (!source_) source_ = make();
  if (!source_) return {};
  return make();
}

UISelectRewardItemGroupLabel* SelectRewardGroupLabels::GetLabel() {
  Label label = pool_->pop();
  UISelectRewardItemGroupLabel* shown = label.Get();
  // An empty entry is dropped here and never enters active_.
  if (!shown) return nullptr;
  active_.push_back(label);
  shown->SetActive(true);
  // A reused label still has its old place among the children, so it is moved behind those added
  // since.
  shown->transform()->SetAsLastSibling();
  return shown;
}

void SelectRewardGroupLabels::Remove(UISelectRewardItemGroupLabel* label) {
  if (!label) return;
  label->SetActive(false);
  auto at = std::find_if(active_.begin(), active_.end(), [label](const Label& l) { return l.Get() == label; });
  if (at != active_.end()) active_.erase(at);
  pool_->push(Label(label));
}

void SelectRewardGroupLabels::RemoveAll() {
  for (Label& label : active_) {
    if (UISelectRewardItemGroupLabel* shown = label.Get()) shown->SetActive(false);
    // Remove would erase from active_ during this loop, so its steps are done here and the list is
    // cleared afterwards.
    pool_->push(label);
  }
  active_.clear();
}
