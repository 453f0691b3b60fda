#pragma once

namespace engine {

// Cells of one size set out in lines along a scroll axis: `perLine` cells a
// line, a line every `pitch` along the axis and a cell every `step` across
// it. The arithmetic of every recycling view of such cells (the recycling
// grid and the common scroll view's ring): which lines a scroll place
// shows, where a cell sits, how far a jump to a cell goes.
struct RecyclingLineLayout {
  float pitch = 0.0f;
  float step = 0.0f;
  int perLine = 1;

  // How many cells of `cell`, `gap` apart, fit `room` (at least one; one
  // when a cell takes no room).
  static int FitAcross(float room, float cell, float gap);

  int LineOf(int index) const { return index / perLine; }
  int ColumnOf(int index) const { return index % perLine; }
  // The lines `count` cells fill (the last one possibly part full).
  int LineCount(int count) const { return (count + perLine - 1) / perLine; }
  // How far along the axis a line starts.
  float LineStart(int line) const { return static_cast<float>(line) * pitch; }
  // How far across the axis the cell of an index starts.
  float CellAcross(int index) const { return static_cast<float>(ColumnOf(index)) * step; }
  // The lines a view `view` long holds, a part line counted whole (none
  // when lines take no room).
  int LinesIn(float view) const;
  // The first line shown by a view that starts `offset` along the axis:
  // none before the first, the first when lines take no room.
  int FirstLineAt(float offset) const;
  // The last of `lines` lines shown by a view `view` long from `offset`
  // (the last line when lines take no room).
  int LastLineAt(float offset, float view, int lines) const;
  // The scroll offset that starts the view at the line of `index`, held
  // between the list's start and `maxOffset`.
  float JumpOffset(int index, float maxOffset) const;
};

}  // namespace engine
