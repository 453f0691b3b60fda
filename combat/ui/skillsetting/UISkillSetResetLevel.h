#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class UISkillSettingPanelContext;
class UISkillUpPopup;
namespace KVNF {
class InvenItem;
}  // namespace KVNF
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf
namespace engine {
class Button;
class RichTextLabel;
class Transform;
}  // namespace engine

// The reset of every skill of the shown weapon on the skill screen: with
// enough reset items a press asks the server what a reset would give back,
// the confirmation popup shows it, and its confirmation sends the
// committed reset. The owned reset items show beside the button.
class UISkillSetResetLevel : public engine::Behaviour {
 public:
  static constexpr int kActionResetByWeapon = 5;
  static constexpr int kResetItemCountValue = 19;
  static constexpr int kSPItem = 104, kAPItem = 105;

  engine::Ref<engine::Button> skillResetButton;
  engine::Ref<engine::RichTextLabel> skillResetButtonText;
  engine::Ref<engine::RichTextLabel> skillResetBtnItemNumText;

  static UISkillSetResetLevel* Build(engine::Transform* parent);

  void SetBaseContext(UISkillSettingPanelContext* context) { context_ = context; }
  // The refund preview's items: the popup's returned points, then shown.
  void Show(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items);
  void UpdateResetitemCount(std::int64_t count);
  void OnClickAllSkillSlotReset();
  void ResetAllSkill();
  std::string GetWeaponStringName() const;
  UISkillUpPopup* Popup();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void SendReset(int weaponType, bool commit);

  UISkillSettingPanelContext* context_ = nullptr;
  int weaponType_ = 4;
  std::int64_t count_ = 0;
  engine::EventToken countToken_;
  bool attached_ = false;
  engine::Ref<UISkillUpPopup> popup_;
};
