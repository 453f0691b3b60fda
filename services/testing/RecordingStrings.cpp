/*
 * Answers string lookups from a map that a test fills, marking missing keys visibly.
 */
#include "services/testing/RecordingStrings.h"

RecordingStrings::RecordingStrings() = default;
RecordingStrings::~RecordingStrings() = default;

std::string RecordingStrings::Find2(std::string_view key) {
  const auto it = texts.find(key);
  return it == texts.end() ? "W!" + std::string(key) : it->second;
}
