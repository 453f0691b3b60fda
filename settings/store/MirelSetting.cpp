/*
 * Moves options between fields, integer keys in the preference store and the services that act on
 * them. Init fills the fields, some directly and some through their setters, and ends with Apply,
 * which hands the levels, the grass switch and the frame counter to the engine. A typical setter
 * changes the field, writes the key and then calls the service. Some options have no field and are
 * read from the store on each call, while the potion rates arrive later in an answer from the
 * server. View distances and the device rating are class-wide, not per object.
 */
#include "settings/store/MirelSetting.h"

#include <algorithm>
#include <cmath>

#include "data/rows/GameSystemValueData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/ResettingState.h"
#include "engine/io/Prefs.h"
#include "sdk/devicerating/DeviceRating.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/FaceSlot.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldFace.h"
#include "settings/store/FPSCounter.h"
#include "settings/store/GraphicsLevelControl.h"
#include "settings/store/MirelQualityLevels.h"

namespace {

constexpr const char* kTag = "MirelSetting";
using Level = MirelSetting::QualityLevel;

engine::Prefs& Store() { return engine::Prefs::Instance(); }
bool Has(const char* key) { return Store().HasKey(key); }
// A missing key reads as 0 unless the caller passes another value, so options read without a
// default, such as Layout, start at 0.
int Int(const char* key, int absent = 0) { return Store().GetInt(key, absent); }
// The default counts only while the key is missing: with absent set to true, a stored 0 still
// gives false, and so does a stored 2.
bool Flag(const char* key, bool absent) { return Has(key) ? Int(key) == 1 : absent; }
void Write(const char* key, int value) { Store().SetInt(key, value); }
// Overload resolution picks this one for bool arguments, so setters can pass their value as it is
// and the store still holds a plain 1 or 0.
void Write(const char* key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// Channel keys, in ChatSpeakType order (common .. notice).
constexpr const char* kChannelKeys[10] = {"isCommonChatOpen",   "isWorldChatOpen",   "isPublicChatOpen",
                                          "isDiemnsionChatOpen", "isAllianceChatOpen", "isPartyChatOpen",
                                          "isWhisperChatOpen",  "isGuildChatOpen",   "isSystemChatOpen",
                                          "isNoticeChatOpen"};
// Index of the system channel's key in the list above. ReadChatChannels hides this one channel by
// default, so the number has to move with any change of the order.
constexpr int kSystemChannel = 8;

}  // namespace

MirelSetting::Shared& MirelSetting::shared() { return engine::ResettingState<Shared>(); }

// Drops just the rating reference; the view distance levels stay. As Start uses that reference as
// its guard, the next Start after this makes a new rating object.
void MirelSetting::ClearVariables() { shared()._deviceRating = nullptr; }

// ---- lifecycle ----

void MirelSetting::Start() {
  // The reference is shared by the class, so a second Start keeps the first rating object instead
  // of making another.
  if (shared()._deviceRating) return;
  const auto made = engine::Template::BuiltIn(DeviceRating::kTemplateName);
  // On either early return the reference stays empty: a later Start tries again, and until then
  // SetDefaultGraphic does nothing.
  if (!made) return;
  engine::SceneObject* object = made->Instantiate();
  if (object == nullptr) return;
  // The class-wide reference is kept across scene loads, so the object it points to has to survive
  // them too.
  engine::Object::DontDestroyOnLoad(object);
  shared()._deviceRating = engine::Ref<DeviceRating>(object->GetComponent<DeviceRating>());
}

void MirelSetting::Init() {
  Shared& statics = shared();
  // Without a key the in-class distance stays in force (37 here for models, 40 for monsters) and
  // nothing is written.
  if (Has("ModelMonsterViewDistanceLevel")) statics._modelMonsterViewDistanceLevel = Int("ModelMonsterViewDistanceLevel");
  if (Has("ModelViewDistanceLevel2")) statics._modelViewDistanceLevel = Int("ModelViewDistanceLevel2");
  // Goes through the setter, not the field, because a stored volume must also reach the platform.
  if (Has("soundLevelBGM")) SetSoundLevelBGM(Int("soundLevelBGM"));
  if (Has("soundLevelFX")) SetSoundLevelFX(Int("soundLevelFX"));
  // These four setters write their key back, so after the first run the defaults are in the store
  // as well.
  SetViewFrameCount(Flag("bViewFPSCounter", false));
  SetIsShowResurrectButton(Flag("_isShowResurrectButton", true));
  SetResurrectDistanceType(Int("_resurrectDisplayDistance"));
  SetIsShowPrivateShopBoard(Flag("_isShowPrivateStoreBoard", true));
  // The presence of this key marks a store that has been through the first-run branch. Both fields
  // are only assigned here; the engine gets them from the Apply at the end.
  if (Has("GraphicsLevel")) {
    _graphicsLevel = Int("GraphicsLevel");
    // A missing FrameLevel reads as 0, which is LOWEST, not the LOW that a first run stores.
    _frameLevel = Int("FrameLevel");
  } else {
    SetGraphicsLevel(Level::MIDDLE);
    SetFrameLevel(Level::LOW);
    int graphics = Level::MIDDLE;
    int frames = Level::LOW;
    // Both variables go in holding MIDDLE and LOW and the return value is not looked at, so
    // whatever they hold after the call becomes the level.
    GraphicsLevelControl::TryGetAndroidLevel(graphics, frames);
    SetGraphicsLevel(graphics);
    SetFrameLevel(frames);
  }
  MirelLanguageSetting::Init();
  if (Has("translateChat")) {
    _translateChat = Int("translateChat");
  } else {
    _translateChat = 1;
    Write("translateChat", 1);
  }
  if (Has("chatFilter")) _chatFilter = Int("chatFilter");
  if (Has("acGrassRendering")) {
    _grassRendering = Int("acGrassRendering");
  } else {
    // The conditional covers the whole && expression: 1 needs both device support and a level
    // other than LOW.
    _grassRendering = IsSupportInstancedGrass() && _graphicsLevel != Level::LOW ? 1 : 0;
    Write("acGrassRendering", _grassRendering);
  }
  // A stored 1 can meet a device or setup without instanced grass; it is turned off and the store
  // corrected before anything is applied.
  if (_grassRendering == 1 && !IsSupportInstancedGrass()) {
    _grassRendering = 0;
    Write("acGrassRendering", 0);
  }
  engine::Log::Info(kTag, "DEFAULT SETTING : GraphicsLevel - {} / FrameRate - {} / GrassRendering - {}", _graphicsLevel,
                    _frameLevel, _grassRendering);
  _fontSizelevel = Int("ChatFontSize", 1);
  _chatHeightLevel = Int("ChatHeightLevel", 0);
  // SleepModeTime reads the store through SleepModeTimeType, so the stored choice needs no field
  // and no earlier step here.
  HudFace::Get().SetToSleepModeTime(static_cast<float>(SleepModeTime()), false);
  ReadChatChannels();
  ReadSwitches();
  // Only sends the request. The potion rates keep their current values until the answer calls
  // TakeRepeatHuntingOptions.
  RequestRepeatHuntingOptions();
  // The table's default is not written to the store, so a player who never changed the option
  // follows the table if its value changes.
  _potionLackCountAlert =
      Has("_potionLackCountAlert") ? Int("_potionLackCountAlert") : GameSystemValueData::GetValueById(289);
  if (Has("_isShowPotionEmptyAlert")) _isShowPotionEmptyAlert = Int("_isShowPotionEmptyAlert") == 1;
  // Has to come last: it pushes the fields, which are complete only now.
  Apply();
}

void MirelSetting::RequestRepeatHuntingOptions() {
  // Get is called only once the slot is known to be filled, and without a control actor no request
  // is sent.
  if (!FaceSlot<ActorsFace>::IsProvided()) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // The answer may arrive after this object is gone. The lambda therefore captures nothing and
  // looks the singleton up again, after checking that there is one.
  actors.SendOptionChange(kRepeatHuntingOption, {}, {}, [](bool) {
    if (MirelSetting::IsCheckInstance()) MirelSetting::Instance()->TakeRepeatHuntingOptions();
  });
}

// Record 1 is the player's potion rate in percent, 12 the servant's (an HP
// fraction like the player's, as the battle options keep it), 13 the
// servant's standard.
void MirelSetting::TakeRepeatHuntingOptions() {
  ActorsFace& actors = ActorsFace::Get();
  // A record that is missing from the answer leaves its value as it was. A rate of 45 becomes
  // 0.45, while the standard below is taken as a whole number without scaling.
  if (const KVNF::Param* user = actors.GetOption(kRepeatHuntingOption, 1))
    SetAutoPotionUseHpRateUser(static_cast<float>(user->value()) * 0.01f);
  if (const KVNF::Param* servant = actors.GetOption(kRepeatHuntingOption, 12))
    AutoPotionUseHpRateServant = static_cast<float>(servant->value()) * 0.01f;
  if (const KVNF::Param* standard = actors.GetOption(kRepeatHuntingOption, 13))
    AutoPotionUseHpRateServantStandard = static_cast<int>(standard->value());
}

// Stored channels go straight into the field, while missing ones go through SetChannel, so that
// their default is written too. The key spellings, odd ones included, are what finds a player's
// earlier choice; changing one would bring back the default.
void MirelSetting::ReadChatChannels() {
  for (int i = 0; i < 10; ++i) {
    if (Has(kChannelKeys[i])) {
      this->*ChannelField(i) = Int(kChannelKeys[i]) == 1;
    } else {
      SetChannel(static_cast<ChatSpeakType>(i), i != kSystemChannel);
    }
  }
}

// Unlike the channels, a missing switch keeps its in-class default and is not written; its key
// appears with the first change or Save.
void MirelSetting::ReadSwitches() {
  const auto read = [](const char* key, bool& field) {
    if (Has(key)) field = Int(key) == 1;
  };
  read("_isShowDamageText", _isShowDamageText);
  read("_isCameraReverseRotation", _isCameraReverseRotation);
  read("_isShowNickName", _isShowNickName);
  read("_isShowHelmetModel", _isShowHelmetModel);
  read("_isSkipCostumePickupCutscene", _isSkipCostumePickupCutscene);
  read("_isSkipSummonPickupCutscene", _isSkipSummonPickupCutscene);
  read("_isSkipEnchantCutscene", _isSkipEnchantCutscene);
}

// The grass is pushed explicitly at the end because SetGrassRendering, reached through
// ApplyGraphicsLevel, returns without telling the world when the value is unchanged.
void MirelSetting::Apply() {
  ApplyViewFrameCount();
  ApplyFrameLevel(0);
  ApplyGraphicsLevel();
  ApplyGrassRendering();
}

void MirelSetting::Save() {
  Write("soundLevelBGM", _soundLevelBGM);
  Write("soundLevelFX", _soundLevelFX);
  Write("PocketDungeonSetup", 1);
  Write("_isShowDamageText", _isShowDamageText);
  Write("_isCameraReverseRotation", _isCameraReverseRotation);
  Write("_isShowNickName", _isShowNickName);
  Write("_isShowHelmetModel", _isShowHelmetModel);
  Write("acGrassRendering", _grassRendering);
  Write("GraphicsLevel", _graphicsLevel);
  Write("ChatHeightLevel", _chatHeightLevel);
  Write("ChatFontSize", _fontSizelevel);
  Write("bViewFPSCounter", _bViewFrameCount);
  Write("translateChat", _translateChat);
  Write("_isShowResurrectButton", _isShowResurrectButton);
  // The member with this name is a table of three numbers; the key holds the chosen type, which
  // has no field. It is therefore read from the store and written back, giving 0 if it was
  // missing.
  Write("_resurrectDisplayDistance", Int("_resurrectDisplayDistance"));
  Write("_isShowPrivateStoreBoard", _isShowPrivateShopBoard);
  Store().Save();
}

// Needs the rating object made by Start; without it no option changes. The score is measured again
// only on request.
void MirelSetting::SetDefaultGraphic(bool bdetectScore) {
  DeviceRating* rating = shared()._deviceRating.Get();
  if (rating == nullptr) return;
  if (bdetectScore) rating->DetectScore();
  SetGrassRendering(IsSupportInstancedGrass() ? 1 : 0);
  _frameLevel = Level::LOW;
  Apply();
  Save();
}

void MirelSetting::RestoreQualityHigh() {
  MirelQualityLevels::ApplyShadow(_tempLevel);
  MirelQualityLevels::ApplyTexture(_tempLevel);
}

// ---- sound ----

void MirelSetting::SetSoundLevelBGM(int value) {
  _soundLevelBGM = value;
  Write("soundLevelBGM", value);
  // Expects 0 to 100 and scales it to a fraction: 55 gives 0.55. The cast comes before the
  // division, which would otherwise cut every value below 100 to 0 if done in integers.
  PlatformFace::Get().SetBGMMasterVolume(static_cast<float>(value) / 100.0f);
}

void MirelSetting::SetSoundLevelFX(int value) {
  _soundLevelFX = value;
  Write("soundLevelFX", value);
  PlatformFace::Get().SetFXVolume(static_cast<float>(value) / 100.0f);
}

// ---- levels ----

void MirelSetting::SetGraphicsLevel(int value) {
  engine::Log::Info(kTag, "GraphicsLevel - {}", value);
  _graphicsLevel = value;
  Write("GraphicsLevel", value);
  ApplyGraphicsLevel();
}

void MirelSetting::SetFrameLevel(int value) {
  // There is no early return for an unchanged level. The field already starts at LOW, so on a
  // first run that sets LOW such a return would leave the key unwritten, and the next start would
  // read LOWEST.
  engine::Log::Info(kTag, "FrameLevel - {}", value);
  _frameLevel = value;
  Write("FrameLevel", value);
  ApplyFrameLevel(0);
}

void MirelSetting::ApplyGraphicsLevel() {
  // If the level is not applied, the grass switch stays as it is.
  if (!MirelQualityLevels::ApplyGraphicsLevel(_graphicsLevel, _RenderPipelineAssets)) return;
  // Grass follows the level each time one is applied, Init included: MIDDLE and above ask for it,
  // LOWEST and LOW turn it off.
  SetGrassRendering(_graphicsLevel >= Level::MIDDLE ? 1 : 0);
}

// The temporary rate is only passed through; it is neither kept in a field nor stored. Calls from
// this class pass 0.
void MirelSetting::ApplyFrameLevel(int tempChangeFrameRate) {
  MirelQualityLevels::ApplyFrameLevel(_frameLevel, tempChangeFrameRate);
}

void MirelSetting::SetGrassRendering(int value) {
  // Compares the raw argument with a field that holds 0 or 1. A 5 while grass is on therefore
  // passes, becomes 1 and is stored and applied again.
  if (value == _grassRendering) return;
  _grassRendering = value != 0 && IsSupportInstancedGrass() ? 1 : 0;
  Write("acGrassRendering", _grassRendering);
  ApplyGrassRendering();
}

bool MirelSetting::IsSupportInstancedGrass() { return WorldFace::Get().IsSupportInstancedGrass(); }

void MirelSetting::ApplyGrassRendering() { WorldFace::Get().ApplyGrassRendering(_grassRendering != 0); }

// ---- display switches ----

void MirelSetting::SetViewFrameCount(bool value) {
  _bViewFrameCount = value;
  Write("bViewFPSCounter", value);
  ApplyViewFrameCount();
}

void MirelSetting::ApplyViewFrameCount() const {
  if (FPSCounter* counter = FPSCounter::Current()) counter->SetVisible(_bViewFrameCount);
}

void MirelSetting::SetIsShowResurrectButton(bool value) {
  _isShowResurrectButton = value;
  Write("_isShowResurrectButton", value);
}

int MirelSetting::ResurrectDistanceType() const { return Int("_resurrectDisplayDistance"); }
void MirelSetting::SetResurrectDistanceType(int value) { Write("_resurrectDisplayDistance", value); }

void MirelSetting::SetIsShowPrivateShopBoard(bool value) {
  _isShowPrivateShopBoard = value;
  Write("_isShowPrivateStoreBoard", value);
}

void MirelSetting::SetIsShowDamageText(bool value) {
  // An unchanged value is not written, so the key can stay missing until a real change;
  // ReadSwitches then falls back on the same in-class default.
  if (value == _isShowDamageText) return;
  _isShowDamageText = value;
  Write("_isShowDamageText", value);
}

void MirelSetting::SetIsCameraReverseRotation(bool value) {
  if (value == _isCameraReverseRotation) return;
  _isCameraReverseRotation = value;
  Write("_isCameraReverseRotation", value);
}

void MirelSetting::SetIsShowNickName(bool value) {
  if (value == _isShowNickName) return;
  _isShowNickName = value;
  Write("_isShowNickName", value);
}

void MirelSetting::SetIsShowHelmetModel(bool value) {
  if (value == _isShowHelmetModel) return;
  _isShowHelmetModel = value;
  Write("_isShowHelmetModel", value);
}

bool MirelSetting::IsShowCameraShake() {
  // An empty optional means not read yet, so the first call loads the key, on when missing, and
  // later calls skip the store. It works without Init.
  if (!_isShowCameraShake) _isShowCameraShake = Int("_isShowCameraShake", 1) == 1;
  return *_isShowCameraShake;
}

void MirelSetting::SetIsShowCameraShake(bool value) {
  // Asking through the getter fills the optional first, so the comparison is with the stored
  // choice and not with an empty value.
  if (IsShowCameraShake() == value) return;
  _isShowCameraShake = value;
  Write("_isShowCameraShake", value);
}

int MirelSetting::Layout() const { return Int("Layout"); }
// Every open view with a layout takes the new one; the others read it when
// they open.
void MirelSetting::SetLayout(int value) {
  // Stored before the views are told, so one that asks for Layout during its call already gets the
  // new value.
  Write("Layout", value);
  HudFace::Get().SetQuestAndPartyLayout(value);
  HudFace::Get().SetMinimapLayout(value);
  GuildsPartiesFace::Get().SetPartyQuickMenuLayout(value);
  PrivateLandFace::Get().SetGatherObjectListLayout(value);
}

// ---- cut-scene skips, potions, push, cheats ----

void MirelSetting::SetIsSkipCostumePickupCutscene(bool value) {
  _isSkipCostumePickupCutscene = value;
  Write("_isSkipCostumePickupCutscene", value);
}

void MirelSetting::SetIsSkipSummonPickupCutscene(bool value) {
  _isSkipSummonPickupCutscene = value;
  Write("_isSkipSummonPickupCutscene", value);
}

void MirelSetting::SetIsSkipEnchantCutscene(bool value) {
  _isSkipEnchantCutscene = value;
  Write("_isSkipEnchantCutscene", value);
}

void MirelSetting::SetIsShowAutoPotionEmptyAlert(bool value) {
  if (value == _isShowPotionEmptyAlert) return;
  _isShowPotionEmptyAlert = value;
  Write("_isShowPotionEmptyAlert", value);
}

void MirelSetting::SetPotionLackCount(int value) {
  if (value == _potionLackCountAlert) return;
  _potionLackCountAlert = value;
  Write("_potionLackCountAlert", value);
}

void MirelSetting::SetAutoPotionUseHpRateUser(float value) {
  // Held in memory only. The server keeps this option, so each start begins at 0.8 until its
  // answer arrives.
  if (value != _autoPotionHpRateUser) _autoPotionHpRateUser = value;
}

// A missing key means off. The day key starts with two underscores and the night key with one;
// both spellings must stay to find stored choices.
bool MirelSetting::IsDayPushAlram() const { return Has("__isDayPushAlram") && Int("__isDayPushAlram") == 1; }
void MirelSetting::SetIsDayPushAlram(bool value) { Write("__isDayPushAlram", value); }
bool MirelSetting::IsNightPushAlram() const { return Has("_isNightPushAlram") && Int("_isNightPushAlram") == 1; }
void MirelSetting::SetIsNightPushAlram(bool value) { Write("_isNightPushAlram", value); }

void MirelSetting::SetCheatUsing(bool value) {
  _bCheatUsing = value;
  Write("bCheatUsing", value);
}

// ---- view distances, sleep mode ----

void MirelSetting::SetModelViewDistanceLevel(int value) {
  shared()._modelViewDistanceLevel = value;
  Write("ModelViewDistanceLevel2", value);
}

void MirelSetting::SetModelMonsterViewDistanceLevel(int value) {
  shared()._modelMonsterViewDistanceLevel = value;
  Write("ModelMonsterViewDistanceLevel", value);
}

// The level is itself the distance: 20 gives 20.0 for whichever actor type is passed.
float MirelSetting::GetModelViewDistance(int /*actorType*/) {
  return static_cast<float>(shared()._modelViewDistanceLevel);
}

// The table size is cast to int before 1 is taken off, since std::clamp needs its three arguments
// to have one type. The store keeps the raw number; only the reading is limited.
int MirelSetting::SleepModeTimeType() const {
  // A stored type outside the three delays reads as the nearest one.
  return std::clamp(Int("sleepModeType"), 0, static_cast<int>(_sleepModeTimeValues.size()) - 1);
}

void MirelSetting::SetSleepModeTimeType(int value) {
  // Must come before the HUD call, because SleepModeTime reads this key back to find the delay.
  Write("sleepModeType", value);
  HudFace::Get().SetToSleepModeTime(static_cast<float>(SleepModeTime()), true);
}

// ---- chat ----

void MirelSetting::SetChatFontSize(int level) {
  // Out-of-range levels are kept and stored as well; the range check sits in ApplyChatFontSize,
  // which then leaves the panel alone.
  _fontSizelevel = level;
  Write("ChatFontSize", level);
  ApplyChatFontSize(level);
}

void MirelSetting::SetChatHeightLevel(int level) {
  _chatHeightLevel = level;
  Write("ChatHeightLevel", level);
  ApplyChatHeight(level);
}

void MirelSetting::SetChatFilter(int value) {
  _chatFilter = value;
  Write("chatFilter", value);
}

void MirelSetting::SetTranslateChat(int value) {
  _translateChat = value;
  Write("translateChat", value);
}

int MirelSetting::TranslateChat() {
  if (_translateAPI == TRANSLATE_API::NOTLOADED) {
    // Set before the lookup, so a missing row or an unknown text settles on NONE and the table is
    // not asked again. The comparisons below are exact, capitals included. TranslateAPI reports
    // NOTLOADED until this method has run.
    _translateAPI = TRANSLATE_API::NONE;
    if (GameSystemValueData::Ptr row = GameSystemValueData::GetById(303)) {
      const std::string& text = row->valueString.str();
      if (text == "mirel") _translateAPI = TRANSLATE_API::MIREL;
      if (text == "google") _translateAPI = TRANSLATE_API::GOOGLE;
      if (text == "aws") _translateAPI = TRANSLATE_API::AWS;
      if (text == "ms") _translateAPI = TRANSLATE_API::MS;
    }
  }
  // Translation is on only when the player's switch and a configured service are both there, so
  // the result can be 0 while _translateChat is 1.
  return _translateChat != 0 && _translateAPI != TRANSLATE_API::NONE ? 1 : 0;
}

int MirelSetting::GetLevelFontSize(int level) {
  // Falls back to level 1 where ApplyChatFontSize would do nothing. Level 2 reads row 186, level 7
  // reads row 185.
  if (level < 0 || level > 3) level = 1;
  return GameSystemValueData::GetValueById(184 + level);
}

int MirelSetting::GetChatHeight() const {
  // A level outside 0 to 2 counts as 1 and reads row 191; the stored level itself is not
  // corrected.
  const int level = _chatHeightLevel < 0 || _chatHeightLevel > 2 ? 1 : _chatHeightLevel;
  return GameSystemValueData::GetValueById(190 + level);
}

void MirelSetting::ApplyChatFontSize(int level) {
  if (level < 0 || level > 3) return;
  ChatFace::Get().SetChattingItemFontSize(GetLevelFontSize(level));
}

void MirelSetting::ApplyChatHeight(int level) {
  if (level < 0 || level > 2) return;
  ChatFace::Get().SetScrollHeight(static_cast<float>(GameSystemValueData::GetValueById(190 + level)));
}

bool MirelSetting::*MirelSetting::ChannelField(int index) {
  // In ChatSpeakType order, as kChannelKeys.
  static constexpr bool MirelSetting::*kFields[10] = {
      &MirelSetting::_isCommonChatOpen,    &MirelSetting::_isWorldChatOpen,   &MirelSetting::_isPublicChatOpen,
      &MirelSetting::_isDiemnsionChatOpen, &MirelSetting::_isAllianceChatOpen, &MirelSetting::_isPartyChatOpen,
      &MirelSetting::_isWhisperChatOpen,   &MirelSetting::_isGuildChatOpen,   &MirelSetting::_isSystemChatOpen,
      &MirelSetting::_isNoticeChatOpen};
  // Callers must pass 0 to 9, as there is no check here; ChannelIndex gives them that range or -1.
  // The returned member pointer serves reading and writing alike.
  return kFields[index];
}

int MirelSetting::ChannelIndex(ChatSpeakType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < 10 ? index : -1;
}

bool MirelSetting::GetChattingFilterState(ChatSpeakType type) const {
  const int index = ChannelIndex(type);
  // A type that is no channel reads the state of channel 0, common chat, whereas the two setters
  // below ignore it.
  return this->*ChannelField(index < 0 ? 0 : index);
}

void MirelSetting::SetChattingFilterState(ChatSpeakType type) {
  const int index = ChannelIndex(type);
  if (index < 0) return;
  // Flips through SetChannel, so the field and the key change together.
  SetChannel(type, !(this->*ChannelField(index)));
}

void MirelSetting::SetChannel(ChatSpeakType type, bool value) {
  const int index = ChannelIndex(type);
  if (index < 0) return;
  this->*ChannelField(index) = value;
  Write(kChannelKeys[index], value);
}
