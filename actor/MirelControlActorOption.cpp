/*
 * Keeps the option records per type as they last arrived, and each arriving list replaces the
 * whole list of its type. A disassembly list is also unpacked into flags and arrays, so item
 * checks need no search through records. Changes go out under a generated context, with the
 * listener parked in pending_ until an answer with that context comes back. The answer takes the
 * same update path as a plain list and then releases its listener.
 */
#include "actor/MirelControlActorOption.h"

#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/UIFrameworkFace.h"
#include "core/MirelHelper.h"

namespace {

// The result points into the list, so it is valid only until that list is changed. With duplicate
// ids the first record counts.
const KVNF::Param* FindId(const std::vector<KVNF::Param>& list, int id) {
  for (const KVNF::Param& p : list) {
    if (p.id() == id) return &p;
  }
  return nullptr;
}

// A missing record and any value other than 1 both count as off.
bool IsOn(const std::vector<KVNF::Param>& list, int id) {
  const KVNF::Param* p = FindId(list, id);
  return p && p->value() == 1;
}

}  // namespace

MirelControlActorOption::MirelControlActorOption() = default;
MirelControlActorOption::~MirelControlActorOption() = default;

void MirelControlActorOption::UpdateOptionList(int optionType,
                                               const google::protobuf::RepeatedPtrField<KVNF::Param>& optionList) {
  std::vector<KVNF::Param>& stored = options_[optionType];
  // An empty list still leaves an entry for the type, so GetOptionList then returns an empty list
  // rather than null. Pointers obtained earlier from GetOptionList or GetOption must not be used
  // after this.
  stored.assign(optionList.begin(), optionList.end());
  if (optionType == OptionType::DisassembleSetting) RebuildDisassembleCache(stored);
}

void MirelControlActorOption::RebuildDisassembleCache(const std::vector<KVNF::Param>& list) {
  // Set even by an empty list and not reset afterwards. Until then the disassembly queries answer
  // false.
  received_ = true;
  using D = DisassembleOptionType;
  _excludeTradeableEnabled = IsOn(list, D::TRADEABLE_ITEM);
  _excludeAppraisableEnabled = IsOn(list, D::APPRAISABLE_ITEM);
  _excludeCollectibleEnabled = IsOn(list, D::COLLECTIBLE_ITEM);
  maxTierByRarity_.fill(0);
  maxTierByRarityToggle_.fill(false);
  for (int r = 1; r < kRarityCount; ++r) {
    // Relies on consecutive ids: rarity 3 reads its tier from id 3 and its toggle from id 103.
    // Slot 0 of both arrays is unused, so the rarity itself can be the index.
    const KVNF::Param* tier = FindId(list, D::RARITY_1 + r - 1);
    maxTierByRarity_[static_cast<std::size_t>(r)] = tier ? static_cast<int>(tier->value()) : 0;
    maxTierByRarityToggle_[static_cast<std::size_t>(r)] = IsOn(list, D::RARITY_1_TOGGLE + r - 1);
  }
}

const std::vector<KVNF::Param>* MirelControlActorOption::GetOptionList(int optionType) const {
  auto it = options_.find(optionType);
  return it == options_.end() ? nullptr : &it->second;
}

const KVNF::Param* MirelControlActorOption::GetOption(int optionType, int id) const {
  const std::vector<KVNF::Param>* list = GetOptionList(optionType);
  return list ? FindId(*list, id) : nullptr;
}

bool MirelControlActorOption::IsInDisassembleOption(int rarity, int tier) const {
  // A rarity outside 1 to 10 has no setting.
  if (!received_ || rarity < 1 || rarity >= kRarityCount) return false;
  const auto r = static_cast<std::size_t>(rarity);
  // The highest tier is included: with a maximum of 4, tier 4 passes and tier 5 does not. A rarity
  // switched on without a tier record has maximum 0.
  return maxTierByRarityToggle_[r] && maxTierByRarity_[r] >= tier;
}

void MirelControlActorOption::SendOptionChange(int type, const std::vector<KVNF::Param>& updateList,
                                               const std::vector<int>& deleteList, Listener optionChangeListener) {
  KVNF::cs_pc_option_change_req req;
  // Each request carries its own context and keeps its own listener: with
  // one shared listener and context 0, a second change sent before the
  // first answer would hand the first answer to the second caller and
  // leave the first unanswered. A listener hears only its own answer, once.
  const std::int64_t context = MirelHelper::GetGenerateContext();
  req.set_context(context);
  req.set_type(type);
  for (const KVNF::Param& p : updateList) *req.add_update_list() = p;
  for (int id : deleteList) req.add_del_list(id);
  // The map is ordered by context, so this drops the smallest one, which is the oldest as long as
  // contexts rise. The dropped change's answer still updates the records, but nobody is told.
  if (pending_.size() >= kMaxPendingChanges) pending_.erase(pending_.begin());
  pending_[context] = std::move(optionChangeListener);
  UIFrameworkFace::Get().StartIndicator(false, true, true, 30.0f);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelControlActorOption::OnOptionChangeAnswer(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data,
                                                   std::int64_t context, int result) {
  // The answer holds the type's records after the change, taken or not.
  UpdateOptionList(type, data);
  auto it = pending_.find(context);
  if (it == pending_.end()) return;
  Listener listener = std::move(it->second);
  pending_.erase(it);
  // The listener is moved out and its entry erased before this call, so it may send another change
  // itself. The new records are already stored when it runs.
  if (listener) listener(result == 0);
}
