#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/testing/HttpClientTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(HttpClientTest, GetReturnsBodyCodeAndHeaders) {
  HttpRequest request;
  request.url = Url("/headers");
  request.headers = {{"X-Ask", "42"}};
  const HttpResponse r = Run(request);
  EXPECT_EQ(r.result, HttpResult::Ok);
  EXPECT_EQ(r.code, 200);
  EXPECT_EQ(r.body, "asked 42");
  EXPECT_EQ(r.Header("x-reply"), "yes");
  EXPECT_EQ(r.Header("content-type"), "text/plain");
  EXPECT_EQ(r.Header("missing"), std::nullopt);
  EXPECT_THAT(r.error, IsEmpty());

  const HttpResponse file = Run({.url = Url("/files/hello.txt")});
  EXPECT_EQ(file.body, "hello over http");
}

TEST_F(HttpClientTest, CallbackRunsOnTheMainThread) {
  std::optional<bool> onMain;
  client_->Get(Url("/headers"), [&](const HttpResponse&) { onMain = MainThread::IsMainThread(); });
  ASSERT_TRUE(PumpUntil([&] { return onMain.has_value(); }));
  EXPECT_TRUE(*onMain);
}

TEST_F(HttpClientTest, PostSendsFormFieldsAndRawBodies) {
  HttpRequest form;
  form.method = HttpRequest::Method::Post;
  form.url = Url("/echo");
  form.form = {{"name", "a b&c=d"}, {"lang", "\xED\x95\x9C"}};
  const HttpResponse r = Run(form);
  ASSERT_EQ(r.result, HttpResult::Ok) << r.error;
  EXPECT_EQ(r.body,
            "lang=\xED\x95\x9C;name=a b&c=d;|application/x-www-form-urlencoded|"
            "name=a%20b%26c%3Dd&lang=%ED%95%9C");

  HttpRequest raw;
  raw.method = HttpRequest::Method::Post;
  raw.url = Url("/echo");
  raw.body = "{\"k\":1}";
  raw.contentType = "application/json";
  EXPECT_EQ(Run(raw).body, "|application/json|{\"k\":1}");
}

TEST_F(HttpClientTest, InvalidRequestsAreRefusedThroughTheCallback) {
  HttpRequest both;
  both.method = HttpRequest::Method::Post;
  both.url = Url("/echo");
  both.form = {{"a", "1"}};
  both.body = "x";
  EXPECT_EQ(Run(both).result, HttpResult::InvalidRequest);
  EXPECT_EQ(Run({.url = ""}).result, HttpResult::InvalidRequest);
  EXPECT_EQ(Run({.url = Url("/echo"), .form = {{"a", "1"}}}).result, HttpResult::InvalidRequest);
  EXPECT_EQ(Run({.url = "ftp://127.0.0.1/x"}).result, HttpResult::NetworkError);

  // Whatever is logged about a request leaves out credentials and the query.
  std::string logged;
  Log::SetSink([&](LogLevel, std::string_view, std::string_view text) { logged += text; });
  Run({.url = "http://user:secret@127.0.0.1/x?token=abc#frag", .body = "x"});
  Log::SetSink({});
  EXPECT_NE(logged.find("http://127.0.0.1/x"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("token"), std::string::npos) << logged;

  // A private address (an account id in its path) is left out whole.
  logged.clear();
  Log::SetSink([&](LogLevel, std::string_view, std::string_view text) { logged += text; });
  Run({.url = "http://127.0.0.1/account-42/picture", .body = "x", .privateUrl = true});
  EXPECT_NE(logged.find("refused"), std::string::npos) << logged;
  Log::SetSink({});
  EXPECT_EQ(logged.find("account-42"), std::string::npos) << logged;
}

TEST_F(HttpClientTest, DownloadWritesTheWholeFileAndNoTemporary) {
  std::vector<float> progress;
  std::optional<HttpResponse> result;
  const fs::path target = dir_ / "downloads" / "nested" / "large.bin";
  client_->Download(
      Url("/large"), target,
      [&](const HttpResponse& r) {
        result = r;
        progress.push_back(-1.0f);  // marks where the callback came
      },
      [&](float p) { progress.push_back(p); });
  ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
  ASSERT_EQ(result->result, HttpResult::Ok) << result->error;
  EXPECT_EQ(result->file, target);
  EXPECT_EQ(Files::ReadText(target), LargeBody());
  EXPECT_THAT(*Files::List(target.parent_path()), ElementsAre("large.bin"));

  // Rising values, ending in exactly one 1 just before the callback.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress[progress.size() - 1], -1.0f);
  EXPECT_EQ(progress[progress.size() - 2], 1.0f);
  for (std::size_t i = 1; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i - 1], progress[i]);
  EXPECT_GT(progress[0], 0.0f);
}

TEST_F(HttpClientTest, DownloadReportsTheBytesReceivedEndingWithTheWholeCount) {
  std::vector<std::int64_t> received;
  std::optional<HttpResponse> result;
  client_->Download(
      Url("/large"), dir_ / "large.bin",
      [&](const HttpResponse& r) {
        result = r;
        received.push_back(-1);  // marks where the callback came
      },
      {}, [&](std::int64_t bytes) { received.push_back(bytes); });
  ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
  ASSERT_EQ(result->result, HttpResult::Ok) << result->error;
  ASSERT_GE(received.size(), 2u);
  EXPECT_EQ(received[received.size() - 1], -1);
  EXPECT_EQ(received[received.size() - 2], static_cast<std::int64_t>(kLargeSize));
  for (std::size_t i = 1; i + 1 < received.size(); ++i) EXPECT_LE(received[i - 1], received[i]);
  EXPECT_GT(received[0], 0);
}

TEST_F(HttpClientTest, NotFoundIsAnHttpErrorAndLeavesNoFile) {
  const HttpResponse r = Run({.url = Url("/files/missing.txt")});
  EXPECT_EQ(r.result, HttpResult::HttpError);
  EXPECT_EQ(r.code, 404);
  EXPECT_FALSE(r.Ok());

  std::optional<HttpResponse> download;
  std::vector<float> progress;
  client_->Download(
      Url("/files/missing.txt"), dir_ / "downloads" / "missing.txt",
      [&](const HttpResponse& d) { download = d; }, [&](float p) { progress.push_back(p); });
  ASSERT_TRUE(PumpUntil([&] { return download.has_value(); }));
  EXPECT_EQ(download->result, HttpResult::HttpError);
  EXPECT_EQ(download->code, 404);
  EXPECT_TRUE(download->file.empty());
  EXPECT_THAT(Downloads(), IsEmpty());
  EXPECT_THAT(progress, IsEmpty());
}

TEST_F(HttpClientTest, DownloadThatCannotBeStoredIsAFileError) {
  ASSERT_TRUE(Files::WriteText(dir_ / "downloads" / "plain", "x"));
  ASSERT_TRUE(Files::MakeDirs(dir_ / "downloads" / "folder" / "inside"));
  // The folder cannot be made; the finished file cannot replace a folder.
  for (const fs::path& target :
       {dir_ / "downloads" / "plain" / "x.bin", dir_ / "downloads" / "folder"}) {
    SCOPED_TRACE(target.string());
    const HttpResponse r = Run({.url = Url("/files/hello.txt"), .downloadTo = target});
    EXPECT_EQ(r.result, HttpResult::FileError);
    EXPECT_FALSE(r.error.empty());
  }
  EXPECT_THAT(Downloads(), ElementsAre("folder", "plain"));
  EXPECT_THAT(*Files::List(dir_ / "downloads" / "folder"), ElementsAre("inside"));
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
  const int port = site_->Port();
  site_->Stop();
  const HttpResponse r = Run({.url = "http://127.0.0.1:" + std::to_string(port) + "/x",
                              .connectTimeout = 200ms});
  EXPECT_EQ(r.result, HttpResult::NetworkError);
  EXPECT_EQ(r.code, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, SlowAnswerTimesOut) {
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse r = Run({.url = Url("/slow"), .timeout = 200ms});
  EXPECT_EQ(r.result, HttpResult::TimedOut);
  EXPECT_FALSE(r.error.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
}

TEST_F(HttpClientTest, StalledDownloadTimesOutAndLeavesNoFile) {
  HttpRequest request;
  request.url = Url("/stall");
  request.downloadTo = dir_ / "downloads" / "stalled.bin";
  request.timeout = 0ms;
  request.stallTimeout = 200ms;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse r = Run(request);
  EXPECT_EQ(r.result, HttpResult::TimedOut);
  EXPECT_EQ(r.code, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
  EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(HttpClientTest, CancelledDownloadReportsOnceAndLeavesNoFile) {
  int calls = 0;
  HttpResult result = HttpResult::Ok;
  bool cancelled = false;
  std::vector<std::string> partial;
  HttpHandle handle;
  const fs::path target = dir_ / "downloads" / "stalled.bin";
  handle = client_->Download(
      Url("/stall"), target,
      [&](const HttpResponse& r) {
        ++calls;
        result = r.result;
      },
      [&](float p) {
        // Part of the body is on the disk now; cancel mid-transfer.
        if (p > 0.0f && !cancelled) {
          partial = Downloads();
          cancelled = handle.Cancel();
        }
      });
  ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
  EXPECT_TRUE(cancelled);
  ASSERT_EQ(partial.size(), 1u);
  EXPECT_THAT(partial[0], ::testing::StartsWith(".stalled.bin.part-"));
  EXPECT_EQ(result, HttpResult::Cancelled);
  EXPECT_FALSE(handle.Cancel());  // already cancelled
  PumpFor(50ms);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(HttpClientTest, CancelBeforeStartAndAfterFinish) {
  int calls = 0;
  std::optional<HttpResult> result;
  HttpHandle early = client_->Get(Url("/headers"), [&](const HttpResponse& r) {
    ++calls;
    result = r.result;
  });
  EXPECT_TRUE(early.Cancel());
  ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, HttpResult::Cancelled);

  result.reset();
  HttpHandle late = client_->Get(Url("/headers"), [&](const HttpResponse& r) {
    ++calls;
    result = r.result;
  });
  ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, HttpResult::Ok);
  EXPECT_FALSE(late.Cancel());
  PumpFor(20ms);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(HttpHandle().Cancel());
}

TEST_F(HttpClientTest, RequestsRunSideBySide) {
  // The slow request holds one transfer; the others still complete.
  int slowCalls = 0;
  client_->Get(Url("/slow"), [&](const HttpResponse&) { ++slowCalls; });
  int done = 0;
  for (int i = 0; i < 6; ++i) {
    client_->Get(Url("/headers"), [&](const HttpResponse& r) { done += r.Ok() ? 1 : 0; });
  }
  ASSERT_TRUE(PumpUntil([&] { return done == 6; }));
  EXPECT_EQ(slowCalls, 0);
  release_ = true;
  ASSERT_TRUE(PumpUntil([&] { return slowCalls == 1; }));
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWithoutCallbacksOrFiles) {
  int calls = 0;
  client_->Download(Url("/stall"), dir_ / "downloads" / "a.bin",
                    [&](const HttpResponse&) { ++calls; });
  HttpHandle slow = client_->Get(Url("/slow"), [&](const HttpResponse&) { ++calls; });
  // A finished request whose callback is posted but not yet run is dropped too.
  client_->Get(Url("/headers"), [&](const HttpResponse&) { ++calls; });
  std::this_thread::sleep_for(100ms);  // let the transfers get going
  const auto start = std::chrono::steady_clock::now();
  client_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
  PumpFor(50ms);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(slow.Cancel());  // outliving the client is safe
  EXPECT_THAT(Downloads(), IsEmpty());
}

}  // namespace
}  // namespace engine
