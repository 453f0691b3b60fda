#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/AssetsFace.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The split-download gauge of the skill HUD in the prologue: the bundle
// download manager's state as a percent text and a gauge fill, the report
// of the completed download (with the prologue portal it opens), and the
// download popup behind its button, all through the assets face. It
// listens to the manager only while
// a download or unpack runs; its owner removes the listener when it is
// disabled or goes. Main thread only.
class UISkillHUDDownloadGauge {
 public:
  using DownloadProgress = AssetsFace::DownloadProgress;

  engine::Ref<engine::SceneObject> _downloadObject;
  engine::Ref<engine::Image> _downloadGauge;
  engine::Ref<engine::RichTextLabel> _downloadPercentText;
  engine::Ref<engine::Button> _downloadButton;

  UISkillHUDDownloadGauge() = default;
  ~UISkillHUDDownloadGauge();
  UISkillHUDDownloadGauge(const UISkillHUDDownloadGauge&) = delete;
  UISkillHUDDownloadGauge& operator=(const UISkillHUDDownloadGauge&) = delete;

  // Entering the prologue shows the gauge in split-download mode (without
  // it the download counts as complete); leaving hides it.
  void ChangePrologueUI(bool value);
  void OnDownloadStateChanged(const DownloadProgress& data);
  void SetDownloadEvent();
  void RemoveDownloadEvent();
  // The bundle download popup in its prologue mode.
  void OnClickDownload();
  bool IsListening() const { return _registered; }

  // "DL:12.5%" while downloading, "EX:..." while unpacking.
  static std::string PercentText(const DownloadProgress& data);

 private:
  void OnAllCompleted();

  engine::EventToken _token;
  bool _registered = false;
};
