#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// .NET-style composite formatting with the invariant culture, for the format
// texts that static data and localised strings carry:
//
//   CompositeFormat::Format("{0:0.##} / {1:N0}", {1.5, 12000})  ->  "1.5 / 12,000"
//
// Format items are {index[,alignment][:format]}; "{{" and "}}" are literal
// braces. Numbers take the standard formats C, D, E, F, G, N, P, R, X (with
// an optional precision) and the custom patterns built of 0 # . , % ‰ ; with
// quoted or escaped literals. Texts and bools ignore the format.
//
// Rounding: a double keeps 15 significant digits (a float 7), then rounds
// half away from zero, so 1.005 with "0.##" gives "1.01" and 2.5 with "0"
// gives "3"; a value that rounds to zero never shows a minus sign.
//
// Errors never throw: an item with a bad index, a missing argument, a broken
// brace or a format its argument cannot take stays in the result exactly as
// written, and the format text is logged once as a warning (tag
// "CompositeFormat"). TryFormat tells the caller instead of logging.
class CompositeFormat {
 public:
  struct Arg {
    enum class Kind { Int, UInt, Double, Float, String, Bool };

    Kind kind = Kind::String;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0.0;
    bool b = false;
    std::string s;

    Arg() = default;
    template <std::signed_integral I>
      requires(!std::same_as<I, char>)
    Arg(I v) : kind(Kind::Int), i(v) {}
    template <std::unsigned_integral U>
      requires(!std::same_as<U, bool>)
    Arg(U v) : kind(Kind::UInt), u(v) {}
    Arg(double v) : kind(Kind::Double), d(v) {}
    Arg(float v) : kind(Kind::Float), d(v) {}
    Arg(bool v) : kind(Kind::Bool), b(v) {}
    Arg(char c) : kind(Kind::String), s(1, c) {}
    Arg(const char* v) : kind(Kind::String), s(v ? v : "") {}
    Arg(std::string v) : kind(Kind::String), s(std::move(v)) {}
    Arg(std::string_view v) : kind(Kind::String), s(v) {}
  };

  static std::string Format(std::string_view format, const std::vector<Arg>& args);
  static std::string Format(std::string_view format, std::initializer_list<Arg> args);

  // As Format, without the log line: false when some item could not be
  // filled (out then holds the partly filled text).
  static bool TryFormat(std::string_view format, const std::vector<Arg>& args, std::string& out);

  // One value with one format, as value.ToString(pattern) does ("N0", "0.##",
  // "" for the general form). An unusable pattern gives the general form.
  static std::string ToString(const Arg& value, std::string_view pattern = {});
};
