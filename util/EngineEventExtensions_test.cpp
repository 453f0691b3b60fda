/*
 * Checks that listeners added through EngineEventExtensions run together with their UI sounds, by
 * writing both into one list of strings and comparing its exact order. A fake platform is provided
 * through FaceSlot and appends each one-shot path to the same log the listener lambdas push to, so
 * an entry's position shows what ran first. The first fixture drives bare events, the second a
 * Button's onClick and the immediate Play call. Each SetUp must point the fake at the log before a
 * sound is played, and each TearDown withdraws the fake before the fixture's members are
 * destroyed.
 */
#include "util/EngineEventExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingClientCore.h"

namespace {

// The one-shots go to the test's log, beside the listeners' own entries.
class Audio : public RecordingPlatform {
 public:
  // Borrowed from the fixture and dereferenced without a check, so it has to be set before the
  // first shot.
  std::vector<std::string>* log = nullptr;
  void Play2dShot(std::string_view path) override { log->emplace_back(path); }
};

class Listeners : public ::testing::Test {
 protected:
  void SetUp() override {
    // Members are already constructed when SetUp runs, so the address of log is valid here
    // although log is declared after audio.
    audio.log = &log;
    FaceSlot<PlatformFace>::Provide(&audio);
  }
  void TearDown() override { FaceSlot<PlatformFace>::Provide(nullptr); }
  Audio audio;
  RecordingClientCore core;
  // Declared after core because it holds its address; reverse destruction order then ends this
  // registration while core still exists.
  ScopedFace<ClientCoreFace> coreFace{&core};
  std::vector<std::string> log;
};

TEST_F(Listeners, ClickRunsTheListenerThenItsSoundsInFlagOrder) {
  engine::Event<> click;
  // The flags are written with PopupClose first, yet the click sound is expected first: the order
  // comes from the kinds, not from how the caller combines them.
  EngineEventExtensions::AddListener(click, [&] { log.push_back("f"); }, UISoundType::PopupClose | UISoundType::ButtonClick);
  click.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"f", "event:/es2d/ui/UI_common_click", "event:/es2d/ui/UI_window_close"}));
}

TEST_F(Listeners, WithoutAnAudioManagerTheListenerStillWorks) {
  audio.hasAudioManager = false;
  engine::Event<> click;
  EngineEventExtensions::AddListener(click, [&] { log.push_back("f"); }, UISoundType::ButtonClick);
  click.Invoke();
  EXPECT_EQ(log, std::vector<std::string>{"f"});
  // The listener was added while the manager was off and is not added again, so the second Invoke
  // shows that the check happens on each firing. The log then holds f, f and the click path.
  audio.hasAudioManager = true;  // sounds follow the manager at fire time
  click.Invoke();
  EXPECT_EQ(log.back(), "event:/es2d/ui/UI_common_click");
}

TEST_F(Listeners, NothingIsAddedWhileClosingOrWithoutACall) {
  engine::Event<> click;
  core.closingApp = true;
  // A refused add returns a token that tests false and leaves the event's count at 0, as checked
  // below for both refusals.
  EXPECT_FALSE(EngineEventExtensions::AddListener(click, [&] { log.push_back("f"); }, UISoundType::ButtonClick));
  core.closingApp = false;
  EXPECT_FALSE(EngineEventExtensions::AddListener(click, nullptr, UISoundType::ButtonClick));
  EXPECT_EQ(click.Count(), 0u);
  EngineEventExtensions::AddListener(click, [&] { log.push_back("f"); }, "");
  EngineEventExtensions::AddListener(click, [&] { log.push_back("g"); }, "event:/x");
  click.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"f", "g", "event:/x"}));
}

TEST_F(Listeners, TheCombinedListenerIsOneSubscription) {
  engine::Event<> click;
  auto token = EngineEventExtensions::AddListener(click, [&] { log.push_back("f"); }, UISoundType::All);
  EXPECT_EQ(click.Count(), 1u);
  click.Invoke();
  EXPECT_EQ(log.size(), 8u);  // the listener and all seven sounds
  // One token takes away the listener and its sounds together, since they were added as a single
  // subscription.
  click.Remove(token);
  EXPECT_EQ(click.Count(), 0u);
}

TEST_F(Listeners, ToggleSoundsOnlyWhenSwitchedOn) {
  engine::Event<bool> changed;
  EngineEventExtensions::AddListener<bool>(changed, [&](bool v) { log.push_back(v ? "on" : "off"); },
                                           UISoundType::ButtonClick | UISoundType::PopupClose | UISoundType::SelectTab);
  changed.Invoke(true);
  // In this typed form PopupClose sounds popup_close, whereas the plain click form above expects
  // UI_window_close for the same flag. SelectTab adds no entry here.
  EXPECT_EQ(log, (std::vector<std::string>{"on", "event:/es2d/ui/UI_common_click", "event:/es2d/ui/popup_close"}));
  log.clear();
  changed.Invoke(false);
  EXPECT_EQ(log, std::vector<std::string>{"off"});
  engine::Event<int> numbers;
  EngineEventExtensions::AddListener<int>(numbers, [&](int v) { log.push_back(std::to_string(v)); }, UISoundType::All);
  numbers.Invoke(3);
  EXPECT_EQ(log.back(), "3");
  // The log was last cleared before the false toggle, so the two entries are "off" and "3"; an int
  // event plays nothing even with All.
  EXPECT_EQ(log.size(), 2u);
  core.closingApp = true;  // the typed form always adds
  // Unlike the plain form, a null call and a closing app both still yield a token that tests true.
  EXPECT_TRUE(EngineEventExtensions::AddListener<bool>(changed, nullptr, UISoundType::ButtonClick));
}

// A button's click wiring: a null button is left alone, a replaced
// listener removes what the button had, and a played kind sounds at once.
class ButtonListeners : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    audio.log = &log;
    FaceSlot<PlatformFace>::Provide(&audio);
    button = engine::SceneObject::Create("button")->AddComponent<engine::Button>();
  }
  void TearDown() override { FaceSlot<PlatformFace>::Provide(nullptr); }
  Audio audio;
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  std::vector<std::string> log;
  engine::Button* button = nullptr;
};

TEST_F(ButtonListeners, ANullButtonGetsNothingAndAButtonItsClickWithTheSound) {
  EXPECT_FALSE(EngineEventExtensions::AddListener(nullptr, [&] { log.push_back("f"); }, UISoundType::ButtonClick));
  EXPECT_FALSE(EngineEventExtensions::ReplaceListener(nullptr, [&] { log.push_back("f"); }, "event:/x"));
  EXPECT_TRUE(EngineEventExtensions::AddListener(button, [&] { log.push_back("f"); }, UISoundType::ButtonClick));
  EXPECT_TRUE(EngineEventExtensions::AddListener(button, [&] { log.push_back("g"); }, "event:/x"));
  button->onClick.Invoke();
  // Each add is its own subscription, so a sound follows its own listener instead of all sounds
  // coming after both listeners. The exact list also proves that the two null-button calls logged
  // nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"f", "event:/es2d/ui/UI_common_click", "g", "event:/x"}));
}

TEST_F(ButtonListeners, ReplacingRemovesTheButtonsEarlierListeners) {
  // Added straight to onClick, not through the extensions, to show that replacing clears listeners
  // whatever way they were attached.
  button->onClick.Add([&] { log.push_back("old"); });
  EngineEventExtensions::ReplaceListener(button, [&] { log.push_back("first"); }, UISoundType::ButtonClick);
  EngineEventExtensions::ReplaceListener(button, [&] { log.push_back("second"); }, "event:/es2d/ui/close_popup");
  button->onClick.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"second", "event:/es2d/ui/close_popup"}));
  EXPECT_EQ(button->onClick.Count(), 1u);
}

TEST_F(ButtonListeners, PlayingAKindSoundsItsPlainPathsNowAndOnlyWithAnAudioManager) {
  EngineEventExtensions::Play(UISoundType::ButtonClick | UISoundType::PopupOpen);
  EXPECT_EQ(log, (std::vector<std::string>{"event:/es2d/ui/UI_common_click", "event:/se2d/ui/ui_popup_open"}));
  audio.hasAudioManager = false;
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  // Still the two entries from the first Play, so the call without a manager added nothing.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ButtonListeners, EachOtherKindPlaysItsOwnEventTextNowAndOnAClick) {
  // Paths are compared character for character, and their prefixes vary between es2d and se2d from
  // row to row. ClosePopup here is a different kind from the PopupClose used above, with its own
  // path.
  const struct {
    UISoundType kind;
    const char* path;
  } cases[] = {
      {UISoundType::WindowOpen, "event:/es2d/ui/UI_window_open"},
      {UISoundType::Select, "event:/se2d/ui/ui_select"},
      {UISoundType::MenuSpread, "event:/es2d/ui/ui_menu_spread"},
      {UISoundType::CantClick, "event:/es2d/ui/cant_click"},
      {UISoundType::ClosePopup, "event:/es2d/ui/close_popup"},
      {UISoundType::ButtonTap, "event:/se2d/ui/button_click"},
      {UISoundType::Enter, "event:/es2d/ui/ui_enter"},
      {UISoundType::Skip, "event:/se2d/ui/ui_skip"},
      {UISoundType::StepUp, "event:/se2d/ui/ui_vol_up"},
      {UISoundType::StepDown, "event:/se2d/ui/ui_vol_down"},
      {UISoundType::Coin, "event:/se2d/ui/ui_coin"},
      {UISoundType::Focus, "event:/se2d/ui/ui_focus"},
      {UISoundType::ItemReward, "event:/se2d/ui/ui_item_reward"},
      {UISoundType::RotateMenu, "event:/es2d/ui/rorate_menu"},
      {UISoundType::SelectCancel, "event:/es2d/ui/select_cancel"},
      {UISoundType::MatchingMade, "event:/se2d/ui/ui_matching_made"},
      {UISoundType::PetSkillUp, "event:/se2d/ui/ui_popup_pet_skillup"},
      {UISoundType::SkillLevelUp, "event:/se2d/ui/skill_levelup"},
      {UISoundType::UpgradeSuccess, "event:/se2d/ui/ui_popup_item_upgrade_success"},
      {UISoundType::CollectRegister, "event:/se2d/ui/ui_collect_register"},
      {UISoundType::AutoToggle, "event:/se2d/ui/ui_auto"},
      {UISoundType::StampLevelUp, "event:/se2d/ui/ui_stamp_levelup"},
      {UISoundType::StampStep, "event:/se2d/ui/ui_stamp_reinforce_step"},
      {UISoundType::StampComplete, "event:/se2d/ui/ui_stamp_reinforce_complete"},
  };
  for (const auto& c : cases) {
    log.clear();
    EngineEventExtensions::Play(c.kind);
    EXPECT_EQ(log, std::vector<std::string>{c.path}) << c.path;
    log.clear();
    // The empty lambda logs nothing, leaving the sound as the only entry. Replacing instead of
    // adding matters in this loop: the button is shared by all rows, so with plain adds the second
    // row's click would log two paths.
    EngineEventExtensions::ReplaceListener(button, [] {}, c.kind);
    button->onClick.Invoke();
    EXPECT_EQ(log, std::vector<std::string>{c.path}) << c.path;
  }
}

TEST_F(ButtonListeners, AllPlaysTheSevenListenerKindsOnly) {
  EngineEventExtensions::Play(UISoundType::All);
  // All is not every kind: it gives seven entries, although the table above lists 24 other kinds.
  EXPECT_EQ(log.size(), 7u);
  EXPECT_EQ(log.back(), "event:/es2d/ui/select_tab");
}

}  // namespace
