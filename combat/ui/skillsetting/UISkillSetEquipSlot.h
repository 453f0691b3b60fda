#pragma once

#include <array>
#include <optional>
#include <string>

// The equip area of the skill screen: the four active-skill slots of the
// shown weapon type. The slots are drawn from the local slot model; the
// player puts the selected skill into a slot, takes a skill out of its slot
// or empties all four, each change adjusting the local slots first and then
// going to the server as a skill change request.
class UISkillSetEquipSlot {
 public:
  static constexpr int kSlotCount = 4;
  // The skill change actions the area sends.
  static constexpr int kActionSlotSave = 3;   // SLOTSAVE
  static constexpr int kActionSlotReset = 7;  // SLOTRESET
  // Weapon types.
  static constexpr int kNone = 4, kWand = 8, kSword = 16, kBow = 32, kCball = 64, kFist = 256;
  static constexpr const char* kSlotContent = "charSkillSlot";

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

  // One slot of the area as drawn.
  struct SlotItem {
    int index = -1;
    int skillKey = -1;
    bool IsLocked = false;
    bool itemActive = false;  // drawn as a filled slot
    std::string iconPath;
    bool removeShown = false;
    bool readyEffect = false;
    int equipEffectPlays = 0;
    bool IsCanEquipAble() const { return !IsLocked; }
    void Reset();
  };

  // First activation: the overlay's and the title's texts.
  void Start();
  // The selection in the tree: its skill key and whether it is owned.
  void SetData(int selectedKey, bool owned);
  void Refresh(int weaponType);
  void RefreshSlotReadyEffect();
  // Press handlers (slots are 1-based).
  void OnClickSlotItemEvent(int slotIndex, bool value);
  void OnClickSlotItemRemoveEvent(int skillKey, int index);
  void OnClickEquipResetButton();
  // The overlay's close button.
  void OnClickCloseOverlay() { overlayShown_ = false; }

  Context& context() { return context_; }
  const SlotItem& Item(int slotIndex) const { return items_.at(static_cast<std::size_t>(slotIndex - 1)); }
  bool OverlayShown() const { return overlayShown_; }
  // The shown weapon icon (0 Sword, 1 Bow, 2 Wand, 3 Cball), -1 for none.
  int WeaponIcon() const { return weaponIcon_; }
  const std::string& WeaponNameText() const { return weaponNameText_; }
  const std::string& OverlayText() const { return overlayText_; }
  const std::string& TitleText() const { return titleText_; }

 private:
  static void SendSlotRequest(int action, int key, int value, int weaponTypeIndex, bool commit);
  bool SlotLocked(int slotIndex) const;

  Context context_;
  std::array<SlotItem, kSlotCount> items_;
  bool overlayShown_ = false;
  int weaponIcon_ = -1;
  std::string weaponNameText_;
  std::string overlayText_;
  std::string titleText_;
};
