/*
 * Queues translation requests and works through them from Update, calling back with each result.
 * AsyncTranslate checks a request and Accept queues it; ServeNext then answers from the cache or
 * sends a web request, whose reply passes through OnAnswer to Finish. The provider is picked when
 * a run begins and stays in serving_ until the queue is empty, so a changed setting takes effect
 * with the next run. waiting_ holds the queue while a reply is due, and yield_ makes it skip one
 * update between items.
 */
#include "features/chat/translate/TranslateText.h"

#include "core/MirelHelper.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/io/HttpClient.h"
#include "engine/io/HttpResponse.h"
#include "services/SettingsFace.h"
#include "util/SingleInstance.h"

namespace {

constexpr const char* kTag = "TranslateText";
// The static data's key for the keyed services, taking the place of the
// configured one when the row exists.
constexpr int kSystemValueServiceKey = 304;

}  // namespace

TranslateText* TranslateText::Instance() {
  if (TranslateText* live = SingleInstance<TranslateText>::Get()) return live;
  engine::SceneObject* object = engine::SceneObject::Create("TranslateText");
  SingleInstance<TranslateText>::Set(object->AddComponent<TranslateText>());
  return SingleInstance<TranslateText>::Get();
}

void TranslateText::Awake() {
  http_ = std::make_unique<engine::HttpClient>(engine::HttpClient::Options{.maxTransfers = 1});
  // An instance that is already registered keeps its place.
  if (!SingleInstance<TranslateText>::Get()) SingleInstance<TranslateText>::Set(this);
}

void TranslateText::OnDestroy() {
  http_.reset();  // cancels the request in flight without a callback
  SingleInstance<TranslateText>::Release(this);
}

void TranslateText::SetConfig(TranslateProvider::Kind kind, TranslateProvider::Config config) {
  configs_[kind] = std::move(config);
}

int TranslateText::AsyncTranslate(int reqId, const std::string& source, const std::string& destination,
                                  const std::string& text, TransRequestItem::Callback callback) {
  return AsyncTranslate(reqId, source, destination, 0, static_cast<ChatCategoryType>(0), text, std::move(callback),
                        nullptr);
}

int TranslateText::AsyncTranslate(int reqId, const std::string& source, const std::string& destination,
                                  int chatType, ChatCategoryType chatCategoryType, const std::string& text,
                                  TransRequestItem::Callback callback, TransRequestItem::Callback callback_error) {
  // A refused request gets a negative code and no callback. Accepted ones get ids counting up from
  // 1, and their callbacks come from a later update, even for cached texts, so the caller has the
  // id first.
  if (!TranslateProvider::IsLanguageCode(source) || !TranslateProvider::IsLanguageCode(destination)) {
    return kMissingLanguage;
  }
  if (source == destination) return kSameLanguage;
  if (SettingsFace::Get().TranslateAPI() == TranslateProvider::None) return kTranslationOff;
  TransRequestItem item;
  item.contextId = reqId;
  item.cType = chatType;
  item.cCategoryType = chatCategoryType;
  item.chatText = text;
  item.src = source;
  item.dst = destination;
  item._callback = std::move(callback);
  item._callback_error = std::move(callback_error);
  return Accept(std::move(item));
}

int TranslateText::Accept(TransRequestItem item) {
  item.translateId = ++_translateId;
  _queRequest.push_back(std::move(item));
  if (!serving_) {
    const int kind = SettingsFace::Get().TranslateAPI();
    // The setting is a plain number, so its range is checked before it is cast to a provider.
    if (kind >= TranslateProvider::Mirel && kind <= TranslateProvider::Google) {
      serving_ = static_cast<TranslateProvider::Kind>(kind);
      yield_ = true;
    }
  }
  return _translateId;
}

void TranslateText::OnTranslateComplete(const TransRequestItem& item) {
  if (item._callback) item._callback(item);
}

void TranslateText::Update() {
  if (!serving_ || waiting_) return;
  if (yield_) {
    yield_ = false;
    return;
  }
  ServeNext();
}

void TranslateText::ServeNext() {
  if (_queRequest.empty()) {
    // Ends the run; the next accepted request reads the provider setting again.
    serving_.reset();
    return;
  }
  current_ = std::move(_queRequest.front());
  _queRequest.pop_front();
  if (const TransChatCache* hit = FindCached(*current_)) {
    current_->transText = hit->transText;
    // The callback may ask for another translation: serving_ is still set, so Accept just appends
    // to the queue.
    OnTranslateComplete(*current_);
    current_.reset();
    yield_ = true;
    return;
  }
  // A copy, so the fallback address and the key from the static data don't overwrite the stored
  // configuration.
  TranslateProvider::Config config = configs_[*serving_];
  if (config.baseUrl.empty() && *serving_ == TranslateProvider::Relay) config.baseUrl = MirelHelper::DownloadURL;
  // The relay's request carries no key, so the lookup is skipped for it.
  if (*serving_ != TranslateProvider::Relay) {
    if (const GameSystemValueData::Ptr row = GameSystemValueData::GetById(kSystemValueServiceKey)) {
      config.key = row->valueString.str();
    }
  }
  // Set before sending: if the answer came during the Send call, setting it afterwards would undo
  // OnAnswer's reset and stall the queue.
  waiting_ = true;
  engine::Ref<TranslateText> self(this);
  inFlight_ = http_->Send(TranslateProvider::Request(*serving_, config, current_->src, current_->dst, current_->chatText),
                          [self](const engine::HttpResponse& response) {
                            if (TranslateText* live = self.Get()) live->OnAnswer(response);
                          });
}

void TranslateText::OnAnswer(const engine::HttpResponse& response) {
  waiting_ = false;
  if (!current_ || !serving_) return;
  std::optional<std::string> text;
  if (response.Ok() && response.code < 400) text = TranslateProvider::Read(*serving_, response.body);
  // Cut before Finish stores it, so the cache holds the same shortened text the callback receives.
  if (text && engine::Utf8::Length(*text) > kMaxTranslationUnits) text = engine::Utf8::Prefix(*text, kMaxTranslationUnits);
  if (!text) LogFailure(response);
  // On failure the original text takes the translation's place, so the error callback still has
  // something to display.
  current_->transText = text.value_or(current_->chatText);
  Finish(text.has_value());
}

// Reads serving_ without a check, so it must be called while a run is active; OnAnswer makes sure
// of that.
void TranslateText::LogFailure(const engine::HttpResponse& response) const {
  const std::string error = response.error.empty() ? std::string("Unexpected response format.") : response.error;
  if (*serving_ != TranslateProvider::Google) {
    engine::Log::Warning(kTag, "translation failed: {} {}", response.code, error);
    return;
  }
  engine::Log::Warning(kTag, "Request failed: {}", error);
  engine::Log::Warning(kTag, "Response Code: {}", response.code);
  engine::Log::Warning(kTag, "Response Body: {}", engine::Utf8::Prefix(response.body, kMaxLoggedBodyUnits));
}

void TranslateText::Finish(bool ok) {
  // The item is moved out and current_ cleared before any callback runs, so the callback meets a
  // service that is already done with this request.
  TransRequestItem item = std::move(*current_);
  current_.reset();
  yield_ = true;
  if (ok) {
    Store(item);
    OnTranslateComplete(item);
    return;
  }
  item.error = true;
  if (item._callback_error) item._callback_error(item);
}

std::string TranslateText::CacheKey(const std::string& src, const std::string& dst, const std::string& text) {
  // Language codes cannot contain the separator, so the first two separators always mark the same
  // boundaries, whatever the text holds. Without them, "a" with "bc" and "ab" with "c" would share
  // a key.
  return src + '\x1f' + dst + '\x1f' + text;
}

const TranslateText::TransChatCache* TranslateText::FindCached(const TransRequestItem& item) {
  auto it = cache_.find(CacheKey(item.src, item.dst, item.chatText));
  if (it == cache_.end()) return nullptr;
  // A hit becomes the most recently used entry. Splicing moves the list node without invalidating
  // iterators, so the one in cache_ stays good.
  cacheOrder_.splice(cacheOrder_.begin(), cacheOrder_, it->second);
  return &*it->second;
}

void TranslateText::Store(const TransRequestItem& item) {
  const std::string key = CacheKey(item.src, item.dst, item.chatText);
  // An existing entry is kept, since a second list node for the same key would leave the first
  // without a map entry.
  if (cache_.count(key)) return;
  cacheOrder_.push_front({item.translateId, item.src, item.dst, item.chatText, item.transText});
  cache_[key] = cacheOrder_.begin();
  // At the initial size of 256, the 257th entry pushes out the least recently used one.
  if (cacheOrder_.size() <= cacheSize_) return;
  const TransChatCache& oldest = cacheOrder_.back();
  // The map entry goes first, because its key is built from the list node that pop_back destroys.
  cache_.erase(CacheKey(oldest.src, oldest.dst, oldest.text));
  cacheOrder_.pop_back();
}
