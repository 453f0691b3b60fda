#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/FaceSlot.h"
#include "services/ServantRecord.h"

struct ItemChangeStruct;

namespace Core::DataObserver {
class ISource;
}

namespace KVNF {
class sc_summoned_monster_cure_res;
class ThumbnailMonster;
class InvenItem;
}
namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class SceneObject;
class Transform;
class UiMaterial;
}  // namespace engine

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// Servants: the data-observer source of the servant list, which the
// player-control update of extra summons fills and publishes.
class ServantsFace {
 public:
  static constexpr std::string_view kFaceName = "servants";

  virtual ~ServantsFace() = default;

  static ServantsFace& Get() { return FaceSlot<ServantsFace>::Get(); }

  // One of the character's own servants as other screens list it.
  struct OwnedServant {
    int actorKey = 0;
    int rank = 0;
    int level = 0;
    // The rarity text of its actor row ("normal" ... "mythic").
    std::string rarity;
    int soulStoneItemKey = 0;
    bool isDead = false;
  };

  // Data.Servant.SourceServantList.Set: the source, filled and ready for
  // the update pass; none without the servants.
  virtual Core::DataObserver::ISource* SetServantList(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) = 0;
  // Data.Servant.Main.SendSummon(Unequipment, 0, slot): the servant of the
  // summon slot leaves.
  virtual void SendSummonUnequip(int slotIndex) = 0;
  // Data.Servant.Main.SendCure(action, answer): the servants' cure at an
  // NPC, its price (action 1) or the cure itself (action 2).
  virtual void SendServantCure(int action, std::function<void(const KVNF::sc_summoned_monster_cure_res&)> answer) = 0;
  // UISummonRewardPanel.SetCashShopSummonRewardExchangeData on the opened
  // window: the exchange information of a cash-shop summon.
  virtual void SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes) = 0;
  // UISummonRewardPanel.SetCashShopSummonRewardData on the opened window:
  // the servants a cash-shop summon gave.
  virtual void SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& items) = 0;
  // UISummonRewardPanel.SetSummonFusionRewardData on the opened summon
  // result view: the servants a fusion made, presented step by step, or
  // their results at once when `isDirectShowResult`.
  virtual void ShowSummonFusionReward(const std::vector<KVNF::InvenItem>& items, bool isDirectShowResult) = 0;
  // UISummonRewardPanel.CloseAll(false) when a summon reward view is open:
  // a screen that opened it closes it when it goes.
  virtual void CloseSummonReward() = 0;
  // Shortcut.Servant.UIServantManagementOpen, run: the window opens under
  // `parent` (none: its own place) once the owned servants came, then
  // `onOpened` runs; `onClose` runs when it closes (both may be empty).
  virtual void OpenServantManagement(engine::SceneObject* parent = nullptr, std::function<void()> onOpened = nullptr,
                                     std::function<void()> onClose = nullptr) = 0;
  // The servant management view (UIServantManagementPanel) is open, and
  // its CloseAll(false).
  virtual bool IsServantManagementOpen() = 0;
  virtual void CloseServantManagement() = 0;
  // Data.Servant.Main.SendServantListOwned: asks for the character's own
  // servants; `onAnswer` (may be empty) runs once the model has them.
  virtual void SendServantListOwned(std::function<void()> onAnswer) = 0;
  // The character's own servants the model knows, in the order first seen.
  virtual std::vector<OwnedServant> OwnedServants() = 0;
  // Data.Servant.SourceServantOwned.Set: the owned-servant source, filled
  // and ready for the update pass; none without the servants.
  virtual Core::DataObserver::ISource* SetServantOwned(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) = 0;
  // Following Data.Servant.TargetInformation: `onUpdate` runs at once and
  // at every change of the servant model until unfollowed by its handle
  // (0: nothing followed).
  virtual int FollowServantInformation(std::function<void()> onUpdate) = 0;
  virtual void UnfollowServantInformation(int handle) = 0;
  // UIItemTootipSubServant: the single tooltip of a soul-stone piece opened
  // from the inventory asks for the summon section under `parent`. It opens
  // and is filled when the piece has a summon-stone row and its servant is
  // not owned or its "inven_notice_purchaseable#{0}" notice is on; its
  // object (for the tooltip's extra inside area), or none.
  virtual engine::SceneObject* OpenSoulStoneTooltipSection(const KVNFCopyClass::InvenItem& item,
                                                           engine::Transform* parent) = 0;
  // Every open summon section of the soul-stone tooltips closes
  // (UIItemTootipSubServant.CloseAll): the tooltip that opened one closes
  // it with itself.
  virtual void CloseSoulStoneTooltipSections() = 0;
  // Data.Servant.Main.SendServantDetails of one servant: `onAnswer` (may
  // be empty) runs once its details are in the model. False, and nothing
  // sent, for actor key 0.
  virtual bool SendServantDetails(int actorKey, std::function<void()> onAnswer) = 0;
  // The ids of the items the servant wears, as its details last said
  // (empty for a servant the model does not know).
  virtual std::vector<std::int64_t> ServantEquippedItemIds(int actorKey) = 0;
  // Data.Servant.Main.Information.RemoveByActorKey: a servant a fusion used
  // up leaves the servant information; false when it held none.
  virtual bool RemoveServant(int actorKey) = 0;
  // The fusion screen's servant detail area (UIServantDetailPopup in fusion
  // mode): the servant's details are asked for unless it is the selected
  // servant already, then the area opens under
  // `parent` (made there on first use) with its moving button of
  // `movingType` (1 places the servant in the fusion slot, 0 takes it out);
  // it closes on a press outside it or after its moving action, and
  // `onHide` runs each time it closes. False, and nothing sent, for actor
  // key 0.
  virtual bool ShowFusionServantDetail(engine::Transform& parent, int actorKey, int movingType,
                                       std::function<void()> onHide) = 0;
  // The servant filter window (UIServantFilter) as other lists use it:
  // built on `root` with its close button hidden, `onChange` running at
  // every change of its choice. ServantFilterContains: whether the servant
  // of that actor key passes the filter built on `root` (its "attribute",
  // "rank", "fight_type" and "distance_type"); every servant passes
  // without a filter.
  virtual void BuildServantFilter(engine::SceneObject& root, std::function<void()> onChange) = 0;
  virtual bool ServantFilterContains(engine::SceneObject& root, int actorKey) = 0;
  // Data.Servant.Main.GetPictorialSkinsByActorKey without the default skin:
  // the item keys of the servant's book skins.
  virtual std::vector<int> PictorialSkinItemKeys(int actorKey) = 0;

  // One servant skill as the servant screens describe it (DataSkillBasic).
  struct SkillInfo {
    int skillKey = 0;
    std::string name;
    std::string attribute;
    std::string iconPath;
    int maxLevel = 0;
    float coolTime = 0;
    std::string toolTipKey;
    // GetUsingType for the servant: "P" passive, "U" or "A" active, "".
    std::string usingType;
  };
  // The servant's skin carousel (UIViewSkinList) in browse mode, made under
  // `parent` on first use and set to the servant: settling on a skin equips
  // nothing and gives its index (the default skin first) to `onSelect`.
  // Its object; none without a parent.
  virtual engine::SceneObject* ShowSkinList(engine::Transform* parent, int actorKey,
                                            std::function<void(int index)> onSelect) = 0;
  // The model templates of the servant's skins, the default one first
  // (Data.Servant.Main.GetSkinsByActorKey with the default).
  virtual std::vector<std::string> SkinModels(int actorKey) = 0;
  // The servant's row of skill icons (UIViewSkillList), made under `parent`
  // on first use and set to the servant: every icon shown as learnt, no red
  // dots; the skill chosen (the first at once) goes to `onSelect`. Its
  // object; none without a parent.
  virtual engine::SceneObject* ShowSkillList(engine::Transform* parent, int actorKey,
                                             std::function<void(const SkillInfo& skill)> onSelect) = 0;
  // Data.Servant.Main.GetEthnicKey: the text key of an ethnic code.
  virtual std::string EthnicKey(const std::string& ethnicCode) = 0;

  // The servant slot (UIServantItem) as other screens show it: built on
  // `root`; then drawn from a servant's record (an empty record draws an
  // empty slot), or from an actor row with its element and outline and no
  // rarity ground (a key without a row draws an empty slot).
  virtual void BuildServantSlot(engine::SceneObject& root) = 0;
  virtual void ShowServantSlot(engine::SceneObject& slot, const ServantRecord& servant) = 0;
  virtual void ShowServantSlotOfActor(engine::SceneObject& slot, int actorKey) = 0;
  // The slot's selected look on or off (SetSelected).
  virtual void SetServantSlotSelected(engine::SceneObject& slot, bool selected) = 0;
  // How a slot draws an actor row: its element icon, outline and rarity
  // ground on or off; then its tier and level texts (each only when not
  // empty), its label shown or hidden, and its portrait's material (none
  // draws it normally).
  struct ServantSlotLook {
    int actorKey = 0;
    bool useAttribute = true;
    bool useOutLine = true;
    bool useRarityBackImage = false;
    std::string tierText;
    std::string levelText;
    bool labelShown = true;
    engine::UiMaterial* portraitMaterial = nullptr;
  };
  virtual void ShowServantSlotLook(engine::SceneObject& slot, const ServantSlotLook& look) = 0;
  // The servant card (UIViewServantIcon) as other screens show it: built on
  // `root`; drawn from an actor row (its portrait on the ground and frame
  // line of its rarity, its element) at `rank`; its red dot and check mark
  // on or off; a tap runs `onClick` (none: a tap does nothing). The calls
  // do nothing on an object without a card.
  virtual void BuildServantIcon(engine::SceneObject& root) = 0;
  virtual void ShowServantIconOfActor(engine::SceneObject& icon, int actorKey, int rank) = 0;
  virtual void SetServantIconMarks(engine::SceneObject& icon, bool redDot, bool check) = 0;
  virtual void SetServantIconClick(engine::SceneObject& icon, std::function<void()> onClick) = 0;
  // A slot shows another player's servant record, or its empty picture for
  // none.
  virtual void SetServantItem(engine::SceneObject& item, const KVNF::ThumbnailMonster* servant) = 0;

  // ---- UIServantSkillSlotIcon, the servant skill button on the skill HUD's
  // servant slots; the calls below do nothing on an object without one ----
  // BuildTemplate: the servant skill button on `root`, standing on the
  // combat face's generic skill button.
  virtual void BuildServantSkillSlotIcon(engine::SceneObject& root) = 0;
  // SetData: the servant's skill `skillKey` of slot `slotIndex` (from 1),
  // its thumbnail shown.
  virtual void SetServantSkillSlotIconData(engine::SceneObject& icon, int skillKey, int slotIndex) = 0;
  // SetSummonThumbnail: the portrait of the servant `actorKey`.
  virtual void SetServantSkillSlotIconSummonThumbnail(engine::SceneObject& icon, int actorKey) = 0;
  // OnEnableSlot (true) or OnDisableSlot (false).
  virtual void SetServantSkillSlotIconEnabled(engine::SceneObject& icon, bool enabled) = 0;
  // OnClickEvent: the button's tap, handed to the skill HUD.
  virtual void OnClickServantSkillSlotIcon(engine::SceneObject& icon) = 0;
};
