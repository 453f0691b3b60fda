#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "net/session/ReplySlot.h"

class MirelItemQueryManager;

// The player's equipment presets, kept by the server as the character's
// client key-value data under "PresetTitleList" (one title per preset)
// and "PresetDataList" (the instance ids of every preset's items). Each
// preset is completed with the item keys a model needs to show it: its
// found items, then the face, hair and default body, arm and leg parts it
// lacks. Without any stored preset a first one is made and stored. Data
// entries find their preset by its own id; data that arrives before the
// titles it names is kept and applied when they come. Main thread only.
class MirelInventoryPreset : public MirelNetworkLifetime {
 public:
  static constexpr int MaxPreset = 3;
  static constexpr const char* kTitleKey = "PresetTitleList";
  static constexpr const char* kDataKey = "PresetDataList";
  static constexpr const char* kFirstPresetName = "Preset";

  struct PresetData {
    bool attached = false;
    int id = -1;
    std::string name;
    std::vector<int> itemKeys;
    std::vector<std::int64_t> item_instances;
  };

  explicit MirelInventoryPreset(const MirelItemQueryManager& items);
  ~MirelInventoryPreset();
  MirelInventoryPreset(const MirelInventoryPreset&) = delete;
  MirelInventoryPreset& operator=(const MirelInventoryPreset&) = delete;

  // Registers the list handler on the field agent (again after a reset of
  // the handlers; a handler already there stays single).
  void Start();
  static const MirelNetworkMethodTable<MirelInventoryPreset>& NetworkMethods();
  void On_sc_clientkeyvaluedata_list_res(AGENTTYPE agent, std::int64_t context,
                                         const KVNF::sc_clientkeyvaluedata_list_res& res);

  int GetNumPresetItem() const { return static_cast<int>(lstPresetData.size()); }
  // None outside the list.
  const PresetData* GetPresetData(int index) const;
  bool IsExistItemInPreset(int presetIndex, std::int64_t instanceId) const;
  // Change the memory copy only; the caller sends the update.
  void AddPresetItem(int presetIndex, std::int64_t instanceId, int itemKey);
  void RemovePresetItem(int presetIndex, std::int64_t instanceId, int itemKey);
  void SendUpdatePresetTitle() const;
  void SendUpdatePresetData() const;

  // One-shot listeners of an applied data list and an applied title list.
  ReplySlot<int> on_get_preset_data;
  ReplySlot<const KVNF::sc_clientkeyvaluedata_list_res&> on_get_preset_list;

 private:
  void ApplyTitles(const KVNF::ClientKeyValue_Pair& pair);
  void ApplyData(const google::protobuf::RepeatedPtrField<KVNF::ClientKeyValue_Data>& entries);
  void FillItemKeys(PresetData& preset, const std::string& klass, const std::vector<int>& worn) const;
  PresetData* FindById(int id);
  PresetData* At(int index);
  static void Send(const KVNF::ClientKeyValue_Pair& pair);

  const MirelItemQueryManager& items_;
  std::vector<PresetData> lstPresetData;
  // The last data list, applied again to the presets of later titles.
  google::protobuf::RepeatedPtrField<KVNF::ClientKeyValue_Data> lastData_;
  bool hasData_ = false;
};
