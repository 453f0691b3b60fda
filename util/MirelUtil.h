#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "util/ChatSpeakType.h"
#include "util/ChatType.h"
#include "util/ChattingColorToneType.h"
#include "util/CurveDir.h"
#include "services/MirelPlayerOpposition.h"
#include "util/DateTime.h"
#include "util/EmotionType.h"
#include "util/MirelAreaType.h"
#include "util/SkillSlotType.h"
#include "util/StageType.h"
#include "util/TimeSpan.h"
#include "util/UISoundType.h"
#include "util/EngineEventExtensions.h"
#include "engine/physics/RaycastHit.h"
#include "engine/math/Ray.h"
#include "util/TypeMembers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// The client's static utility functions. Texts are UTF-8; an absent text is
// std::nullopt where the difference from an empty one matters. Everything is
// for the main thread, except the two unique-id counters, which are atomic.
namespace engine {
class Animator;
class Camera;
class Collider;
class ParticleSystem;
class RectTransform;
class SkinnedMeshRenderer;
class Template;
class Texture2D;
}  // namespace engine

class MirelUtil {
 public:
  using OptText = std::optional<std::string_view>;

  // ---- shared string builders ----
  // Each returns its one builder emptied (capacity kept). A caller turns what
  // it built into a text before anything else can take the same builder;
  // nesting across different builders is fine.
  static std::string& _SB();
  static std::string& _SB2();
  static std::string& _SB3();

  // ---- keys and ids ----
  // A new random GUID: 36 characters, lower-case hex in groups 8-4-4-4-12.
  static std::string GetGuidHashString();
  // Low 32 bits: a counter (the first call gives 1); high 32 bits: the low
  // bits of the UTC tick count mixed with the device and platform codes.
  static std::int64_t GetUniqueGuid();
  static std::int32_t GetUniqueGuidInt();

  // ---- text and list utilities ----
  // True for an absent text, "", "null" and "0".
  static bool IsEmptyString(OptText s);
  static int GetStrLenAtIndex(std::string_view src, int index) { return static_cast<int>(src.size()) - index; }
  static bool Find(std::string_view str, const std::vector<std::string>& lstStrings);
  static std::string ArrayToString(const std::vector<int>* datas);
  static std::string ArrayToString(const std::vector<std::string>* datas);
  // Items split at ","; one trailing "," is dropped, empty items skipped, bad
  // items logged and skipped. Absent for an absent text, "" and "null".
  static std::optional<std::vector<int>> ParseStringToIntArray(OptText str);
  // Absent for an absent text, "null" or a text shorter than 2; empty items
  // are kept.
  static std::optional<std::vector<std::string>> ParseStringToStringArray(OptText str);
  // One part per ";" plus one; a part the walk never reaches (after a
  // trailing ";", or the single part of "") is absent. Parts keep their
  // whole length.
  static std::vector<std::optional<std::string>> GetStringBySemicolon(std::string_view value);
  // The decimal number before the first "_"; -1 without "_". A prefix that is
  // not a number is an error (std::invalid_argument).
  static std::int64_t GetUserIdInStringId(std::string_view id);
  // Digits only, read left to right (wrapping like a 32-bit integer); -1 at
  // the first other character; "" gives 0.
  static int ConvertStringtoInt(std::string_view str);
  static bool IsEnglish(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
  // A precomposed Hangul syllable, or a lower-case Latin letter.
  static bool IsHangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || (c >= U'a' && c <= U'z'); }
  // Base64 of the text's UTF-8 bytes, and back; malformed Base64 is an error
  // (std::invalid_argument).
  static std::string Base64Encoding(std::string_view EncodingText);
  static std::string Base64Decoding(std::string_view DecodingText);
  // True as soon as one of the values occurs in source ("" always occurs).
  static bool ContainsAny(std::string_view source, const std::vector<std::string>& values);

  // ---- paths ----
  static std::string ChangeExtensionNoGC(OptText path, std::string_view newExt);
  // The same, remembered per (path, extension).
  static std::string ChangeExtensionCached(std::string_view path, std::string_view newExt);
  static std::string RemoveFolderStr(std::string_view fullPath);
  // The name of the first folder (searched depth first, subfolders before
  // the folder's own files) that directly holds a file whose lower-cased
  // name equals findName; "" when none.
  static std::string GetFolderNameByFileName(const std::vector<std::filesystem::path>& rootDirInfoArray,
                                             std::string_view findName);

  // Hooks kept for callers; they do nothing.
  static void TimeStartup(int) {}
  static void TimeEnd(int, std::string_view) {}
  static void ClearVaraibles() {}

  // ---- time, date and number texts ----
  static std::string GetTimeString(std::int64_t secondCount);
  // The day text from one day on; under it the clock "hh:mm:ss" from one
  // hour, "mm:ss" from one minute, the seconds text below (each in `format`
  // when one is given).
  static std::string ConvertTimeText(double time, std::string_view format = {});
  // The same text; hands out the whole days (rounded up by leftover hours,
  // 0 under a day), the total hours, the total minutes and the seconds
  // within the minute.
  static std::string ConvertTimeText(double time, int& day, int& hour, int& min, int& sec);
  static std::string ConvertTimeText2(double time);
  // "{0:00}:{1:00}:{2:00}" of total hours, minutes and seconds.
  static std::string ConvertTimeText3(std::int64_t secondCount);
  // The day text from one day on, else always "hh:mm:ss".
  static std::string ConvertTimeText4(double time);
  static std::string GetShortScore(double score);
  static void GetDayHourMinuteSecond(double time, int& day, int& hour, int& minute, int& second);
  static void GetHourMinuteSecond(double time, int& hour, int& minute, int& second);
  static void GetMinuteSecond(double time, int& minute, int& second);
  static std::int64_t UnixTimeNow();
  static std::int64_t UnixTime(const DateTime& dateTime);
  static DateTime UnixTimestampToDateTime(double unixTime, DateTime::Kind timeKind);
  static double DateTimeToUnixTimestamp(const DateTime& dateTime, DateTime::Kind timeKind);
  static void GetUTCTimeToLocalTime(int utcHour, int utcMinute, DateTime& utcTime, DateTime& localTime);
  static std::string ConvertUnixTimestampToLocalDate(std::int64_t unixTimestamp, std::string_view format);
  // "yy-MM-dd HH:mm" minus now; on a bad text the failure is logged and the
  // current time of day is the answer.
  static TimeSpan ParseDateTimeToTimeSpan(std::string_view time);
  static void WriteTimeStampBySystemResetTime(std::string_view id);
  static void DeleteTimeStampBySystemResetTime(std::string_view stampID);
  static bool CheckDateChangeBySystemResetTime(std::string_view stampID);
  // Waits `duration` seconds of real time, then calls endCallback.
  static engine::Routine WaitFewSecond(float duration, std::function<void()> endCallback);

  // ---- angles, curves, damping and seeded random ----
  static float LimitAngle360(float angle);
  static float WrapAngle(float angle);
  static float NormalizeAngle(float angle);
  static bool IsAngleDifferenceGreaterThan(float angle1, float angle2, float angleScale);
  static int ModifyRotate90(int degree);
  static float AngleDir(const engine::Vector3& fwd, const engine::Vector3& targetDir, const engine::Vector3& up);
  static float ContAngle180(const engine::Vector3& fwd, const engine::Vector3& targetDir);
  static float ContAngle360(const engine::Vector3& fwd, const engine::Vector3& targetDir);
  static engine::Quaternion ContAngleTwoVector(const engine::Vector3& from, const engine::Vector3& target);
  static float GetDgreeFromPosition(const engine::Vector3& hitPos, const engine::Vector3& originPos);
  static engine::Vector3 GetCurvePos(const engine::Vector3& start, const engine::Vector3& end, CurveDir curveDirType,
                                     float ratio, float max_height);
  static engine::Vector3 CalculateBezier(const engine::Vector3& p1, const engine::Vector3& p2,
                                         const engine::Vector3& p3, float mu);
  static engine::Vector2 CalculateBezier(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, float mu);
  static float CalculateBezier(float p1, float p2, float p3, float mu);
  static std::array<float, 3> Vector3ToFloatArray(const engine::Vector3& src) { return {src.x, src.y, src.z}; }
  // min..max inclusive, the same for a seed on every device and run; other
  // random draws are not affected.
  static int RandomRangeSeed(int seed, int min, int max);

  class Damper {
   public:
    static constexpr float Epsilon = 0.0001f;
    static constexpr float kNegligibleResidual = 0.01f;
    static float DecayConstant(float time, float residual);
    static float Decay(float initial, float decayConstant, float deltaTime);
    static float Damp(float initial, float dampTime, float deltaTime);
    static engine::Vector3 Damp(const engine::Vector3& initial, const engine::Vector3& dampTime, float deltaTime);
    static engine::Vector3 Damp(const engine::Vector3& initial, float dampTime, float deltaTime);
  };

  // ---- colours ----
  static engine::Color ToColor(std::uint32_t hexVal);
  static std::uint32_t ToHex(const engine::Color& color);
  static std::string HexConverter(const engine::Color& c);
  // The colour of an HTML colour text (engine::Color::TryParseHtml), `otherwise` (transparent black) when the
  // text does not parse.
  static engine::Color ToColor(std::string_view hex, const engine::Color& otherwise = engine::Color::Clear());
  static engine::Color GetPositiveCountColor();
  static engine::Color GetNegativeCountColor();
  static engine::Color GetGradeColor(int rarity);
  static engine::Color GetChatSpeakTypeColor(int chatType, ChatSpeakType speakType, ChattingColorToneType toneType);
  static std::string GetChatSpeakText(int chatType, ChatSpeakType speakType);
  static engine::Color GetNatureColor(int nature_lv);
  static std::string GetNatureColorStr(int nature_lv);
  static std::string GetNatureStr(int nature_lv);

  // ---- game-rule mappings ----
  // The ActorType constant of an NPC type: NpcTypeRow is the NPC type row
  // class with FindSingle(key) (a row pointer, null when missing) and the
  // TYPE_GROUP_ constants. A key without a row gives NONE.
  template <class NpcTypeRow>
  static int GetActorType(int actor_type_key);
  static EmotionType GetEmotionType(std::string_view emotionType);
  static bool IsSameAreaType(StageType stageType, MirelAreaType areaType);
  static StageType AreaToStage(MirelAreaType areaType);
  static SkillSlotType SummonSkillTypeToSlotType(int type);
  // Tower floor keys "ttower_<capsule type>_<tower key>_<floor>". A field
  // that is not a number is an error (std::invalid_argument).
  static int GetTTowerKeyFromTTowerStr(OptText str);
  // The tower key of a capsule id; 0 for an id that names none (a field that
  // is not a number included), as the ids the servers send may be.
  static int TowerKeyOfCapsule(OptText str);
  static int GetFloorFromTTowerStr(OptText str);
  static std::string GetCUIDToCapsuleType(OptText str);
  static float GetPCRescueTotalTime();
  static int AddWeight(int value, int addWeight);

  // ---- ray casts, picking and screen mapping ----
  // Hit buffers of the non-allocating casts; a later cast of the same family
  // overwrites them.
  static std::array<engine::RaycastHit, 10> RaycastHit_Results;
  static std::array<engine::RaycastHit, 10> RaycastBackGround_RaycastHit_Results;
  static std::array<engine::RaycastHit, 10> RaycastCharacter_SphereCastHit_Results;
  static std::array<engine::RaycastHit, 5> RaycastObstacle_Hit_Results;

  // The mask of a layer name: 1 << (layer mod 32), so an unknown name (-1)
  // selects layer 31 (logged once per name); absent or "" the default set.
  static int LayerMaskOf(OptText layerName);

  static bool Raycast(const engine::Vector3& pos, const engine::Vector3& dir, int layerMask, engine::Vector3& hitPos,
                      engine::Collider*& hitColl);
  static bool RaycastNonAlloc(const engine::Vector3& pos, const engine::Vector3& dir, OptText layerName,
                              engine::Vector3& hitPos, engine::Collider*& hitColl);
  static bool RaycastNonAllocDist(const engine::Vector3& pos, const engine::Vector3& dir, OptText layerName,
                                  engine::Vector3& hitPos, engine::Collider*& hitColl);
  static bool Raycast(const engine::Ray& ray, OptText layer_name, engine::RaycastHit& hit_info);
  static bool RaycastByTag(const engine::Ray& ray, OptText tag_name, engine::RaycastHit& hit_info);
  static bool RaycastWalkableGround(engine::Vector3& outPoint, const engine::Vector3& origin, float maxDistance,
                                    float originMoveY, const engine::Vector3& rayDir);
  static bool RaycastWalkableGround(engine::Vector3& outPoint, std::string& tag, const engine::Vector3& origin,
                                    float maxDistance, float originMoveY);
  // Whether touching the actor may select it; Actor is the actor class with
  // IsDeadOrGrrogy(), actorTypeValue, NpcType() (enableDeadTarget, selectOn),
  // isControlActor and gamePlayerData.serverActorState.
  template <class Actor>
  static bool IsPickAble(const Actor& actor);
  static bool RaycastCharacter(const engine::Vector3& pos, const engine::Vector3& dir, int layer,
                               engine::Vector3& hitPos, engine::Collider*& hitColl, bool forcePicking);
  static bool RaycastCameraObstacle(const engine::Vector3& pos, const engine::Vector3& dir, int layer,
                                    engine::Vector3& hitPos);
  static bool SphereCast(const engine::Vector3& pos, const engine::Vector3& dir, OptText layerName,
                         engine::Vector3& hitPos, engine::Collider*& hitColl);
  // position with the navigation-mesh height of the capsule under it, when
  // the capsule and its mesh exist.
  static engine::Vector3 SetHeightByNavMesh(std::string_view capsule, const engine::Vector3& position);
  static engine::Vector2 ConvertWorldToCanvas(const engine::Camera& camera, const engine::RectTransform* canvas,
                                              const engine::Vector3& worldPos);
  static engine::Vector3 GetPositionByViewport(const engine::Camera& camera, float farFromCamera, engine::Vector2 viewport,
                                               float farRate);

  // ---- effect specs, particles and act data ----
  // "type;life": true (type 0, life 1 when absent) for a text with ";".
  static bool GetDissolveParam(std::string_view effectParam, int& type, float& life);
  static bool GetEffectSokectAndFileName_Old(OptText effectParam, std::optional<std::string>& socketName,
                                             std::optional<std::string>& fileName, float& effectSec, int& targetType,
                                             int& rotateType);
  static bool GetEffectSokectAndFileName_New(OptText effectParam, std::string& socketNameStr, std::string& fileNameStr,
                                             int& socketTypeInt, int& rotateType, float& secFloat);
  static bool GetEffectSokectAndFileNameStr(OptText effectParam, std::string& socketTypeStr,
                                            std::string& socketNameStr, std::string& rotateTypeStr,
                                            std::string& fileNameStr, float& secFloat);
  static void GetNameToSocketInt(std::string_view socketType, std::string_view socketName, int& targetType);
  static std::string GetBuffEffectFileNamePath(std::string_view src);
  static void ShowParticlePlay(engine::Transform* parentTrans, float hideTime, bool isImmediatelyStop);
  static void StopParticlePlay(engine::Transform* parentTrans, bool hideAfterStop);
  static void StopParticlePlaySimple(engine::Transform* parentTrans, float waitTime);
  static float GetMaxParticleLifetime(const engine::Transform* parentTrans);
  // The start lifetime of one particle system: its constant, the larger of
  // two constants, or 2 for a curve.
  static float GetParticleLifetime(const engine::ParticleSystem& system);
  static std::string GetOppositionStr(MirelPlayerOpposition type);
  // The emitter act rows of a skill for the caster's attribute; nothing when
  // any row is missing or the skill has none. EmitterAct::Find(key) and
  // Find(groupKey, attribute) give a row handle that tests false when absent.
  template <class EmitterAct, class Skill>
  static auto GetEmitterActData(const Skill& skillData, MirelPlayerOpposition opposition)
      -> std::optional<std::vector<decltype(EmitterAct::Find(0))>>;
  template <class BuffAct, class Buff>
  static auto GetBuffActData(const Buff* buffData, MirelPlayerOpposition opposition, bool& cached)
      -> decltype(BuffAct::Find(0));
  static bool CheckAudioEvent(std::string_view eventName);

  // ---- scene objects, layers, UI placement and the exit popup ----
  static void FindChildSceneObjectsByContainName(engine::Transform* target, std::string_view name,
                                                 std::vector<engine::SceneObject*>& lstResult);
  static engine::SceneObject* FindChildSceneObjectByContainName(engine::Transform* target, std::string_view name);
  static engine::SceneObject* FindChildSceneObjectByName(engine::Transform* target, std::string_view name);
  static engine::SceneObject* FindChildSceneObjectByContainTransform(engine::Transform* src, engine::Transform* target);
  static engine::SceneObject* FindChildSceneObjectBySceneObject(engine::Transform* root, engine::SceneObject* targetObject);
  // Each "/" piece is searched in the whole subtree of the previous match
  // (inactive objects included).
  static engine::SceneObject* FindSceneObjectByPath(engine::SceneObject* start, std::string_view path);
  static void FindChildSceneObjectsByTag(engine::Transform* target, std::string_view tag,
                                         std::vector<engine::SceneObject*>& lstResult);
  static engine::SceneObject* FindChildSceneObjectByTag(engine::Transform* target, std::string_view tag);
  // Every active object of the loaded scenes on the layer (not only below
  // root); nothing for a missing root.
  static std::optional<std::vector<engine::SceneObject*>> FindChildSceneObjectsByLayer(engine::SceneObject* root, int layer);
  // The first T of target, else depth first below it (the skinned mesh
  // renderer and animator searches).
  template <class T>
  static T* FindComponentDeep(engine::Transform* target);
  static engine::SkinnedMeshRenderer* FindSkinnedMeshRenderer(engine::Transform* target);
  static engine::Animator* FindAnimator(engine::Transform* target);
  // True when obj was set to a scene object that has since been destroyed.
  static bool IsDestroyed(const engine::Ref<engine::SceneObject>& obj) { return obj.IsDestroyed(); }
  static void SetActiveChilds(engine::SceneObject* obj, bool value);
  static void SetLayerRecursively(engine::SceneObject* obj, int layer);
  static void SetLayerRecursively(engine::SceneObject* obj, int layer, int ignoreLayer);
  static void SetCheckLayerRecursively(engine::SceneObject* obj, int layer, int checkLayer);
  static void SetCheckLayerRecursively(engine::SceneObject* obj, int layer, int checkLayer, int ignoreLayer);
  // A copy of the template under parent (engine templates are the engine's
  // copies).
  static engine::SceneObject* AddChild(engine::SceneObject* parent, const engine::Template* templ);
  static engine::SceneObject* AddChild(engine::SceneObject* parent, const engine::Template* templ, bool isZeroPosition,
                                       bool isLayerInheritance, bool isZeroRotation, bool isOneScale);
  static void CreateAttachObject(std::string_view resName, engine::Transform* parent,
                                 std::function<void(engine::SceneObject*)> resultFunc, bool IsFirstSibling);
  static engine::SceneObject* CreateAttachObject(std::string_view resName, engine::Transform* parent,
                                                 bool IsFirstSibling, bool bUseCache = false,
                                                 bool worldPositionStays = false);
  static bool HasShaderKeyword(const std::vector<std::string>& keywordSource, std::string_view keyword);
  // The same array when nothing changes; otherwise a new one.
  static std::shared_ptr<const std::vector<std::string>> EnableShaderKeyword(
      std::shared_ptr<const std::vector<std::string>> keywordSource, std::string_view keyword);
  static std::shared_ptr<const std::vector<std::string>> DisableShaderKeyword(
      std::shared_ptr<const std::vector<std::string>> keywordSource, std::string_view keyword);
  // The picture file as a texture (its size from the file); nothing when
  // the file does not exist. A file that is not a PNG gives a 2 x 2 texture.
  static std::unique_ptr<engine::Texture2D> LoadPNG(const std::filesystem::path& filePath);
  // Button is a UI button with colors() / SetColors(ColorBlock) and an
  // onClick event.
  template <class Button>
  static void SetButtonAlpha(Button& button, float normalAlpha);
  template <class Button>
  static void SetButtonListener(Button& button, std::function<void()> call, UISoundType type);
  // True only in the frame the primary button or touch is released outside
  // the active panel's rectangle.
  static bool OnClickOutside(engine::SceneObject* panel);
  static bool IsCheckClickTerm();
  // Pushes a UI rectangle back inside the canvas of size canvasSize.
  static void RepositionInsdeScreen(engine::Vector2 canvasSize, engine::RectTransform* target);
  static bool IsOutsideScreenX(engine::Vector2 canvasSize, const engine::RectTransform* target);
  static float PixelWidthToResolution();
  static float PixelHeightToResolution();
  static engine::Vector3 ScreenCenterPosition();
  static float RubberDelta(float overStretching, float viewSize);
  static const std::string& exit_popup_guid();
  static void ShowExitPopup();
  static void HideAndroidBackBtn();
  static void UpdateAndroidBackBtn();
  // Real seconds after the exit request at which the app quits by itself
  // when the server's exit answer has not closed it.
  static inline float ExitQuitTimeout = 5.0f;

  // ---- members by name (types list their members with TypeMembers) ----
  // The text of the public field named fieldName, else of the public
  // property; "NULL" when its value is none; "UNKNOWN" when src is missing
  // or has neither.
  template <class T>
  static std::string GetString(const T* src, std::string_view fieldName);
  // The type of that member's current value; nothing when src is missing
  // or has neither.
  template <class T>
  static std::optional<std::string> GetType(const T* src, std::string_view fieldName);
  // The member's value as R; R{} when src is missing or has neither. A
  // value that is not an R is an error (std::invalid_argument).
  template <class R, class T>
  static R GetValue(const T* src, std::string_view fieldName);

  // The first T on an ancestor's object, from the parent upwards; the
  // target's own object is not searched.
  template <class T>
  static T* GetParentsInComponent(const engine::Transform* target) {
    if (!target) return nullptr;
    for (engine::Transform* t = target->parent(); t; t = t->parent())
      if (T* found = t->sceneObject()->GetComponent<T>()) return found;
    return nullptr;
  }

  // Forgets the caches filled on first use (tests).
  static void ResetCaches();

 private:
  static void ResetTimeCaches();

  static inline std::atomic<std::int64_t> _uidCounter{0};
  static inline std::atomic<std::int32_t> _uidCounterInt{0};
};

template <class NpcTypeRow>
int MirelUtil::GetActorType(int actor_type_key) {
  // ActorType constants of the actor subsystem.
  enum : int {
    PC = 0, NPC = 1, MONSTER = 2, SHADOW = 3, OBJECT = 4, ARTIFACT = 5, STONE_SHADOW = 6, STONE_MONSTER = 7,
    BIGBOSS = 8, TOWER = 9, GATHER = 10, POCKET_MONSTER = 11, TRAP = 12, PARTY_MONSTER = 13, CAPSULE = 14,
    DEATH_SHADOW = 15, BUILD_NPC = 17, BATTLE_SHADOW = 18, WAYPOINT = 19, INSTANT_DUNGEON_INDOOR_NPC = 21, NONE = 24
  };
  const auto* row = NpcTypeRow::FindSingle(actor_type_key);
  if (!row) return NONE;  // no row for the key: no actor type
  const int g = row->npcTypeGroup;
  const std::pair<int, int> table[] = {
      {NpcTypeRow::TYPE_GROUP_PLAYER, PC},
      {NpcTypeRow::TYPE_GROUP_DEATH_SHADOW, DEATH_SHADOW},
      {NpcTypeRow::TYPE_GROUP_NPC, NPC},
      {NpcTypeRow::TYPE_GROUP_MONSTER, MONSTER},
      {NpcTypeRow::TYPE_GROUP_SHADOW, SHADOW},
      {NpcTypeRow::TYPE_GROUP_OBJECT, OBJECT},
      {NpcTypeRow::TYPE_GROUP_ARTIFACT, ARTIFACT},
      {NpcTypeRow::TYPE_GROUP_STONE_SHADOW, STONE_SHADOW},
      {NpcTypeRow::TYPE_GROUP_STONE_MONSTER, STONE_MONSTER},
      {NpcTypeRow::TYPE_GROUP_BIGBOSS, BIGBOSS},
      {NpcTypeRow::TYPE_GROUP_TOWER, TOWER},
      {NpcTypeRow::TYPE_GROUP_GATHER, GATHER},
      {NpcTypeRow::TYPE_GROUP_POCKET_MONSTER, POCKET_MONSTER},
      {NpcTypeRow::TYPE_GROUP_TRAP, TRAP},
      {NpcTypeRow::TYPE_GROUP_PARTY_MONSTER, PARTY_MONSTER},
      {NpcTypeRow::TYPE_GROUP_CAPSULE, CAPSULE},
      {NpcTypeRow::TYPE_GROUP_BUILD_NPC, BUILD_NPC},
      {NpcTypeRow::TYPE_GROUP_BATTLE_SHADOW, BATTLE_SHADOW},
      {NpcTypeRow::TYPE_GROUP_WAYPOINT, WAYPOINT},
      {NpcTypeRow::TYPE_GROUP_INSTANCE, INSTANT_DUNGEON_INDOOR_NPC},
  };
  for (const auto& [group, actorType] : table)
    if (g == group) return actorType;
  return NONE;
}

template <class T>
std::string MirelUtil::GetString(const T* src, std::string_view fieldName) {
  if (!src) return "UNKNOWN";
  const auto* members = TypeMembers::Of<T>();
  const auto* m = TypeMembers::Find(members, fieldName, false);
  if (!m) m = TypeMembers::Find(members, fieldName, true);
  if (!m) return "UNKNOWN";
  MemberValue v = m->get(src);
  return std::holds_alternative<std::monostate>(v) ? "NULL" : MemberValues::Text(v);
}

template <class T>
std::optional<std::string> MirelUtil::GetType(const T* src, std::string_view fieldName) {
  if (!src) return std::nullopt;
  const auto* members = TypeMembers::Of<T>();
  const auto* m = TypeMembers::Find(members, fieldName, false);
  if (!m) m = TypeMembers::Find(members, fieldName, true);
  if (!m) return std::nullopt;
  return std::string(MemberValues::TypeName(m->get(src)));
}

template <class R, class T>
R MirelUtil::GetValue(const T* src, std::string_view fieldName) {
  if (!src) return R{};
  const auto* members = TypeMembers::Of<T>();
  const auto* m = TypeMembers::Find(members, fieldName, false);
  if (!m) m = TypeMembers::Find(members, fieldName, true);
  if (!m) return R{};
  auto v = MemberValues::To<R>(m->get(src));
  if (!v) throw std::invalid_argument("GetValue: member " + std::string(fieldName) + " is not of the asked type");
  return *v;
}

template <class Actor>
bool MirelUtil::IsPickAble(const Actor& actor) {
  constexpr int STONE_MONSTER = 7;  // ActorType
  constexpr int Spawning = 6;       // ServerActorState
  const bool deadOrGroggy = actor.IsDeadOrGrrogy();
  if (deadOrGroggy && actor.actorTypeValue == STONE_MONSTER) return true;
  const auto* npcType = actor.NpcType();
  if (deadOrGroggy && (!npcType || !npcType->enableDeadTarget)) return false;
  if (actor.isControlActor) return false;
  if (!npcType || !npcType->selectOn) return false;
  return actor.gamePlayerData.serverActorState != Spawning;
}

template <class EmitterAct, class Skill>
auto MirelUtil::GetEmitterActData(const Skill& skillData, MirelPlayerOpposition opposition)
    -> std::optional<std::vector<decltype(EmitterAct::Find(0))>> {
  using Row = decltype(EmitterAct::Find(0));
  static std::vector<Row> lstSkillEmitterActData;  // reused between calls
  lstSkillEmitterActData.clear();
  if (!skillData.skilEmitterKeyGArray.empty()) {
    const std::string attribute = GetOppositionStr(opposition);
    for (int groupKey : skillData.skilEmitterKeyGArray) {
      Row row = EmitterAct::Find(groupKey, attribute);
      if (!row) return std::nullopt;
      lstSkillEmitterActData.push_back(row);
    }
  } else if (!skillData.skilEmitterKeyArray.empty()) {
    for (int key : skillData.skilEmitterKeyArray) {
      Row row = EmitterAct::Find(key);
      if (!row) return std::nullopt;
      lstSkillEmitterActData.push_back(row);
    }
  }
  if (lstSkillEmitterActData.empty()) return std::nullopt;
  return lstSkillEmitterActData;
}

template <class BuffAct, class Buff>
auto MirelUtil::GetBuffActData(const Buff* buffData, MirelPlayerOpposition opposition, bool& cached)
    -> decltype(BuffAct::Find(0)) {
  cached = false;
  if (!buffData) return {};
  if (buffData->buffActKeyG < 1) {
    cached = true;
    return BuffAct::Find(buffData->buffActKey);
  }
  return BuffAct::Find(buffData->buffActKeyG, GetOppositionStr(opposition));
}

template <class T>
T* MirelUtil::FindComponentDeep(engine::Transform* target) {
  if (!target) return nullptr;
  if (T* own = target->sceneObject()->GetComponent<T>()) return own;
  for (int i = 0; i < target->childCount(); ++i)
    if (T* found = FindComponentDeep<T>(target->GetChild(i))) return found;
  return nullptr;
}

template <class Button>
void MirelUtil::SetButtonAlpha(Button& button, float normalAlpha) {
  auto block = button.colors();
  block.normalColor.a = normalAlpha;
  block.highlightedColor.a = normalAlpha - 0.04f;
  block.pressedColor.a = normalAlpha - 0.22f;
  button.SetColors(block);
}

template <class Button>
void MirelUtil::SetButtonListener(Button& button, std::function<void()> call, UISoundType type) {
  button.onClick.Clear();
  EngineEventExtensions::AddListener(button.onClick, std::move(call), type);
}
