#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "features/tooltips/detail/UIItemTooltipBaseItem.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace KVNF {
class InvenItem;
}

namespace Core::UI::View::Element {
class ElementSaveColor;
}

// The bonuses of a costume set, one row per bonus: how many parts it needs,
// coloured as reached or not by the worn parts, and the stat or skill it
// gives.
class UIItemTooltipEquipSetEffectAbility : public UIItemTooltipBaseItem {
 public:
  static constexpr int kRows = 4;
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const KVNFCopyClass::InvenItem* item) override;

  std::vector<engine::Ref<engine::SceneObject>> _sceneObjectAbility;
  std::vector<engine::Ref<engine::Text>> _richTextLabelTitle;
  std::vector<engine::Ref<Core::UI::View::Element::ElementSaveColor>> _elementSaveColorTitle;
  std::vector<engine::Ref<engine::Text>> _richTextLabelValue;
  std::vector<engine::Ref<Core::UI::View::Element::ElementSaveColor>> _elementSaveColorValue;

 private:
  void ShowBonus(std::size_t row, const std::string& title, int colour, const std::string& value);

  std::vector<std::shared_ptr<KVNF::InvenItem>> _setEffectEquippedItemList;
};
