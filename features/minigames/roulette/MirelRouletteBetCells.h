#pragma once

#include <string>
#include <vector>

// The names of the roulette's bet cells, as the server knows them: numbers
// with two digits ("07", zero is "00"), a cell's numbers in ascending order
// joined by "_", and the twelve outside cells.
class MirelRouletteBetCells {
 public:
  static const std::vector<std::string>& StraightNumbers();
  static const std::vector<std::string>& SplitsAcrossStreets();
  static const std::vector<std::string>& SplitsWithinStreets();
  static const std::vector<std::string>& Corners();
  static const std::vector<std::string>& SixLines();
  static const std::vector<std::string>& Streets();
  static const std::vector<std::string>& Outside();
  // Every cell, in the order above (151 names).
  static const std::vector<std::string>& All();
  static std::string NumberName(int number);
};
