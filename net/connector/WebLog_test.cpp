/*
 * Checks the URL rule, the exact form encoding, and delivery through DEZConnector to a real HTTP
 * server on loopback. The first two tests mostly call the static helpers of WebLogUploader
 * directly. The delivery test shares its counters and fields with the server's handler thread
 * under one mutex, and a condition variable tells it when a post has arrived.
 */
#include "net/connector/WebLogUploader.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "net/connector/DEZConnector.h"

namespace {

TEST(WebLogTest, OnlyHttpsOrLocalHttp) {
  for (const char* url : {"https://logs.example.com/post", "HTTPS://x.y/", "http://127.0.0.1:8080/log",
                          "http://localhost/x", "http://[::1]:9/x"}) {
    EXPECT_TRUE(WebLogUploader::UrlAllowed(url)) << url;
  }
  for (const char* url : {"http://logs.example.com/post", "ftp://127.0.0.1/", "file:///etc/passwd", "https://",
                          "http://127.0.0.1.evil.com/", "http://user@example.com/", "javascript:alert(1)"}) {
    EXPECT_FALSE(WebLogUploader::UrlAllowed(url)) << url;
  }
  EXPECT_FALSE(DEZConnector::WebLog("http://example.com/", "n", "d", 10));
}

TEST(WebLogTest, FormFieldsInOrder) {
  EXPECT_EQ(WebLogUploader::Base64(""), "");
  EXPECT_EQ(WebLogUploader::Base64("f"), "Zg==");
  EXPECT_EQ(WebLogUploader::Base64("fo"), "Zm8=");
  EXPECT_EQ(WebLogUploader::Base64("foo"), "Zm9v");
  // Both bytes have the top bit set, so sign extension would show here. The bits split into 63, 63
  // and 56, which gives "//4" and one pad.
  EXPECT_EQ(WebLogUploader::Base64("\xff\xfe"), "//4=");
  EXPECT_EQ(WebLogUploader::FormBody(3, "ab?", "\xff\xfe"), "qsize=3&ac=YWI%2F&client=%2F%2F4%3D");
}

// A local web server that fails the first post and takes the second: the
// upload is tried again until it goes through.
TEST(WebLogTest, UploadsAndRetriesUntilTaken) {
  httplib::Server server;
  std::mutex m;
  std::condition_variable cv;
  int posts = 0;
  std::string qsize, ac, client;
  server.Post("/log", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(m);
    ++posts;
    qsize = req.get_param_value("qsize");
    ac = req.get_param_value("ac");
    client = req.get_param_value("client");
    res.status = posts == 1 ? 500 : 200;
    cv.notify_all();
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  // This may return early only because no thread runs yet: leaving the test with `serving` still
  // joinable would end the process. The later checks are EXPECTs for the same reason.
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });

  DEZConnector::Create();
  EXPECT_TRUE(DEZConnector::WebLog("http://127.0.0.1:" + std::to_string(port) + "/log", "player", "line one", 4));
  {
    std::unique_lock lock(m);
    // The wait releases the mutex so that the handler can record a post. The fields are then read
    // under the lock and belong to the latest post.
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return posts >= 2; }));
    EXPECT_EQ(qsize, "0");
    EXPECT_EQ(ac, WebLogUploader::Base64("player"));
    EXPECT_EQ(client, WebLogUploader::Base64("line one"));
  }
  EXPECT_FALSE(DEZConnector::WebLog("http://127.0.0.1:1/log", "n", "d", 0));  // max_size 0: nothing may wait
  DEZConnector::Destroy();
  // Stopping the server makes listen_after_bind return, so the join can finish before the locals
  // captured by the handler go away.
  server.stop();
  serving.join();
}

}  // namespace
