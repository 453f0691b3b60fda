/*
 * The log's sink writes into this object's own list, so the destructor has to unset it. Count
 * matches whole lines, not parts of them.
 */
#include "features/minigames/arcade/testing/ArcadeLogCapture.h"

#include <algorithm>

#include "engine/core/Log.h"

ArcadeLogCapture::ArcadeLogCapture() {
  engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view text) { lines_.emplace_back(text); });
}

ArcadeLogCapture::~ArcadeLogCapture() { engine::Log::SetSink({}); }

int ArcadeLogCapture::Count(const std::string& text) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), text));
}
