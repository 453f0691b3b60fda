// MirelUtil: effect texts, particle show and stop, attribute texts.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// SkillEffectTargetType and SkillEffectRotateType of the actor layer.
enum Target { MYSELF_SOCKET = 0, MYSELF_POSITION = 1, TARGET_SOCKET = 2, TARGET_POSITION = 3, SELECT_POSITION = 4,
              // These numbers leave through plain int out-parameters, so the compiler cannot
              // notice if they drift from the enums of the actor layer.
              SELECT_FIRE_POSITION = 5, NONE = 6 };
enum Rotate { ROTATE_NONE = 0, ROTATE_TARGET = 1 };

// An absent part is read as empty text, so the parsers need no separate null case.
std::string PartText(const std::optional<std::string>& part) { return part ? *part : std::string(); }

bool Contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// A whole number in the 16-bit range; anything else is an error.
int Short(std::string_view text) {
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so "5s", " 5" and "+5" are all refused. Parsing as int first
  // lets 32768 be caught by the range test.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size() || v < -32768 || v > 32767)
    throw std::invalid_argument("not a whole number: \"" + std::string(text) + "\"");
  return v;
}

float Decimal(std::string_view text) {
  try {
    std::size_t used = 0;
    std::string s(text);
    float v = std::stof(s, &used);
    // "1.5x" uses 3 of 4 characters and is refused. This throw is caught just below, so every
    // failure, an overflow from stof included, ends as the one error that names the text.
    if (used != s.size()) throw std::invalid_argument("");
    return v;
  } catch (const std::exception&) {
    throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
  }
}

// "5@sec" sets 5. With no "@sec", or nothing before it, effectSec keeps the caller's default;
// "1.5@sec" throws because Short takes whole numbers only.
void SecondsPart(std::string_view part, float& effectSec) {
  std::size_t at = part.find("@sec");
  if (at != std::string_view::npos && at > 0) effectSec = static_cast<float>(Short(part.substr(0, at)));
}

// "@key:value" items, lower-cased; a later item of a key overrides.
std::vector<std::pair<std::string, std::string>> Items(std::string_view text) {
  // The copy is lowered as a whole, so values lose their case too: "@Path:Fx/Hit@sec:2" gives path
  // "fx/hit" and sec "2".
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<std::pair<std::string, std::string>> items;
  std::size_t i = 0;
  while ((i = lower.find('@', i)) != std::string::npos) {
    std::size_t k = i + 1;
    while (k < lower.size() && (std::isalnum(static_cast<unsigned char>(lower[k])) || lower[k] == '_')) ++k;
    // An '@' without a key and a ':' after it is skipped, and the search goes on from the next
    // character.
    if (k == i + 1 || k >= lower.size() || lower[k] != ':') {
      ++i;
      continue;
    }
    // A value runs up to the next '@', so it cannot contain one, but it may be empty, as in
    // "@path:@sec:2".
    std::size_t end = lower.find('@', k + 1);
    items.emplace_back(lower.substr(i + 1, k - i - 1),
                       lower.substr(k + 1, end == std::string::npos ? std::string::npos : end - k - 1));
    i = end == std::string::npos ? lower.size() : end;
  }
  return items;
}

void HideLater(engine::Transform* parentTrans, float seconds) {
  // The timer may fire after the transform is gone, so the callback holds a Ref and tests what
  // Get() returns.
  engine::Ref<engine::Transform> ref(parentTrans);
  MirelTimerEvent::PlayOneShot(0, seconds, nullptr, MirelTimerEvent::FinishEvent([ref] {
    // The callback needs its own try: by the time it runs, the try block of the function that
    // scheduled it has long been left.
    try {
      engine::Transform* t = ref.Get();
      if (t && t->sceneObject()->activeInHierarchy()) t->sceneObject()->SetActive(false);
    } catch (const std::exception& e) {
      engine::Log::Warning("MirelUtil", "파티클 오브젝트 비활성화 중 예외 발생: {}", e.what());
    }
  }));
}

// Stops the emitters of the direct children that have a particle system;
// what is already emitted plays out.
void StopChildEmitters(engine::Transform* parentTrans) {
  for (int i = 0; i < parentTrans->childCount(); ++i) {
    engine::Transform* child = parentTrans->GetChild(i);
    if (auto* system = child ? child->GetComponent<engine::ParticleSystem>() : nullptr) system->Stop();
  }
}

}  // namespace

// "2;1.5" gives type 2 and life 1.5. The return value only tells whether a ';' was present; a part
// that is not a number throws.
bool MirelUtil::GetDissolveParam(std::string_view effectParam, int& type, float& life) {
  type = 0;
  life = 1;
  if (effectParam.find(';') == std::string_view::npos) return false;
  auto parts = GetStringBySemicolon(effectParam);
  // With three or more parts the defaults 0 and 1 stay, and the result is still true.
  if (parts.size() <= 2) {
    type = Short(PartText(parts[0]));
    life = Decimal(PartText(parts[1]));
  }
  return true;
}

bool MirelUtil::GetEffectSokectAndFileName_Old(OptText effectParam, std::optional<std::string>& socketName,
                                               std::optional<std::string>& fileName, float& effectSec, int& targetType,
                                               int& rotateType) {
  // Set before the early return, so a caller that gets false still receives 3 seconds, along with
  // empty names and the NONE target.
  effectSec = 3;
  if (!effectParam || effectParam->find(';') == std::string_view::npos) {
    socketName.reset();
    fileName.reset();
    targetType = NONE;
    rotateType = ROTATE_NONE;
    return false;
  }
  auto parts = GetStringBySemicolon(*effectParam);
  std::string word;
  auto pick = [&](std::size_t i) { return PartText(parts[i]); };
  // Order is word, socket, file, seconds: "target;position;fx;5@sec" gives TARGET_POSITION, "fx"
  // and 5. Parts after the fourth are ignored.
  if (parts.size() >= 4) {
    word = pick(0);
    socketName = pick(1);
    fileName = pick(2);
    SecondsPart(pick(3), effectSec);
  } else if (parts.size() == 3 && Contains(pick(2), "@sec")) {
    // Three parts can mean two layouts; "@sec" in the last one shows that the leading word was
    // left out.
    socketName = pick(0);
    fileName = pick(1);
    SecondsPart(pick(2), effectSec);
    // Without a word the socket name decides: "select_position" is taken as select, anything else
    // as myself.
    word = Contains(*socketName, "select") ? "select" : "myself";
  } else if (parts.size() == 3) {
    word = pick(0);
    socketName = pick(1);
    fileName = pick(2);
  } else {
    socketName = pick(0);
    fileName = pick(1);
    word = Contains(*socketName, "select") ? "select" : "myself";
  }
  rotateType = ROTATE_NONE;
  // A substring test, so any socket name containing "position" picks the position form of the
  // target. The two select words ignore it.
  bool ground = Contains(*socketName, "position");
  if (word == "myself") {
    targetType = ground ? MYSELF_POSITION : MYSELF_SOCKET;
  } else if (word == "myself_target") {
    targetType = ground ? MYSELF_POSITION : MYSELF_SOCKET;
    rotateType = ROTATE_TARGET;
  } else if (word == "target") {
    targetType = ground ? TARGET_POSITION : TARGET_SOCKET;
  } else if (word == "select") {
    targetType = SELECT_POSITION;
  } else if (word == "_fire") {
    targetType = SELECT_FIRE_POSITION;
  } else {
    // Words are compared as written, with no lowering, so an unknown or capitalised word falls
    // back to the own socket without a log entry.
    targetType = MYSELF_SOCKET;
  }
  return true;
}

bool MirelUtil::GetEffectSokectAndFileName_New(OptText effectParam, std::string& socketNameStr,
                                               std::string& fileNameStr, int& socketTypeInt, int& rotateType,
                                               float& secFloat) {
  // All outputs get defaults first, so they are defined on a false return and for every key the
  // text omits. The seconds start at 0 here, not at 3 as in the semicolon form.
  socketNameStr.clear();
  fileNameStr.clear();
  socketTypeInt = MYSELF_SOCKET;
  rotateType = ROTATE_NONE;
  secFloat = 0;
  if (!effectParam || effectParam->empty()) return false;
  std::string socketType;
  for (const auto& [key, value] : Items(*effectParam)) {
    if (key == "sockettype") socketType = value;
    else if (key == "socketname") socketNameStr = value;
    else if (key == "path") fileNameStr = value;
    else if (key == "rotate" && value == "target") rotateType = ROTATE_TARGET;
    else if (key == "sec") secFloat = static_cast<float>(Short(value));
  }
  // Done after the loop because the target needs both type and name, which may come in either
  // order: "@socketname:position@sockettype:target" gives TARGET_POSITION. With no sockettype item
  // the empty word logs a warning and gives MYSELF_SOCKET.
  GetNameToSocketInt(socketType, socketNameStr, socketTypeInt);
  return true;
}

// Reads the same items as the _New form but hands the words back unchecked instead of mapping them
// to numbers. Missing items keep the defaults set at the top, among them 1 second.
bool MirelUtil::GetEffectSokectAndFileNameStr(OptText effectParam, std::string& socketTypeStr,
                                              std::string& socketNameStr, std::string& rotateTypeStr,
                                              std::string& fileNameStr, float& secFloat) {
  socketTypeStr = "myself";
  socketNameStr = "socket_center";
  rotateTypeStr = "none";
  fileNameStr.clear();
  secFloat = 1;
  if (!effectParam || effectParam->empty()) return false;
  for (const auto& [key, value] : Items(*effectParam)) {
    if (key == "sockettype") socketTypeStr = value;
    else if (key == "socketname") socketNameStr = value;
    else if (key == "path") fileNameStr = value;
    else if (key == "rotate" && value == "target") rotateTypeStr = "target";
    else if (key == "sec") secFloat = static_cast<float>(Short(value));
  }
  return true;
}

void MirelUtil::GetNameToSocketInt(std::string_view socketType, std::string_view socketName, int& targetType) {
  targetType = MYSELF_SOCKET;
  std::string word(socketType);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "myself") {
    // The name must equal "position" exactly, unlike the substring test of the _Old form. Only the
    // type word is lowered here, so the name is expected in lower case.
    targetType = socketName == "position" ? MYSELF_POSITION : MYSELF_SOCKET;
  } else if (word == "target") {
    targetType = socketName == "position" ? TARGET_POSITION : TARGET_SOCKET;
  } else if (word == "select_position") {
    targetType = SELECT_POSITION;
  } else if (word == "select_fire_position") {
    targetType = SELECT_FIRE_POSITION;
  } else {
    engine::Log::Warning("MirelUtil", "잘못된 타겟 소켓 정보가 있습니다 - targetStr : {}", word);
  }
}

std::string MirelUtil::GetBuffEffectFileNamePath(std::string_view src) {
  std::string& sb = _SB();
  // No separator is inserted between "FX" and src, so src must bring any it needs. As in
  // HexConverter, the buffer is not cleared here.
  sb.append("FX").append(src).append(AssetsFace::TemplateExtension);
  return sb;
}

void MirelUtil::ShowParticlePlay(engine::Transform* parentTrans, float hideTime, bool isImmediatelyStop) {
  if (!parentTrans) return;
  // Switched on before the loop, so the children are told to play under an object that is already
  // enabled.
  if (!parentTrans->sceneObject()->activeSelf()) parentTrans->sceneObject()->SetActive(true);
  for (int i = 0; i < parentTrans->childCount(); ++i) {
    if (auto* system = parentTrans->GetChild(i)->GetComponent<engine::ParticleSystem>()) system->Play();
  }
  // Zero or a negative time means no timer: the effect stays until something else stops it.
  if (hideTime <= 0) return;
  engine::Ref<engine::Transform> ref(parentTrans);
  MirelTimerEvent::PlayOneShot(0, hideTime, nullptr, MirelTimerEvent::FinishEvent([ref, isImmediatelyStop] {
    engine::Transform* t = ref.Get();
    if (isImmediatelyStop) {
      if (t) t->sceneObject()->SetActive(false);
    } else {
      // t may be null here; StopParticlePlay returns at once in that case, so only the other
      // branch tests it. Passing true lets emitted particles finish before the object is hidden.
      StopParticlePlay(t, true);
    }
  }));
}

// Stops emission, then hides the object in either case; hideAfterStop only chooses between waiting
// for the particles and hiding at once.
void MirelUtil::StopParticlePlay(engine::Transform* parentTrans, bool hideAfterStop) {
  if (!parentTrans) return;
  try {
    StopChildEmitters(parentTrans);
    if (hideAfterStop) {
      // Waits for the longest-lived child: lifetimes of 0.5 and 2 hide the object after 2 seconds.
      // With no particle system among the children this is 0 and the object is hidden right away.
      float t = GetMaxParticleLifetime(parentTrans);
      if (t > 0) {
        HideLater(parentTrans, t);
        return;
      }
    }
    if (parentTrans->sceneObject()->activeInHierarchy()) parentTrans->sceneObject()->SetActive(false);
  } catch (const std::exception& e) {
    engine::Log::Warning("MirelUtil", "파티클 중지 중 예외 발생: {}", e.what());
  }
}

// Uses the caller's waiting time instead of working it out from the particles.
void MirelUtil::StopParticlePlaySimple(engine::Transform* parentTrans, float waitTime) {
  if (!parentTrans) return;
  try {
    StopChildEmitters(parentTrans);
  } catch (const std::exception& e) {
    engine::Log::Warning("MirelUtil", "파티클 중지 중 예외 발생: {}", e.what());
    // If stopping failed, no hide is scheduled and the object stays as it is.
    return;
  }
  HideLater(parentTrans, waitTime);
}

float MirelUtil::GetMaxParticleLifetime(const engine::Transform* parentTrans) {
  if (!parentTrans) return 0;
  try {
    float best = 0;
    for (int i = 0; i < parentTrans->childCount(); ++i) {
      const auto* system = parentTrans->GetChild(i)->GetComponent<engine::ParticleSystem>();
      if (!system) continue;
      best = std::max(best, GetParticleLifetime(*system));
    }
    return best;
  } catch (const std::exception& e) {
    engine::Log::Warning("MirelUtil", "파티클 lifetime 계산 중 예외 발생: {}", e.what());
    // A non-zero guess on failure keeps StopParticlePlay on its delayed path, so visible particles
    // are not cut off.
    return 2;
  }
}

float MirelUtil::GetParticleLifetime(const engine::ParticleSystem& system) {
  const engine::MinMaxCurve& life = system.startLifetime;
  using Mode = engine::MinMaxCurve::Mode;
  if (life.mode == Mode::Constant) return life.constant();
  // The two constants may be set in either order, so the larger is taken as the upper bound.
  if (life.mode == Mode::TwoConstants) return std::max(life.constantMin, life.constantMax);
  // Curve modes are not evaluated; they count as 2 seconds, so a longer curve can be hidden early.
  return 2.0f;
}

std::string MirelUtil::GetOppositionStr(MirelPlayerOpposition type) {
  switch (type) {
    case MirelPlayerOpposition::Fire: return "fire";
    case MirelPlayerOpposition::Water: return "water";
    case MirelPlayerOpposition::Wind: return "wind";
    case MirelPlayerOpposition::Light: return "light";
    // The text is "dark", not the enum's name, so it cannot be derived from the enumerator.
    case MirelPlayerOpposition::Darkness: return "dark";
    default: return "none";
  }
}

bool MirelUtil::CheckAudioEvent(std::string_view eventName) {
  return PlatformFace::Get().EventExists(eventName);
}
