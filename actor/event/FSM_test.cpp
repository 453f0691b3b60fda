/*
 * Checks the generic state machine with a three-value enumeration and states that append each call
 * to the owner's log, so the order of exits and entries can be compared as text. The fixture also
 * collects logged errors, which lets a test tell a silent refusal from a reported one. Both lists
 * accumulate, so a test clears one before a step it wants to see alone.
 */
#include "actor/event/FSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Open has the value zero, so a new machine reports it as current and previous key before a state
// was entered.
enum class Door { Open, Closed, Locked };

}  // namespace

// The specialisation sits outside the unnamed namespace because the primary template lives in the
// global one.
template <>
struct FSMStateNames<Door> {
  static std::vector<Door> Values() { return {Door::Open, Door::Closed, Door::Locked}; }
  static std::string Name(Door d) {
    switch (d) {
      case Door::Open: return "Open";
      case Door::Closed: return "Closed";
      case Door::Locked: return "Locked";
    }
    return "?";
  }
};

namespace {

struct Owner {
  std::vector<std::string> log;
};

class LoggingState final : public IFSMState<Owner*> {
 public:
  explicit LoggingState(std::string name) : name_(std::move(name)) {}
  void OnEnter(Owner* o) override { o->log.push_back("enter " + name_); }
  void OnCheckTransition(Owner* o) override { o->log.push_back("check " + name_); }
  void OnExecute(Owner* o) override { o->log.push_back("execute " + name_); }
  void OnExit(Owner* o) override { o->log.push_back("exit " + name_); }

 private:
  std::string name_;
};

using DoorFSM = FSM<Door, Owner*>;

class GenericStateMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to replace it before the fixture is
    // destroyed.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override { engine::Log::SetSink(nullptr); }

  DoorFSM Filled() {
    DoorFSM fsm(&owner);
    fsm.AddState(Door::Open, std::make_shared<LoggingState>("open"));
    fsm.AddState(Door::Closed, std::make_shared<LoggingState>("closed"));
    fsm.AddState(Door::Locked, std::make_shared<LoggingState>("locked"));
    return fsm;
  }

  Owner owner;
  std::vector<std::string> errors;
};

TEST_F(GenericStateMachine, ChangesExitThenEnterAndRevertGoesBack) {
  DoorFSM fsm = Filled();
  fsm.ChangeState(Door::Open);
  fsm.ChangeState(Door::Closed);
  fsm.ChangeState(Door::Locked);
  owner.log.clear();
  fsm.RevertToPreviousState();
  EXPECT_EQ(owner.log, (std::vector<std::string>{"exit locked", "enter closed"}));
  EXPECT_EQ(fsm.GetCurState(), Door::Closed);
  // Reverting is an ordinary ChangeState, so the state just left becomes the previous one and a
  // second revert would return to Locked.
  EXPECT_EQ(fsm.GetPreState(), Door::Locked);
  owner.log.clear();
  fsm.FixedUpdate();
  fsm.Update();
  EXPECT_EQ(owner.log, (std::vector<std::string>{"check closed", "execute closed"}));
  owner.log.clear();
  fsm.ChangeState(Door::Closed);  // the same key exits and enters again
  EXPECT_EQ(owner.log, (std::vector<std::string>{"exit closed", "enter closed"}));
  EXPECT_EQ(fsm.GetPreState(), Door::Closed);
}

TEST_F(GenericStateMachine, AnUnregisteredKeyLeavesNoCurrentState) {
  DoorFSM fsm(&owner);
  fsm.RevertToPreviousState();  // a new machine has no previous state
  EXPECT_TRUE(owner.log.empty());
  fsm.AddState(Door::Open, std::make_shared<LoggingState>("open"));
  fsm.ChangeState(Door::Open);
  fsm.ChangeState(Door::Locked);
  // Open is exited before the lookup of Locked fails, so the machine ends up with the new key but
  // no state.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"enter open", "exit open"}));
  EXPECT_EQ(errors, std::vector<std::string>{"FSM ERROR: State Locked does not exist."});
  EXPECT_EQ(fsm.GetCurState(), Door::Locked);
  EXPECT_EQ(fsm.GetCurStateInstance(), nullptr);
  owner.log.clear();
  fsm.Update();
  fsm.FixedUpdate();
  EXPECT_TRUE(owner.log.empty());
}

TEST_F(GenericStateMachine, ATakenKeyKeepsItsFirstState) {
  DoorFSM fsm(&owner);
  auto first = std::make_shared<LoggingState>("first");
  fsm.AddState(Door::Open, first);
  fsm.AddState(Door::Open, std::make_shared<LoggingState>("second"));
  EXPECT_EQ(fsm.GetState(Door::Open), first);
  EXPECT_EQ(errors, std::vector<std::string>{"FSM ERROR: State Open already exists."});
  fsm.RemoveState(Door::Closed);
  EXPECT_EQ(errors.back(), "FSM ERROR: State Closed does not exist.");
}

TEST_F(GenericStateMachine, AutoGenerateRegistersOnlyTheClassesItKnows) {
  DoorFSM::RegisterClass("DoorOpenState", [] { return std::make_shared<LoggingState>("open"); });
  DoorFSM fsm(&owner);
  fsm.AutoGenerateState("Door", "State");
  // The registry is static and shared by machines of this type, so the name is removed to leave
  // later tests unaffected; the state already made stays in this machine.
  DoorFSM::UnregisterClass("DoorOpenState");
  EXPECT_NE(fsm.GetState(Door::Open), nullptr);
  // Checked before the lookup of Closed below, which logs an error of its own.
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(fsm.GetState(Door::Closed), nullptr);
}

TEST_F(GenericStateMachine, ReleaseDropsTheStatesButKeepsTheKeys) {
  DoorFSM fsm = Filled();
  fsm.ChangeState(Door::Open);
  fsm.ChangeState(Door::Closed);
  fsm.Release();
  EXPECT_EQ(fsm.GetCurStateInstance(), nullptr);
  EXPECT_EQ(fsm.GetPreStateInstance(), nullptr);
  EXPECT_EQ(fsm.GetCurState(), Door::Closed);
  EXPECT_EQ(fsm.GetPreState(), Door::Open);
  // A released machine has no map, so this call returns without storing or logging, and the later
  // lookup finds nothing.
  fsm.AddState(Door::Open, std::make_shared<LoggingState>("again"));
  errors.clear();
  EXPECT_EQ(fsm.GetState(Door::Open), nullptr);
}

}  // namespace
