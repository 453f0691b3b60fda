#pragma once

#include <string>

// A whisper target of the chat panels.
struct WhisperUserData {
  std::string nickname;
};
