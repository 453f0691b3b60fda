#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/data/DataBasic.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/StructureCapsule.h"

namespace KVNF {
class Housing_Structure;
class InvenItem;
class sc_housing_action_res;
}  // namespace KVNF

namespace Data::PrivateLand {

class TargetInformation;
class TargetPrivateLandCapsules;

// The private land's data entry point: its targets, the placed and owned
// objects, the edit-mode selection and shown placement, and the housing
// requests (edit start, temporary save, removal, save and exit, exit,
// bookmarks, mannequins). Static, main thread only.
class Main {
 public:
  using ObjectPtr = StructureCapsule::ObjectPtr;
  using OwnedItem = std::shared_ptr<DataPrivateLandOwnedObjectItem>;
  using OnAction = std::function<void(const KVNF::sc_housing_action_res&)>;

  static TargetPrivateLandCapsules* Capsules();
  static TargetInformation* Information();
  // Empty basic values without the information target.
  static DataBasic State();
  static std::string OwnerNickname() { return State().OwnerNickname; }
  static bool IsTempSave();
  static bool IsBookmark();
  // The player edits the inside of a house: the housing view's editing
  // object is not the land. False while the housing view is not there.
  static bool IsEditingForObject() { return _editingForObject && _editingForObject(); }
  // The housing scene tells how to ask it (none: never inside a house).
  static void SetEditingForObjectTest(std::function<bool()> test) { _editingForObject = std::move(test); }

  static std::shared_ptr<StructureCapsule> GetCapsule(const std::string& capsuleId);
  static std::shared_ptr<StructureCapsule> CurrentCapsule();
  static ObjectPtr GetObject(const std::string& capsuleId, std::int32_t objectId);
  static ObjectPtr GetCurrentCapsuleObject(std::int32_t objectId);
  static OwnedItem GetOwnedObject(std::int64_t itemId);
  static OwnedItem GetOwndObjectByTableKey(std::int32_t structureKey);
  // The item id of the first owned item that placed the object; 0 for none.
  static std::int64_t GetOwnedObjectItemIdByObjectId(std::int32_t objectId);
  static std::int64_t GetOwnedObjectItemIdByObject(const DataPlacementObject& object) {
    return GetOwnedObjectItemIdByObjectId(object.ObjectId);
  }
  static std::int32_t GetRealTimeUsingPlacementCost(const std::string& costType);
  // Owned items (never "land"), filtered by placement and item types, the
  // editing place's class first, then bookmarked, then by structure key.
  static std::vector<OwnedItem> GetOwnedObjectsByType(std::optional<bool> isPlacement,
                                                      const std::vector<std::string>& types);
  static std::vector<OwnedItem> GetOwnedObjectsByBookmark(std::optional<bool> isPlacement);
  // Placed objects of the current capsule (never "land", never id 0): the
  // editing place's class first, then those without owned item, then
  // bookmarked, then by structure key.
  static std::vector<ObjectPtr> GetPlacementObjectByType(const std::vector<std::string>& types);
  static std::vector<ObjectPtr> GetPlacementObjectByBookmark();
  // The settings of a model ("data/HousingTables/" + path), or of the
  // model of a structure's item; null without settings or rows.
  static ObjectToolDataCache::Data GetObjectToolData(const std::string& path);
  static ObjectToolDataCache::Data GetObjectToolData(std::int32_t structureKey);
  // The tile size of a land skin: the first tile panel of its model's
  // settings; (0, 0) without panels.
  static engine::Vector2Int GetSkinSize(const KVNF::InvenItem& item);
  // The server record of the object's shown placement.
  static KVNF::Housing_Structure ClientObjectDataToServerObjectData(const DataPlacementObject& object);

  // ---- edit mode ----
  static const ObjectPtr& SelectPlacement() { return selectPlacement_; }
  // 0 resets the selected object and clears the selection; the selected id
  // changes nothing; another id selects that object of the current capsule.
  static void SetSelectPlacement(std::int32_t objectId);
  static void SetChangePlacement(std::int32_t objectId, std::optional<engine::Vector3Int> localTile,
                                 std::optional<std::int32_t> deltaAngle, std::optional<std::int32_t> state,
                                 std::optional<std::int64_t> coins);
  static void SelectDissolve();
  static void SendEditStart();
  static void SendEditSave();
  static void SendEditCancel();
  // Sends the changed objects as a temporary save; false (nothing sent)
  // when nothing changed.
  static bool SendTempApply(bool isSelectDissolve, OnAction onReceive);
  // Null removes every object; otherwise the objects with their contents.
  static void SendRemoveAll(const std::vector<std::int32_t>* objectIds);

  // ---- bookmarks and mannequins ----
  static void SendObjectBookmarkAdditive(std::int32_t structureKey);
  static void SendObjectBookmarkRemove(std::int32_t structureKey);
  static void SendObjectBookmarkRefresh();
  static void SendChangeEquipItemByMannequin(std::int32_t objectId);
  static void SendDetachAllItemByMannequin(std::int32_t objectId);
  static void SendGetItemInformByMannequin(std::int32_t objectId);

  // Told the items whose abilities the land gains (once per object added
  // by an accepted temporary save) or loses (the items of accepted
  // removals); the edit panel sets it while it is open.
  using OnAbilityChange = std::function<void(bool isIncrease, const std::vector<std::int64_t>& itemIds)>;
  static void SetOnAbilityChange(OnAbilityChange handler) { onAbilityChange_ = std::move(handler); }
  static void NotifyAbilityChange(bool isIncrease, const std::vector<std::int64_t>& itemIds) {
    if (onAbilityChange_ && !itemIds.empty()) onAbilityChange_(isIncrease, itemIds);
  }

  // The owned-object slots' notice is shown (not hidden for today, UTC).
  static bool IsBindItemMessageView();
  static void SetIsBindItemMessageView(bool isView);

  static std::int64_t UserGameMachineCoin;
  static std::int64_t PlayerCurrentCoin() { return UserGameMachineCoin; }
  static bool Restart;
  // The help count at which a crop takes no more help (at least 1).
  static std::int32_t MaxHelpCount();

  // Drops the selection and the run's state (the client's end, tests).
  static void ClearState();

 private:
  static ObjectPtr selectPlacement_;
  static OnAbilityChange onAbilityChange_;
  static inline std::function<bool()> _editingForObject;
};

}  // namespace Data::PrivateLand
