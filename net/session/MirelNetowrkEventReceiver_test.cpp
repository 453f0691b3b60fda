// Context callbacks: contexts, answer types, newest first, expiry.
#include <gtest/gtest.h>

#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingClientCore.h"

namespace {

// The receiver's list and counter are static and outlive each test. They are cleared before and
// after, so that contexts start at 1 and no entry leaks into the next test.
class EventReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MirelNetowrkEventReceiver::ClearVariables();
  }
  // The registered callbacks capture this fixture, so they must not stay in the static list once
  // it is destroyed.
  void TearDown() override { MirelNetowrkEventReceiver::ClearVariables(); }
  void At(float seconds) { core.realtime = seconds; }

  // coreFace is built from the address of core, so core has to be declared first; members are
  // destroyed in reverse order, which makes it outlive the face.
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};

  std::vector<std::string> calls;
  // Logs the name with the answer's result, such as "newer:1", so a test sees both which callback
  // ran and which record it got.
  std::function<void(const KVNF::sc_login_res&)> Named(std::string name) {
    return [this, name](const KVNF::sc_login_res& r) { calls.push_back(name + ":" + std::to_string(r.result())); };
  }
};

KVNF::sc_login_res Login(int result) {
  KVNF::sc_login_res r;
  r.set_result(result);
  return r;
}

TEST_F(EventReceiverTest, ContextsAreMadeOrTakenAsGiven) {
  // 0 and -4 are both below 1, so each is replaced by the next counter value: 1, then 2.
  EXPECT_EQ(MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(nullptr, 0), 1);
  EXPECT_EQ(MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(nullptr, -4), 2);
  // A given context is used as it stands and does not advance the counter, which is why the next
  // made context is 3 and not 501.
  EXPECT_EQ(MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(nullptr, 500), 500);
  EXPECT_EQ(MirelNetowrkEventReceiver::MakeContext(), 3);
}

TEST_F(EventReceiverTest, OnlyTheNewestLiveEntryOfTheContextAndTypeFires) {
  MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(Named("older"), 7);
  MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(Named("newer"), 7);
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(7, Login(1)));
  EXPECT_EQ(calls, std::vector<std::string>{"newer:1"});
  // Firing removed the newer entry, so the same context now reaches the older one. The third
  // answer finds nothing left.
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(7, Login(2)));
  EXPECT_EQ(calls, (std::vector<std::string>{"newer:1", "older:2"}));
  EXPECT_FALSE(MirelNetowrkEventReceiver::ApplyEvent(7, Login(3)));
  EXPECT_EQ(MirelNetowrkEventReceiver::PendingCount(), 0u);
}

TEST_F(EventReceiverTest, AnAnswerOfAnotherTypeWithTheSameContextDoesNotFire) {
  MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(Named("login"), 9);
  KVNF::sc_channel_enter_res other;
  other.set_context(9);
  // The match uses the context argument and the record's descriptor. Context 9 fits but the type
  // does not, so the login entry must stay pending for the login answer below.
  EXPECT_FALSE(MirelNetowrkEventReceiver::ApplyEvent(9, other));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(MirelNetowrkEventReceiver::PendingCount(), 1u);
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(9, Login(0)));
  EXPECT_EQ(calls, std::vector<std::string>{"login:0"});
}

TEST_F(EventReceiverTest, EntriesOlderThanThirtySecondsAreDroppedOnEveryPass) {
  At(10.0f);
  MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(Named("old"), 1);
  At(25.0f);
  MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(Named("young"), 2);
  // The entry made at 10 is now 30.5 seconds old and expired, while the one made at 25 is only
  // 15.5 seconds old.
  At(40.5f);
  // A pass for another context still drops the old entry.
  EXPECT_FALSE(MirelNetowrkEventReceiver::ApplyEvent(3, Login(0)));
  EXPECT_EQ(MirelNetowrkEventReceiver::PendingCount(), 1u);
  // The context is right, but the earlier pass has already dropped its entry.
  EXPECT_FALSE(MirelNetowrkEventReceiver::ApplyEvent(1, Login(0)));
  At(55.0f);  // exactly 30 s: still live
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(2, Login(5)));
  EXPECT_EQ(calls, std::vector<std::string>{"young:5"});
}

TEST_F(EventReceiverTest, AnEntryWithoutCallbackIsRemovedAndACallbackMayRegisterAgain) {
  MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(nullptr, 4);
  // True means that an entry was found and removed, even though there was no callback to run.
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(4, Login(0)));
  EXPECT_EQ(MirelNetowrkEventReceiver::PendingCount(), 0u);
  // The callback registers under the same context while it is running. This works because its own
  // entry left the list before the call.
  MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(
      [this](const KVNF::sc_login_res&) {
        calls.push_back("first");
        MirelNetowrkEventReceiver::Create<KVNF::sc_login_res>(Named("again"), 4);
      },
      4);
  MirelNetowrkEventReceiver::ApplyEvent(4, Login(0));
  // Only the entry added from inside the callback is left, so this answer logs "again:8" and
  // "first" does not run twice.
  MirelNetowrkEventReceiver::ApplyEvent(4, Login(8));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "again:8"}));
}

}  // namespace
