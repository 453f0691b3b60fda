#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameCosmeticGroupData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/ContextPopupPictorialCostume.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

class UIActorModelViewPanel;
namespace Core::UI::View::Element {
class ElementToggle;
}
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::Common::PopupWindow {

class UIViewPictorialCostumeSlot;

// The costume section of the popup: one costume set on the player's own
// character (the set's armour and one of its weapons, the one of the kind
// the player holds when the set has it), the set's weapons and armour as
// icons opening their tooltips, a weapon choice and a peaceful or battle
// pose. While it shows, the game camera draws only the layers the preview
// needs.
class UIViewPictorialCostume : public Core::UI::BaseUIView<UIViewPictorialCostume>,
                               public Core::UI::IUIContext<ContextPopupPictorialCostume> {
 public:
  static constexpr const char* kBuilder = "UIViewPictorialCostume";
  static constexpr const char* SORT_WEAPON = "cweapon";
  static constexpr const char* SORT_ARMOR = "carmor";
  // The item the preview model always wears.
  static constexpr int kFixedItemKey = 700103001;
  static constexpr int kWeaponSlots = 3;
  static constexpr int kArmorSlots = 6;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPictorialCostume",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _titleText;
  std::vector<engine::Ref<UIViewPictorialCostumeSlot>> _uiviewWeaponSlots;
  std::vector<engine::Ref<UIViewPictorialCostumeSlot>> _uiviewArmorSlots;
  engine::Ref<UIActorModelViewPanel> _uiViewModel;
  engine::Ref<Core::UI::View::Element::ElementToggle> _elementToggleChangePose;
  engine::Ref<engine::Transform> _tooltipPosition;
  std::vector<std::string> cameraLayer{"Default", "TransparentFX", "ThumbnailModel"};

  UIViewPictorialCostume();
  ~UIViewPictorialCostume() override;

  void OnSetContext(const std::shared_ptr<ContextPopupPictorialCostume>& context) override;
  void SetEquipmentSlots();
  // A slot's choice of weapon: the model changes when it is another one.
  void OnChangeWeapon(int itemKey, const std::string& itemType);
  void OnChangePose(bool isOn);

  int CostumeGroupKey() const { return _costumeGroupKey; }
  int SelectedWeaponItemKey() const { return _selectedWeaponItemKey; }
  const std::string& SelectedWeaponItemType() const { return _selectedWeaponItemType; }
  const std::vector<int>& OriCostumeArmorList() const { return _oriCostumeArmorList; }
  // The keys the model was last dressed in.
  const std::vector<int>& ModelItemKeys() const { return _modelItemKeys; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine SetTooltipPositionAtEndOfFrame();
  void SetWeaponSlots();
  void SetArmorSlots();
  void MarkWeaponSlots();
  void SetModel();

  int _costumeGroupKey = -1;
  GameCosmeticGroupData::List _weaponDataList;
  GameCosmeticGroupData::List _armorDataList;
  std::vector<int> _oriCostumeArmorList;
  int _selectedWeaponItemKey = 0;
  std::string _selectedWeaponItemType;
  std::vector<int> _modelItemKeys;
  bool _cameraLayerSet = false;
};

}  // namespace UI::Common::PopupWindow
