/*
 * Runs the character's own land: it answers housing actions, and adds the land's objects to the
 * channel enter and relay start answers. The objects are kept as JSON in the character's part,
 * copied from the scenario on first access and matched to housing items the character holds. Edit
 * start keeps a snapshot in "kept", temporary saves change the objects directly, and leaving
 * either drops the snapshot or restores it. After an accepted change the request is answered
 * first, then a channel update carries the difference. Machine, mannequin and neighbour actions
 * are handed to their own classes.
 */
#include "tools/devfield/DevFieldPrivateLand.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <set>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLandInfo.h"
#include "tools/devfield/DevFieldPrivateLandMachines.h"
#include "tools/devfield/DevFieldPrivateLandMannequins.h"
#include "tools/devfield/DevFieldPrivateLandPlaces.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldTutorial.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

// Machine, mannequin and neighbour actions have their numbers in their own classes; OnAction
// switches over all of them together, so the values must stay distinct.
constexpr int kActionEditStart = 1;
constexpr int kActionSaveAndExit = 2;
constexpr int kActionExit = 3;
constexpr int kActionTemporarySave = 4;
constexpr int kActionRemoveAll = 6;
// A save can neither add nor remove the object with this id.
constexpr int kRootObject = 1;

const Json& DevFieldPrivateLandLand(const DevFieldCall& call) { return DevFieldPrivateLand::Land(call); }

// A scenario without a land gives an empty object, so a missing capsule and an empty one both mean
// no land.
bool HasLand(const DevFieldCall& call) { return !DevFieldPrivateLandLand(call).value("capsule", std::string()).empty(); }

// How many of the land's objects stand placed from each item.
std::map<std::int64_t, std::int64_t> UsesOf(const Json& objects) {
  std::map<std::int64_t, std::int64_t> uses;
  // Counts per held item id, not per item key; objects without an item are counted under 0.
  for (const Json& o : objects) ++uses[o.value("item", std::int64_t{0})];
  return uses;
}

// The scenario's objects as the character's own: each stands placed from
// the first of the character's housing items of its "itemKey" that has a
// copy left; one whose item the character does not hold is not placed.
Json ScenarioObjects(const DevFieldCall& call) {
  const std::vector<DevFieldInventory::Item> held = DevFieldItems::ItemsIn(call, DevItemCatalog::kHousing);
  Json objects = Json::array();
  std::map<std::int64_t, std::int64_t> uses;
  for (const Json& o : DevFieldPrivateLandLand(call).value("objects", Json::array())) {
    if (!o.is_object()) continue;
    const int key = o.value("itemKey", 0);
    const auto item = std::find_if(held.begin(), held.end(), [&](const DevFieldInventory::Item& i) {
      // Fills one stack before the next of the same key. If stack 11 holds 2 and stack 12 holds 1,
      // four objects of that key take 11, 11 and 12, and the fourth is left out.
      return i.key == key && uses[i.id] < i.count;
    });
    if (item == held.end()) continue;
    ++uses[item->id];
    Json placed = o;
    // The scenario names an item by key, the character's copy by the id of the held stack; from
    // here on "item" is what the counts and checks use.
    placed.erase("itemKey");
    placed["item"] = item->id;
    objects.push_back(std::move(placed));
  }
  // Tells the inventory side how many copies of each stack now stand in the land.
  DevFieldItems::SetPlaced(call, uses);
  return objects;
}

// The character's objects: its own once it changed them, else the scenario's.
Json& LandObjects(const DevFieldCall& call) {
  Json& part = call.Part(DevFieldPrivateLand::kFeature);
  if (!part.is_object()) part = Json::object();
  // Even a mere read stores the copy, and later changes to the scenario's objects no longer show
  // for this character. An emptied land keeps its empty array, so it is not filled again.
  if (!part.contains("objects")) part["objects"] = ScenarioObjects(call);
  return part["objects"];
}

// Whether every object `after` holds stands placed from a housing item the
// character holds, of the structure's own item key where the land names it
// ("structureItems"), and no item is placed more often than its count.
int CheckItems(const DevFieldCall& call, const KVNF::cs_housing_action_req& req, const Json& after) {
  const std::vector<DevFieldInventory::Item> held = DevFieldItems::ItemsIn(call, DevItemCatalog::kHousing);
  // Looks up a held stack by its id; the pointer stays valid because `held` does not change during
  // the check.
  const auto find = [&held](std::int64_t id) -> const DevFieldInventory::Item* {
    const auto item = std::find_if(held.begin(), held.end(), [id](const DevFieldInventory::Item& i) { return i.id == id; });
    return item != held.end() ? &*item : nullptr;
  };
  const Json structureItems = DevFieldPrivateLandLand(call).value("structureItems", Json::object());
  // Just the added objects are looked up: an update keeps the item its object was placed from.
  for (const auto& add : req.add_housing_data()) {
    const DevFieldInventory::Item* item = find(add.item_id());
    if (item == nullptr) return DevFieldPrivateLand::kResultItemNotFound;
    const std::string structure = std::to_string(add.data().structure());
    // A structure the land does not list in "structureItems" may come from any housing item held.
    if (structureItems.contains(structure) && structureItems.at(structure) != item->key) {
      return DevFieldPrivateLand::kResultItemKeyNotFound;
    }
  }
  // Counts the land as it would stand after the save, so copies already placed weigh in. With a
  // stack of 2 and one copy placed, adding two more gives 3 and is refused.
  const std::map<std::int64_t, std::int64_t> uses = UsesOf(after);
  for (const auto& add : req.add_housing_data()) {
    // An object added and removed by the same save stands nowhere.
    const auto placed = uses.find(add.item_id());
    // The lookup cannot be null here, as the loop above has already refused items not held.
    if (placed != uses.end() && placed->second > find(add.item_id())->count) {
      return DevFieldPrivateLand::kResultItemUseCountOver;
    }
  }
  return 0;
}

// The session's character stands in its own land: only there does it act
// on what stands on it.
bool InOwnLand(const DevFieldCall& call) {
  // The HasLand test matters: without it, a session with no capsule would equal a scenario with no
  // capsule.
  return HasLand(call) && call.Session().capsule == DevFieldPrivateLandLand(call).value("capsule", std::string());
}

// The flag is kept in the character's part rather than the session, so a relay start can report an
// edit still going on.
bool IsEditing(const DevFieldCall& call) {
  const Json& part = call.Part(DevFieldPrivateLand::kFeature);
  return part.is_object() && part.value("editing", false);
}

// Reverse of ObjectOf: "key" is the structure and "panel" the parent's node. Missing fields become
// 0, and a tile with fewer than three numbers is filled up with zeros. The held item is not part
// of this record; AddItems sends it.
KVNF::Housing_Structure StructureOf(const Json& o) {
  KVNF::Housing_Structure s;
  s.set_uniqueid(o.value("id", 0));
  s.set_structure(o.value("key", 0));
  s.set_parent(o.value("parent", 0));
  s.set_parentnode(o.value("panel", 0));
  const Json tile = o.value("tile", Json::array({0, 0, 0}));
  auto* local = s.mutable_localtileindex();
  local->set_x(tile.size() > 0 ? tile[0].get<int>() : 0);
  local->set_y(tile.size() > 1 ? tile[1].get<int>() : 0);
  local->set_z(tile.size() > 2 ? tile[2].get<int>() : 0);
  s.set_rotate(o.value("rotate", 0));
  return s;
}

// The item is passed separately because the client's structure does not carry it. The object is
// built anew from these seven fields, so a further field stored on an object would be lost when it
// is moved unless it is added here.
Json ObjectOf(const KVNF::Housing_Structure& s, std::int64_t item) {
  return Json{{"id", s.uniqueid()},
              {"key", s.structure()},
              {"item", item},
              {"parent", s.parent()},
              {"panel", s.parentnode()},
              {"tile", Json::array({s.localtileindex().x(), s.localtileindex().y(), s.localtileindex().z()})},
              {"rotate", s.rotate()}};
}

bool ContainsId(const Json& objects, int id) {
  return std::any_of(objects.begin(), objects.end(), [id](const Json& o) { return o.value("id", 0) == id; });
}

Json* FindObject(Json& objects, int id) {
  for (Json& o : objects) {
    if (o.value("id", 0) == id) return &o;
  }
  return nullptr;
}

// Ties each object id to the held item it stands from, and lets the machine and mannequin classes
// add their own state to the same record.
void AddItems(const DevFieldCall& call, const Json& objects,
              google::protobuf::RepeatedPtrField<KVNF::PCControlPrivateStage_State_Items>& items) {
  for (const Json& o : objects) {
    auto* item = items.Add();
    item->set_data_id(o.value("id", 0));
    item->set_item_id(o.value("item", std::int64_t{0}));
    DevFieldPrivateLandMachines::Fill(call, o, *item);
    DevFieldPrivateLandMannequins::Fill(call, o, *item);
  }
}

void FillDefaultInfo(const DevFieldCall& call, KVNF::PrivateStage_Default_Info& info) {
  const DevFieldScenario::Character* pc = call.Character();
  info.set_friend_guid(pc ? pc->guid : std::string());
  info.set_name(pc ? pc->name : std::string());
  info.set_level(DevFieldPrivateLandLand(call).value("level", 1));
  info.set_housing_open(2);
  // The land's cost limits ("costs": type and max); the client counts what
  // its placed objects use.
  for (const Json& cost : DevFieldPrivateLandLand(call).value("costs", Json::array())) {
    auto* limit = info.add_cost_infos();
    limit->set_point_type(cost.value("type", std::string("bp")));
    limit->set_max(cost.value("max", 0));
  }
}

void OnChannelEnterAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  // The cast is unchecked, so this handler must be registered under the name of this very message.
  auto& res = static_cast<KVNF::sc_channel_enter_res&>(answer);
  // Entering any other field leaves the answer as it was.
  if (!HasLand(call) || res.field().guid() != DevFieldPrivateLandLand(call).value("capsule", std::string())) return;
  res.set_room_type(DevFieldPrivateLand::kRoomTypePrivateLand);
  KVNF::Field& field = *res.mutable_field();
  field.set_housing_skin_structure_key(DevFieldPrivateLandLand(call).value("skin", 0));
  // Replaces whatever structures the answer already had, so the objects are not sent twice.
  field.clear_housing_structures();
  for (const Json& o : LandObjects(call)) *field.add_housing_structures() = StructureOf(o);
}

void OnRelayStartAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  if (!HasLand(call) || call.Session().capsule != DevFieldPrivateLandLand(call).value("capsule", std::string())) return;
  KVNF::PCControlPrivateStage_State& state = *res.mutable_control()->mutable_private_stage_state();
  FillDefaultInfo(call, *state.mutable_default_info());
  // Lets a client that starts its relay during an edit return to edit mode.
  state.set_state(IsEditing(call) ? 1 : 0);
  state.set_temp_edit_count(0);
  AddItems(call, LandObjects(call), *state.mutable_items());
}

// The channel update after an accepted action: the changed and removed
// structures (unless only their state changed: a structure pushed in edit
// mode would drop the owner's unsaved placement of it) and the owner's
// private-stage update.
void PushChange(const DevFieldCall& call, const Json& changed, const std::vector<int>& removed,
                bool structures = true) {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  // Edit start and save-and-exit change no object, so they send no field update, just the
  // private-stage part with the new edit state.
  if (structures && (!changed.empty() || !removed.empty())) {
    KVNF::FieldUpdate& field = *push.add_fieldupdate();
    for (const Json& o : changed) *field.add_update_housing_structures() = StructureOf(o);
    for (int id : removed) field.add_del_housing_structures(id);
  }
  KVNF::PCControlPrivateStage_State_Update& state = *push.add_controlupdate()->mutable_update_private_stage_state();
  // Read from the character's part at this moment, so a handler must set "editing" before it
  // pushes.
  state.set_state(IsEditing(call) ? 1 : 0);
  AddItems(call, changed, *state.mutable_update_items());
  for (int id : removed) state.add_del_items(id);
  call.Push(push, 1);
}

// Checks the whole save first, then applies it once: nothing changes on a
// refusal. `changed` gets each added or moved object once, as it stands
// after the save, and `removed` each removed object once.
int TemporarySave(DevFieldCall& call, const KVNF::cs_housing_action_req& req, Json& changed,
                  std::vector<int>& removed) {
  Json& objects = LandObjects(call);
  // `ids` grows with the added objects while `before` keeps the ids from ahead of the save. A save
  // may therefore add 7 and also update or remove 7, yet 7 is not reported as removed, since the
  // client never had it from a former save.
  std::set<int> ids;
  for (const Json& o : objects) ids.insert(o.value("id", 0));
  const std::set<int> before = ids;
  for (const auto& add : req.add_housing_data()) {
    const int id = add.data().uniqueid();
    // 0 is what an object without an id reads as, so it cannot name one. The failed insert catches
    // both an id already standing and one added twice in this save.
    if (id == 0 || id == kRootObject || !ids.insert(id).second) return DevFieldPrivateLand::kResultIdUsed;
  }
  for (const auto& update : req.update_housing_data()) {
    if (!ids.contains(update.data().uniqueid())) return DevFieldPrivateLand::kResultInvalidId;
  }
  for (int id : req.del_housing_data()) {
    if (id == kRootObject || !ids.contains(id)) return DevFieldPrivateLand::kResultInvalidId;
  }
  // All further steps work on this copy, so a refusal below leaves the stored objects as they
  // were.
  Json after = objects;
  std::vector<int> touched;
  // Keeps first-touch order without repeats: an object added and then updated in one save is
  // reported once.
  const auto touch = [&touched](int id) {
    if (std::find(touched.begin(), touched.end(), id) == touched.end()) touched.push_back(id);
  };
  for (const auto& add : req.add_housing_data()) {
    after.push_back(ObjectOf(add.data(), add.item_id()));
    touch(add.data().uniqueid());
  }
  for (const auto& update : req.update_housing_data()) {
    // Found without a null check because the ids were verified above and removals come after
    // updates; removing first could leave an update without its object.
    Json* o = FindObject(after, update.data().uniqueid());
    *o = ObjectOf(update.data(), o->value("item", std::int64_t{0}));
    touch(update.data().uniqueid());
  }
  std::vector<int> gone;
  for (int id : req.del_housing_data()) {
    after.erase(std::remove_if(after.begin(), after.end(), [id](const Json& o) { return o.value("id", 0) == id; }),
                after.end());
    // An object that this save itself added drops out silently; a repeated id is listed once.
    if (before.contains(id) && std::find(gone.begin(), gone.end(), id) == gone.end()) gone.push_back(id);
  }
  // What the save places comes from the character's items.
  if (const int refused = CheckItems(call, req, after)) return refused;
  // What the save places or moves must stand where the client lets it.
  const std::set<int> placed(touched.begin(), touched.end());
  if (!DevFieldPrivateLandPlaces::AreValid(DevFieldPrivateLandLand(call), after, placed)) return DevFieldPrivateLand::kResultTileRefused;
  // Last, as it charges the chips the save moves into or out of machines.
  if (const int refused = DevFieldPrivateLandMachines::Save(call, req, after, gone)) return refused;
  // Objects touched and then removed by the same save are no longer found and so are not sent as
  // changed.
  for (int id : touched) {
    if (const Json* o = FindObject(after, id)) changed.push_back(*o);
  }
  removed.insert(removed.end(), gone.begin(), gone.end());
  // The one point where the save takes effect. It comes after the last check that can refuse, and
  // mannequin data is trimmed afterwards against the new objects.
  objects = std::move(after);
  DevFieldPrivateLandMannequins::Forget(call, objects);
  return 0;
}

}  // namespace

void DevFieldPrivateLand::Register(DevFieldRegistry& registry) {
  registry.Add("cs_housing_action_req", OnAction);
  registry.AddAnswerPart("sc_channel_enter_res", OnChannelEnterAnswer);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStartAnswer);
  registry.AddState(kFeature, CheckState);
  // The machines' part is checked on its own, but their actions arrive through OnAction, so they
  // have no request handler here.
  registry.AddState(DevFieldPrivateLandMachines::kFeature, DevFieldPrivateLandMachines::CheckState);
  DevFieldPrivateLandMannequins::Register(registry);
}

const Json& DevFieldPrivateLand::Objects(const DevFieldCall& call) { return LandObjects(call); }

const Json& DevFieldPrivateLand::Land(const DevFieldCall& call) {
  // Static so that the returned reference outlives the call; callers can read defaults from it
  // without asking whether the scenario has a land.
  static const Json kNone = Json::object();
  const Json& land = call.Scenario().privateLand;
  return land.is_object() ? land : kNone;
}

// Two objects placed from the same stack give one id. As with any access through LandObjects, the
// first call may create the character's copy.
std::set<std::int64_t> DevFieldPrivateLand::PlacedItemIds(const DevFieldCall& call) {
  const Json& objects = LandObjects(call);
  std::set<std::int64_t> ids;
  if (!objects.is_array()) return ids;
  for (const Json& o : objects) {
    if (o.is_object()) ids.insert(o.value("item", std::int64_t{0}));
  }
  // 0 stands for objects without an item and is no held id.
  ids.erase(0);
  return ids;
}

// Checks just the outer shape; the entries inside the arrays are not looked at. Both keys may be
// absent, as "objects" is created on first access and "kept" exists during an edit.
bool DevFieldPrivateLand::CheckState(const Json& part, std::string* why) {
  const bool objectsOk = !part.is_object() || !part.contains("objects") || part.at("objects").is_array();
  const bool keptOk = !part.is_object() || !part.contains("kept") || part.at("kept").is_array();
  if (part.is_object() && objectsOk && keptOk) return true;
  if (why) *why = "\"privateland\" is an object whose \"objects\" and \"kept\" are arrays";
  return false;
}

// Edit actions set `result`, `changed` and `removed` and share the ending below the switch.
// Accepted machine actions, all mannequin actions and the neighbour actions answer by themselves
// and return, so each path must answer exactly once.
void DevFieldPrivateLand::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_housing_action_req>();
  KVNF::sc_housing_action_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  Json& part = call.Part(kFeature);
  Json changed = Json::array();
  std::vector<int> removed;
  int result = 0;
  // Also turns an unset part into an object before the cases below write their keys to it.
  Json& objects = LandObjects(call);
  const bool editing = IsEditing(call);
  switch (req.action()) {
    case kActionEditStart:
      part["editing"] = true;
      // A full copy, which Exit puts back; the temporary saves in between write straight to
      // `objects`.
      part["kept"] = objects;
      break;
    case kActionTemporarySave:
      result = editing ? TemporarySave(call, req, changed, removed) : kResultStatus;
      break;
    case kActionSaveAndExit:
      // The temporary saves are already in `objects`, so saving means dropping the snapshot.
      // Housing data in this request is not read.
      part["editing"] = false;
      part.erase("kept");
      break;
    case kActionExit: {
      if (!editing) {
        result = kResultStatus;
        break;
      }
      // Copied by value, because the stored snapshot is erased before the case ends.
      const Json kept = part.value("kept", objects);
      for (const Json& o : objects) {
        if (!ContainsId(kept, o.value("id", 0))) removed.push_back(o.value("id", 0));
      }
      objects = kept;
      // The whole snapshot is sent, as any object in it may have been moved or removed. With 1 and
      // 5 kept and 1 and 7 standing, 7 is reported removed and both 1 and 5 are sent again.
      changed = kept;
      // Machines placed in the edit go with it, and their chips come back.
      DevFieldPrivateLandMachines::Forget(call, objects);
      DevFieldPrivateLandMannequins::Forget(call, objects);
      part["editing"] = false;
      part.erase("kept");
      break;
    }
    case kActionRemoveAll:
      if (!editing) {
        result = kResultStatus;
        break;
      }
      // The ids must be collected before the array is emptied. The snapshot stays, so a later Exit
      // still brings the objects back.
      for (const Json& o : objects) removed.push_back(o.value("id", 0));
      objects = Json::array();
      DevFieldPrivateLandMachines::Forget(call, objects);
      DevFieldPrivateLandMannequins::Forget(call, objects);
      break;
    case DevFieldPrivateLandMachines::kActionOn:
    case DevFieldPrivateLandMachines::kActionOff:
    case DevFieldPrivateLandMachines::kActionChips:
      // Needs the character to stand in its own land, but not to be editing.
      result = InOwnLand(call) ? DevFieldPrivateLandMachines::OnAction(call, req, objects) : kResultRoomType;
      if (result == 0) {
        res.set_result(0);
        call.World().MarkChanged();
        call.Answer(res);
        const Json* machine = FindObject(objects, req.target_unique_id());
        // Sends the one object without its structure. The pointer is used unchecked, which relies
        // on OnAction returning 0 just for a target among the objects.
        PushChange(call, Json::array({*machine}), {}, false);
        return;
      }
      // A refusal goes on to the shared ending, which answers with the result and pushes nothing.
      break;
    case DevFieldPrivateLandMannequins::kActionDetachAll:
    case DevFieldPrivateLandMannequins::kActionChange:
    case DevFieldPrivateLandMannequins::kActionInform:
      // Takes the reply as well, so it can fill in more than the result code.
      result = InOwnLand(call) ? DevFieldPrivateLandMannequins::OnAction(call, req, objects, res) : kResultRoomType;
      res.set_result(result);
      // Inform changes nothing to store or to show, so like a refusal it is answered without a
      // push.
      if (result == 0 && req.action() != DevFieldPrivateLandMannequins::kActionInform) {
        call.World().MarkChanged();
        call.Answer(res);
        const Json* mannequin = FindObject(objects, req.target_unique_id());
        PushChange(call, Json::array({*mannequin}), {}, false);
        return;
      }
      call.Answer(res);
      return;
    case DevFieldPrivateLandInfo::kActionNeighbourAdd:
    case DevFieldPrivateLandInfo::kActionNeighbourRemove:
      res.set_result(DevFieldPrivateLandInfo::OnNeighbourAction(call, req.action(), req.target_user_guid()));
      call.Answer(res);
      return;
    default:
      result = kResultActionType;
  }
  res.set_result(result);
  if (result == 0) call.World().MarkChanged();
  call.Answer(res);
  if (result == 0) {
    PushChange(call, changed, removed);
    // Recounts from the objects as they now stand, so copies freed by a removal or an exit no
    // longer count as placed.
    DevFieldItems::SetPlaced(call, UsesOf(LandObjects(call)));
  }
  // The land's edit tutorial follows the owner into edit mode until it is finished.
  const Json& land = Land(call);
  // Compared with true, so a value of another type counts as off instead of failing a conversion.
  const bool withTutorial = land.contains("editTutorials") && land.at("editTutorials") == true;
  if (result == 0 && req.action() == kActionEditStart && withTutorial) {
    DevFieldTutorial::PushOn(call, DevFieldTutorial::kTriggerLandEdit);
  }
}

}  // namespace devfield
