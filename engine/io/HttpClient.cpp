#include "engine/io/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"

namespace engine {
// A request as the worker keeps it; in a named namespace because the
// client's core holds such records.
namespace http_client_detail {

using PhasePtr = std::shared_ptr<std::atomic<int>>;
using AlivePtr = std::shared_ptr<std::atomic<bool>>;

struct Job {
  HttpRequest request;
  HttpClient::Callback callback;
  PhasePtr phase;
  AlivePtr alive;
  std::chrono::milliseconds progressInterval{100};

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string postData;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpResponse response;

  int fd = -1;
  std::filesystem::path tempPath;  // cleared once renamed into place
  std::string fileError;

  // The stall limit counts from here; moved on by every header and body byte.
  std::chrono::steady_clock::time_point lastDataAt{};

  std::shared_ptr<std::function<void(float)>> progress;
  float lastProgress = 0.0f;
  std::chrono::steady_clock::time_point lastProgressAt{};
  std::shared_ptr<std::function<void(std::int64_t)>> received;
  std::int64_t lastReceived = 0;
  std::chrono::steady_clock::time_point lastReceivedAt{};

  Job() = default;
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  ~Job() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
    if (fd >= 0) ::close(fd);
    if (!tempPath.empty()) ::unlink(tempPath.c_str());
  }

  bool downloading() const { return !request.downloadTo.empty(); }
};

}  // namespace http_client_detail

namespace {

using http_client_detail::AlivePtr;
using http_client_detail::PhasePtr;

constexpr std::string_view kHttpClientTag = "http";
// How much of an error page a download keeps in the response body.
constexpr std::size_t kErrorBodyLimit = 64 * 1024;

// The life of a request, shared by the worker and the handles. Exactly one
// side moves it away from Active, which decides who reports the outcome.
enum Phase : int { kActive, kCancelled, kFinished };

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The URL without credentials, query or fragment: those may carry tokens,
// which never go to the log.
std::string ForLog(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t scheme = url.find("://");
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t at = url.find('@', hostStart);
  if (at != std::string_view::npos && at < url.find('/', hostStart)) {
    return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
  }
  return std::string(url);
}

std::string ForLog(const HttpRequest& request) {
  return request.privateUrl ? std::string("(a private address)") : ForLog(request.url);
}

using http_client_detail::Job;

void PostResult(Job& job) {
  if (job.received && job.response.Ok()) {
    curl_off_t whole = 0;
    if (job.easy) curl_easy_getinfo(job.easy, CURLINFO_SIZE_DOWNLOAD_T, &whole);
    const std::int64_t count = std::max<std::int64_t>(whole, job.lastReceived);
    MainThread::Post([alive = job.alive, received = job.received, count] {
      if (*alive) (*received)(count);
    });
  }
  if (job.progress && job.response.Ok() && job.lastProgress < 1.0f) {
    MainThread::Post([alive = job.alive, progress = job.progress] {
      if (*alive) (*progress)(1.0f);
    });
  }
  MainThread::Post([alive = job.alive, callback = std::move(job.callback),
                    response = std::move(job.response)] {
    if (*alive && callback) callback(response);
  });
}

void PostCancelled(Job& job) {
  job.response = HttpResponse{};
  job.response.result = HttpResult::Cancelled;
  job.response.error = "cancelled";
  PostResult(job);
}

void PostFailure(Job& job, HttpResult result, std::string error) {
  int expected = kActive;
  if (!job.phase->compare_exchange_strong(expected, kFinished)) {
    PostCancelled(job);  // a cancel that already returned true decides
    return;
  }
  job.response.result = result;
  job.response.error = std::move(error);
  PostResult(job);
}

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  const std::size_t length = size * count;
  job.lastDataAt = std::chrono::steady_clock::now();
  if (!job.downloading()) {
    job.response.body.append(data, length);
    return length;
  }
  long code = 0;
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &code);
  if (code < 200 || code >= 300) {
    // An error page: keep its start for the caller, never in the file.
    const std::size_t room = kErrorBodyLimit - std::min(kErrorBodyLimit, job.response.body.size());
    job.response.body.append(data, std::min(room, length));
    return length;
  }
  for (std::size_t done = 0; done < length;) {
    ssize_t n = ::write(job.fd, data + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      job.fileError = "cannot write " + job.tempPath.string() + ": " + std::strerror(errno);
      return 0;  // makes curl stop with CURLE_WRITE_ERROR
    }
    done += static_cast<std::size_t>(n);
  }
  return length;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  job.lastDataAt = std::chrono::steady_clock::now();
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    job.response.headers.clear();  // a new response: after a redirect or a 100
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    job.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

void PostFraction(Job& job, curl_off_t total, curl_off_t now, std::chrono::steady_clock::time_point at) {
  if (!job.progress || total <= 0) return;
  const float fraction =
      static_cast<float>(static_cast<double>(std::min(now, total)) / static_cast<double>(total));
  // Values short of 1 only: the 1 is reported once the transfer succeeded.
  if (fraction <= job.lastProgress || fraction >= 1.0f ||
      at - job.lastProgressAt < job.progressInterval) {
    return;
  }
  job.lastProgress = fraction;
  job.lastProgressAt = at;
  MainThread::Post([alive = job.alive, phase = job.phase, progress = job.progress, fraction] {
    if (*alive && phase->load() != kCancelled) (*progress)(fraction);
  });
}

void PostReceived(Job& job, curl_off_t now, std::chrono::steady_clock::time_point at) {
  if (!job.received || now <= job.lastReceived || at - job.lastReceivedAt < job.progressInterval) return;
  job.lastReceived = now;
  job.lastReceivedAt = at;
  MainThread::Post([alive = job.alive, phase = job.phase, received = job.received, count = std::int64_t{now}] {
    if (*alive && phase->load() != kCancelled) (*received)(count);
  });
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  Job& job = *static_cast<Job*>(user);
  if (job.phase->load() == kCancelled) return 1;  // abort the transfer
  if (!job.progress && !job.received) return 0;
  long code = 0;
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &code);
  if (code < 200 || code >= 300) return 0;  // an error page is no progress
  const auto at = std::chrono::steady_clock::now();
  PostFraction(job, total, now, at);
  PostReceived(job, now, at);
  return 0;
}

std::string Validate(const HttpRequest& request) {
  if (request.url.empty()) return "no URL";
  if (request.method == HttpRequest::Method::Get && (!request.form.empty() || !request.body.empty())) {
    return "form fields and a body need POST";
  }
  if (!request.form.empty() && !request.body.empty()) return "both form fields and a raw body";
  return {};
}

std::string EncodeForm(CURL* easy, const std::vector<std::pair<std::string, std::string>>& form) {
  std::string out;
  auto append = [&](const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    if (escaped) out += escaped;
    curl_free(escaped);
  };
  for (const auto& [key, value] : form) {
    if (!out.empty()) out += '&';
    append(key);
    out += '=';
    append(value);
  }
  return out;
}

bool OpenDownload(Job& job) {
  const std::filesystem::path& target = job.request.downloadTo;
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  if (target.filename().empty()) {
    job.fileError = "no file name in " + target.string();
    return false;
  }
  if (!Files::MakeDirs(dir, &job.fileError)) return false;
  std::string pattern = (dir / ("." + target.filename().string() + ".part-XXXXXX")).string();
  job.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (job.fd < 0) {
    job.fileError = "cannot create a file in " + dir.string() + ": " + std::strerror(errno);
    return false;
  }
  ::fchmod(job.fd, 0644);
  job.tempPath = pattern;
  return true;
}

// Prepares the transfer; on failure the job's response says why.
bool Setup(Job& job) {
  HttpRequest& request = job.request;
  job.easy = curl_easy_init();
  if (!job.easy) {
    job.response.result = HttpResult::NetworkError;
    job.response.error = "cannot create a transfer";
    return false;
  }
  if (job.downloading() && !OpenDownload(job)) {
    job.response.result = HttpResult::FileError;
    job.response.error = job.fileError;
    return false;
  }
  CURL* e = job.easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnWrite);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &job);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &job);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);

  bool hasContentType = false;
  for (const auto& [name, value] : request.headers) {
    hasContentType = hasContentType || SameName(name, "Content-Type");
    job.headerList = curl_slist_append(job.headerList, (name + ": " + value).c_str());
  }
  if (request.method == HttpRequest::Method::Post) {
    if (request.form.empty()) {
      job.postData = request.body;
      if (!hasContentType) {
        job.headerList =
            curl_slist_append(job.headerList, ("Content-Type: " + request.contentType).c_str());
      }
    } else {
      job.postData = EncodeForm(e, request.form);  // curl sends it as url-encoded
    }
    // No "Expect: 100-continue" round trip before the body.
    job.headerList = curl_slist_append(job.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.postData.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, job.postData.data());
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headerList);
  return true;
}

// Turns the transfer's end into the response; the transfer is already out of
// the multi handle.
void Finish(Job& job, CURLcode code) {
  HttpResponse& r = job.response;
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &r.code);
  if (code == CURLE_OK) {
    r.result = (r.code >= 200 && r.code < 300) ? HttpResult::Ok : HttpResult::HttpError;
    if (!r.Ok()) r.error = "HTTP " + std::to_string(r.code);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.result = HttpResult::TimedOut;
  } else if (code == CURLE_WRITE_ERROR && !job.fileError.empty()) {
    r.result = HttpResult::FileError;
    r.error = job.fileError;
  } else {
    r.result = HttpResult::NetworkError;
  }
  if (r.error.empty() && code != CURLE_OK) {
    r.error = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(code);
  }
  if (job.fd >= 0) {
    if (r.Ok() && ::fsync(job.fd) != 0) {
      r.result = HttpResult::FileError;
      r.error = "cannot write " + job.tempPath.string() + ": " + std::strerror(errno);
    }
    if (::close(std::exchange(job.fd, -1)) != 0 && r.Ok()) {
      r.result = HttpResult::FileError;
      r.error = "cannot write " + job.tempPath.string() + ": " + std::strerror(errno);
    }
  }
  int expected = kActive;
  if (!job.phase->compare_exchange_strong(expected, kFinished)) {
    PostCancelled(job);  // the handle got there first; the job drops the file
    return;
  }
  if (job.downloading()) {
    if (r.Ok()) {
      if (::rename(job.tempPath.c_str(), job.request.downloadTo.c_str()) == 0) {
        job.tempPath.clear();
        r.file = job.request.downloadTo;
      } else {
        r.result = HttpResult::FileError;
        r.error = "cannot create " + job.request.downloadTo.string() + ": " + std::strerror(errno);
      }
    }
  }
  if (!r.Ok()) {
    Log::Debug(kHttpClientTag, "{} {}: {}", HttpResponse::ResultName(r.result), ForLog(job.request),
               r.error);
  }
  PostResult(job);
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Core {
  explicit Core(Options o) : options(o), multi(curl_multi_init()) {}
  ~Core() {
    if (multi) curl_multi_cleanup(multi);
  }
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  void Run();
  void EndStalled(std::map<CURL*, std::unique_ptr<Job>>& active);
  int PollTimeout(const std::map<CURL*, std::unique_ptr<Job>>& active) const;
  void Wake() {
    if (multi) curl_multi_wakeup(multi);
  }

  const Options options;
  CURLM* const multi;
  AlivePtr alive = std::make_shared<std::atomic<bool>>(true);

  std::mutex mutex;
  std::deque<std::unique_ptr<Job>> queue;
  bool stop = false;
};

void HttpClient::Core::Run() {
  std::map<CURL*, std::unique_ptr<Job>> active;
  const std::size_t maxActive = static_cast<std::size_t>(std::max(1, options.maxTransfers));
  while (true) {
    std::vector<std::unique_ptr<Job>> cancelled;
    std::vector<std::unique_ptr<Job>> starting;
    {
      std::lock_guard lock(mutex);
      if (stop) break;
      for (auto it = queue.begin(); it != queue.end();) {
        if ((*it)->phase->load() == kCancelled) {
          cancelled.push_back(std::move(*it));
          it = queue.erase(it);
        } else {
          ++it;
        }
      }
      while (!queue.empty() && active.size() + starting.size() < maxActive) {
        starting.push_back(std::move(queue.front()));
        queue.pop_front();
      }
    }
    for (auto& job : cancelled) PostCancelled(*job);
    for (auto& job : starting) {
      if (!Setup(*job)) {
        PostFailure(*job, job->response.result, job->response.error);
        continue;
      }
      CURL* easy = job->easy;
      job->lastDataAt = std::chrono::steady_clock::now();
      curl_multi_add_handle(multi, easy);
      active.emplace(easy, std::move(job));
    }
    for (auto it = active.begin(); it != active.end();) {
      if (it->second->phase->load() == kCancelled) {
        curl_multi_remove_handle(multi, it->first);
        PostCancelled(*it->second);
        it = active.erase(it);
      } else {
        ++it;
      }
    }
    EndStalled(active);

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      const CURLcode code = msg->data.result;
      auto node = active.extract(easy);
      curl_multi_remove_handle(multi, easy);
      if (!node.empty()) Finish(*node.mapped(), code);
    }
    curl_multi_poll(multi, nullptr, 0, PollTimeout(active), nullptr);
  }

  // Shutting down: whatever is left ends without a callback. Marking it
  // cancelled makes a late HttpHandle::Cancel report false.
  for (auto& [easy, job] : active) {
    job->phase->store(kCancelled);
    curl_multi_remove_handle(multi, easy);
  }
  active.clear();
  std::lock_guard lock(mutex);
  for (auto& job : queue) job->phase->store(kCancelled);
  queue.clear();
}

// Ends, as timed out, the transfers that received nothing for their stall
// limit. Done here rather than with curl's low-speed limit, which counts in
// whole seconds.
void HttpClient::Core::EndStalled(std::map<CURL*, std::unique_ptr<Job>>& active) {
  const auto now = std::chrono::steady_clock::now();
  for (auto it = active.begin(); it != active.end();) {
    Job& job = *it->second;
    const auto limit = job.request.stallTimeout;
    if (limit.count() <= 0 || now - job.lastDataAt < limit) {
      ++it;
      continue;
    }
    curl_multi_remove_handle(multi, it->first);
    std::snprintf(job.errorBuffer, sizeof job.errorBuffer, "no data for %lld ms",
                  static_cast<long long>(limit.count()));
    Finish(job, CURLE_OPERATION_TIMEDOUT);
    it = active.erase(it);
  }
}

// Long enough to idle, short enough to notice the next stall in time.
int HttpClient::Core::PollTimeout(const std::map<CURL*, std::unique_ptr<Job>>& active) const {
  auto wait = std::chrono::milliseconds(1000);
  const auto now = std::chrono::steady_clock::now();
  for (const auto& [easy, job] : active) {
    const auto limit = job->request.stallTimeout;
    if (limit.count() <= 0) continue;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(job->lastDataAt + limit - now);
    wait = std::min(wait, std::max(left + std::chrono::milliseconds(1), std::chrono::milliseconds(1)));
  }
  return static_cast<int>(wait.count());
}

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) {
  InitCurlOnce();
  core_ = std::make_shared<Core>(options);
  if (!core_->multi) {
    Log::Error(kHttpClientTag, "cannot create a curl multi handle; requests will fail");
    return;
  }
  worker_ = std::thread([core = core_] { core->Run(); });
}

HttpClient::~HttpClient() {
  core_->alive->store(false);
  {
    std::lock_guard lock(core_->mutex);
    core_->stop = true;
  }
  core_->Wake();
  if (worker_.joinable()) worker_.join();
}

HttpHandle HttpClient::Send(HttpRequest request, Callback done) {
  auto job = std::make_unique<Job>();
  job->phase = std::make_shared<std::atomic<int>>(kActive);
  job->alive = core_->alive;
  job->progressInterval = core_->options.progressInterval;
  if (request.onProgress) {
    job->progress = std::make_shared<std::function<void(float)>>(std::move(request.onProgress));
  }
  if (request.onReceived) {
    job->received = std::make_shared<std::function<void(std::int64_t)>>(std::move(request.onReceived));
  }
  job->request = std::move(request);
  job->callback = std::move(done);
  PhasePtr phase = job->phase;

  std::string invalid = Validate(job->request);
  if (invalid.empty() && !core_->multi) invalid = "the HTTP client could not start";
  if (!invalid.empty()) {
    Log::Warning(kHttpClientTag, "refused request to \"{}\": {}", ForLog(job->request), invalid);
    PostFailure(*job, HttpResult::InvalidRequest, std::move(invalid));
    return HttpHandle([] { return false; });
  }
  {
    std::lock_guard lock(core_->mutex);
    core_->queue.push_back(std::move(job));
  }
  core_->Wake();
  std::weak_ptr<Core> weak = core_;
  return HttpHandle([phase, weak] {
    int expected = kActive;
    if (!phase->compare_exchange_strong(expected, kCancelled)) return false;
    if (auto core = weak.lock()) core->Wake();
    return true;
  });
}

HttpHandle HttpClient::Get(std::string url, Callback done) {
  HttpRequest request;
  request.url = std::move(url);
  return Send(std::move(request), std::move(done));
}

HttpHandle HttpClient::Download(std::string url, std::filesystem::path target, Callback done,
                                std::function<void(float)> progress,
                                std::function<void(std::int64_t)> received) {
  HttpRequest request;
  request.url = std::move(url);
  request.downloadTo = std::move(target);
  request.timeout = std::chrono::milliseconds(0);
  request.onProgress = std::move(progress);
  request.onReceived = std::move(received);
  return Send(std::move(request), std::move(done));
}

}  // namespace engine
