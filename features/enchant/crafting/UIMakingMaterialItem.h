#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One material row of the recipe detail: the item's icon with its tier and
// rarity (view only), the owned count beside the count the make count
// needs, and the item's name. A touch on the row opens the item's summary
// tooltip, which closes on a touch outside.
class UIMakingMaterialItem : public engine::Behaviour {
 public:
  static constexpr const char* kShortColor = "#C4452E";
  static constexpr const char* kEnoughColor = "#379D00";

  // A row's object under `parent`, as the detail's material list makes them.
  static engine::SceneObject* Build(engine::Transform* parent);

  // `needCnt` is the need of one craft; the row asks for it times the make
  // count (at least one). Without an item row the icon stays empty.
  void Set(int itemKey, int curCnt, int needCnt, int makeCnt);
  void OnClick();

  int ItemKey() const { return itemKey_; }
  const std::string& CountText() const { return countText_; }
  const std::string& NameText() const { return nameText_; }
  // "<color=…>owned</color> / needed".
  static std::string FormatCount(int curCnt, int needCnt, int makeCnt);

 private:
  engine::Ref<engine::SceneObject> iconSlot_;
  engine::Ref<engine::Text> countLabel_;
  engine::Ref<engine::Text> nameLabel_;
  int itemKey_ = 0;
  bool hasItem_ = false;
  std::string countText_;
  std::string nameText_;
};
