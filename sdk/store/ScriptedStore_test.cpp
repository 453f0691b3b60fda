// The store stand-in: its catalogue, purchases pending until confirmed,
// refusals, restore, and reports that arrive later on the main thread.
#include "sdk/store/ScriptedStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Paths.h"
#include "sdk/store/StoreReceipt.h"

namespace {

using sdk::store::ScriptedStore;

// Turns each report into one line of text, so a test can check content and order by comparing a
// single vector.
class Reports : public ScriptedStore::Listener {
 public:
  void OnInitialized() override { lines.push_back("initialized"); }
  // Keeps the reason and leaves out the message, so the tests do not depend on its wording.
  void OnInitializeFailed(ScriptedStore::FailureReason reason, const std::string&) override {
    lines.push_back(std::string("init failed ") + ScriptedStore::NameOf(reason));
  }
  void ProcessPurchase(const ScriptedStore::Product& product) override {
    lines.push_back("paid " + product.id + " " + product.transactionID);
  }
  void OnPurchaseFailed(const ScriptedStore::Product& product, ScriptedStore::FailureReason reason) override {
    lines.push_back("failed " + product.id + " " + ScriptedStore::NameOf(reason));
  }
  std::vector<std::string> lines;
};

class ScriptedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::MainThread::MarkCurrent();
    store.script.listed["1"] = {"$0.99", "Gems", "A few gems", "USD", 0.99};
    store.script.listed["2"] = {"$4.99", "Pack", "", "USD", 4.99};
    // Product 2 is listed as well as refused: an unlisted one would be turned away with false
    // before its refusal was looked at.
    store.script.refuse["2"] = ScriptedStore::FailureReason::UserCancelled;
  }
  // Work left queued by one test must not run in the next, where its store and listener no longer
  // exist.
  void TearDown() override { engine::MainThread::DiscardPending(); }
  void Start() {
    // The three products cover three cases: 1 has its own store ids and is for sale, 2 has none
    // and is refused, 3 is not in the script.
    store.Initialize(reports, {{"1", {{"GooglePlay", "gems_small"}, {"AppleAppStore", "ios.gems"}}}, {"2", {}}, {"3", {}}});
    engine::MainThread::RunPending();
  }

  // Declared before the store, so it is destroyed after it and the store's listener pointer stays
  // valid.
  Reports reports;
  ScriptedStore store;
};

TEST_F(ScriptedStoreTest, TheCatalogueListsWhatTheScriptSellsOnceInitialised) {
  // Calls Initialize directly instead of Start, to look at the store before its queued answer has
  // run.
  store.Initialize(reports, {{"1", {{"GooglePlay", "gems_small"}}}, {"3", {}}});
  EXPECT_FALSE(store.IsInitialized()) << "the answer comes later";
  EXPECT_FALSE(store.InitiatePurchase("1"));
  engine::MainThread::RunPending();
  EXPECT_TRUE(store.IsInitialized());
  // Only one line: the purchase tried too early returned false and left no report behind.
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"initialized"}));
  const ScriptedStore::Product* gems = store.WithID("1");
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->storeSpecificId, "gems_small");
  EXPECT_TRUE(gems->availableToPurchase);
  EXPECT_EQ(gems->metadata->localizedPriceString, "$0.99");
  // Not in the script: listed without metadata, not for sale.
  const ScriptedStore::Product* unlisted = store.WithID("3");
  ASSERT_NE(unlisted, nullptr);
  EXPECT_FALSE(unlisted->availableToPurchase);
  EXPECT_FALSE(unlisted->metadata);
  EXPECT_FALSE(store.InitiatePurchase("3"));
  EXPECT_EQ(store.WithID("9"), nullptr);
}

TEST_F(ScriptedStoreTest, APaidPurchaseStaysPendingUntilConfirmedAndRestoreReportsItAgain) {
  Start();
  ASSERT_TRUE(store.InitiatePurchase("1"));
  // Also true, because a refused purchase is accepted first and fails in its report.
  ASSERT_TRUE(store.InitiatePurchase("2"));
  engine::MainThread::RunPending();
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"initialized", "paid 1 T1", "failed 2 UserCancelled"}));
  // The refused purchase took no number and left nothing pending.
  EXPECT_EQ(store.PendingTransactions(), (std::vector<std::string>{"T1"}));
  store.RestoreTransactions();
  engine::MainThread::RunPending();
  // Restoring reports the same transaction again and hands out no new id.
  EXPECT_EQ(reports.lines.back(), "paid 1 T1");
  EXPECT_TRUE(store.ConfirmPendingPurchase("1"));
  // The product still carries T1 as its last transaction, but the pending list no longer holds it.
  EXPECT_FALSE(store.ConfirmPendingPurchase("1")) << "confirmed once";
  EXPECT_TRUE(store.PendingTransactions().empty());
  reports.lines.clear();
  store.RestoreTransactions();
  engine::MainThread::RunPending();
  EXPECT_TRUE(reports.lines.empty());
}

TEST_F(ScriptedStoreTest, AFailedInitialisationSellsNothingAndAGoneStoreReportsNothing) {
  // Has to be set before Start, since Initialize looks at the failure at the call.
  store.script.initFailure = ScriptedStore::FailureReason::PurchasingUnavailable;
  Start();
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"init failed PurchasingUnavailable"}));
  EXPECT_FALSE(store.IsInitialized());
  EXPECT_FALSE(store.InitiatePurchase("1"));

  Reports later;
  {
    // The inner scope destroys the store while its initialised report is still queued; running the
    // queue afterwards shows that the report is dropped.
    ScriptedStore gone;
    gone.Initialize(later, {{"1", {}}});
  }
  engine::MainThread::RunPending();
  EXPECT_TRUE(later.lines.empty());
}

TEST_F(ScriptedStoreTest, ATransactionLeftPendingIsReportedWithItsReceiptWhenTheStoreStartsAgain) {
  const std::filesystem::path dir = engine::Paths::TempDir() / "store";
  std::filesystem::create_directories(dir);
  store.SetStateFile(dir / "state.json");
  // Set before the purchase, because the receipt is signed with the account known at that time.
  store.SetAccountId("store-dev");
  Start();
  ASSERT_TRUE(store.InitiatePurchase("1"));
  engine::MainThread::RunPending();

  Reports next;
  // A second store on the same file plays the next run of the app. The first store's state reaches
  // it through the file alone.
  ScriptedStore again;
  again.script = store.script;
  again.SetStateFile(dir / "state.json");
  // The file is loaded by SetStateFile itself, so T1 is there before Initialize.
  EXPECT_EQ(again.PendingTransactions(), (std::vector<std::string>{"T1"}));
  again.Initialize(next, {{"1", {{"AppleAppStore", "ios.gems"}}}});
  engine::MainThread::RunPending();
  // The report of T1 is queued only while the initialised report runs; the second call makes sure
  // that it is delivered too.
  engine::MainThread::RunPending();
  EXPECT_EQ(next.lines, (std::vector<std::string>{"initialized", "paid 1 T1"}));
  const auto receipt = sdk::store::StoreReceipt::Verify(again.WithID("1")->receipt, sdk::store::StoreReceipt::kDefaultKey);
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->transactionId, "T1");
  // This store was given no account, so the id can only come from the receipt saved by the first
  // one.
  EXPECT_EQ(receipt->accountId, "store-dev");
  // A new purchase does not reuse the transaction id of the earlier run.
  ASSERT_TRUE(again.InitiatePurchase("1"));
  // The counter was loaded as 1, so the next id is T2.
  EXPECT_EQ(again.PendingTransactions(), (std::vector<std::string>{"T1", "T2"}));
  // Ends T2, now the product's last transaction; T1 stays pending.
  EXPECT_TRUE(again.ConfirmPendingPurchase("1"));
  std::filesystem::remove_all(dir);
}

// A state file of the wrong shape is not used and not written over (the
// client goes on without it); one whose pending ids are past its counter
// would hand an id out twice and is refused too.
TEST_F(ScriptedStoreTest, AStateFileOfTheWrongShapeIsRefusedAndKept) {
  const std::filesystem::path dir = engine::Paths::TempDir() / "store-bad";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "state.json";
  // The cases fail at different checks: wrong types, a counter out of range, T1 with no counter
  // (which then counts as 0), an id listed twice, an id not starting with T, a root that is not an
  // object, and text that does not parse.
  const char* const refused[] = {
      R"({"transactions": "x"})",
      R"({"pending": [{"transaction": 7}]})",
      R"({"pending": "x"})",
      R"({"transactions": 1e30})",
      R"({"transactions": -1})",
      R"({"pending": [{"transaction": "T1", "product": "1", "receipt": ""}]})",
      R"({"transactions": 1, "pending": [{"transaction": "T1", "product": "1", "receipt": ""},
                                         {"transaction": "T1", "product": "1", "receipt": ""}]})",
      R"({"transactions": 3, "pending": [{"transaction": "X2", "product": "1", "receipt": ""}]})",
      "[1]",
      "{",
  };
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store reads it.
    std::ofstream(file, std::ios::trunc) << text;
    ScriptedStore bad;
    bad.script = store.script;
    bad.SetStateFile(file);
    EXPECT_TRUE(bad.PendingTransactions().empty());
    Reports seen;
    bad.Initialize(seen, {{"1", {}}});
    engine::MainThread::RunPending();
    ASSERT_TRUE(bad.InitiatePurchase("1"));
    // T1 shows that nothing was taken over from the refused file: a counter of 3 would have made
    // this T4.
    EXPECT_EQ(bad.PendingTransactions(), (std::vector<std::string>{"T1"}));
    std::ifstream in(file);
    // The purchase above would have saved the state, so unchanged text proves that saving was
    // switched off.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), text) << "kept as it was";
    // The paid report still queued refers to this round's store and listener, which end here.
    engine::MainThread::DiscardPending();
  }
  // A counter at the top of an int goes on past it.
  std::ofstream(file, std::ios::trunc) << R"({"transactions": 2147483647, "pending": []})";
  ScriptedStore high;
  high.script = store.script;
  high.SetStateFile(file);
  Reports seen;
  high.Initialize(seen, {{"1", {}}});
  engine::MainThread::RunPending();
  ASSERT_TRUE(high.InitiatePurchase("1"));
  // 2147483647 + 1 does not fit a 32-bit int, so this checks that the counter is 64 bits wide from
  // file to id.
  EXPECT_EQ(high.PendingTransactions(), (std::vector<std::string>{"T2147483648"}));
  std::filesystem::remove_all(dir);
}

// A state path that cannot be looked at (here a link that points at itself,
// a loop the file system refuses to follow) is a logged error: the store
// starts without it, sells, and leaves the link as it was.
TEST_F(ScriptedStoreTest, AStateFileThatCannotBeLookedAtIsALoggedErrorNotAStop) {
  const std::filesystem::path dir = engine::Paths::TempDir() / "store-loop";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "state.json";
  // The target is the bare file name, which is resolved in the link's own folder and so leads back
  // to the link.
  std::filesystem::create_symlink(file.filename(), file);
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view tag, std::string_view text) {
    // Keeps only the store's errors, so other log lines cannot upset the count below.
    if (level == engine::LogLevel::Error && tag == "store") errors.emplace_back(text);
  });
  ScriptedStore looped;
  looped.script = store.script;
  EXPECT_NO_THROW(looped.SetStateFile(file));
  // The sink refers to the local errors vector, so it is removed before that goes out of scope.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be looked at"), std::string::npos) << errors[0];
  Reports seen;
  looped.Initialize(seen, {{"1", {}}});
  engine::MainThread::RunPending();
  ASSERT_TRUE(looped.InitiatePurchase("1"));
  // The purchase works from memory alone, because the path was cleared and nothing is saved.
  EXPECT_EQ(looped.PendingTransactions(), (std::vector<std::string>{"T1"}));
  // is_symlink looks at the link itself without following it, so the loop does not make this check
  // fail.
  EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link is left as it was";
  std::filesystem::remove_all(dir);
}

}  // namespace
