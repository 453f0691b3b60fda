/*
 * Keeps attribution records in lists by write type and sends them to the bound service. Init fills
 * the lists from the automatic rows, so it must run before writes by origin key can find those
 * rows. Such writes look a record up by its key's hash and do nothing when there is none, while
 * writes by token register an unknown token on the spot. Without a service the sends are dropped,
 * but registration still takes place.
 */
#include "platform/MirelMMPControl.h"

#include <string>

#include "data/rows/GameAutoRegistAdjust.h"
#include "data/rows/GameManualRegistAdjust.h"
#include "data/store/LegacyStringHash.h"
#include "engine/core/Log.h"
#include "platform/MMPService.h"
#include "sdk/attribution/AttributionTracker.h"

namespace {

constexpr const char* kMirelMMPControlTag = "MMP";

}  // namespace

// The legacy string hash the tables key texts with, so a caller that holds
// only the hash of an origin key (a quest id's) finds its registration.
std::uint32_t MirelMMPControl::Hash(std::string_view text) {
  return static_cast<std::uint32_t>(LegacyStringHash::Get(text));
}

void MirelMMPControl::Init() {
  // ADD appends without looking for duplicates, so a second pass would register the rows twice.
  if (IsInitialized) return;
  IsInitialized = true;
  for (const auto& row : GameAutoRegistAdjust::FindAll()) {
    // The views point into the row's text just for this call: the record copies the token and
    // keeps a hash of the key. A null parameter gives a keyless record.
    ADD(row->type, row->parameter0.IsNull() ? std::string_view() : std::string_view(row->parameter0.c_str()),
        row->adjust_key.c_str(), row->onceEvent > 0);
  }
}

MirelMMPControl::MirelMMPData::MirelMMPData(int type, std::string_view key, std::string_view adjustKey,
                                            bool IscheckOnce) {
  // An empty key leaves KeyHash at 0.
  if (!key.empty()) KeyHash = Hash(key);
  Init(type, adjustKey, IscheckOnce);
}

void MirelMMPControl::MirelMMPData::Init(int type, std::string_view adjustKey, bool IscheckOnce) {
  MMPKey = std::string(adjustKey);
  WriteType = type;
  // Must change together with MMPKey, since WRITE_WRITE_TYPE finds a token by comparing this hash
  // alone.
  MMPKeyHash = Hash(adjustKey);
  IsCheckOnce = IscheckOnce;
  IsFinished = false;
}

void MirelMMPControl::MirelMMPData::Write(sdk::attribution::AttributionTracker* service) {
  // Leaves before the flag is cleared, so a write without a service keeps IsCheckOnce as it was.
  if (!service) return;
  engine::Log::Info(kMirelMMPControlTag, "write type {}", WriteType);
  MMPService::Event_Unique(*service, MMPKey);
  IsCheckOnce = false;
}

void MirelMMPControl::MirelMMPData::Write(sdk::attribution::AttributionTracker* service, double price,
                                          std::string_view currency_code) {
  if (!service) return;
  engine::Log::Info(kMirelMMPControlTag, "write type {} with revenue", WriteType);
  MMPService::Event_Unique(*service, MMPKey, price, std::string(currency_code));
  IsCheckOnce = false;
}

void MirelMMPControl::ADD(int writeType, std::string_view strKey, std::string_view adjustKey, bool IscheckOnce) {
  // Appending may move the records of this type, so a pointer from FindByKey must not be held
  // across an ADD.
  _dicData[writeType].emplace_back(writeType, strKey, adjustKey, IscheckOnce);
}

void MirelMMPControl::ADD(int writeType, int intKey, std::string_view adjustKey, bool IscheckOnce) {
  ADD(writeType, std::to_string(intKey), adjustKey, IscheckOnce);
}

void MirelMMPControl::WRITE_WRITE_TYPE(int writeType, std::string_view adjustKey, bool IscheckOnce) {
  if (adjustKey.empty()) return;
  const std::uint32_t hash = Hash(adjustKey);
  // The first record with this token wins, whether or not it has an origin key, and its own once
  // flag stays in force over the argument.
  for (MirelMMPData& data : _dicData[writeType]) {
    if (data.MMPKeyHash == hash) {
      data.Write(service_);
      return;
    }
  }
  ADD(writeType, {}, adjustKey, IscheckOnce);
  // The record just appended is the last one, so no second search is needed.
  _dicData[writeType].back().Write(service_);
}

void MirelMMPControl::WRITE_DEFAULT_MANUAL_KEY(int manualKey) {
  GameManualRegistAdjust::Ptr row;
  // An unknown manual key sends nothing; a known one is registered under the default type at its
  // first write, not by Init.
  if (!GameManualRegistAdjust::Find(manualKey, row) || !row) return;
  WRITE_DEFAULT(row->adjust_key.c_str(), row->onceEvent > 0);
}

MirelMMPControl::MirelMMPData* MirelMMPControl::FindByKey(int writeType, std::uint32_t keyHash) {
  // find, unlike the index operator, adds no empty list for an unknown type.
  auto it = _dicData.find(writeType);
  if (it == _dicData.end()) return nullptr;
  for (MirelMMPData& data : it->second) {
    if (data.KeyHash == keyHash) return &data;
  }
  return nullptr;
}

void MirelMMPControl::WRITE_KEY_REGISTERED(int writeType, std::string_view strKey) {
  if (strKey.empty()) return;
  if (MirelMMPData* data = FindByKey(writeType, Hash(strKey))) data->Write(service_);
}

void MirelMMPControl::WRITE_KEY_REGISTERED(int writeType, int hashKey) {
  // The int is the hash itself, not a numeric key: 4021 registered through ADD is found by the
  // hash of "4021". The cast matches the one in Hash, so a negative hash such as -1 becomes
  // 4294967295 on both sides.
  if (MirelMMPData* data = FindByKey(writeType, static_cast<std::uint32_t>(hashKey))) data->Write(service_);
}

void MirelMMPControl::WRITE_KEY_REGISTERED(int writeType, std::string_view strKey, double price,
                                           std::string_view currency_code) {
  if (strKey.empty()) return;
  if (MirelMMPData* data = FindByKey(writeType, Hash(strKey))) data->Write(service_, price, currency_code);
}

int MirelMMPControl::GetIntType(std::string_view type) {
  // Built once, at the first call; the view keys point at literals, which live as long as the
  // program. Names must match letter for letter, and types without a name here, such as 0, 4 and
  // 1001, cannot be reached.
  static const std::map<std::string_view, int> types = {
      {"cutscene_start", 1}, {"curscene_finish", 2}, {"dialog_start", 3},      {"quest_active", 5},
      {"quest_accept", 6},   {"quest_completable", 7}, {"quest_complete", 8}, {"quest_hud_click", 9},
      {"floor_clear", 10},   {"in_app_purchase", 11},  {"tutorial_start", 13}, {"tutorial_finish", 14}};
  auto it = types.find(type);
  return it == types.end() ? -1 : it->second;
}
