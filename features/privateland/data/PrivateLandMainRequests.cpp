/*
 * Turns edit-mode, bookmark and mannequin actions into network requests and handles the answers
 * that need follow-up. Housing actions are built by Request and leave through SendAction; bookmark
 * changes bypass both and go to ConnectorFace as an option request. The edit count and the ability
 * handler are touched only once an answer reports success, whereas temporary-save marks are set
 * before sending and taken back on refusal. Callbacks look up the current capsule again when the
 * answer arrives instead of holding on to the one used for sending.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/privateland/data/PrivateLandAction.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/data/TargetInformation.h"
#include "net/connector/records/player_option.pb.h"
#include "services/ConnectorFace.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

namespace Data::PrivateLand {

namespace {

using Network::PrivateLand::ReturnPrivateLandAction;

constexpr std::int32_t kOptionTypeBookmark = 5;
using Define::Inventory::kCharInven;
constexpr int kRemovedMessageLayer = 2001;
constexpr float kTopMessageSeconds = 3.0f;

KVNF::cs_housing_action_req Request(PrivateLandAction action, std::int64_t context) {
  KVNF::cs_housing_action_req req;
  req.set_action(static_cast<std::int32_t>(action));
  req.set_context(context);
  return req;
}

// Both result and action must match, so a successful answer to a different action does not count.
bool IsSuccess(const KVNF::sc_housing_action_res& res, PrivateLandAction action) {
  return res.result() == ReturnPrivateLandAction::kResultSuccess && res.action() == static_cast<std::int32_t>(action);
}

void SendAction(const KVNF::cs_housing_action_req& req, Main::OnAction onReceive) {
  ReturnPrivateLandAction::Send(&req, std::move(onReceive));
}

void ClearTempSaveMarks() {
  if (auto capsule = Main::CurrentCapsule()) capsule->ResetTempObjectSave();
}

// Copies the shown machine state and coins, not the stored ones, so an edit not yet accepted is
// what gets sent.
void SetGame(KVNF::Housing_Structure_Data_Game& game, const DataPlacementObject& object) {
  game.set_status(object.ViewGameMachineState);
  game.set_money_count(object.ViewGameMachineCurrentCoin);
}

// A locally created object goes into the add list with the item id it was placed from; an existing
// one goes into the update list, which carries no item id. The game data is a single field on an
// add but a repeated one on an update, hence mutable_game and add_game.
void AddToTempSave(KVNF::cs_housing_action_req& req, const DataPlacementObject& object) {
  if (object.IsLocalCreate) {
    auto* add = req.add_add_housing_data();
    *add->mutable_data() = Main::ClientObjectDataToServerObjectData(object);
    add->set_item_id(object.ItemId);
    if (object.IsGameMachine()) SetGame(*add->mutable_game(), object);
    return;
  }
  auto* update = req.add_update_housing_data();
  *update->mutable_data() = Main::ClientObjectDataToServerObjectData(object);
  if (object.IsGameMachine()) SetGame(*update->add_game(), object);
}

void AddTempEditCount(int count) {
  if (TargetInformation* information = Main::Information()) information->TempEditObjectCount += count;
}

// Sends even when both lists are empty; the bookmark refresh relies on that and carries only the
// option type.
void SendOption(const std::vector<std::int32_t>& add, const std::vector<std::int32_t>& remove) {
  KVNF::cs_pc_option_change_req req;
  req.set_type(kOptionTypeBookmark);
  for (std::int32_t key : add) req.add_update_list()->set_id(key);
  for (std::int32_t key : remove) req.add_del_list(key);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
}

// The object id serves as both context and target id. Only the item information request passes an
// inventory type; for the others the field stays unset.
void SendMannequin(PrivateLandAction action, std::int32_t objectId, std::optional<std::int32_t> invenType) {
  KVNF::cs_housing_action_req req = Request(action, objectId);
  req.set_target_unique_id(objectId);
  if (invenType) req.set_inven_type(*invenType);
  SendAction(req, nullptr);
}

}  // namespace

void Main::SendEditStart() { SendAction(Request(PrivateLandAction::EditModeStart, kContextSelectDissolve), nullptr); }

void Main::SendEditSave() {
  SendAction(Request(PrivateLandAction::EditModeSaveAndExit, kContextSelectDissolve),
             [](const KVNF::sc_housing_action_res& res) {
               if (res.result() != ReturnPrivateLandAction::kResultSuccess) return;
               HudFace::Get().OpenTopMessageByKey("housing_sysmsg_30");
               ClearTempSaveMarks();
             });
}

void Main::SendEditCancel() {
  SendAction(Request(PrivateLandAction::EditModeExit, kContextSelectDissolve), [](const KVNF::sc_housing_action_res& res) {
    if (res.result() != ReturnPrivateLandAction::kResultSuccess) return;
    ClearTempSaveMarks();
    HudFace::Get().OpenTopMessageByKey("housing_sysmsg_31");
  });
}

// Collects the changed objects of the current capsule, marks them and sends them in one request.
// The return value only tells that a request went out; the outcome reaches onReceive, and only on
// success.
bool Main::SendTempApply(bool isSelectDissolve, OnAction onReceive) {
  auto capsule = CurrentCapsule();
  std::vector<ObjectPtr> changed;
  if (capsule) changed = capsule->GetObjectsByChanging();
  if (changed.empty()) {
    // No request goes out here, so the selection is cleared directly; otherwise the wish to clear
    // it travels as the request's context.
    if (isSelectDissolve) SelectDissolve();
    return false;
  }
  KVNF::cs_housing_action_req req =
      Request(PrivateLandAction::EditModeTemporarySave, isSelectDissolve ? kContextSelectDissolve : 0);
  std::vector<std::int32_t> ids;
  std::vector<std::int64_t> added;
  for (const ObjectPtr& object : changed) {
    AddToTempSave(req, *object);
    object->IsTempSave = true;
    ids.push_back(object->ObjectId);
    if (object->IsLocalCreate) added.push_back(object->ItemId);
  }
  // Keeps ids instead of object pointers, so an object that has left the capsule before the answer
  // is simply skipped when the marks are taken back.
  SendAction(req, [ids, added, onReceive = std::move(onReceive)](const KVNF::sc_housing_action_res& res) {
    if (res.action() != static_cast<std::int32_t>(PrivateLandAction::EditModeTemporarySave)) return;
    if (res.result() != ReturnPrivateLandAction::kResultSuccess) {
      for (std::int32_t id : ids) {
        if (ObjectPtr object = GetCurrentCapsuleObject(id)) object->IsTempSave = false;
      }
      return;
    }
    AddTempEditCount(static_cast<int>(ids.size()));
    // One call per added object, so two objects placed from the same item are reported twice.
    for (std::int64_t itemId : added) NotifyAbilityChange(true, {itemId});
    if (onReceive) onReceive(res);
  });
  return true;
}

// Null sends the dedicated remove-all action. A list is sent as a temporary save with a delete
// list instead, and sends nothing when it is empty, when there is no current capsule or when no id
// in it can be removed.
void Main::SendRemoveAll(const std::vector<std::int32_t>* objectIds) {
  if (!objectIds) {
    SendAction(Request(PrivateLandAction::ObjectRemoveAll, kContextSelectDissolve), nullptr);
    return;
  }
  auto capsule = CurrentCapsule();
  if (objectIds->empty() || !capsule) return;
  std::vector<std::int32_t> ids;
  std::set<std::int32_t> seen;
  std::vector<std::int64_t> itemIds;
  std::vector<std::string> names;
  // Skips objects already collected, so a child listed on its own and also reached through its
  // parent is sent once. The three lists grow together, which lets names.size() stand for the
  // number of removed objects.
  auto collect = [&](const ObjectPtr& object) {
    if (!seen.insert(object->ObjectId).second) return;
    ids.push_back(object->ObjectId);
    itemIds.push_back(object->ItemId);
    names.push_back(object->ObjectName());
  };
  for (std::int32_t id : *objectIds) {
    if (id == 0 || id == DataPlacementObject::kRootObjectId) continue;
    ObjectPtr object = capsule->GetObjectByObjectId(id);
    if (!object) continue;
    collect(object);
    const std::vector<ObjectPtr> children = capsule->GetChildrenByParentId(id);
    for (const ObjectPtr& child : children) collect(child);
  }
  if (ids.empty()) return;
  KVNF::cs_housing_action_req req = Request(PrivateLandAction::EditModeTemporarySave, kContextSelectDissolve);
  for (std::int32_t id : ids) req.add_del_housing_data(id);
  // Item ids and names are copied before sending, so the messages do not depend on the objects
  // still existing when the answer comes.
  SendAction(req, [itemIds, names](const KVNF::sc_housing_action_res& res) {
    if (!IsSuccess(res, PrivateLandAction::EditModeTemporarySave)) return;
    AddTempEditCount(static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Each message gets its own layer: three removed objects use layers 2001, 2002 and 2003.
      HudFace::Get().OpenTopMessage(CompositeFormat::Format(StringsFace::Text("housing_sysmsg_29"), {names[i]}),
                                    kTopMessageSeconds, kRemovedMessageLayer + static_cast<int>(i));
    }
    if (!itemIds.empty()) PlatformFace::PlayIfPresent("event:/se2d/housing/ui_erase");
    NotifyAbilityChange(false, itemIds);
  });
}

void Main::SendObjectBookmarkAdditive(std::int32_t structureKey) { SendOption({structureKey}, {}); }
void Main::SendObjectBookmarkRemove(std::int32_t structureKey) { SendOption({}, {structureKey}); }
void Main::SendObjectBookmarkRefresh() { SendOption({}, {}); }

void Main::SendChangeEquipItemByMannequin(std::int32_t objectId) {
  SendMannequin(PrivateLandAction::ChangeItemMannequin, objectId, std::nullopt);
}

void Main::SendDetachAllItemByMannequin(std::int32_t objectId) {
  SendMannequin(PrivateLandAction::DetachAllItemMannequin, objectId, std::nullopt);
}

void Main::SendGetItemInformByMannequin(std::int32_t objectId) {
  SendMannequin(PrivateLandAction::GetItemInformMannequin, objectId, kCharInven);
}

}  // namespace Data::PrivateLand
