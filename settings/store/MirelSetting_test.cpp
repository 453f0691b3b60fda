/*
 * Runs the settings singleton against a real preference store and recording doubles of the
 * services, and checks options in up to three places: the getter, the stored key and the call a
 * service received. The tests seed the store or device first and then call Init, or leave Init out
 * when a setter or getter is enough alone. The store, the platform, the world and the shared HUD
 * double come from the base fixture. Several expectations rely on starting with an empty store and
 * untouched fields.
 */
#include "settings/store/MirelSetting.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingWorld.h"
#include "settings/store/MirelQualityLevels.h"
#include "settings/testing/SettingsTestBed.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPrivateLand.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace settings_test {
namespace {

using Level = MirelSetting::QualityLevel;

// Adds the doubles that the base fixture does not offer under these names. Each double is declared
// before the scoped face that holds its address: members are destroyed in reverse order, so the
// face goes first.
class MirelSettingTest : public SettingsTestBed {
 protected:
  MirelSetting& Setting() { return *MirelSetting::Instance(); }
  RecordingConnector connectorDouble_;
  ScopedFace<ConnectorFace> connectorDoubleFace{&connectorDouble_};
  // The views a HUD layout reaches.
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
};

TEST_F(MirelSettingTest, ALayoutIsStoredAndReachesEveryViewThatHasOne) {
  Setting().SetLayout(1);
  // The fallback of -1, used throughout, is a number no option stores here, so a missing key fails
  // the check instead of passing as 0.
  EXPECT_EQ(Store().GetInt("Layout", -1), 1);
  EXPECT_TRUE(hud.Has("SetQuestAndPartyLayout(1)"));
  EXPECT_TRUE(hud.Has("SetMinimapLayout(1)"));
  EXPECT_TRUE(parties.Has("SetPartyQuickMenuLayout(1)"));
  EXPECT_TRUE(privateLand.Has("SetGatherObjectListLayout(1)"));
}

// Covers both sides of the actor check by calling Init twice on the same object, then plays the
// server's answer by hand.
TEST_F(MirelSettingTest, StartingInPlayAsksForTheRepeatHuntingOptionsAndTakesTheirPotionRates) {
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  Setting().Init();
  EXPECT_TRUE(actors.optionChanges.empty()) << "nothing to ask without the player's actor";
  actors.controlActorId = 1;
  // The bare subscript is there for its effect: it creates the entry for actor 1, the id just
  // named as the control actor.
  actors.spawned[1];
  Setting().Init();
  // An assertion, because the next check indexes the first element.
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, MirelSetting::kRepeatHuntingOption);
  EXPECT_FLOAT_EQ(Setting().AutoPotionUseHpRateUser(), 0.8f) << "the default until the answer";
  auto record = [](int id, std::int64_t value) {
    KVNF::Param p;
    p.set_id(id);
    p.set_value(value);
    return p;
  };
  // Filled before the answer is given, since the callback reads the records from the actors
  // service while it runs. Rates are percentages, so 45 and 60 turn into 0.45 and 0.6, and the
  // standard stays 2.
  actors.storedOptions[MirelSetting::kRepeatHuntingOption] = {record(1, 45), record(12, 60), record(13, 2)};
  ASSERT_TRUE(actors.AnswerOptionChange());
  EXPECT_FLOAT_EQ(Setting().AutoPotionUseHpRateUser(), 0.45f);
  EXPECT_FLOAT_EQ(Setting().AutoPotionUseHpRateServant, 0.6f);
  EXPECT_EQ(Setting().AutoPotionUseHpRateServantStandard, 2);
}

TEST_F(MirelSettingTest, TheFirstRunDetectsTheLevelsAndStoresTheDefaults) {
  // A phone of 8 GB on a listed high-end model.
  engine::Device::SetSystemMemorySize(8192);
  // Memory and model have to be set before Init, which detects the levels while it runs.
  engine::Device::SetDeviceModel("SM-S918N");
  Setting().Init();
  EXPECT_EQ(Setting().GraphicsLevel(), Level::HIGH);
  EXPECT_EQ(Setting().FrameLevel(), Level::LOW);
  // Next to the getter check, this shows that the detected level was written, so another start
  // would take the stored branch.
  EXPECT_EQ(Store().GetInt("GraphicsLevel", -1), Level::HIGH);
  EXPECT_EQ(Store().GetInt("FrameLevel", -1), Level::LOW);
  // Frame level LOW comes out as 30 frames per second, while the graphics level HIGH gives engine
  // quality level 3.
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  // Without instanced grass the grass stays off and is stored so.
  EXPECT_EQ(Setting().GrassRendering(), 0);
  // The switch is refused twice: Init's own default needs device support, and the final Apply asks
  // for grass again because the level is HIGH.
  EXPECT_EQ(Store().GetInt("acGrassRendering", -1), 0);
  EXPECT_EQ(Store().GetInt("translateChat", -1), 1);
  // The system channel is the one hidden by default, and each key is written.
  for (int type = 0; type < 10; ++type) {
    // The channel number is streamed into the message, since a failure inside the loop would not
    // show which one it was.
    EXPECT_EQ(Setting().GetChattingFilterState(static_cast<ChatSpeakType>(type)), type != 8) << type;
  }
  EXPECT_TRUE(Store().HasKey("isSystemChatOpen"));
  EXPECT_TRUE(Setting().IsShowResurrectButton());
  EXPECT_EQ(Store().GetInt("_isShowResurrectButton", -1), 1);
  // Absent sound levels leave the sound manager's own volumes alone.
  EXPECT_FALSE(platform.bgmMasterVolume.has_value());
}

TEST_F(MirelSettingTest, StoredValuesComeBackAndAStoredLevelWithoutFramesRunsAtTwentyFour) {
  // This key alone makes Init skip the detection; FrameLevel is left out on purpose to test its
  // fallback.
  Store().SetInt("GraphicsLevel", Level::LOWEST);
  Store().SetInt("soundLevelBGM", 0);
  Store().SetInt("soundLevelFX", 40);
  Store().SetInt("_isShowNickName", 0);
  Store().SetInt("isWorldChatOpen", 0);
  Store().SetInt("ModelViewDistanceLevel2", 20);
  Store().SetInt("ChatFontSize", 3);
  Setting().Init();
  EXPECT_EQ(Setting().GraphicsLevel(), Level::LOWEST);
  // The missing key reads as 0, and 0 is LOWEST, hence the 24 frames per second below.
  EXPECT_EQ(Setting().FrameLevel(), Level::LOWEST);
  EXPECT_EQ(engine::Time::targetFrameRate(), 24);
  // LOWEST is 0, yet the engine gets quality level 1, the slot that LOWEST and LOW share.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), 0.8f);
  // Must hold a value before it is dereferenced. The stored volume is 0, so a call with 0 has to
  // be told apart from no call.
  ASSERT_TRUE(platform.bgmMasterVolume.has_value());
  EXPECT_FLOAT_EQ(*platform.bgmMasterVolume, 0.0f);
  EXPECT_FLOAT_EQ(platform.fxVolume.value_or(-1.0f), 0.4f);
  EXPECT_FALSE(Setting().IsShowNickName());
  EXPECT_FALSE(Setting().GetChattingFilterState(ChatSpeakType::WORLD));
  // The actor type 3 has no influence; the stored level comes back as the distance.
  EXPECT_FLOAT_EQ(MirelSetting::GetModelViewDistance(3), 20.0f);
  EXPECT_EQ(Setting().ChatFontSize(), 3);
}

// Ties each channel's type, key, getter and setter together in one row. A property wired to the
// wrong field or key fails in its own row, because the change would not show up there.
TEST_F(MirelSettingTest, EachChannelPropertyReadsAndStoresItsOwnFilter) {
  struct Channel {
    ChatSpeakType type;
    const char* key;
    // Member function pointers let one loop call ten different getter and setter pairs.
    bool (MirelSetting::*get)() const;
    void (MirelSetting::*set)(bool);
  };
  const Channel channels[] = {
      {ChatSpeakType::COMMON, "isCommonChatOpen", &MirelSetting::UsingCommonChatting, &MirelSetting::SetUsingCommonChatting},
      {ChatSpeakType::WORLD, "isWorldChatOpen", &MirelSetting::UsingWorldChatting, &MirelSetting::SetUsingWorldChatting},
      {ChatSpeakType::CHANNEL, "isPublicChatOpen", &MirelSetting::UsingPublicChatting, &MirelSetting::SetUsingPublicChatting},
      {ChatSpeakType::DIMENSION, "isDiemnsionChatOpen", &MirelSetting::UsingDimensionChatting, &MirelSetting::SetUsingDimensionChatting},
      {ChatSpeakType::ALLIANCE, "isAllianceChatOpen", &MirelSetting::UsingAllianceChatting, &MirelSetting::SetUsingAllianceChatting},
      {ChatSpeakType::PARTY, "isPartyChatOpen", &MirelSetting::UsingPartyChatting, &MirelSetting::SetUsingPartyChatting},
      {ChatSpeakType::WHISPER, "isWhisperChatOpen", &MirelSetting::UsingWhisperChatting, &MirelSetting::SetUsingWhisperChatting},
      {ChatSpeakType::GUILD, "isGuildChatOpen", &MirelSetting::UsingGuildChatting, &MirelSetting::SetUsingGuildChatting},
      {ChatSpeakType::SYSTEM, "isSystemChatOpen", &MirelSetting::UsingSystemChatting, &MirelSetting::SetUsingSystemChatting},
      {ChatSpeakType::NOTICE, "isNoticeChatOpen", &MirelSetting::UsingNoticeChatting, &MirelSetting::SetUsingNoticeChatting},
  };
  // Brings the channels to their defaults: shown, except for the system channel.
  Setting().Init();
  for (const Channel& c : channels) {
    SCOPED_TRACE(c.key);
    const bool before = (Setting().*c.get)();
    EXPECT_EQ(before, c.type != ChatSpeakType::SYSTEM);
    (Setting().*c.set)(!before);
    EXPECT_EQ((Setting().*c.get)(), !before);
    EXPECT_EQ(Setting().GetChattingFilterState(c.type), !before);
    // For a channel that was on, the setter has just turned it off, so 0 is expected, and the
    // reverse for the system channel.
    EXPECT_EQ(Store().GetInt(c.key, -1), before ? 0 : 1);
    // The filter popup's flip goes through the same property.
    Setting().SetChattingFilterState(c.type);
    // The flip brings the channel back to where it started, which shows that it works on the field
    // the property reads.
    EXPECT_EQ((Setting().*c.get)(), before);
  }
}

TEST_F(MirelSettingTest, SettersStoreAtOnceAndSaveFlushesTheOptionSubset) {
  Setting().Init();
  // Has to differ from the default of true, as the setter writes nothing for an unchanged value.
  Setting().SetIsShowDamageText(false);
  Setting().SetChattingFilterState(ChatSpeakType::PARTY);
  Setting().SetChattingFilterState(ChatSpeakType::MAX);  // not a channel: nothing
  Setting().SetLayout(1);
  Setting().SetIsDayPushAlram(true);
  Setting().SetSoundLevelBGM(55);
  EXPECT_EQ(Store().GetInt("_isShowDamageText", -1), 0);
  EXPECT_EQ(Store().GetInt("isPartyChatOpen", -1), 0);
  EXPECT_EQ(Setting().Layout(), 1);
  EXPECT_TRUE(Setting().IsDayPushAlram());
  // Never set in this test, so it shows that a missing key reads as off.
  EXPECT_FALSE(Setting().IsNightPushAlram());
  EXPECT_FLOAT_EQ(platform.bgmMasterVolume.value_or(-1.0f), 0.55f);
  Setting().Save();
  EXPECT_EQ(Store().GetInt("PocketDungeonSetup", -1), 1);
  // Looks at the file on disk, because the setters alone already fill the store in memory and
  // could not show that Save flushed it.
  const auto saved = engine::Files::ReadText(prefs_.dir() / "prefs.json");
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("\"soundLevelBGM\""), std::string::npos);
  // Another run reads what was saved.
  ASSERT_TRUE(Store().Load(prefs_.dir() / "prefs.json"));
  EXPECT_EQ(Store().GetInt("soundLevelBGM", -1), 55);
}

TEST_F(MirelSettingTest, TheCameraShakeSwitchIsReadOnce) {
  Store().SetInt("_isShowCameraShake", 0);
  // The first call fills the optional from the store, with no Init before it; from then on the
  // field answers.
  EXPECT_FALSE(Setting().IsShowCameraShake());
  Store().SetInt("_isShowCameraShake", 1);  // not read again
  EXPECT_FALSE(Setting().IsShowCameraShake());
  Setting().SetIsShowCameraShake(true);
  EXPECT_TRUE(Setting().IsShowCameraShake());
  EXPECT_EQ(Store().GetInt("_isShowCameraShake", -1), 1);
}

// A stored sleep-mode type outside the three delays would index past the
// table; it reads as the nearest delay.
TEST_F(MirelSettingTest, ASleepModeTypeOutsideTheTableReadsAsTheNearestDelay) {
  const struct {
    int stored;
    int type;
    int seconds;
  } cases[] = {{0, 0, 300}, {1, 1, 1600}, {2, 2, 3600}, {7, 2, 3600}, {-3, 0, 300}};
  for (const auto& c : cases) {
    // The setter stores the number as it is and the getter limits it, so 7 selects index 2 and
    // 3600 seconds, and -3 selects index 0 and 300 seconds.
    Setting().SetSleepModeTimeType(c.stored);
    EXPECT_EQ(Setting().SleepModeTimeType(), c.type) << c.stored;
    EXPECT_EQ(Setting().SleepModeTime(), c.seconds) << c.stored;
  }
}

// The HUD's sleep mode takes the stored delay at start-up, its idle count
// running on; a change of the option restarts the count.
TEST_F(MirelSettingTest, TheSleepDelayReachesTheHudAtStartUpAndOnEachChange) {
  // Hides the base fixture's double of the same name and starts with an empty call list, so the
  // list can be compared as a whole.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  Store().SetInt("sleepModeType", 2);
  Setting().Init();
  // Comparing the whole list also shows that Init makes no other HUD call.
  EXPECT_EQ(hud.calls, std::vector<std::string>{"SetToSleepModeTime(3600,false)"});
  Setting().SetSleepModeTimeType(1);
  EXPECT_TRUE(hud.Has("SetToSleepModeTime(1600,true)"));
  EXPECT_EQ(Store().GetInt("sleepModeType", -1), 1);
}

TEST_F(MirelSettingTest, TheGraphicsLevelSetterAppliesTheLevelAndItsGrass) {
  Setting().Init();
  // Filled before the setter runs, because SetGraphicsLevel hands the asset table on at that
  // moment.
  Setting()._RenderPipelineAssets[4] = "ultra asset";
  Setting().SetGraphicsLevel(Level::ULTRA);
  EXPECT_EQ(Store().GetInt("GraphicsLevel", -1), Level::ULTRA);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
  EXPECT_EQ(engine::QualitySettings::GetRenderPipelineAssetAt(4), "ultra asset");
  EXPECT_FLOAT_EQ(engine::QualitySettings::lodBias(), 1.5f);
  // ULTRA asks for grass, but the request is refused without device support and the switch stays
  // 0.
  EXPECT_EQ(Setting().GrassRendering(), 0);  // no instanced grass on this device
  Setting().SetFrameLevel(Level::ULTRA);
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST_F(MirelSettingTest, AChangedGrassSwitchIsStoredAndAppliedToThePlayersCapsule) {
  // Support must be in place before Init, which would otherwise correct the stored 1 to 0.
  world.instancedGrass = true;
  Store().SetInt("GraphicsLevel", Level::HIGH);  // the grass follows the level at start: on
  Store().SetInt("acGrassRendering", 1);
  Setting().Init();
  ASSERT_EQ(Setting().GrassRendering(), 1);
  // Init tells the world about the grass as well, so its calls are cleared before the cases begin.
  world.calls.clear();
  // The rows depend on their order, as each starts from the switch the previous one left: 1, 1, 0,
  // 1, 0 and finally 0. In the last row the requested 1 differs from the current 0, so the world
  // is told even though the request is refused.
  struct Case {
    bool supported;
    int value;
    int stored;           // the switch afterwards, and in the store
    const char* applied;  // what the world is told, "" for nothing
  } cases[] = {
      {true, 1, 1, ""},                              // unchanged: nothing happens
      {true, 0, 0, "ApplyGrassRendering(false)"},
      {true, 5, 1, "ApplyGrassRendering(true)"},      // non-zero means on
      {false, 0, 0, "ApplyGrassRendering(false)"},
      {false, 1, 0, "ApplyGrassRendering(false)"},  // refused without support: 0, applied
  };
  for (const Case& c : cases) {
    world.instancedGrass = c.supported;
    world.calls.clear();
    Setting().SetGrassRendering(c.value);
    EXPECT_EQ(Setting().GrassRendering(), c.stored) << c.value;
    EXPECT_EQ(Store().GetInt("acGrassRendering", -1), c.stored) << c.value;
    // Tests the first character of the text: an empty string starts with its terminator, which
    // gives an empty list of expected calls.
    const std::vector<std::string> expected = *c.applied ? std::vector<std::string>{c.applied} : std::vector<std::string>{};
    EXPECT_EQ(world.calls, expected) << c.value;
  }
}

// The chat sizes reach the open HUD chat panel: a font level's size from
// system values 184 to 187, a height level's from 190 to 192; levels out
// of their range change nothing (the store keeps them).
TEST_F(MirelSettingTest, TheChatLevelsSizeTheOpenChatPanel) {
  // Has to stay in scope for the whole test, since the sizes are looked up in the tables at each
  // call.
  tablebuilder::FixtureTables tables;
  tables.Add("GameSystemValueData", R"([{"id": 184, "value": 18}, {"id": 185, "value": 22}, {"id": 186, "value": 26},
                                        {"id": 187, "value": 30}, {"id": 190, "value": 200}, {"id": 191, "value": 300},
                                        {"id": 192, "value": 400}])")
      .Open();
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  // Level 2 leads to row 184 + 2 = 186 and so to size 26.
  Setting().SetChatFontSize(2);
  Setting().SetChatFontSize(7);
  Setting().SetChatHeightLevel(0);
  // Level 3 would mean row 193, beyond the height rows, so it is stored but the panel gets no
  // call.
  Setting().SetChatHeightLevel(3);
  // The full list shows that just two of the four setter calls reached the panel, one for the font
  // and one for the height.
  EXPECT_EQ(chat.calls, (std::vector<std::string>{"SetChattingItemFontSize(26)", "SetScrollHeight(200)"}));
  EXPECT_EQ(Setting().ChatFontSize(), 7);
  EXPECT_EQ(Store().GetInt("ChatHeightLevel"), 3);
}

}  // namespace
}  // namespace settings_test
