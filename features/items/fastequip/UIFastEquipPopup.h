#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "features/items/fastequip/MirelFastEquipPopup.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

class MirelItemChangeControl;
class UIInvenItem;

// The fast-equip popup: the offered item's icon, name, element and item
// level against what it would replace, an apply button that sends the
// normal equip request, a close button, and a countdown after which the
// offer closes by itself (none for a forced offer). A skill offer shows the
// skill's icon and name; its apply button saves the skill to the first free
// slot of its weapon type, or opens the skill setting screen when all four
// are taken. A step of a tutorial other than the fast-equip one closes it.
// Main thread only.
class UIFastEquipPopup : public Core::UI::BaseUIView<UIFastEquipPopup>, public ISubLayerUIContents {
 public:
  using EquipItemData = MirelFastEquipPopup::EquipItemData;
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIFastEquipPopup";
  static constexpr const char* kBuilder = "UIFastEquipPopup";
  static constexpr int kHideTimeId = 258;
  static constexpr int kNotTradeableBadge = 6;
  static constexpr const char* kLevelStatKey = "equip_itemlv";
  static constexpr const char* kSlotsFullTitleKey = "tutorial_quick_equip_02_skill";
  static constexpr const char* kSkillDescKey = "tutorial_quick_equip_03_skill";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder, .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud, .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // ---- template references ----
  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<UIInvenItem> _uiInvenItem;
  engine::Ref<engine::Image> _skillIconImage;
  engine::Ref<engine::Image> _skillAttributeIcon;
  engine::Ref<engine::Image> _attributeImage;
  engine::Ref<engine::Button> _applyBtn;
  // The item-level comparison row (the tooltips' stat row, built in it).
  engine::Ref<engine::SceneObject> _uiAbilityLevelOption;
  engine::Ref<engine::Image> _closeTimerGaugeImage;
  engine::Ref<engine::Image> _applyBtnIconImg;
  engine::Ref<engine::SceneObject> _closeTimer;
  engine::Ref<engine::RichTextLabel> _closeTimerText;
  engine::Ref<engine::RichTextLabel> _applyBtnTitleText;
  engine::Ref<engine::RichTextLabel> _descText;
  engine::Ref<engine::RectTransform> _root;
  engine::Ref<engine::Transform> _tooltipParent;

  void Show(const EquipItemData& itemData, bool isShowHideDuration);
  void Hide() override;
  bool IsShow() const override;
  // An offer is on screen.
  bool IsActive() const { return !_curEquipItemData.IsEmpty(); }
  // The countdown's step.
  void ManualUpdate(float deltaTime);
  void SetHideTime();
  void DoClickApplyBtn();
  bool IsTradeAble() const;
  void OnTutorialEvent(int tutorialKey, int eventStatus);
  void SetLevelOption(const KVNFCopyClass::InvenItem& item, double equipedAbillityValue);

  const std::shared_ptr<KVNFCopyClass::InvenItem>& InvenItem() const { return _invenItem; }
  const EquipItemData& CurrentOffer() const { return _curEquipItemData; }
  float AccHideTick() const { return _accHideTick; }
  void SetChangeControl(MirelItemChangeControl* control) { changeControl_ = control; }
  void SetTutorialKey(int key) { _tutorialKey = key; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static constexpr int kTutorialSetStep = 2;
  void Apply();
  void ApplySkill(const EquipItemData& offer);
  void ShowSkill(const GameSkillData& skill, bool canEquip);
  void ShowItem(const EquipItemData& itemData);

  float _hideTime = -1.0f;
  float _accHideTick = 0.0f;
  std::shared_ptr<KVNFCopyClass::InvenItem> _invenItem;
  EquipItemData _curEquipItemData;
  MirelItemChangeControl* changeControl_ = nullptr;
  int _tutorialKey = MirelFastEquipPopup::kDefaultTutorialKey;
  int _tutorialHandle = 0;
};
