/*
 * Tests MirelStateMachine through an event log: LoggingState adds a line when it is entered,
 * updated or left, and the tests compare the lines with the order they expect. The fixture
 * installs new states for each test and lends them its log and machine pointer, so that a leaving
 * state can record the key current at that moment. Set-up enters no state, so the log starts
 * empty.
 */
#include "util/MirelStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A state that writes what happens to it, and what the machine says while
// it leaves.
class LoggingState final : public MirelState {
 public:
  LoggingState(int stateKey, std::vector<std::string>& log, MirelStateMachine*& machine)
      : MirelState(stateKey), log_(log), machine_(machine) {}
  void EnterState() override {
    MirelState::EnterState();
    // Null unless the slot holds exactly an int: a parameter of 7 logs "enter 3 7", none logs
    // "enter 0".
    const int* value = Param<int>(paramObj0);
    log_.push_back("enter " + std::to_string(key) + (value ? " " + std::to_string(*value) : ""));
  }
  void UpdateState(float) override { log_.push_back("update " + std::to_string(key)); }
  void LeaveState() override {
    MirelState::LeaveState();
    log_.push_back("leave " + std::to_string(key) + " current " + std::to_string(machine_->CurrentKey()));
  }

 private:
  std::vector<std::string>& log_;
  MirelStateMachine*& machine_;
};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    self = &machine;
    std::vector<std::unique_ptr<MirelState>> states;
    // Unsorted keys make position and key differ: 3 sits at 0, 0 at 1 and 5 at 2.
    for (int key : {3, 0, 5}) states.push_back(std::make_unique<LoggingState>(key, log, self));
    machine.CreateState(std::move(states));
  }

  MirelStateMachine machine;
  MirelStateMachine* self = nullptr;
  std::vector<std::string> log;
};

TEST_F(StateMachineTest, AChangeLeavesTheOldStateWhileTheNewOneIsAlreadyCurrent) {
  EXPECT_TRUE(machine.ChangeState(3, 7));
  EXPECT_TRUE(machine.ChangeState(0));
  EXPECT_EQ(log, (std::vector<std::string>{"enter 3 7", "leave 3 current 0", "enter 0"}));
  EXPECT_TRUE(machine.IsState(0));
  EXPECT_TRUE(machine.IsNextState(0));
  EXPECT_EQ(machine.GetPrevState(), machine.GetState(3));
  machine.UpdateState(0.1f);
  EXPECT_EQ(log.back(), "update 0");
}

TEST_F(StateMachineTest, ASameStateChangeEntersAgainOnlyWhenAllowed) {
  machine.ChangeState(5, 1);
  // Refused before any mark or parameter changes, so the log keeps its single line.
  EXPECT_FALSE(machine.ChangeState(5, 2));
  EXPECT_EQ(log.size(), 1u);
  machine.SetAllowSameState(true);
  EXPECT_TRUE(machine.ChangeState(5, 2));
  EXPECT_EQ(log, (std::vector<std::string>{"enter 5 1", "enter 5 2"}));
  // Entering again makes the state its own predecessor.
  EXPECT_EQ(machine.GetPrevState(), machine.GetState(5));
}

TEST_F(StateMachineTest, UnmappedKeysAreRefused) {
  machine.ChangeState(0);
  // One key for each kind of miss: negative, a gap in the table, the first past its end, and far
  // beyond.
  for (int key : {-1, 1, 6, 100}) {
    SCOPED_TRACE(key);
    // A start value other than -1 shows that a refused lookup still writes the index.
    int index = 42;
    EXPECT_FALSE(machine.TryMapKeyToIndex(key, index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(machine.ChangeState(key));
    EXPECT_FALSE(machine.IsState(key));
    EXPECT_EQ(machine.GetState(key), nullptr);
  }
  EXPECT_TRUE(machine.IsState(0));
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(StateMachineTest, AStopLeavesAndKeepsTheNextState) {
  machine.StopCurState();
  EXPECT_TRUE(log.empty());
  machine.ChangeState(3);
  machine.StopState(0);  // not current: nothing
  EXPECT_TRUE(machine.IsState(3));
  machine.StopState(3);
  EXPECT_EQ(log.back(), "leave 3 current -1");
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_FALSE(machine.IsState(3));
  EXPECT_TRUE(machine.IsNextState(3));
  EXPECT_EQ(machine.GetPrevState(), machine.GetState(3));
}

TEST_F(StateMachineTest, ASecondInstallIsIgnoredAndAClearForgetsEverything) {
  std::vector<std::unique_ptr<MirelState>> more;
  more.push_back(std::make_unique<LoggingState>(9, log, self));
  // The whole second list is dropped, because _states is not empty.
  machine.CreateState(std::move(more));
  EXPECT_EQ(machine.GetState(9), nullptr);
  machine.ChangeState(3);
  machine.ClearState();
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_FALSE(machine.IsNextState(3));
  EXPECT_FALSE(machine.ChangeState(3));
  EXPECT_EQ(log.size(), 1u);  // nothing left
}

TEST_F(StateMachineTest, SettingTheCurrentStateEntersNothing) {
  // 2 is the position of key 5 in the set-up order, which IsState looks up and compares.
  machine.SetCurrentWithCache(machine.GetState(5), 5, 2);
  EXPECT_TRUE(machine.IsState(5));
  EXPECT_TRUE(machine.IsStateType<LoggingState>());
  machine.SetCurrentState(nullptr);
  EXPECT_FALSE(machine.IsState(5));
  EXPECT_EQ(machine.CurrentKey(), -1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
