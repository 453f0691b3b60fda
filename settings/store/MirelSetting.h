#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "util/ChatSpeakType.h"
#include "util/Singleton.h"

class DeviceRating;

// The client's one store of per-device settings. Every value lives in
// memory and in the engine's preference store (integers; booleans as 1 and
// 0, read as "equal to 1"); Init reads the store with first-run defaults,
// setters store at once and apply what has an immediate effect, Save writes
// the option window's subset again and flushes the store to disk.
//
// The graphics and frame levels become engine state through
// MirelQualityLevels. Views that follow a setting and are not open (or not
// built) are skipped: the value is stored and read when they open.
class MirelSetting : public Singleton<MirelSetting> {
 public:
  struct QualityLevel {
    static constexpr int LOWEST = 0;
    static constexpr int LOW = 1;
    static constexpr int MIDDLE = 2;
    static constexpr int HIGH = 3;
    static constexpr int ULTRA = 4;
    static constexpr int MAX = 5;  // the number of levels
  };
  struct TRANSLATE_API {
    static constexpr int NOTLOADED = -1;
    static constexpr int NONE = 0;
    static constexpr int MIREL = 1;
    static constexpr int MS = 2;
    static constexpr int AWS = 3;
    static constexpr int GOOGLE = 4;
  };

  // Idle seconds before sleep mode, by sleep-mode type.
  static constexpr std::array<int, 3> _sleepModeTimeValues{300, 1600, 3600};
  static constexpr float _cullingMinViewDistance = 3.0f;
  static constexpr float _cullingMaxViewDistance = 50.0f;

  // Class-wide values, put back by Engine::Reset.
  struct Shared {
    int _modelViewDistanceLevel = 37;
    int _modelMonsterViewDistanceLevel = 40;
    engine::Ref<DeviceRating> _deviceRating;
    bool _IsDisableLowestOption = false;
    bool _isUsePotion = false;
  };
  static Shared& shared();

  // ---- lifecycle ----
  void Init();
  void Apply();
  // The server keeps the repeat-hunting options: asked for at start-up
  // when the player's actor exists, their potion rates are taken from the
  // answer.
  static constexpr int kRepeatHuntingOption = 1;
  void RequestRepeatHuntingOptions();
  void TakeRepeatHuntingOptions();
  void Save();
  void SetDefaultGraphic(bool bdetectScore);
  static void ClearVariables();
  void RestoreQualityHigh();
  void TemporaryQualityHigh() {}
  void InstanceInit() {}

  // ---- sound ----
  int SoundLevelBGM() const { return _soundLevelBGM; }
  void SetSoundLevelBGM(int value);
  int SoundLevelFX() const { return _soundLevelFX; }
  void SetSoundLevelFX(int value);

  // ---- levels ----
  int GraphicsLevel() const { return _graphicsLevel; }
  void SetGraphicsLevel(int value);
  int FrameLevel() const { return _frameLevel; }
  void SetFrameLevel(int value);
  int GrassRendering() const { return _grassRendering; }
  void SetGrassRendering(int value);
  void ApplyGraphicsLevel();
  void ApplyFrameLevel(int tempChangeFrameRate);
  // The grass component of the capsule the local player stands in follows
  // the switch (the world's rule; nothing outside play).
  void ApplyGrassRendering();
  // The world's MirelInstancedGrass.IsSupportInstancedGrass: grass needs
  // the device's compute programs.
  static bool IsSupportInstancedGrass();

  // ---- display switches ----
  bool ViewFrameCount() const { return _bViewFrameCount; }
  void SetViewFrameCount(bool value);
  // Shows or hides the frame-rate counter by the switch.
  void ApplyViewFrameCount() const;
  bool IsShowResurrectButton() const { return _isShowResurrectButton; }
  void SetIsShowResurrectButton(bool value);
  int ResurrectDistanceType() const;
  void SetResurrectDistanceType(int value);
  bool IsShowPrivateShopBoard() const { return _isShowPrivateShopBoard; }
  void SetIsShowPrivateShopBoard(bool value);
  bool IsShowDamageText() const { return _isShowDamageText; }
  void SetIsShowDamageText(bool value);
  bool IsCameraReverseRotation() const { return _isCameraReverseRotation; }
  void SetIsCameraReverseRotation(bool value);
  bool IsShowNickName() const { return _isShowNickName; }
  void SetIsShowNickName(bool value);
  bool IsShowHelmetModel() const { return _isShowHelmetModel; }
  void SetIsShowHelmetModel(bool value);
  bool IsShowCameraShake();
  void SetIsShowCameraShake(bool value);
  int Layout() const;
  void SetLayout(int value);

  // ---- cut-scene skips, potions, push, cheats ----
  bool IsSkipCostumePickupCutscene() const { return _isSkipCostumePickupCutscene; }
  void SetIsSkipCostumePickupCutscene(bool value);
  bool IsSkipSummonPickupCutscene() const { return _isSkipSummonPickupCutscene; }
  void SetIsSkipSummonPickupCutscene(bool value);
  bool IsSkipEnchantCutscene() const { return _isSkipEnchantCutscene; }
  void SetIsSkipEnchantCutscene(bool value);
  bool IsShowAutoPotionEmptyAlert() const { return _isShowPotionEmptyAlert; }
  void SetIsShowAutoPotionEmptyAlert(bool value);
  int PotionLackCount() const { return _potionLackCountAlert; }
  void SetPotionLackCount(int value);
  float AutoPotionUseHpRateUser() const { return _autoPotionHpRateUser; }
  void SetAutoPotionUseHpRateUser(float value);
  bool IsDayPushAlram() const;
  void SetIsDayPushAlram(bool value);
  bool IsNightPushAlram() const;
  void SetIsNightPushAlram(bool value);
  bool CheatUsing() const { return _bCheatUsing; }
  void SetCheatUsing(bool value);

  // ---- view distances, sleep mode ----
  static int ModelViewDistanceLevel() { return shared()._modelViewDistanceLevel; }
  static void SetModelViewDistanceLevel(int value);
  static int ModelMonsterViewDistanceLevel() { return shared()._modelMonsterViewDistanceLevel; }
  static void SetModelMonsterViewDistanceLevel(int value);
  static float GetModelViewDistance(int actorType);
  // The stored type, kept to the three delays (0..2).
  int SleepModeTimeType() const;
  void SetSleepModeTimeType(int value);
  int SleepModeTime() const { return _sleepModeTimeValues[static_cast<std::size_t>(SleepModeTimeType())]; }

  // ---- chat ----
  int ChatFontSize() const { return _fontSizelevel; }
  void SetChatFontSize(int level);
  int ChatHeightLevel() const { return _chatHeightLevel; }
  void SetChatHeightLevel(int level);
  int ChatFilter() const { return _chatFilter; }
  void SetChatFilter(int value);
  int TranslateChat();
  void SetTranslateChat(int value);
  int TranslateAPI() const { return _translateAPI; }
  static int GetLevelFontSize(int level);
  int GetChatHeight() const;
  // The open HUD chat panel takes the level's line font size (levels 0 to
  // 3) or strip height (levels 0 to 2); other levels change nothing.
  static void ApplyChatFontSize(int level);
  static void ApplyChatHeight(int level);
  bool GetChattingFilterState(ChatSpeakType type) const;
  void SetChattingFilterState(ChatSpeakType type);
  // Channel filters (lines of the channel shown); each setter stores at once.
  bool UsingCommonChatting() const { return _isCommonChatOpen; }
  void SetUsingCommonChatting(bool value) { SetChannel(ChatSpeakType::COMMON, value); }
  bool UsingWorldChatting() const { return _isWorldChatOpen; }
  void SetUsingWorldChatting(bool value) { SetChannel(ChatSpeakType::WORLD, value); }
  bool UsingPublicChatting() const { return _isPublicChatOpen; }
  void SetUsingPublicChatting(bool value) { SetChannel(ChatSpeakType::CHANNEL, value); }
  bool UsingDimensionChatting() const { return _isDiemnsionChatOpen; }
  void SetUsingDimensionChatting(bool value) { SetChannel(ChatSpeakType::DIMENSION, value); }
  bool UsingAllianceChatting() const { return _isAllianceChatOpen; }
  void SetUsingAllianceChatting(bool value) { SetChannel(ChatSpeakType::ALLIANCE, value); }
  bool UsingPartyChatting() const { return _isPartyChatOpen; }
  void SetUsingPartyChatting(bool value) { SetChannel(ChatSpeakType::PARTY, value); }
  bool UsingWhisperChatting() const { return _isWhisperChatOpen; }
  void SetUsingWhisperChatting(bool value) { SetChannel(ChatSpeakType::WHISPER, value); }
  bool UsingGuildChatting() const { return _isGuildChatOpen; }
  void SetUsingGuildChatting(bool value) { SetChannel(ChatSpeakType::GUILD, value); }
  bool UsingSystemChatting() const { return _isSystemChatOpen; }
  void SetUsingSystemChatting(bool value) { SetChannel(ChatSpeakType::SYSTEM, value); }
  bool UsingNoticeChatting() const { return _isNoticeChatOpen; }
  void SetUsingNoticeChatting(bool value) { SetChannel(ChatSpeakType::NOTICE, value); }

  // Pipeline assets per level: slot 1 serves LOWEST and LOW, 2 MIDDLE,
  // 3 HIGH, 4 ULTRA (the settings object's data).
  std::array<std::string, QualityLevel::MAX> _RenderPipelineAssets{};

 protected:
  void Start() override;

 private:
  void SetChannel(ChatSpeakType type, bool value);
  static int ChannelIndex(ChatSpeakType type);
  // The filter field of a channel index (0 to 9).
  static bool MirelSetting::*ChannelField(int index);
  void ReadChatChannels();
  void ReadSwitches();

  int _soundLevelBGM = 100;
  int _soundLevelFX = 100;
  bool _isShowPotionEmptyAlert = true;
  int _potionLackCountAlert = -1;
  float _autoPotionHpRateUser = 0.8f;
  bool _isShowDamageText = true;
  bool _isCameraReverseRotation = false;
  bool _isShowNickName = true;
  bool _isShowHelmetModel = true;
  std::optional<bool> _isShowCameraShake;
  bool _isShowResurrectButton = true;
  std::array<int, 3> _resurrectDisplayDistance{10, 15, 20};
  bool _isShowPrivateShopBoard = true;
  int _grassRendering = 1;
  bool _bViewFrameCount = false;
  bool _bCheatUsing = true;
  int _graphicsLevel = QualityLevel::HIGH;
  int _frameLevel = QualityLevel::LOW;
  int _tempLevel = QualityLevel::MIDDLE;
  int _chatHeightLevel = 0;
  int _fontSizelevel = 1;
  int _translateChat = 1;
  int _translateAPI = TRANSLATE_API::NOTLOADED;
  int _chatFilter = 1;
  bool _isCommonChatOpen = true;
  bool _isWorldChatOpen = true;
  bool _isPublicChatOpen = true;
  bool _isDiemnsionChatOpen = true;
  bool _isAllianceChatOpen = true;
  bool _isPartyChatOpen = true;
  bool _isWhisperChatOpen = true;
  bool _isGuildChatOpen = true;
  bool _isSystemChatOpen = true;
  bool _isNoticeChatOpen = true;
  bool _isSkipCostumePickupCutscene = false;
  bool _isSkipSummonPickupCutscene = false;
  bool _isSkipEnchantCutscene = false;

 public:
  float AutoPotionUseHpRateServant = 0.8f;
  int AutoPotionUseHpRateServantStandard = 0;
};
