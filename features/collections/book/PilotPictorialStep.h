#pragma once

#include "services/PilotStep.h"

// The pilot's "pictorial" step: opens the pictorial book, waits for its
// categories' points, shows the sample world's costume set on the costume
// page over it as a costume information button does (captured as
// "pictorial-costume", passed by when the page does not come), opens the
// housing category's first entry (its object in the turnable preview,
// captured as "pictorial-housing"; passed by when it does not come) and
// goes back to the categories, chooses the
// equipment category and, once its first
// group's entries are on the board, taps the first entry and ends on its
// page for the capture; leaving closes the page and the book. When the book, its categories or its entries do
// not come within a few seconds of frames the step passes by.
class PilotPictorialStep : public PilotStep {
 public:
  PilotPictorialStep();

  Progress Advance() override;
  void Leave() override;

 private:
  enum class Phase {
    Open, Costume, CostumeShown, CostumeClose, HousingEntries, HousingShown, HousingClose, Category, Entries, Page, Shown
  };
  Progress Wait(const char* what);
  // The housing entry given up: back to the categories.
  Progress SkipHousing(const char* what);
  Progress Next(Phase phase);

  Phase phase_ = Phase::Open;
  int framesWaited_ = 0;
  // Frames the costume page has drawn.
  int costumeDrawn_ = 0;
  bool costumeDone_ = false;
  // Frames the housing page has drawn.
  int housingDrawn_ = 0;
  bool housingDone_ = false;
};
