#pragma once

#include <cstdint>
#include <string>

// What the record helpers read of the client core's state: the character id
// text of MirelHelper and the selected dimension of MirelDimensionManager.
// The client core installs its implementation; until then the text is
// empty and the dimension key and its first slot group are 0. (The local
// player's actor id comes from MirelPlayerState.) Main thread only.
class SessionCoreService {
 public:
  virtual ~SessionCoreService() = default;
  // MirelHelper.characterIdText.
  virtual std::string characterIdText() = 0;
  // MirelDimensionManager.GetSelectedDimensionKey().
  virtual std::int32_t GetSelectedDimensionKey() = 0;
  // MirelDimensionManager.GetSelectedDimensionData().startSlotIndex.
  virtual std::int32_t GetSelectedDimensionStartSlotIndex() = 0;

  // The caller keeps the object alive while it is installed; null uninstalls.
  static void Install(SessionCoreService* service) { installed_ = service; }
  static std::string CharacterIdText() { return installed_ ? installed_->characterIdText() : std::string(); }
  static std::int32_t SelectedDimensionKey() { return installed_ ? installed_->GetSelectedDimensionKey() : 0; }
  static std::int32_t SelectedDimensionStartSlotIndex() {
    return installed_ ? installed_->GetSelectedDimensionStartSlotIndex() : 0;
  }

 private:
  static inline SessionCoreService* installed_ = nullptr;
};
