/*
 * Builds the fixed lists of bet cell names that the board uses as keys for its cell records. Each
 * list is built on its first request, kept in a function-local static and returned by const
 * reference, so later calls cost nothing and a pointer to a list stays valid. Number cells are
 * spelled through one pair of helpers, which keeps a cell's name the same in every list.
 */
#include "features/minigames/roulette/MirelRouletteBetCells.h"

#include <fmt/format.h>

#include <initializer_list>

namespace {

std::string Join(std::initializer_list<int> numbers) {
  std::string out;
  for (int n : numbers) {
    // The separator goes in front of each number but the first: {1, 4} gives "01_04".
    if (!out.empty()) out += '_';
    out += MirelRouletteBetCells::NumberName(n);
  }
  return out;
}

}  // namespace

std::string MirelRouletteBetCells::NumberName(int number) { return fmt::format("{:02}", number); }

const std::vector<std::string>& MirelRouletteBetCells::StraightNumbers() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int n = 0; n <= 36; ++n) v.push_back(NumberName(n));
    return v;
  }();
  return names;
}

const std::vector<std::string>& MirelRouletteBetCells::SplitsAcrossStreets() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    // Stops at 33, whose partner 36 is the last number.
    for (int n = 1; n <= 33; ++n) v.push_back(Join({n, n + 3}));
    return v;
  }();
  return names;
}

const std::vector<std::string>& MirelRouletteBetCells::SplitsWithinStreets() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int n = 1; n <= 35; ++n) {
      // A multiple of 3 ends its street, so 02_03 is a pair and 03_04 is not; 24 pairs remain.
      if (n % 3 != 0) v.push_back(Join({n, n + 1}));
    }
    return v;
  }();
  return names;
}

const std::vector<std::string>& MirelRouletteBetCells::Corners() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int n = 1; n <= 32; ++n) {
      // n is the lowest of the four numbers. The last corner is 32_33_35_36, and skipping
      // multiples of 3 leaves 22.
      if (n % 3 != 0) v.push_back(Join({n, n + 1, n + 3, n + 4}));
    }
    return v;
  }();
  return names;
}

const std::vector<std::string>& MirelRouletteBetCells::SixLines() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int n = 1; n <= 31; n += 3) v.push_back(Join({n, n + 1, n + 2, n + 3, n + 4, n + 5}));
    return v;
  }();
  return names;
}

const std::vector<std::string>& MirelRouletteBetCells::Streets() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int n = 1; n <= 34; n += 3) v.push_back(Join({n, n + 1, n + 2}));
    return v;
  }();
  return names;
}

const std::vector<std::string>& MirelRouletteBetCells::Outside() {
  // The order is fixed: the board's table turns index i into effect type i + 1, so "1to12" becomes
  // 1 and "red" becomes 12.
  static const std::vector<std::string> names = {"1to12", "13to24", "25to36", "3to36", "2to35", "1to34",
                                                 "1to18", "19to36", "even",   "odd",   "black", "red"};
  return names;
}

const std::vector<std::string>& MirelRouletteBetCells::All() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    // Takes pointers to the static lists, so only the names are copied: 37 + 33 + 24 + 22 + 11 +
    // 12 + 12 = 151.
    for (const auto* group : {&StraightNumbers(), &SplitsAcrossStreets(), &SplitsWithinStreets(), &Corners(),
                              &SixLines(), &Streets(), &Outside()}) {
      v.insert(v.end(), group->begin(), group->end());
    }
    return v;
  }();
  return names;
}
