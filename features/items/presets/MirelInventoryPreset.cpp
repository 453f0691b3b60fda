/*
 * Turns the server's two key-value lists into an in-memory list of presets and sends that list
 * back whole. A title list rebuilds the presets, then the last kept data list is spread over them
 * by preset id and each one gets its item keys; a data list on its own does only the second half.
 * Lookups and edits address a preset by its index in the list, while the wire uses its id. The
 * object joins the network handlers in its constructor and leaves them in its destructor.
 */
#include "features/items/presets/MirelInventoryPreset.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "actor/equipment/EquipItemType.h"
#include "actor/equipment/MirelItemUtil.h"
#include "features/items/model/MirelInventoryGameModel.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/session/MirelNetwork.h"

using Define::Inventory::InvenType;

namespace {

bool HasType(const std::vector<int>& types, int type) { return std::find(types.begin(), types.end(), type) != types.end(); }

// A key of 0 is dropped, so a lookup that yields 0 adds nothing to the model's list.
void AppendIf(std::vector<int>& keys, int key) {
  if (key != 0) keys.push_back(key);
}

}  // namespace

MirelInventoryPreset::MirelInventoryPreset(const MirelItemQueryManager& items) : items_(items) { Start(); }

void MirelInventoryPreset::Start() { MirelNetwork::AssignMethod(this); }

MirelInventoryPreset::~MirelInventoryPreset() { MirelNetwork::RemoveMethod(this); }

const MirelNetworkMethodTable<MirelInventoryPreset>& MirelInventoryPreset::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelInventoryPreset> table = {
      MIREL_NETWORK_METHOD(MirelInventoryPreset, On_sc_clientkeyvaluedata_list_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelInventoryPreset::On_sc_clientkeyvaluedata_list_res(AGENTTYPE, std::int64_t,
                                                             const KVNF::sc_clientkeyvaluedata_list_res& res) {
  // ApplyData dereferences the local player's look without a test and relies on this check. A
  // message dropped here is not kept for later either.
  if (!MirelInventoryGameModel::ControlActorLook()) return;
  // Pairs are handled in message order, and both orders end in the same presets. Pairs with other
  // keys are skipped.
  for (const KVNF::ClientKeyValue_Pair& pair : res.datalist()) {
    const std::string& key = pair.key().keystring();
    if (key == kDataKey) {
      lastData_ = pair.datalist();
      hasData_ = true;
      ApplyData(lastData_);
      // Answered even when no titles have come yet, so the listener may find the preset list still
      // empty.
      on_get_preset_data.Answer(0);
    } else if (key == kTitleKey) {
      ApplyTitles(pair);
      on_get_preset_list.Answer(res);
    }
  }
}

void MirelInventoryPreset::ApplyTitles(const KVNF::ClientKeyValue_Pair& pair) {
  // Pointers handed out by GetPresetData are invalid from here on.
  lstPresetData.clear();
  for (const KVNF::ClientKeyValue_Data& entry : pair.datalist()) {
    // Exactly 1 means attached; a stored 2 reads as not attached and would go back as 0.
    lstPresetData.push_back(PresetData{
        .attached = entry.value() == 1, .id = entry.id(), .name = entry.text(), .itemKeys = {}, .item_instances = {}});
  }
  if (lstPresetData.empty()) {
    lstPresetData.push_back(
        PresetData{.attached = false, .id = 1, .name = kFirstPresetName, .itemKeys = {}, .item_instances = {}});
    // The kept data belongs to presets that no longer exist. Without forgetting it, a later title
    // list would bring those items back.
    lastData_.Clear();
    hasData_ = false;
    SendUpdatePresetTitle();
    SendUpdatePresetData();
    return;
  }
  if (hasData_) ApplyData(lastData_);
}

void MirelInventoryPreset::ApplyData(const google::protobuf::RepeatedPtrField<KVNF::ClientKeyValue_Data>& entries) {
  // The data list replaces everything, so both lists are emptied first; applying the kept list a
  // second time would otherwise double the ids.
  for (PresetData& preset : lstPresetData) {
    preset.itemKeys.clear();
    preset.item_instances.clear();
  }
  for (const KVNF::ClientKeyValue_Data& entry : entries) {
    if (PresetData* preset = FindById(entry.id())) {
      preset->item_instances.push_back(entry.value());
    } else {
      // The entry joins no preset but stays in lastData_, so a later title list with this id still
      // receives it.
      engine::Log::Warning("Items", "a preset item names the unknown preset {}", entry.id());
    }
  }
  const auto look = MirelInventoryGameModel::ControlActorLook();
  // Runs after all ids are handed out, because the keys are worked out from the complete
  // item_instances.
  for (PresetData& preset : lstPresetData) FillItemKeys(preset, look->klass, look->wornItemKeys);
}

// Appends to itemKeys, so the caller empties them first. With a sword of key 50, worn face 11 and
// hair 12, and class defaults 21, 22 and 23, the result is 50, 11, 12, 21, 22, 23.
void MirelInventoryPreset::FillItemKeys(PresetData& preset, const std::string& klass,
                                        const std::vector<int>& worn) const {
  const int face = MirelInventoryGameModel::WornKeyOfType(worn, EquipItemType::FACE);
  const int hair = MirelInventoryGameModel::WornKeyOfType(worn, EquipItemType::HAIR);
  const auto part = [&](const char* name) { return MirelInventoryGameModel::ClassDefaultKey(klass, name); };
  if (preset.item_instances.empty()) {
    for (const int key : {part("body"), part("arm"), part("leg"), face, hair}) AppendIf(preset.itemKeys, key);
    return;
  }
  std::vector<int> types;
  for (const std::int64_t id : preset.item_instances) {
    if (id == 0) continue;
    auto item = items_.GetItem(InvenType::CharInven, id);
    // The character's own inventory is asked first, then the storage, so a preset still shows a
    // piece that was put away.
    if (!item) item = items_.GetItem(InvenType::Depository, id);
    const auto row = item ? item->itemData() : nullptr;
    // An item found in neither place gives no key and no type, so the default part fills its
    // place. Its id stays in item_instances and is sent back with the rest.
    if (!row) continue;
    types.push_back(MirelItemUtil::GetItemType(*row));
    preset.itemKeys.push_back(item->Key());
  }
  if (!HasType(types, EquipItemType::FACE)) AppendIf(preset.itemKeys, face);
  if (!HasType(types, EquipItemType::HAIR)) AppendIf(preset.itemKeys, hair);
  if (!HasType(types, EquipItemType::BODY)) AppendIf(preset.itemKeys, part("body"));
  if (!HasType(types, EquipItemType::ARM)) AppendIf(preset.itemKeys, part("arm"));
  if (!HasType(types, EquipItemType::LEG)) AppendIf(preset.itemKeys, part("leg"));
}

// With duplicate ids the first preset wins. The pointer holds only until the list is rebuilt.
MirelInventoryPreset::PresetData* MirelInventoryPreset::FindById(int id) {
  auto it = std::find_if(lstPresetData.begin(), lstPresetData.end(), [id](const PresetData& p) { return p.id == id; });
  return it == lstPresetData.end() ? nullptr : &*it;
}

MirelInventoryPreset::PresetData* MirelInventoryPreset::At(int index) {
  if (index < 0 || index >= GetNumPresetItem()) return nullptr;
  return &lstPresetData[static_cast<std::size_t>(index)];
}

const MirelInventoryPreset::PresetData* MirelInventoryPreset::GetPresetData(int index) const {
  // At changes nothing itself, and its result goes out as a pointer to const, so the cast lets no
  // caller write.
  return const_cast<MirelInventoryPreset*>(this)->At(index);
}

bool MirelInventoryPreset::IsExistItemInPreset(int presetIndex, std::int64_t instanceId) const {
  const PresetData* preset = GetPresetData(presetIndex);
  if (!preset) return false;
  const auto& ids = preset->item_instances;
  return std::find(ids.begin(), ids.end(), instanceId) != ids.end();
}

void MirelInventoryPreset::AddPresetItem(int presetIndex, std::int64_t instanceId, int itemKey) {
  PresetData* preset = At(presetIndex);
  if (!preset) return;
  // Duplicates are not looked for: adding the same id twice stores and sends it twice.
  preset->itemKeys.push_back(itemKey);
  preset->item_instances.push_back(instanceId);
}

void MirelInventoryPreset::RemovePresetItem(int presetIndex, std::int64_t instanceId, int itemKey) {
  PresetData* preset = At(presetIndex);
  if (!preset) return;
  // The key and the id are searched separately because the two lists do not run in parallel:
  // default parts have a key without an id, and missing items an id without a key. Only the first
  // match of each goes.
  if (auto it = std::find(preset->itemKeys.begin(), preset->itemKeys.end(), itemKey); it != preset->itemKeys.end()) {
    preset->itemKeys.erase(it);
  }
  auto& ids = preset->item_instances;
  if (auto it = std::find(ids.begin(), ids.end(), instanceId); it != ids.end()) ids.erase(it);
}

void MirelInventoryPreset::SendUpdatePresetTitle() const {
  KVNF::ClientKeyValue_Pair pair;
  pair.mutable_key()->set_keystring(kTitleKey);
  for (const PresetData& preset : lstPresetData) {
    KVNF::ClientKeyValue_Data* entry = pair.add_datalist();
    entry->set_id(preset.id);
    entry->set_text(preset.name);
    entry->set_value(preset.attached ? 1 : 0);
  }
  Send(pair);
}

// Each item becomes one entry under its preset's id. A preset without items adds no entry and
// survives through its title alone, and a pair with no entries is still sent.
void MirelInventoryPreset::SendUpdatePresetData() const {
  KVNF::ClientKeyValue_Pair pair;
  pair.mutable_key()->set_keystring(kDataKey);
  for (const PresetData& preset : lstPresetData) {
    for (const std::int64_t id : preset.item_instances) {
      KVNF::ClientKeyValue_Data* entry = pair.add_datalist();
      entry->set_id(preset.id);
      entry->set_value(id);
    }
  }
  Send(pair);
}

void MirelInventoryPreset::Send(const KVNF::ClientKeyValue_Pair& pair) {
  KVNF::cs_clientkeyvaluedata_update_list_req req;
  *req.add_datalist() = pair;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}
