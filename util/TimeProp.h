#pragma once

#include <string>

// A name and the scaled game time at which it was made.
class TimeProp {
 public:
  TimeProp() : TimeProp("NoName") {}
  explicit TimeProp(std::string timeName);

  std::string timeName;
  float currTime = 0.0f;
};
