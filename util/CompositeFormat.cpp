/*
 * Fills texts that hold numbered items such as "{0,8:F2}". TryFormat scans the text, FillItem
 * takes an item apart, and FormatValue picks the plain form, a standard letter format or a custom
 * digit pattern. Apart from plain and whole-number forms, numbers pass through Decimal, so
 * rounding works on decimal digits and not on binary values. A false result travels back up to
 * TryFormat, which leaves that item as written, and Format then reports the text through LogOnce,
 * whose locked set is the state kept between calls.
 */
#include "util/CompositeFormat.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

// A finite number as sign, significant digits and decimal point position:
// value = 0.<digits> x 10^point. No leading or trailing zeros in digits;
// empty digits is zero.
struct Decimal {
  // Normalize clears this for zero, so a value that rounds away to nothing prints without a minus
  // sign.
  bool negative = false;
  std::string digits;
  // May be negative or exceed the digit count: 123.45 is "12345" with point 3, 0.05 is "5" with
  // point -1, and 1200 is "12" with point 4.
  int point = 0;

  bool IsZero() const { return digits.empty(); }
};

// Restores the digit rules after parsing or rounding. Dropping a leading zero moves the point,
// dropping a trailing one does not: "00120" with point 5 becomes "12" with point 3, still 120.
void Normalize(Decimal& d) {
  std::size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    d.negative = false;
    return;
  }
  d.digits.erase(0, lead);
  d.point -= static_cast<int>(lead);
  std::size_t last = d.digits.find_last_not_of('0');
  d.digits.erase(last + 1);
}

Decimal FromUnsigned(std::uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

// Parses "123.45", "1e+20", "1.5e-07" as fmt prints them.
Decimal FromText(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  int exponent = 0;
  bool afterPoint = false;
  int intCount = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      d.digits.push_back(c);
      if (!afterPoint) ++intCount;
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == 'e' || c == 'E') {
      exponent = std::atoi(std::string(text.substr(i + 1)).c_str());
      break;
    }
  }
  // The point sits after the integer digits, moved by the exponent: "1.5e-07" gives digits "15"
  // and 1 - 7 = -6, which is 0.15 x 10^-6.
  d.point = intCount + exponent;
  Normalize(d);
  return d;
}

// significant digits of |v|, correctly rounded from the binary value.
Decimal FromDouble(double v, int significant) {
  // One digit stands before the point in this notation, hence one less after it. The value must be
  // finite, since the text of NaN or infinity has no digits and would be read as zero.
  std::string text = fmt::format("{:.{}e}", v, significant - 1);
  return FromText(text);
}

// Rounds half away from zero, keeping `frac` digits after the point.
void RoundFraction(Decimal& d, int frac) {
  if (d.IsZero()) return;
  // Index of the first digit to drop. For 2.675 with two fraction digits it is 1 + 2 = 3, the '5',
  // so the result is 2.68.
  long keep = static_cast<long>(d.point) + frac;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first digit lies at least one place beyond the first dropped one, so the value is below
  // half a unit and becomes zero. An index of exactly 0 goes on, because 0.05 at one digit must
  // still round up to 0.1.
  if (keep < 0) {
    d.digits.clear();
    Normalize(d);
    return;
  }
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long j = keep - 1;
    while (j >= 0 && d.digits[static_cast<std::size_t>(j)] == '9') {
      d.digits[static_cast<std::size_t>(j)] = '0';
      --j;
    }
    // The carry ran through every kept digit, so a new leading 1 is needed and the point moves:
    // 9.96 at one digit goes from "99" to "00" to "100" with point 2, which is 10.
    if (j < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.point += 1;
    } else {
      d.digits[static_cast<std::size_t>(j)] += 1;
    }
  }
  Normalize(d);
}

void RoundSignificant(Decimal& d, int significant) {
  if (d.IsZero()) return;
  // The point cancels out in RoundFraction, leaving `significant` as the index of the first
  // dropped digit.
  RoundFraction(d, significant - d.point);
}

// Returns an empty string for values below 1, and the callers decide whether a "0" is shown. Zeros
// that Normalize removed are put back: "12" with point 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
  if (d.point <= 0) return {};
  std::string out = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.point)));
  out.append(static_cast<std::size_t>(d.point) - out.size(), '0');
  return out;
}

std::string FractionDigits(const Decimal& d) {
  if (d.IsZero()) return {};
  if (d.point >= static_cast<int>(d.digits.size())) return {};
  // A negative point stands for zeros between the decimal point and the first digit: "5" with
  // point -1 gives "05".
  if (d.point >= 0) return d.digits.substr(static_cast<std::size_t>(d.point));
  return std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
}

std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes where the number of digits still to come is a multiple of three: in 1234567
    // that is before the 2 and the 5, giving 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[static_cast<std::size_t>(i)]);
  }
  return out;
}

// Fixed notation with exactly `frac` fraction digits.
std::string Fixed(Decimal d, int frac, bool grouping) {
  RoundFraction(d, frac);
  std::string intPart = IntegerDigits(d);
  if (intPart.empty()) intPart = "0";
  if (grouping) intPart = Group(intPart);
  std::string out = d.negative ? "-" : "";
  out += intPart;
  if (frac > 0) {
    std::string f = FractionDigits(d);
    // Rounding left at most `frac` fraction digits, so this subtraction cannot wrap around.
    f.append(static_cast<std::size_t>(frac) - f.size(), '0');
    out += '.';
    out += f;
  }
  return out;
}

std::string Exponent(int e, int minDigits) {
  std::string digits = std::to_string(std::abs(e));
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  return (e < 0 ? "-" : "+") + digits;
}

std::string Scientific(Decimal d, int frac, char e) {
  // One digit goes before the point, so `frac` + 1 are significant: 12345 with two fraction digits
  // keeps "123" and prints as 1.23E+004.
  RoundSignificant(d, frac + 1);
  std::string out = d.negative ? "-" : "";
  std::string digits = d.digits.empty() ? "0" : d.digits;
  digits.append(static_cast<std::size_t>(frac + 1) > digits.size() ? static_cast<std::size_t>(frac + 1) - digits.size() : 0, '0');
  out += digits[0];
  if (frac > 0) {
    out += '.';
    out += digits.substr(1, static_cast<std::size_t>(frac));
  }
  out += e;
  out += Exponent(d.IsZero() ? 0 : d.point - 1, 3);
  return out;
}

// The general form: fixed notation without trailing zeros unless the
// exponent is -5 or below or reaches the precision.
std::string General(Decimal d, int precision, char e) {
  // Rounding comes before the exponent is read because it can raise it: 999999.5 at precision 6
  // becomes 1000000, whose exponent 6 reaches the precision, so it prints as 1E+06.
  RoundSignificant(d, precision);
  if (d.IsZero()) return "0";
  int exponent = d.point - 1;
  std::string out = d.negative ? "-" : "";
  if (exponent > -5 && exponent < precision) {
    std::string intPart = IntegerDigits(d);
    out += intPart.empty() ? "0" : intPart;
    std::string f = FractionDigits(d);
    if (!f.empty()) out += "." + f;
    return out;
  }
  out += d.digits[0];
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  out += e;
  out += Exponent(exponent, 2);
  return out;
}

bool IsFloating(const CompositeFormat::Arg& a) {
  using K = CompositeFormat::Arg::Kind;
  return a.kind == K::Double || a.kind == K::Float;
}

// Digits beyond these show the binary form and not the value meant: 0.1 held as a float is about
// 0.10000000149, and seven digits bring it back to 0.1.
int SignificantOf(const CompositeFormat::Arg& a) { return a.kind == CompositeFormat::Arg::Kind::Float ? 7 : 15; }

// Must be called with a finite number, as any kind other than the two integer ones is read as
// floating. FormatValue keeps text and booleans away, and the callers handle NaN and infinity
// first.
Decimal ToDecimal(const CompositeFormat::Arg& a) {
  using K = CompositeFormat::Arg::Kind;
  switch (a.kind) {
    case K::Int: {
      // Negating in unsigned arithmetic also works for the lowest integer, whose magnitude has no
      // signed counterpart.
      std::uint64_t m = a.i < 0 ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i);
      return FromUnsigned(m, a.i < 0);
    }
    case K::UInt:
      return FromUnsigned(a.u, false);
    default:
      return FromDouble(a.d, SignificantOf(a));
  }
}

bool IsNumber(const CompositeFormat::Arg& a) {
  using K = CompositeFormat::Arg::Kind;
  return a.kind == K::Int || a.kind == K::UInt || IsFloating(a);
}

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

std::string GeneralOf(const CompositeFormat::Arg& a) {
  using K = CompositeFormat::Arg::Kind;
  switch (a.kind) {
    case K::String:
      return a.s;
    case K::Bool:
      return a.b ? "True" : "False";
    case K::Int:
      return std::to_string(a.i);
    case K::UInt:
      return std::to_string(a.u);
    default:
      if (!std::isfinite(a.d)) return NonFinite(a.d);
      return General(ToDecimal(a), SignificantOf(a), 'E');
  }
}

// Integer value of an integral argument; a double qualifies when it holds a
// whole number.
bool IntegralValue(const CompositeFormat::Arg& a, bool& negative, std::uint64_t& magnitude) {
  using K = CompositeFormat::Arg::Kind;
  if (a.kind == K::Int) {
    negative = a.i < 0;
    magnitude = negative ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i);
    return true;
  }
  if (a.kind == K::UInt) {
    negative = false;
    magnitude = a.u;
    return true;
  }
  // The bound lies just under 2^63, about 9.22e18, so the cast below fits. Larger floating values
  // count as not integral, even though they are whole.
  if (IsFloating(a) && std::isfinite(a.d) && std::trunc(a.d) == a.d && std::fabs(a.d) < 9.2e18) {
    negative = a.d < 0;
    magnitude = static_cast<std::uint64_t>(std::fabs(a.d));
    return true;
  }
  return false;
}

// Standard numeric formats: a letter and an optional precision of up to two
// digits. Returns false when the argument cannot take the format.
bool Standard(const CompositeFormat::Arg& a, char letter, int precision, std::string& out) {
  char upper = static_cast<char>(letter & ~0x20);
  bool hasPrecision = precision >= 0;
  switch (upper) {
    // D and X come before the check for non-finite values because they take whole numbers only:
    // NaN or 2.5 fails here, and the item stays unfilled.
    case 'D': {
      bool neg = false;
      std::uint64_t m = 0;
      if (!IntegralValue(a, neg, m)) return false;
      std::string digits = std::to_string(m);
      // The precision is a minimum digit count that leaves out the sign, so -5 with D3 gives
      // "-005".
      if (hasPrecision && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      out = (neg && m != 0 ? "-" : "") + digits;
      return true;
    }
    case 'X': {
      bool neg = false;
      std::uint64_t m = 0;
      if (!IntegralValue(a, neg, m)) return false;
      // Negative values show their 64-bit two's complement, so -1 gives sixteen F digits.
      std::uint64_t bits = neg ? 0 - m : m;
      std::string digits = upper == letter ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
      if (hasPrecision && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      out = digits;
      return true;
    }
    default:
      break;
  }
  if (IsFloating(a) && !std::isfinite(a.d)) {
    out = NonFinite(a.d);
    return true;
  }
  Decimal d = ToDecimal(a);
  switch (upper) {
    case 'F':
      out = Fixed(d, hasPrecision ? precision : 2, false);
      return true;
    case 'N':
      out = Fixed(d, hasPrecision ? precision : 2, true);
      return true;
    case 'P': {
      d.point += 2;
      std::string n = Fixed(d, hasPrecision ? precision : 2, true);
      out = n + " %";
      return true;
    }
    case 'C': {
      std::string n = Fixed(d, hasPrecision ? precision : 2, true);
      // The sign is taken from the rounded text, so -12.5 prints in parentheses but -0.001, which
      // rounds to 0.00, does not.
      out = n[0] == '-' ? "(\u00a4" + n.substr(1) + ")" : "\u00a4" + n;
      return true;
    }
    case 'E':
      out = Scientific(d, hasPrecision ? precision : 6, letter == 'e' ? 'e' : 'E');
      return true;
    case 'G': {
      char e = letter == 'g' ? 'e' : 'E';
      // Without a usable precision an integer keeps all its digits, while with one it can turn to
      // exponent form: 1234567 with G3 gives 1.23E+06.
      if (!hasPrecision || precision == 0) {
        out = IsFloating(a) ? General(d, SignificantOf(a), e) : GeneralOf(a);
      } else {
        out = General(d, precision, e);
      }
      return true;
    }
    case 'R': {
      if (!IsFloating(a)) {
        out = GeneralOf(a);
        return true;
      }
      std::string shortest = a.kind == CompositeFormat::Arg::Kind::Float
                                 ? fmt::format("{}", static_cast<float>(a.d))
                                 : fmt::format("{}", a.d);
      Decimal r = FromText(shortest);
      // The precision is raised to the number of digits in the shortest text that reads back as
      // the same value, so General rounds none of them off. A double such as 0.30000000000000004
      // needs 17 digits, more than the usual 15.
      out = General(r, std::max<int>(SignificantOf(a), static_cast<int>(r.digits.size())), 'E');
      return true;
    }
    default:
      return false;
  }
}

// ---- custom numeric patterns ----

std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

struct Token {
  enum Kind { IntDigit, FracDigit, Point, Literal } kind;
  char placeholder = 0;
  std::string text;
};

struct Pattern {
  std::vector<Token> tokens;
  int intPlaceholders = 0;
  int fracPlaceholders = 0;
  int firstIntZero = -1;   // index among the integer placeholders
  int lastFracZero = 0;    // fraction digits always shown
  bool grouping = false;
  int shift = 0;           // decimal shift from %, per mille and scaling commas
};

// Reads one section into tokens and totals. Commas are held back until what follows shows their
// meaning: between integer placeholders they turn on grouping, while after the last one each
// divides by a thousand. "#,##0" therefore groups, and "0,," has shift -6 and prints 1234567 as 1.
Pattern Analyze(std::string_view section) {
  Pattern p;
  bool seenPoint = false;
  int pendingCommas = 0;
  int scalingCommas = 0;
  // Neighbouring literal text is merged into one token.
  auto literal = [&](std::string text) {
    if (!p.tokens.empty() && p.tokens.back().kind == Token::Literal) {
      p.tokens.back().text += text;
    } else {
      p.tokens.push_back({Token::Literal, 0, std::move(text)});
    }
  };
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '0' || c == '#') {
      if (!seenPoint) {
        if (pendingCommas > 0 && p.intPlaceholders > 0) p.grouping = true;
        pendingCommas = 0;
        if (c == '0' && p.firstIntZero < 0) p.firstIntZero = p.intPlaceholders;
        ++p.intPlaceholders;
        p.tokens.push_back({Token::IntDigit, c, {}});
      } else {
        ++p.fracPlaceholders;
        if (c == '0') p.lastFracZero = p.fracPlaceholders;
        p.tokens.push_back({Token::FracDigit, c, {}});
      }
    } else if (c == '.') {
      if (!seenPoint) {
        seenPoint = true;
        if (p.intPlaceholders > 0) scalingCommas += pendingCommas;
        pendingCommas = 0;
        p.tokens.push_back({Token::Point, 0, {}});
      }
    } else if (c == ',') {
      if (!seenPoint) ++pendingCommas;
    } else if (c == '%') {
      p.shift += 2;
      literal("%");
    } else if (c == '\\') {
      if (i + 1 < section.size()) literal(std::string(1, section[++i]));
    } else if (c == '\'' || c == '"') {
      std::size_t end = section.find(c, i + 1);
      // A quote without its partner runs to the end of the section.
      if (end == std::string_view::npos) end = section.size();
      literal(std::string(section.substr(i + 1, end - i - 1)));
      i = end;
    } else if (static_cast<unsigned char>(c) == 0xE2 && section.substr(i, 3) == "\u2030") {
      p.shift += 3;
      literal("\u2030");
      // The per mille sign takes three bytes in UTF-8; the loop itself steps over the third.
      i += 2;
    } else {
      literal(std::string(1, c));
    }
  }
  if (!seenPoint && p.intPlaceholders > 0) scalingCommas += pendingCommas;
  p.shift -= 3 * scalingCommas;
  return p;
}

// Lays the rounded digits over the tokens. With "#,##0.00", 1234.5 gives integer text "1,234" and
// fraction "50", hence 1,234.50. The caller passes `withSign` as false when the section itself
// marks a negative value.
std::string Render(const Pattern& p, Decimal d, bool withSign) {
  d.point += p.shift;
  // Zero has no digits, and a positive point would make IntegerDigits write zeros for it.
  if (d.IsZero()) d.point = 0;
  RoundFraction(d, p.fracPlaceholders);
  bool hasDigits = p.intPlaceholders + p.fracPlaceholders > 0;

  std::string intDigits = IntegerDigits(d);
  // Every placeholder from the first '0' onwards shows a digit: "#,##0" has four placeholders with
  // the first zero at index 3, so at least one digit appears.
  int minInt = p.firstIntZero < 0 ? 0 : p.intPlaceholders - p.firstIntZero;
  if (static_cast<int>(intDigits.size()) < minInt)
    intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');
  if (p.grouping) intDigits = Group(intDigits);

  std::string frac = FractionDigits(d);
  if (static_cast<int>(frac.size()) < p.lastFracZero)
    frac.append(static_cast<std::size_t>(p.lastFracZero) - frac.size(), '0');

  std::string out;
  // Digits in excess of the placeholders, or a negative number when there are fewer. The first
  // placeholder takes the excess: 123 in "0-0" gives 12-3. With too few digits the leading
  // placeholders stay empty, so 5 in "###" gives just 5.
  int extra = static_cast<int>(intDigits.size()) - p.intPlaceholders;
  int intIndex = 0;
  int fracIndex = 0;
  bool intEmitted = false;
  for (const Token& t : p.tokens) {
    switch (t.kind) {
      case Token::IntDigit: {
        if (p.grouping) {
          // Grouped text contains commas and no longer matches the placeholders one to one, so the
          // first placeholder writes all of it.
          if (intIndex == 0) out += intDigits;
        } else if (intIndex == 0 && extra > 0) {
          out += intDigits.substr(0, static_cast<std::size_t>(extra) + 1);
        } else {
          int j = intIndex + extra;
          if (j >= 0) out += intDigits[static_cast<std::size_t>(j)];
        }
        intEmitted = true;
        ++intIndex;
        break;
      }
      case Token::Point:
        // Digits of a pattern without integer placeholders (".##") still show.
        if (!intEmitted && p.intPlaceholders == 0) out += intDigits;
        intEmitted = true;
        // The point disappears together with the fraction: 3 in "0.##" prints as 3.
        if (!frac.empty()) out += '.';
        break;
      case Token::FracDigit:
        if (fracIndex < static_cast<int>(frac.size())) out += frac[static_cast<std::size_t>(fracIndex)];
        ++fracIndex;
        break;
      case Token::Literal:
        out += t.text;
        break;
    }
  }
  if (hasDigits && !intEmitted) out += intDigits;
  // The minus goes before everything, leading literals included: -5 in "$0" gives -$5.
  if (withSign && d.negative && !d.IsZero()) out.insert(0, "-");
  return out;
}

// Applies the same shift and rounding as Render to a copy, so that Custom can choose the section
// by what would be shown.
bool RoundsToZero(const Pattern& p, Decimal d) {
  d.point += p.shift;
  RoundFraction(d, p.fracPlaceholders);
  return d.IsZero();
}

// Sections stand for positive, negative and zero values. With "0;(0);-", 5 gives 5, -5 gives (5),
// and 0 gives a dash, as do 0.3 and -0.3 because they round to zero. A missing or empty zero
// section falls back to the first, and an empty negative one to the first with a minus sign.
std::string Custom(const CompositeFormat::Arg& a, std::string_view pattern) {
  if (IsFloating(a) && !std::isfinite(a.d)) return NonFinite(a.d);
  Decimal d = ToDecimal(a);
  std::vector<std::string_view> sections = SplitSections(pattern);
  Pattern first = Analyze(sections[0]);
  if (sections.size() == 1) return Render(first, d, true);

  std::size_t zeroSection = sections.size() >= 3 && !sections[2].empty() ? 2 : 0;
  if (d.IsZero()) return Render(Analyze(sections[zeroSection]), d, true);
  if (d.negative && !sections[1].empty()) {
    Pattern negative = Analyze(sections[1]);
    if (RoundsToZero(negative, d)) return Render(Analyze(sections[zeroSection]), Decimal{}, true);
    // The negative section brings its own marking, such as parentheses, so the sign is dropped.
    d.negative = false;
    return Render(negative, d, false);
  }
  if (RoundsToZero(first, d)) return Render(Analyze(sections[zeroSection]), Decimal{}, true);
  return Render(first, d, true);
}

// Accepts a letter with at most two digits: "F2" gives 'F' and 2, and "F" gives -1 for no
// precision. Anything else, such as "0.0", is treated as a custom pattern.
bool IsStandardSpec(std::string_view pattern, char& letter, int& precision) {
  if (pattern.empty() || pattern.size() > 3) return false;
  char c = pattern[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (std::size_t i = 1; i < pattern.size(); ++i)
    if (pattern[i] < '0' || pattern[i] > '9') return false;
  letter = c;
  precision = pattern.size() > 1 ? std::atoi(std::string(pattern.substr(1)).c_str()) : -1;
  return true;
}

// One argument with one format; false when the argument cannot take it.
bool FormatValue(const CompositeFormat::Arg& a, std::string_view pattern, std::string& out) {
  // Text and booleans ignore their pattern, so "{0:D3}" with a string prints the string unchanged.
  if (pattern.empty() || !IsNumber(a)) {
    out = GeneralOf(a);
    return true;
  }
  char letter = 0;
  int precision = -1;
  if (IsStandardSpec(pattern, letter, precision)) return Standard(a, letter, precision, out);
  out = Custom(a, pattern);
  return true;
}

// Reports each distinct text once under a lock shared by all threads; when 256 texts are recorded,
// further ones go unreported.
void LogOnce(std::string_view format) {
  static std::mutex mutex;
  static std::unordered_set<std::string> reported;
  std::lock_guard<std::mutex> lock(mutex);
  // Bounded, so that texts built at run time cannot grow it without end.
  if (reported.size() >= 256 || !reported.insert(std::string(format)).second) return;
  engine::Log::Warning("CompositeFormat", "cannot fill format \"{}\"; unfilled items stay as written", format);
}

// Trims spaces only and leaves `value` untouched on failure.
bool ParseInt(std::string_view text, int& value) {
  std::size_t a = text.find_first_not_of(' ');
  std::size_t b = text.find_last_not_of(' ');
  if (a == std::string_view::npos) return false;
  text = text.substr(a, b - a + 1);
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Six digits at most keep the sum below a million, so it cannot overflow an int.
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = negative ? -v : v;
  return true;
}

// Fills one item "index[,alignment][:format]" (without braces).
bool FillItem(std::string_view item, const std::vector<CompositeFormat::Arg>& args, std::string& out) {
  // The colon is looked for first, so a comma inside the pattern, as in "0:#,##0", is not taken
  // for an alignment. "1,-8:F2" gives index 1, alignment -8 and pattern "F2".
  std::size_t colon = item.find(':');
  std::string_view head = item.substr(0, colon);
  std::string_view pattern = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
  std::size_t comma = head.find(',');
  int index = 0;
  int alignment = 0;
  if (!ParseInt(head.substr(0, comma), index) || index < 0) return false;
  if (comma != std::string_view::npos && !ParseInt(head.substr(comma + 1), alignment)) return false;
  if (static_cast<std::size_t>(index) >= args.size()) return false;
  std::string text;
  if (!FormatValue(args[static_cast<std::size_t>(index)], pattern, text)) return false;
  // Alignment counts bytes; the data pads only digits and ASCII.
  std::size_t width = static_cast<std::size_t>(std::abs(alignment));
  if (text.size() < width) {
    std::string pad(width - text.size(), ' ');
    // A positive alignment pads on the left and a negative one on the right: 42 with alignment 5
    // gets three spaces before it.
    text = alignment > 0 ? pad + text : text + pad;
  }
  // Appended only on success, because TryFormat writes the raw item itself after a failure.
  out += text;
  return true;
}

}  // namespace

// Keeps going after a bad item, so the result stays readable: "{0} of {1}" with the single
// argument 3 gives "3 of {1}" and false. `out` is cleared first and therefore must not be the
// string that `format` views.
bool CompositeFormat::TryFormat(std::string_view format, const std::vector<Arg>& args, std::string& out) {
  out.clear();
  out.reserve(format.size() + 16);
  bool ok = true;
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '{') {
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      std::size_t close = format.find('}', i + 1);
      // Without a closing brace the rest is copied as it stands, and scanning ends.
      if (close == std::string_view::npos) {
        out.append(format.substr(i));
        return false;
      }
      std::string_view item = format.substr(i + 1, close - i - 1);
      if (!FillItem(item, args, out)) {
        ok = false;
        out.append(format.substr(i, close - i + 1));
      }
      i = close + 1;
    } else if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        i += 2;
      } else {
        // A lone closing brace is still written, but makes the result false.
        ok = false;
        ++i;
      }
      out += '}';
    } else {
      out += c;
      ++i;
    }
  }
  return ok;
}

std::string CompositeFormat::Format(std::string_view format, const std::vector<Arg>& args) {
  std::string out;
  if (!TryFormat(format, args, out)) LogOnce(format);
  return out;
}

std::string CompositeFormat::Format(std::string_view format, std::initializer_list<Arg> args) {
  return Format(format, std::vector<Arg>(args));
}

// Falls back to the plain form without logging when the value cannot take the pattern: 5.5 with
// "D" gives 5.5.
std::string CompositeFormat::ToString(const Arg& value, std::string_view pattern) {
  std::string out;
  if (!FormatValue(value, pattern, out)) out = GeneralOf(value);
  return out;
}
