/*
 * Turns processor text into a list of kinds with named float parameters, and runs values through
 * that list. Parsing splits the list, looks each name up in a table and converts its arguments,
 * throwing std::invalid_argument on malformed text. Parameter names are not checked when parsed:
 * applying a processor looks up the names it needs and falls back to a default for those not
 * given.
 */
#include "engine/input/InputProcessor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/input/InputText.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Accepts "true" and "false" as 1 and 0, so flags and numbers share one parameter type. The second
// argument only serves the error message.
float ToFloat(std::string_view text, std::string_view whole) {
  std::string s(Trim(text));
  if (SameName(s, "true")) return 1.0f;
  if (SameName(s, "false")) return 0.0f;
  std::size_t used = 0;
  float v = 0.0f;
  try {
    v = std::stof(s, &used);
  } catch (const std::exception&) {
    // std::stof throws for text that is no number and for one out of range; both end in the same
    // error below.
    used = 0;
  }
  // The whole text must be consumed: "1.5x" stops after three characters and is rejected.
  if (used == 0 || used != s.size()) throw std::invalid_argument("bad processor parameter in '" + std::string(whole) + "'");
  return v;
}

constexpr std::array<std::pair<std::string_view, InputProcessor::Kind>, 9> kKinds{{
    {"Clamp", InputProcessor::Kind::Clamp},
    {"Invert", InputProcessor::Kind::Invert},
    {"Scale", InputProcessor::Kind::Scale},
    {"Normalize", InputProcessor::Kind::Normalize},
    {"InvertVector2", InputProcessor::Kind::InvertVector2},
    {"ScaleVector2", InputProcessor::Kind::ScaleVector2},
    {"NormalizeVector2", InputProcessor::Kind::NormalizeVector2},
    {"StickDeadzone", InputProcessor::Kind::StickDeadzone},
    {"AxisDeadzone", InputProcessor::Kind::AxisDeadzone},
}};

// |x| mapped from [min, max] to [0, 1], 0 below min, sign kept.
float Deadzone(float x, float min, float max) {
  const float a = std::fabs(x);
  if (a < min) return 0.0f;
  // With min 0.125 and max 0.925, 0.525 gives 0.4 / 0.8 = 0.5, and values from 0.925 up give 1.
  // The small floor keeps the divisor above zero when max is not greater than min.
  const float t = std::min(1.0f, (a - min) / std::max(1e-6f, max - min));
  return x < 0 ? -t : t;
}

}  // namespace

std::vector<InputProcessor> InputProcessor::ParseList(std::string_view text) {
  std::vector<InputProcessor> out;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // A separator is pretended after the last character, so the final entry is flushed by the same
    // branch as the others.
    const char c = i < text.size() ? text[i] : ',';
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // Commas inside parentheses separate parameters, not processors: "Clamp(min=0,max=1),Invert"
    // splits only at the second comma.
    if ((c == ',' || c == ';') && depth == 0) {
      std::string_view one = Trim(text.substr(start, i - start));
      if (!one.empty()) out.push_back(Parse(one));
      start = i + 1;
    }
  }
  return out;
}

// A name without parentheses is complete and leaves the parameters empty. Otherwise the text
// between the first '(' and the last ')' is read as name=value pairs.
InputProcessor InputProcessor::Parse(std::string_view text) {
  InputProcessor p;
  const std::size_t open = text.find('(');
  const std::string_view name = Trim(text.substr(0, open));
  const auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return SameName(k.first, name); });
  if (it == kKinds.end()) throw std::invalid_argument("unknown input processor '" + std::string(text) + "'");
  p.kind_ = it->second;
  if (open == std::string_view::npos) return p;
  const std::size_t close = text.rfind(')');
  if (close == std::string_view::npos || close < open)
    throw std::invalid_argument("bad input processor '" + std::string(text) + "'");
  std::string_view args = text.substr(open + 1, close - open - 1);
  while (!Trim(args).empty()) {
    const std::size_t comma = args.find(',');
    const std::string_view one = args.substr(0, comma);
    const std::size_t eq = one.find('=');
    if (eq == std::string_view::npos) throw std::invalid_argument("bad processor parameter in '" + std::string(text) + "'");
    p.params_.emplace_back(std::string(Trim(one.substr(0, eq))), ToFloat(one.substr(eq + 1), text));
    if (comma == std::string_view::npos) break;
    args.remove_prefix(comma + 1);
  }
  return p;
}

// The first entry with the name wins if it was given twice.
float InputProcessor::Param(std::string_view name, float fallback) const {
  for (const auto& [key, value] : params_)
    if (SameName(key, name)) return value;
  return fallback;
}

InputValue InputProcessor::Apply(InputValue value) const {
  Vector2& v = value.v;
  if (!value.isVector) {
    switch (kind_) {
      // std::clamp needs its upper bound not below its lower one, so max is raised to min. With
      // neither given, both are 0 and so is the result.
      case Kind::Clamp: v.x = std::clamp(v.x, Param("min", 0.0f), std::max(Param("min", 0.0f), Param("max", 0.0f))); break;
      case Kind::Invert: v.x = -v.x; break;
      case Kind::Scale: v.x *= Param("factor", 1.0f); break;
      case Kind::Normalize: {
        const float min = Param("min", 0.0f), max = Param("max", 1.0f);
        // Values outside the range are not limited: with min=0 and max=2, 3 becomes 1.5. An empty
        // range gives 0 instead of dividing by zero.
        v.x = max == min ? 0.0f : (v.x - min) / (max - min);
        break;
      }
      case Kind::AxisDeadzone: v.x = Deadzone(v.x, Param("min", 0.125f), Param("max", 0.925f)); break;
      default: break;
    }
    return value;
  }
  switch (kind_) {
    case Kind::InvertVector2:
      if (Param("invertX", 1.0f) != 0.0f) v.x = -v.x;
      if (Param("invertY", 1.0f) != 0.0f) v.y = -v.y;
      break;
    case Kind::ScaleVector2:
      v.x *= Param("x", 1.0f);
      v.y *= Param("y", 1.0f);
      break;
    case Kind::NormalizeVector2:
    case Kind::StickDeadzone: {
      const float len = value.magnitude();
      // A zero vector has no direction to keep, and dividing by its length would give NaN.
      if (len <= 0.0f) break;
      // The deadzone works on the length, so the direction is kept: (0.315, 0.42) is 0.525 long
      // and becomes (0.3, 0.4) with the defaults.
      const float to = kind_ == Kind::NormalizeVector2 ? 1.0f : std::fabs(Deadzone(len, Param("min", 0.125f), Param("max", 0.925f)));
      v = Vector2(v.x / len * to, v.y / len * to);
      break;
    }
    default: break;
  }
  return value;
}

InputValue InputProcessor::ApplyAll(const std::vector<InputProcessor>& list, InputValue value) {
  // Order matters: 0.8 through "Scale(factor=2),Clamp(min=0,max=1)" gives 1, but 1.6 the other way
  // round.
  for (const InputProcessor& p : list) value = p.Apply(value);
  return value;
}

}  // namespace engine
