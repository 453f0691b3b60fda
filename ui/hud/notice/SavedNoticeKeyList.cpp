/*
 * Keeps a per-player list of notice ids in the preferences as text such as "12,7". Reload has to
 * run first, since it sets the nickname from which StoreKey builds the key that both reading and
 * writing use.
 */
#include "ui/hud/notice/SavedNoticeKeyList.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

void SavedNoticeKeyList::Reload(const std::string& nickName) {
  _ids.clear();
  _storeKey.clear();
  _nickName = nickName;
  const std::string text = engine::Prefs::Instance().GetString(StoreKey());
  std::size_t start = 0;
  // The bound includes size() so that a last piece is read too; "12,x,7" gives 12 and 7, and an
  // empty text gives one empty piece, which is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    int id = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [ptr, error] = std::from_chars(first, last, id);
    if (first != last && error == std::errc() && ptr == last) _ids.push_back(id);
    start = end + 1;
  }
}

void SavedNoticeKeyList::Save(int id, const std::function<bool(int)>& isActive) {
  if (std::find(_ids.begin(), _ids.end(), id) != _ids.end()) return;
  // Walks backwards so that an erase does not shift the indexes still to be visited.
  for (std::size_t i = _ids.size(); i-- > 0;)
    if (!isActive(_ids[i])) _ids.erase(_ids.begin() + static_cast<std::ptrdiff_t>(i));
  _ids.push_back(id);
  std::string joined;
  for (int saved : _ids) {
    if (!joined.empty()) joined += ',';
    joined += std::to_string(saved);
  }
  engine::Prefs::Instance().SetString(StoreKey(), joined);
  engine::Prefs::Instance().Save();
}

const std::string& SavedNoticeKeyList::StoreKey() {
  if (_storeKey.empty()) {
    if (_nickName.empty()) engine::Log::Warning("MirelCustumNotice", "not found nickname of controlActor");
    _storeKey = _nickName + _suffix;
  }
  return _storeKey;
}
