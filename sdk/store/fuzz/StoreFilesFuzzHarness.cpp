/*
 * Runs one input through one of three readers and checks its invariants with FuzzCheck. Script and
 * State write the text to a file shared within the process, because ScriptedStore reads from a
 * path, and StoreFilesFuzzOne removes it afterwards. Receipt works on the text in memory. The
 * reader's 1 or 0 becomes the harness's result.
 */
#include "sdk/store/fuzz/StoreFilesFuzzHarness.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <string_view>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/io/Files.h"
#include "engine/testing/FuzzCheck.h"
#include "sdk/store/ScriptedStore.h"
#include "sdk/store/StoreReceipt.h"

namespace {

using engine::testing::FuzzCheck;
using sdk::store::ScriptedStore;
using sdk::store::StoreReceipt;

class Quiet : public ScriptedStore::Listener {
 public:
  void OnInitialized() override {}
  void OnInitializeFailed(ScriptedStore::FailureReason, const std::string&) override {}
  void ProcessPurchase(const ScriptedStore::Product&) override {}
  void OnPurchaseFailed(const ScriptedStore::Product&, ScriptedStore::FailureReason) override {}
};

// The file an input is written to, one per process.
std::filesystem::path File() {
  // The process id in the name keeps harness processes running side by side from overwriting each
  // other's input.
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("mirel-store-fuzz-" + std::to_string(getpid()) + ".json");
  return file;
}

std::size_t Script(std::string_view text) {
  engine::Files::WriteText(File(), std::string(text));
  ScriptedStore store;
  // Copied before the read, so that a refusal can be compared with the values the store started
  // with.
  const ScriptedStore::Script before = store.script;
  std::string why;
  if (!store.ReadScript(File(), &why)) {
    FuzzCheck(!why.empty(), "a refused script says why");
    FuzzCheck(store.script.listed.empty() && store.script.storeName == before.storeName, "a refused script changes nothing");
    return 0;
  }
  return 1;
}

// Counts the input as accepted only when the file yields at least one pending transaction.
std::size_t State(std::string_view text) {
  engine::Files::WriteText(File(), std::string(text));
  engine::MainThread::MarkCurrent();
  Quiet quiet;
  ScriptedStore store;
  store.script.listed["1"] = {"$1", "One", "", "USD", 1.0};
  store.SetStateFile(File());
  const std::vector<std::string> pending = store.PendingTransactions();
  // Sorting a copy brings equal ids side by side for adjacent_find and leaves the store's own
  // order in pending.
  std::vector<std::string> sorted = pending;
  std::sort(sorted.begin(), sorted.end());
  FuzzCheck(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "no transaction is pending twice");
  store.Initialize(quiet, {{"1", {}}});
  engine::MainThread::RunPending();
  FuzzCheck(store.InitiatePurchase("1"), "a listed product sells");
  const std::vector<std::string> after = store.PendingTransactions();
  // Only a list that grew has a new entry to check, and that entry is taken to be the last one.
  if (after.size() > pending.size()) {
    FuzzCheck(std::count(after.begin(), after.end(), after.back()) == 1, "a new transaction has an id of its own");
  }
  // Work still queued is dropped while store and quiet exist; left in place, it could run during a
  // later input, after both are gone.
  engine::MainThread::DiscardPending();
  return pending.empty() ? 0 : 1;
}

std::size_t Receipt(std::string_view text) {
  const std::optional<StoreReceipt::Fields> fields = StoreReceipt::Verify(text, StoreReceipt::kDefaultKey);
  if (!fields) return 0;
  // The comparison is between decoded fields, so a fault in either the encoding or the decoding
  // shows up here.
  const std::string again = StoreReceipt::Sign(*fields, StoreReceipt::kDefaultKey);
  const std::optional<StoreReceipt::Fields> back = StoreReceipt::Verify(again, StoreReceipt::kDefaultKey);
  FuzzCheck(back && back->transactionId == fields->transactionId && back->productId == fields->productId &&
                back->accountId == fields->accountId,
            "a verified receipt signs back to the same fields");
  FuzzCheck(!StoreReceipt::Verify(text, "another key"), "a receipt verifies under its own key only");
  return 1;
}

}  // namespace

std::size_t StoreFilesFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  // The selector byte is not part of the text, so a one-byte input hands the reader empty text.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t accepted = 0;
  // The remainder lets every byte value pick a reader: 4 picks State, as 1 does.
  switch (data[0] % 3) {
    case 0: accepted = Script(text); break;
    case 1: accepted = State(text); break;
    // Returns directly, since Receipt writes no file that would need removing.
    default: return Receipt(text);
  }
  std::error_code ec;
  std::filesystem::remove(File(), ec);
  return accepted;
}
