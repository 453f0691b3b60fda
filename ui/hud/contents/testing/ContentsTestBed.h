#pragma once

// Shared set-up of the contents menu tests: the notice tests' bed (a clean
// engine on the manual clock, the view manager's bundle, the notice tree,
// recording doubles of the faces the notices call) with the contents
// menu's and the top message line's templates, the HUD menus' share with
// its shortcut nodes, and recording doubles of
// the faces the menu's buttons open contents through. The doubles are
// declared here and built in ContentsTestBed.cpp: a test includes the
// double it reads or sets.

#include <memory>
#include <string>

#include "ui/hud/notice/testing/NoticeTestBed.h"

class RecordingAssets;
class RecordingDungeons;
class RecordingQuests;
class RecordingServants;

namespace contents_test {

class ContentsTestBed : public notice_test::NoticeTestBed {
 protected:
  ContentsTestBed();
  ~ContentsTestBed() override;

  void AddTemplates() override;
  template <class T>
  void Add(const std::string& rootName) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", rootName,
                [](engine::SceneObject& root) { T::BuildTemplate(root); });
  }
  // Taps the middle of an object on the screen.
  void Tap(const engine::SceneObject* target);
  // The text of the common top message line, empty when it is not shown.
  static std::string TopLine();

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingAssets& assets;
  RecordingDungeons& dungeons;
  RecordingQuests& quests;
  RecordingServants& servants;
};

}  // namespace contents_test
