#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/SceneInstance.h"
#include "core/LoginType.h"
#include "core/MirelLobbyMain.h"
#include "core/MirelSceneBehaviour.h"
#include "core/NetworkSetting.h"
#include "core/versions.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "services/RequestContextSequence.h"
#include "util/DateTime.h"
#include "util/MirelOBB.h"

class GameItemData;
class MirelGetItemMessage;
class UIFadeInOut;
namespace KVNF {
class CommonDisplay;
class EcoSystem;
class sc_weather_forecast_res;
}

// The client's one static hub: the state that every scene and feature reads
// without an owner (content location, the chosen versions record, the
// network setting, lifecycle flags, the client clock, the live scenes, the
// login type) and the small services hanging on it. Main thread only.
class MirelHelper {
 public:
  // ---- content server, versions and build ----
  // Deployment setting: base of remote downloads.
  static inline std::string DownloadURL = "http://127.0.0.1:8080";
  static inline std::string VersionFileName = "versions.json";
  static const std::string& InstallAssetBundlePath();
  static void SetInstallAssetBundlePath(std::string path);
  static inline std::optional<versions> CurrentVersion;
  static inline std::string Versions_CountryCode;
  static inline std::string Versions_PostalCode;
  static inline bool isSplitDownloadRegion = false;
  static inline bool isCreatorSupportRegion = true;
  static inline bool isLauncherSplitDownload = false;
  static bool isLauncherMode();
  static void SetIsLauncherMode(bool value);
  static inline bool isRecheckVersion = false;
  static inline bool isFacebookButton = false;
  static inline bool isTutorialDone = true;
  static inline bool isTutorialMoviePlay = true;
  static inline int Benchmark_Score = 0;
  static inline std::string AdMob_AppId;
  static inline std::string AdMob_AdId;
  static inline std::string gaid;
  static inline std::string adid;

  // Developer switches (the local server and gateway, the developer login
  // by plain user id) are honoured only when the app was started with the
  // explicit developer option; nothing downloaded can turn them on.
  static inline bool AllowDeveloperOptions = false;
  // The developer login is offered: the versions record asks for it and the
  // developer option is on.
  static bool IsDevLoginOffered(const versions* record);

  // ---- lifecycle and login flags ----
  static bool isRestartApp();
  static void SetIsRestartApp(bool value);
  static bool isClosingApp();
  static void SetIsClosingApp(bool value);
  static inline bool isApplicationQuit = false;
  static inline bool isReserveApplicationQuit = false;
  static inline int ExitReason = 0;
  static inline bool ExitFlag = false;
  static inline int AgentStatus = 0;  // DEZ.AGENTSTATUS, NONE 0
  static inline bool IsNotShowReconnect = false;
  static inline bool IsPlayingAds = false;
  static inline bool _IsGetReward = false;
  static inline LoginType CurrentLoginType = LoginType::NONE;
  static inline std::string characterIdText;
  static inline bool isPlayFromLoginScene = false;
  static inline bool isCompletedLoadLoginScene = false;
  static inline bool isClickedCharacterSelectButton = false;
  static inline bool loginSceneBack = false;
  // The shutdown test: the whole scene graph is going away.
  static bool IsShuttingDown();

  // ---- network ----
  static inline ::NetworkSetting NetworkSetting{};
  static inline std::int64_t packet_generate_index = 0;

  // ---- screen, rendering (the clock is MirelClock's) ----
  static inline float deviceScreenX = 1280.0f;
  static inline float deviceScreenY = 720.0f;
  static inline bool IsScreenChange = false;
  static inline bool IsPickingBlocked = false;
  static inline float uiAnimShowTime = 0.0f;
  static inline float uiAnimWaitShowTime = 0.0f;
  static inline int USE_ITEM_START_INDEX = 1001;
  static inline int CurrentLanguageType = 6;  // LanguageType.MAX
  static inline int CharacterLayer = 0;
  static inline int CharacterTLayer = 0;
  static inline int EnemyTargetOutLineLayer = 0;
  static inline int WalkableGroundLayer = 0;
  static inline int TransparentFX = 0;
  static inline bool isSupportPostEffect = true;
  static inline bool isSupportAA = true;
  static inline bool IsForceDayControl = false;
  static inline int dayControlValue = 0;

  // ---- scenes ----
  static inline SceneInstance mirelRootSceneInstance{};
  static inline SceneInstance mirelMainSceneInstance{};
  static inline SceneInstance mirelLoginSceneInstance{};
  static inline SceneInstance mirelPlaySceneInstance{};
  static inline SceneInstance mirelSelectCharacterSceneInstance{};
  static inline engine::Ref<MirelSceneBehaviour> mirelMainScene{};
  static inline engine::Ref<MirelSceneBehaviour> LoginScene{};
  static inline engine::Ref<MirelSceneBehaviour> mirelPlayScene{};
  static inline engine::Ref<MirelSceneBehaviour> mirelSelectCharacterScene{};
  static inline engine::Ref<MirelLobbyMain> lobbyMain{};
  // The main scene's screen fade; none before the main scene is built.
  static UIFadeInOut* GetUIFadeInOut();
  static inline std::vector<std::function<void()>> OnPostLoginResPacketCallbacks{};
  // Raised when the field's ecosystem (weather, day and night) changes.
  static inline engine::Event<const KVNF::EcoSystem&> EventChangeEcoSystem{};
  // Raised by the UI manager when the HUD canvas is shown or hidden.
  static inline engine::Event<bool> EventChangeHUDCanvasState{};
  // Raised with every successful weather forecast answer.
  static inline engine::Event<const KVNF::sc_weather_forecast_res&> EventWeatherForecastRes{};

  // ---- delayed messages (held back while a result screen plays) ----
  static void PushDelayedItemMessage(const std::vector<std::shared_ptr<MirelGetItemMessage>>& messages);
  static void PopDelayedItemMessage();
  static bool IsDelayedCommonDisplay() { return isDelayedCommonDisplay_; }
  static void SetIsDelayedCommonDisplay(bool value) { isDelayedCommonDisplay_ = value; }
  static void SetDelayedCommonDisplay() { isDelayedCommonDisplay_ = true; }
  // Queues copies of the records (the pushed ones may be reused).
  static void PushDelayedCommonDisplay(const std::vector<const KVNF::CommonDisplay*>& messages);
  static void PopDelayedCommonDisplay();
  static void CleanDelayedMessages();
  // The queued records go to the main scene's common display (the widgets);
  // without a main scene they are dropped.
  static std::size_t DelayedItemMessageCount() { return _delayedItemMessageList.size(); }
  static std::size_t DelayedCommonDisplayCount() { return _delayedCommonDisplayList.size(); }

  // ---- operations ----
  static bool IsSplitDownloadMode();
  static int ReadCurrentLoginType();
  static void WriteCurrentLoginType();
  static std::string GetTargetByRuntimePlatform();
  static std::string GetTargetString();
  static std::string GetAppStoreURL(const std::string& sourceUrl);
  // Opens a link with the platform's URL opener, but only an http(s) link
  // or one of the store links that GetAppStoreURL builds; anything else a
  // server sent (file:, intent:, javascript:, custom schemes) is refused
  // and logged. True when it was handed on.
  static bool OpenURL(const std::string& url);
  static bool IsOpenableURL(std::string_view url);
  static std::string GetCurrentTimeURL(std::string_view url);
  static int GetNowSecondTime();
  // A request context number: the client clock in milliseconds, raised
  // past the last one given so that two requests of one millisecond never
  // share a number.
  static std::int64_t GetGenerateContext();
  static std::int64_t GetPacketGenerateIndex();

  // ---- secure preferences ----
  // The configured 32-character text that the sign-in service's entry keys
  // are made from; it must stay the same across versions so that stored
  // entries stay readable.
  static inline std::string SecurePrefsKeyText = "Mq7TzR2vXk9LpWc4Hn6BdY3sFj8GaE5u";
  static std::string SecureUserIdEncryptKey() { return SecurePrefsKeyText + "_USER_ID"; }
  static std::string SecureRefreshTokenEncryptKey() { return SecurePrefsKeyText + "_REFRESH_TOKEN"; }
  static void SetSecurityString(const std::string& key, const std::string& value, const std::string& encryptKey);
  // The stored value, or the empty text when there is none or it does not
  // decode with this key.
  static std::string GetSecurityString(const std::string& key, const std::string& encryptKey);
  // Entry names: the hex MD5 of the key; entries of older versions sit
  // under the digest read as (lossy) UTF-8 text and are still read.
  static std::string SecureEntryName(std::string_view key);
  static std::string LegacySecureEntryName(std::string_view key);

  // ---- value mappings ----
  static std::string GetRarityTableStringByRarityCode(int rarity);
  static int GetRarityNumByRarityStr(const std::string* rarity);
  static int GetSMStoneRarityNum(const std::string* rarity);
  static std::string ItemRarityToString(int rarity);
  static std::string GetMonsterGradeStr(int grade);
  static bool CheckMonsterGrade(int& monsterGrade);
  static std::string GetQuestStatusString(int status);
  static std::string GetFulfillQuestGrade(int grade);
  static std::string GetSkillSectionText(int section);
  static int GetAttributeIndex(const std::string* elementType);
  // MirelPlayerOpposition: None 0, Fire 1, Water 2, Wind 3, Light 4, Darkness 5.
  static int GetOpposition(const std::string* elementType);
  static bool CheckSameEquipmentItemType(const std::string* sourceItemType, const std::string* targetItemType);
  static std::string GetPassDayHourMinute(std::int64_t timeStamp);
  // The fullness that eating the item gives the local player: the
  // "FullnessExp" self-buffs of its use skills add their value, the
  // "FullnessExpRate" ones that share of the player's greatest fullness.
  // 0 without the item, the player, either buff type or a use skill.
  static std::int64_t GetItemFullness(const GameItemData* itemData);
  static std::int64_t TotalSeconds(DateTime dateTime);
  // The first object named `name` in `parent` and its descendants (the
  // parent first, depth first, inactive ones included); none when no name
  // matches.
  static engine::SceneObject* FindObject(engine::SceneObject* parent, std::string_view name);
  template <class T>
  static bool HasComponentInChildren(const engine::SceneObject* go, bool includeInactive) {
    return go && (go->GetComponent<T>() || go->GetComponentInChildren<T>(includeInactive));
  }
  // Missing, empty or holding a missing element.
  template <class T>
  static bool IsNull(const std::vector<T*>* array) {
    return !array || array->empty() || std::find(array->begin(), array->end(), nullptr) != array->end();
  }
  template <class T>
  static bool IsNotNull(const std::vector<T*>* array) {
    return !IsNull(array);
  }
  // The abbreviation key of a dimension's row (GameDimensionData); nothing
  // for a dimension without a row.
  static std::optional<std::string> DimensionAbbreviationKey(int dimension);
  static std::string GetDimensionName(int dimension);
  static std::string GetDimensionNickName(int dimension, const std::string& nickName);
  static std::uint32_t ColorToUInt32(engine::Color color);
  static engine::Color UInt32ToColor(std::uint32_t colorValue);
  static int UInt32ToAInt(std::uint32_t colorValue);
  static std::string ColorToHex(engine::Color32 color, bool addHash);
  static engine::Color32 HexToColor(std::string_view hex);
  // Waits in scaled frame time: stretches and stops with the time scale.
  static engine::Routine WaitForSeconds(float seconds);
  static engine::Routine WaitForMilliSeconds(int ms);
  // `result` is `input` (UTF-8) without the characters outside the allowed
  // set; true when nothing had to be removed.
  static bool FilteringUserInputWithAllowedCharacters(const std::string& input, std::string& result, bool useInvaildMsg);
  static bool IsAllowedNameCharacter(char32_t codePoint);

  // ---- geometry ----
  // Whether two boxes overlap on every axis; with ignoreSameValue boxes
  // that only touch do not count.
  static bool IntersectBoundAndBound(const engine::Bounds& b0, const engine::Bounds& b1, bool ignoreSameValue);
  static bool IntersectRayToObb(const engine::Ray& ray, const MirelOBB& obb, float& distance,
                                engine::Vector3& hitpoint);
  // Separating-axis test over the 15 axes of two oriented boxes.
  static bool IntersectObbToObb(const MirelOBB& obb1, const MirelOBB& obb2);
  static int IntersectRaySphere(const engine::Vector3& p, const engine::Vector3& d, const engine::Vector3& cc, float rr);
  static bool OverlabSphereSphere2D(const engine::Vector3& pos1, float radius1, const engine::Vector3& pos2,
                                    float radius2);
  static float GetDistanceRate(const engine::Vector3& pos1, float radius1, const engine::Vector3& pos2, float radius2,
                               float minRate);
  static float Clamp0360(float eulerAngles);
  // The grid turned 90 degrees clockwise (cy cells wide, cx rows high).
  static std::vector<std::uint64_t> RotateArray(const std::vector<std::uint64_t>& states, int cx, int cy);
  static std::vector<std::uint64_t> RotateArray3D(const std::vector<std::uint64_t>& states, int cx, int cy, int cz);

  // ---- reset, close, restart ----
  static void ClearVariables();
  // Other parts of the client that keep per-login caches on this hub (the
  // icon and name caches) reset them with ClearVariables.
  static void AddClearVariablesHook(std::function<void()> hook);
  static void CloseApp();
  static void RestartApp();

  // Everything back to the start-up values (tests).
  static void ResetForTests();

 private:
  static inline RequestContextSequence contexts_{};
  static inline bool isRestartApp_ = false;
  static inline bool isClosingApp_ = false;
  static inline std::string installAssetBundlePath_{};
  static inline bool isLauncherMode_ = false;
  static inline std::vector<std::function<void()>> clearHooks_{};
  static inline std::vector<std::shared_ptr<MirelGetItemMessage>> _delayedItemMessageList{};
  static inline std::vector<std::shared_ptr<KVNF::CommonDisplay>> _delayedCommonDisplayList{};
  static inline bool isDelayedCommonDisplay_ = false;
  static inline std::map<int, std::string> _dicDimensionName{};
  static inline int _dimensionLanguageType = 6;
};
