// Value patterns of GameStringData: texts with brace placeholders that say
// how a raw stat value is scaled and how many decimals it shows.

#include <cmath>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>

#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kGameStringDataPatternsTag = "GameStringData";

// "{" an optional operator of non-digits, an optional operand, "}".
const std::regex& ValuePlaceholder() {
  // The operand needs its leading digit: {*0.5} splits into * and 0.5, while in {*.5} the point
  // goes to the operator. The regex is built once, on first use.
  static const std::regex re(R"(\{(\D+)?(\d*\.?\d+)?\})");
  return re;
}
const std::regex& SkillControlPlaceholder() {
  // Takes whole operands only, so {*0.5} does not match at all.
  static const std::regex re(R"(\{(\D+)?(\d+)?\})");
  return re;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t at; (at = text.find(from, pos)) != std::string::npos; pos = at + from.size()) {
    out.append(text, pos, at - pos);
    out += to;
  }
  out.append(text, pos, std::string::npos);
  text = std::move(out);
}

// The operand read with a point as decimal separator.
bool ParseInvariant(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // Trailing characters make the parse fail, but `out` has been written by then, so a caller that
  // goes on must reset it.
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0';
}

[[noreturn]] void DivideByZero() { throw std::domain_error("0으로 나눌 수 없습니다."); }

}  // namespace

double GameStringData::Truncate(double value, int decimalPlaces) {
  // Rounding to three decimals first removes floating-point residue before the cut: 0.29 * 100
  // comes out just below 29 and would otherwise be cut to 28.99. The cut itself does not round, so
  // 1.239 gives 1.23 at two decimals.
  const double rounded = std::nearbyint(value * 1000.0) / 1000.0;
  const double scale = std::pow(10.0, decimalPlaces);
  return std::trunc(rounded * scale) / scale;
}

std::string GameStringData::InsertValueAtPatternString(const NullableString& patternStr, double value,
                                                       bool valueCast) {
  const std::string& pattern = patternStr.str();
  // The matches hold iterators into `pattern`, so the replacements go into a copy and `pattern`
  // stays unchanged.
  std::vector<std::smatch> matches;
  for (auto it = std::sregex_iterator(pattern.begin(), pattern.end(), ValuePlaceholder());
       it != std::sregex_iterator(); ++it) {
    matches.push_back(*it);
  }
  if (matches.empty()) return "UNKNOWN";
  std::string text = pattern;
  for (const std::smatch& m : matches) {
    // Without valueCast the operator is ignored: {*100} with 0.25 shows 0.25, and with valueCast
    // it shows 25.
    double number = Truncate(value, 2);
    std::string format = "0.##";
    if (valueCast) {
      const std::string operandText = m[2].matched ? m[2].str() : "0";
      double operand = 0;
      if (!ParseInvariant(operandText, operand)) {
        engine::Log::Error(kGameStringDataPatternsTag, "패턴 문자열에서 숫자를 파싱할 수 없습니다: {}", operandText);
        operand = 0;
      }
      const std::string op = m[1].matched ? m[1].str() : "";
      // An operator not listed below, or none, leaves the value unscaled; a missing operand counts
      // as 0.
      double scaled = value;
      if (op == "*") {
        scaled = operand * value;
      } else if (op == "/") {
        if (operand == 0) DivideByZero();
        scaled = value / operand;
      } else if (op == "/-") {
        if (operand == 0) DivideByZero();
        scaled = -value / operand;
      } else if (op == "*-") {
        scaled = -operand * value;
      }
      // The operand's decimals also set the precision: {0.00} has no operator and yields the
      // format 0.00, while {*0.01} yields 0.##, where zeros at the end are dropped. Both cut to
      // two decimals.
      const std::size_t point = operandText.find('.');
      if (point != std::string::npos) {
        const std::string decimals = operandText.substr(point + 1);
        const bool anyNonZero = decimals.find_first_not_of('0') != std::string::npos;
        format = "0." + std::string(decimals.size(), anyNonZero ? '#' : '0');
        number = Truncate(scaled, static_cast<int>(decimals.size()));
      } else {
        number = Truncate(scaled, 2);
      }
    }
    // Replaces repeated copies of the same placeholder at once, so later matches of that text find
    // nothing left.
    ReplaceAll(text, m[0].str(), CompositeFormat::ToString(number, format));
  }
  return text;
}

std::string GameStringData::GetAbilityValueText(const NullableString& key, double value, bool valueCast) {
  // A key without a text arrives as the miss marker, which normally has no placeholder and so ends
  // as UNKNOWN.
  return InsertValueAtPatternString(Find2(key, LanguageType::MAX), value, valueCast);
}

std::string GameStringData::GetSkillControlTooltip(const NullableString& key, float value) {
  const std::string text = Find2(key, LanguageType::MAX);
  if (text.empty()) return {};
  std::smatch first;
  if (!std::regex_search(text, first, SkillControlPlaceholder())) return {};
  // The first placeholder alone decides the scaling, and its result is written over the others
  // too. With {+*100}, 0.25 becomes 125.
  const std::string op = first[1].matched ? first[1].str() : "";
  if (op == "+*" || op == "*" || op == "/" || op == "/-" || op == "*-") {
    double operand = 0;
    if (!ParseInvariant(first[2].matched ? first[2].str() : "", operand)) {
      throw std::invalid_argument("Input string was not in a correct format: " + text);
    }
    const auto n = static_cast<float>(operand);
    if (op == "+*") value = (value + 1) * n;
    if (op == "*") value = n * value;
    if (op == "/") value = value / n;
    if (op == "/-") value = -value / n;
    if (op == "*-") value = -n * value;
  }
  const std::string formatted = CompositeFormat::Format("{0:0.##}", {value});
  std::string out;
  auto last = text.cbegin();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), SkillControlPlaceholder());
       it != std::sregex_iterator(); ++it) {
    out.append(last, (*it)[0].first);
    out += formatted;
    last = (*it)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

std::string GameStringData::GetRuneBuffTypeName(std::int32_t buffKey) {
  switch (buffKey) {
    case 1: return "치명 확율";
    case 8:
    case 19: return "체력";
    case 9:
    case 20: return "공격력";
    case 10:
    case 21: return "방어력";
    case 12: return "이동속도";
    case 14: return "블록 확율";
    case 15: return "치명 피해";
    case 17:
    case 18: return "효과저항";
    case 23: return "쿨타임";
    case 36: return "회피율";
    case 50: return "공격속도";
    case 59: return "명중율";
    case 60: return "효과 적중";
    default: return "UNKNOWN";
  }
}

std::string GameStringData::GetRuneBuffValuePattern(std::int32_t buffKey) {
  switch (buffKey) {
    // Keys 8 to 10 show the value as it is; 19 to 21 carry the same names but multiply by 100 and
    // add a percent sign.
    case 8:
    case 9:
    case 10: return "{}";
    case 1:
    case 12:
    case 14:
    case 15:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 23:
    case 36:
    case 50:
    case 59:
    case 60: return "{*100}%";
    default: return "{}";
  }
}

std::string GameStringData::GetRuneBuffString(std::int32_t buffKey, float value) {
  std::string& sb = MirelUtil::_SB();
  // The pattern goes in as an argument, so its braces survive this formatting and are filled by
  // the last step: key 19 with 0.05 first gives a text ending in +{*100}%, then one ending in +5%.
  // The rounding in Truncate absorbs the float error of 0.05.
  sb = CompositeFormat::Format("{0} +{1}", {GetRuneBuffTypeName(buffKey), GetRuneBuffValuePattern(buffKey)});
  const std::string text = sb;
  return InsertValueAtPatternString(text, value, true);
}
