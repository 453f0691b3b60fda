#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::attribution {
class AttributionTracker;
}

// The attribution events of a new player's first hour and of purchases: a
// registry from write type to the event tokens registered under it (by
// origin key), written to the attribution service. Every write sends again.
class MirelMMPControl {
 public:
  static constexpr int WRITE_TYPE_DEFAULT = 0;
  static constexpr int WRITE_TYPE_START_CUTSCENE = 1;
  static constexpr int WRITE_TYPE_FINISH_CUTSCENE = 2;
  static constexpr int WRITE_TYPE_NPC_SCENE_DATA = 3;
  static constexpr int WRITE_TYPE_BUTTON_TOUCH = 4;
  static constexpr int WRITE_TYPE_ACTIVE_QUEST = 5;
  static constexpr int WRITE_TYPE_ACCPET_QUEST = 6;
  static constexpr int WRITE_TYPE_COMPLETABLE_QUEST = 7;
  static constexpr int WRITE_TYPE_COMPLETE_QUEST = 8;
  static constexpr int WRITE_TYPE_QUEST_BUTTON = 9;
  static constexpr int WRITE_TYPE_GAME_CLEAR = 10;
  static constexpr int WRITE_TYPE_BUY_PRODUCT = 11;
  static constexpr int WRITE_TYPE_START_TUTORIAL = 13;
  static constexpr int WRITE_TYPE_FINISH_TUTORIAL = 14;
  static constexpr int WRITE_TYPE_FIRST_PROLOGUE = 1001;

  // One registered event.
  struct MirelMMPData {
    // The key's hash when there is a key (registration keeps no key text).
    MirelMMPData(int type, std::string_view key, std::string_view adjustKey, bool IscheckOnce);
    void Init(int type, std::string_view adjustKey, bool IscheckOnce);
    // Sends the event (with its revenue) to `service`; nothing without one.
    // Every write sends again and clears the once flag.
    void Write(sdk::attribution::AttributionTracker* service);
    void Write(sdk::attribution::AttributionTracker* service, double price, std::string_view currency_code);

    int WriteType = 0;
    std::uint32_t KeyHash = 0;
    // Registration keeps only the key's hash.
    std::string OriginKey;
    std::string MMPKey;
    std::uint32_t MMPKeyHash = 0;
    bool IsFinished = false;
    bool IsCheckOnce = false;
  };

  // A quest's attribution event (an array of them is declared; no write
  // fills or reads it).
  struct MirelMMPQuestData {
    std::string description;
    std::string adjustKey;
    int questId = 0;
    int questState = 0;
  };
  std::vector<MirelMMPQuestData> QuestDatas;

  // Where the writes go; none while the app restarts or closes.
  void SetService(sdk::attribution::AttributionTracker* service) { service_ = service; }

  // Registers every automatic row once per run.
  void Init();
  void ADD(int writeType, std::string_view adjustKey, bool IscheckOnce) { ADD(writeType, {}, adjustKey, IscheckOnce); }
  void ADD(int writeType, std::string_view strKey, std::string_view adjustKey, bool IscheckOnce);
  // The origin key is the number's decimal text.
  void ADD(int writeType, int intKey, std::string_view adjustKey, bool IscheckOnce);
  void WRITE_DEFAULT(std::string_view adjustKey, bool IscheckOnce) {
    WRITE_WRITE_TYPE(WRITE_TYPE_DEFAULT, adjustKey, IscheckOnce);
  }
  void WRITE_WRITE_TYPE(int writeType, std::string_view adjustKey, bool IscheckOnce);
  void WRITE_DEFAULT_MANUAL_KEY(int manualKey);
  void WRITE_KEY_REGISTERED(int writeType, std::string_view strKey);
  // The event registered under an origin key's hash.
  void WRITE_KEY_REGISTERED(int writeType, int hashKey);
  void WRITE_KEY_REGISTERED(int writeType, std::string_view strKey, double price, std::string_view currency_code);
  static int GetIntType(std::string_view type);
  static std::uint32_t Hash(std::string_view text);

  bool IsInitialized = false;

 private:
  MirelMMPData* FindByKey(int writeType, std::uint32_t keyHash);

  std::map<int, std::vector<MirelMMPData>> _dicData;
  sdk::attribution::AttributionTracker* service_ = nullptr;
};
