#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UISkillSlotListItem;
namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The equip area of the skill screen: the four active-skill slots of the
// shown weapon type. The slots are drawn from the local slot model; the
// player puts the selected skill into a slot, takes a skill out of its slot
// or empties all four, each change adjusting the local slots first and then
// going to the server as a skill change request.
class UISkillSetEquipSlot : public engine::Behaviour {
 public:
  static constexpr int kSlotCount = 4;
  // The skill change actions the area sends.
  static constexpr int kActionSlotSave = 3;   // SLOTSAVE
  static constexpr int kActionSlotReset = 7;  // SLOTRESET
  // Weapon types.
  static constexpr int kNone = 4, kWand = 8, kSword = 16, kBow = 32, kCball = 64, kFist = 256;
  static constexpr const char* kEquipSound = "event:/es2d/ui/UI_skill_equip";

  // What the area keeps per weapon type: the slot entries, the server's
  // index of (player class, weapon type) and the selection.
  class Context {
   public:
    struct SlotData {
      int Key = -1;
      std::string ThumbnailPath;
      std::string Attribute;
      bool IsShowEquipedEffect = false;
      void Clear() { *this = SlotData(); }
    };

    // Shows weapon type `weaponType`: a new type clears the entries and sets
    // IsInit; the entries follow the local active slots 1 to 4.
    void SetData(int weaponType);
    void Clear();
    // The localised tab name of Sword, Bow, Wand or Cball; "" for any other.
    const std::string& GetWeaponName(int weaponType);
    // The server's index of (player class, weapon type), cached; -1 without
    // a player or a row (logged).
    int SkillWeaponTypeIndex();

    int WeaponItemType = kNone;
    std::array<std::optional<SlotData>, kSlotCount> slots;  // made on demand
    bool IsInit = false;
    int CurrentSelectedKey = -1;
    bool IsHaveSkill = false;

   private:
    int skillWeaponTypeIndex_ = -1;
    std::array<std::string, 4> weaponNames_;
    std::array<bool, 4> weaponNamesLooked_{};
  };

  engine::Ref<engine::Button> acEquipResetBtn;
  engine::Ref<engine::SceneObject> acSkillSlotDisableBg;
  engine::Ref<engine::RichTextLabel> acSkillSlotDisableBgText;
  engine::Ref<engine::Button> acSkillSlotCloseBtn;
  std::array<engine::Ref<UISkillSlotListItem>, kSlotCount> uiEquipSkillSlotItemArray;
  // Sword, Bow, Wand and Cball.
  std::array<engine::Ref<engine::SceneObject>, 4> weaponTypeIcons;
  engine::Ref<engine::RichTextLabel> weaponNameText;
  engine::Ref<engine::RichTextLabel> titleText;

  // The area under the parent with the children it looks up.
  static UISkillSetEquipSlot* Build(engine::Transform* parent);
  // The weapon-type row index of the local player's class and that weapon
  // type; -1 without the player or the row.
  static int SkillWeaponTypeIndexOf(int weaponType);

  // The selection in the tree: its skill key and whether it is owned.
  void SetData(int selectedKey, bool owned);
  void Refresh(int weaponType);
  void RefreshSlotReadyEffect();
  // Press handlers (slots are 1-based).
  void OnClickSlotItemEvent(int slotIndex, bool value);
  void OnClickSlotItemRemoveEvent(int skillKey, int index);
  void OnClickEquipResetButton();

  Context& context() { return context_; }
  UISkillSlotListItem& Item(int slotIndex) const;
  bool OverlayShown() const;
  // The shown weapon icon (0 Sword, 1 Bow, 2 Wand, 3 Cball), -1 for none.
  int WeaponIcon() const;

 protected:
  // First activation: the items' handlers, the buttons and the texts.
  void Start() override;
  void OnDisable() override;

 private:
  static void SendSlotRequest(int action, int key, int value, int weaponTypeIndex, bool commit);
  // Draws a filled slot, with the equip effect once its skill changed.
  static void ShowSlot(UISkillSlotListItem& item, Context::SlotData& entry);

  Context context_;
};
