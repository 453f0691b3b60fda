#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/HttpHandle.h"
#include "features/chat/translate/TransRequestItem.h"
#include "features/chat/translate/TranslateProvider.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

// Translates chat texts through the web translation service the static
// data names (through the chat translation setting). Requests wait in a
// queue and are served one at a time, one a frame at most: a text already
// translated for the same pair of languages comes from the cache (the most
// recently used translations, kCacheSize at most), any other is asked of the
// service. A request that fails, times out or brings an answer that holds
// no translation gives the untranslated text to the error callback and is
// not cached. Language codes are letters, digits and "-" only; a request
// with another is refused like one without a language. Answers are plain
// text, cut to kMaxTranslationUnits code points. Main thread only.
class TranslateText : public engine::Behaviour {
 public:
  static constexpr std::size_t kCacheSize = 256;
  static constexpr std::size_t kMaxTranslationUnits = 1024;  // code points of a translation kept
  static constexpr std::size_t kMaxLoggedBodyUnits = 512;    // code points of a failed answer's body logged
  static constexpr int kMissingLanguage = -1, kSameLanguage = -2, kTranslationOff = -3;

  // The live instance; made on a new scene object "TranslateText" when
  // there is none.
  static TranslateText* Instance();

  int AsyncTranslate(int reqId, const std::string& source, const std::string& destination, const std::string& text,
                     TransRequestItem::Callback callback);
  int AsyncTranslate(int reqId, const std::string& source, const std::string& destination, int chatType,
                     ChatCategoryType chatCategoryType, const std::string& text, TransRequestItem::Callback callback,
                     TransRequestItem::Callback callback_error);
  void OnTranslateComplete(const TransRequestItem& item);

  // The address and key of a service (configuration; the relay defaults
  // to the client's web server).
  void SetConfig(TranslateProvider::Kind kind, TranslateProvider::Config config);
  // How many translations the cache keeps (kCacheSize at first).
  void SetCacheSize(std::size_t size) { cacheSize_ = size; }
  bool IsServing() const { return serving_.has_value(); }
  std::size_t Pending() const { return _queRequest.size(); }
  std::size_t CacheCount() const { return cacheOrder_.size(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct TransChatCache {
    int translateId = 0;
    std::string src, dst, text, transText;
  };
  using CacheList = std::list<TransChatCache>;

  int Accept(TransRequestItem item);
  void ServeNext();
  void OnAnswer(const engine::HttpResponse& response);
  // The web translation service's own failure lines: its error text, and
  // for the Google service also the status and the answer's body.
  void LogFailure(const engine::HttpResponse& response) const;
  void Finish(bool ok);
  const TransChatCache* FindCached(const TransRequestItem& item);
  void Store(const TransRequestItem& item);
  static std::string CacheKey(const std::string& src, const std::string& dst, const std::string& text);

  int _translateId = 0;
  std::deque<TransRequestItem> _queRequest;
  // The provider serving the queue, set while a routine runs.
  std::optional<TranslateProvider::Kind> serving_;
  std::optional<TransRequestItem> current_;
  bool waiting_ = false;  // a web request is in flight
  bool yield_ = false;    // the next item waits for the next frame
  CacheList cacheOrder_;  // most recently used first
  std::unordered_map<std::string, CacheList::iterator> cache_;
  std::size_t cacheSize_ = kCacheSize;
  std::map<int, TranslateProvider::Config> configs_;
  std::unique_ptr<engine::HttpClient> http_;
  engine::HttpHandle inFlight_;
};
