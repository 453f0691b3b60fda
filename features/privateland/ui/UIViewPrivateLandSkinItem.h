#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

// One owned land skin in the skin tab: its icon, name and tile size, the
// land level and tower floor it needs, whether it is in use and whether
// it is the selected one.
class UIViewPrivateLandSkinItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a land skin row by (its item key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_private_land_skin_item";
  static engine::SceneObject* Build(engine::Transform* parent);

  void Set(const KVNF::InvenItem& inven_item, std::function<void()> on_select);
  void SetEquip(bool equipped);
  void SetSelect(bool selected);
  // For tutorials: the row's item key for KEY_INT, else -1.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::SceneObject> _equipped, _selected;
  engine::Ref<engine::RichTextLabel> _name, _size, _level, _tower;

 protected:
  void Awake() override;

 private:
  void SetConditions(std::int32_t itemKey);

  std::function<void()> _onSelect;
  std::int32_t _itemKey = -1;
};

}  // namespace UI::PrivateLand
