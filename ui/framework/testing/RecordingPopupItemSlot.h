#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/IPopupItemSlot.h"

namespace ui_test {

// An item icon of the popup sections for tests: an object under the parent
// that writes down what it was asked to show.
class RecordingPopupItemSlot : public engine::Behaviour, public IPopupItemSlot {
 public:
  static RecordingPopupItemSlot* Make(engine::Transform* parent) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("RecordingPopupItemSlot", parent);
    engine::RectTransform::Of(object)->SetSizeDelta({100, 100});
    return object->AddComponent<RecordingPopupItemSlot>();
  }

  void SetItemData(const KVNF::InvenItem& item, std::int32_t preset, bool, bool, std::int64_t count) override {
    shown.push_back(std::to_string(item.item().key()) + " x" + std::to_string(count) + " preset " + std::to_string(preset));
  }
  void SetSlotActive(bool active) override { sceneObject()->SetActive(active); }

  std::vector<std::string> shown;
};

}  // namespace ui_test
