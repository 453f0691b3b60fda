#pragma once

// Holder of the client's shared constants.
class MirelCommon {
 public:
  // The current screen of the client; SceneLoader::CurGameMode holds one.
  class GameMode {
   public:
    static constexpr int Main = 0;
    static constexpr int Login = 1;
    static constexpr int SelectCharacter = 2;
    static constexpr int Loading = 3;
    static constexpr int Play = 4;
    static constexpr int None = 5;
  };
};
