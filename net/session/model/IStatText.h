#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Data {

// One line of stat display, read-only. TextArgs is shared with whoever
// handed it over (null when absent); Text is absent until set.
class IStatText {
 public:
  using Args = std::shared_ptr<std::vector<std::string>>;

  virtual ~IStatText() = default;
  virtual std::int32_t Id() const = 0;
  virtual std::int32_t StringId() const = 0;
  virtual const std::optional<std::string>& Text() const = 0;
  virtual const Args& TextArgs() const = 0;
  virtual double FloatValue() const = 0;
  virtual double FloatMaxValue() const = 0;
  virtual double FloatDiffValue() const = 0;
  virtual double FloatLimitValue() const = 0;
  virtual std::int64_t LongValue() const = 0;
};

}  // namespace Data
