#pragma once

#include <stdexcept>
#include <string>

// A row record that cannot be decoded (or a value that cannot be encoded).
// It leaves the query at once and reaches the query's caller.
class RecordError : public std::runtime_error {
 public:
  explicit RecordError(const std::string& message) : std::runtime_error(message) {}
};
