#pragma once

#include <functional>
#include <string>
#include <vector>

// The ids whose custom notices a set remembers, stored as their decimal
// texts joined by "," under the player's nickname and a suffix.
class SavedNoticeKeyList {
 public:
  explicit SavedNoticeKeyList(std::string suffix) : _suffix(std::move(suffix)) {}

  // Empties the list, forgets the cached store key and reads the list
  // again (pieces that are not numbers are skipped).
  void Reload(const std::string& nickName);
  // A new id drops the saved ids that are no longer active, is appended,
  // and the list is written and flushed; a known id changes nothing.
  void Save(int id, const std::function<bool(int)>& isActive);
  const std::vector<int>& Ids() const { return _ids; }

 private:
  const std::string& StoreKey();

  std::string _suffix;
  std::string _nickName;
  std::string _storeKey;
  std::vector<int> _ids;
};
