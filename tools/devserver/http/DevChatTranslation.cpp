/*
 * Answers the translation route from a small script that tests change while the site runs. The
 * setters, the handler and LastAsked share that script and the last request under one mutex. The
 * handler records the request and builds its answer under the lock, then waits and replies without
 * it, so a delayed answer blocks neither the setters nor other requests.
 */
#include "tools/devserver/http/DevChatTranslation.h"

#include <thread>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "tools/devserver/http/DevHttpSite.h"

namespace devserver {

void DevChatTranslation::Install(DevHttpSite& site) {
  // The handler keeps `this` and a reference to the site, so both must outlive the last request
  // served.
  site.Route("GET", "/default/chat_trans", [this, &site](const httplib::Request& q, httplib::Response& r) {
    std::chrono::milliseconds delay;
    int status;
    std::string text;
    {
      std::lock_guard lock(mutex_);
      asked_ = {q.get_param_value("src"), q.get_param_value("dst"), q.get_param_value("text"), asked_.count + 1};
      delay = delay_;
      status = status_;
      text = reply_ ? *reply_ : "[" + asked_.dst + "] {0}";
      // The search goes on behind the inserted text, so a "{0}" within the asked text is not
      // replaced again and the loop ends. With the reply "{0}, {0}" and the text "hi" the result
      // is "hi, hi".
      for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + asked_.text.size())) {
        text.replace(at, 3, asked_.text);
      }
    }
    // A delayed answer gives up early when the site stops.
    for (auto waited = std::chrono::milliseconds(0); waited < delay && !site.Stopping();
         waited += std::chrono::milliseconds(10)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    r.status = status;
    if (status != 200) return;
    r.set_content(nlohmann::json{{"src", q.get_param_value("src")}, {"dst", q.get_param_value("dst")}, {"text", text}}.dump(),
                  "application/json");
  });
}

void DevChatTranslation::SetReply(std::string reply) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

void DevChatTranslation::SetStatus(int status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

void DevChatTranslation::SetDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  delay_ = delay;
}

DevChatTranslation::Asked DevChatTranslation::LastAsked() const {
  std::lock_guard lock(mutex_);
  return asked_;
}

}  // namespace devserver
