/*
 * Runs queued presentations one at a time from a single shared list that is kept sorted with its
 * head in front. Play inserts and sorts, ManualUpdate starts the head and times it out, and Stop
 * ends an entry early. Callbacks may change the list, so entries are taken out before their finish
 * callback and held by a local shared pointer meanwhile.
 */
#include "ui/framework/MirelEventSequanceManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace {

using Entry = std::shared_ptr<MirelEventSequance>;

std::vector<Entry>& queue() {
  static std::vector<Entry> q;
  static const int reset = engine::Engine::AddResetHandler([] { q.clear(); });
  (void)reset;
  return q;
}

void Call(const MirelEventSequance::Callback& cb, const EventSquanceParam& param) {
  if (cb) engine::Guard::Run("presentation callback", nullptr, [&] { cb(param); });
}

// A running entry sorts first, then the lower keys. A new entry with the same SeqKey but a smaller
// SubKey therefore waits behind the running one.
bool Before(const Entry& a, const Entry& b) {
  if (a->IsActive != b->IsActive) return a->IsActive;
  if (a->SeqKey != b->SeqKey) return a->SeqKey < b->SeqKey;
  return a->SubKey < b->SubKey;
}

}  // namespace

void MirelEventSequanceManager::Play(std::int32_t seqKey, std::int32_t subKey, float showSec, Callback onStartEvent,
                                     Callback onFinishEvent, float showDelaySec) {
  auto entry = std::make_shared<MirelEventSequance>(seqKey, subKey, showSec, std::move(onStartEvent),
                                                    std::move(onFinishEvent), showDelaySec);
  auto& q = queue();
  // Only a running head is cut short, and it is not queued again; a head still in its delay just
  // moves back in the sort.
  if (!q.empty() && q.front()->IsActive && seqKey < q.front()->SeqKey) {
    Entry head = q.front();
    q.erase(q.begin());
    Call(head->OnFinishEvent, head->Param);
  }
  // A replaced entry gets no finish callback, even if it was running, and the new one starts over
  // with its own delay.
  std::erase_if(queue(), [&](const Entry& e) { return e->SeqKey == seqKey && e->SubKey == subKey; });
  queue().push_back(entry);
  std::stable_sort(queue().begin(), queue().end(), &Before);
}

void MirelEventSequanceManager::Play(std::int32_t seqKey, float showSec, Callback onStartEvent,
                                     Callback onFinishEvent, float showDelaySec) {
  // Sub key 0 is what Stop must be given to end such an entry.
  Play(seqKey, 0, showSec, std::move(onStartEvent), std::move(onFinishEvent), showDelaySec);
}

void MirelEventSequanceManager::Stop(std::int32_t seqKey, std::int32_t subKey) {
  auto& q = queue();
  // Both keys are compared in full: the packed hash keeps only 16 bits of the
  // sub key, and content keys above that would stop each other.
  auto it = std::find_if(q.begin(), q.end(), [&](const Entry& e) { return e->SeqKey == seqKey && e->SubKey == subKey; });
  if (it == q.end()) return;
  Entry entry = *it;
  q.erase(it);
  // Runs for a waiting entry too, so a finish callback may come without a start callback before
  // it.
  Call(entry->OnFinishEvent, entry->Param);
}

void MirelEventSequanceManager::Stop(EventSquanceParam param) { Stop(param.seqKey, param.subKey); }

void MirelEventSequanceManager::ManualUpdate(float deltaTime) {
  auto& q = queue();
  if (q.empty()) return;
  Entry head = q.front();
  if (!head->IsActive) {
    head->ShowDelaySec -= deltaTime;
    if (head->ShowDelaySec <= 0.0f) {
      // Set before the callback so that a Play from inside it already sees this entry as running.
      head->IsActive = true;
      Call(head->OnStartEvent, head->Param);
      // The start callback may have stopped or replaced its own entry.
      if (std::find(queue().begin(), queue().end(), head) == queue().end()) return;
    }
  }
  // Reached during the delay as well, which is why ShowSec contains it. With show time and delay
  // both zero this never counts, and the entry stays until it is stopped, replaced or cut short.
  if (head->ShowSec > 0.0f) {
    head->ShowSec -= deltaTime;
    if (head->ShowSec <= 0.0f) {
      auto& now = queue();
      auto it = std::find(now.begin(), now.end(), head);
      if (it != now.end()) now.erase(it);
      Call(head->OnFinishEvent, head->Param);
    }
  }
}

void MirelEventSequanceManager::Clear() { queue().clear(); }

std::int32_t MirelEventSequanceManager::GenerateHashKey(std::int32_t a, std::int32_t b) {
  // Shifting as unsigned avoids signed overflow; only the low 16 bits of either key survive.
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(a) << 16) | (static_cast<std::uint32_t>(b) & 0xFFFFu));
}

const std::vector<std::shared_ptr<MirelEventSequance>>& MirelEventSequanceManager::Entries() { return queue(); }
