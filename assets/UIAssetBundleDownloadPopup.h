#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "assets/DownloadStateData.h"
#include "assets/IAssetBundleDownloadPopupView.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "util/SingleInstance.h"

namespace ASSETBUNDLE::DOWNLOAD {

// The logic of the in-game download's progress popup: a gauge, the progress
// description, speed, remaining time, a message line and the mascot. In
// normal mode (after a login, tutorial already done) it holds the way into
// the game: the close callback gets true at All_Completed and false when a
// step fails, once per Show. In prologue mode it is an information window
// with close buttons and an OK button that starts unpacking.
//
// The UI framework's view class owns one of these, gives it its template
// elements (IAssetBundleDownloadPopupView) and forwards its life: created,
// became active / inactive, and every frame.
class UIAssetBundleDownloadPopup {
 public:
  using CloseCallback = std::function<void(bool)>;

  static constexpr const char* kTemplatePath = "GUI/Templates/AssetBundle/UIAssetBundleDownloadPopup";

  UIAssetBundleDownloadPopup(IAssetBundleDownloadPopupView& view, IAssetBundleDownloadPopupHost& host);
  ~UIAssetBundleDownloadPopup();

  void Show(bool isPrologueMode, CloseCallback callback);
  void InitControl();
  void SetDownloadState();
  void Hide();
  bool CheckValid();
  void OnClickOk();
  void OnClickCancel();
  void OnClickClose();
  void OnDownloadStateChanged(const DownloadStateData& data);

  // The view's life.
  void OnCreated() { InitControl(); }
  void OnBecameActive();
  void OnBecameInactive();
  void OnFrame();

  // Anchored root positions: [0] normal mode, [1] prologue mode.
  engine::Vector2 _rootVectorPos[2] = {{0.0f, -220.0f}, {0.0f, -280.0f}};

  // The popup of the open view, or none (the view opens one at a time).
  static UIAssetBundleDownloadPopup* Opened() { return SingleInstance<UIAssetBundleDownloadPopup>::Get(); }

  bool isInit() const { return _isInit; }
  bool isPrologueMode() const { return _isPrologueMode; }

 private:
  void WriteDownloadTexts(float percent, const DownloadStateData& data);
  std::string RemainTimeText(float eta);
  void ShowComposedText(float percent, const std::string& text);
  // Writes the progress description and remembers it as shown.
  void SetDescription(const std::string& text);

  IAssetBundleDownloadPopupView& view_;
  IAssetBundleDownloadPopupHost& host_;
  bool _isInit = false;
  bool _isPrologueMode = false;
  DownloadState _lastState = DownloadState::None;
  float _lastProgress = -1.0f;
  std::int64_t _lastCur = -1;
  std::int64_t _lastTotal = -1;
  // What the description shows.
  std::string _lastDisplayText;
  std::string FORMAT_REMAIN_TIME;
  std::string FORMAT_DOWNLOAD_SPEED;
  std::string STR_UNZIP;
  CloseCallback OnCloseEvent;
  // The failure was reported to the opener (repeated Failed reports must
  // not log the player out again and again).
  bool failureReported_ = false;
  engine::EventToken listener_;
};

}  // namespace ASSETBUNDLE::DOWNLOAD
