// A line of text in a STATIC window with a background colour of its own and,
// optionally, a sunken bevel. It is widened to its text, never wrapped, and
// kept inside its parent.
#pragma once

#include <string>

#include "forms/win_control.h"

namespace forms {

// The edge that stays where it was designed when the text needs more room
// than the design gave it (a larger font, a larger scale).
enum class TKeptEdge { Left, Right };

class TStaticText : public TWinControl {
 public:
  TStaticText(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top, int width,
              int height, bool sunken = false, TKeptEdge keptEdge = TKeptEdge::Left);
  void SetColor(COLORREF color);

 protected:
  HBRUSH ControlColor(HDC dc) override;

 private:
  clarivex::UniqueBrush background_;
};

}  // namespace forms
