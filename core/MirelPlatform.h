#pragma once

#include <string>
#include <vector>

// What the client core asks of the device: which platform it runs on, the
// URL opener for store and notice links, and quitting the application.
// The desktop build has no store app and no browser hand-off of its own, so
// the default implementation records the links it was asked to open (the
// shell or a test reads them) and quits through the engine.
class MirelPlatform {
 public:
  enum class RuntimePlatform { Android, IPhone, WindowsPlayer, OSXPlayer, LinuxPlayer, Other };

  virtual ~MirelPlatform() = default;
  virtual RuntimePlatform Platform() const { return platform_; }
  // Android or iPhone.
  bool IsMobile() const {
    const RuntimePlatform platform = Platform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
  }
  virtual void OpenURL(const std::string& url) { openedUrls_.push_back(url); }
  virtual void Quit();
  // The app's package identifier (store deep links).
  virtual std::string ApplicationIdentifier() const { return applicationIdentifier_; }

  void SetPlatform(RuntimePlatform platform) { platform_ = platform; }
  void SetApplicationIdentifier(std::string id) { applicationIdentifier_ = std::move(id); }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  int quitCount() const { return quitCount_; }

  // The installed platform; a default desktop one when none was installed.
  static MirelPlatform& Get();
  static void Install(MirelPlatform* platform);

 private:
  RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
  std::string applicationIdentifier_ = "com.mirel.client";
  std::vector<std::string> openedUrls_;
  int quitCount_ = 0;
};
