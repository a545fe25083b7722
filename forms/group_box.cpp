/*
 * Draws a group box as a window of its own class: an etched frame whose top edge runs through the
 * middle of the caption line, with the caption painted over that edge on the box's colour.
 * WS_EX_CONTROLPARENT lets dialog navigation step into its children.
 */
#include "forms/group_box.h"

namespace forms {

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent, const std::string& caption, int left, int top,
                     int width, int height)
    : TWinControl(owner, parent) {
  // Copies the parent's colour once, at construction, so the gap behind the caption matches it;
  // later changes of the parent's colour are not followed.
  SetColor(parent->Color());
  CreateChild(RegisterOwnClass("TGroupBox"), caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
              left, top, width, height);
}

void TGroupBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Handle(), &paint);
      PaintFrame(dc);
      EndPaint(Handle(), &paint);
      message.Result = 0;
      return;
    }
    case WM_SETTEXT:
      // The default handler stores the new text first; the whole box is then redrawn so the gap
      // fits the new caption's width.
      DefaultHandler(message);
      Invalidate();
      return;
    default:
      // Other messages go straight to DefaultHandler, not to TWinControl::Dispatch.
      DefaultHandler(message);
  }
}

void TGroupBox::PaintFrame(HDC dc) {
  clarivex::SelectedObject font(dc, FontHandle());
  const std::string caption = Caption();
  SIZE text{0, 0};
  // An empty caption is measured as one space, so the frame's top sits at the same height with or
  // without a caption.
  GetTextExtentPoint32A(dc, caption.empty() ? " " : caption.c_str(), caption.empty() ? 1 : static_cast<int>(caption.size()),
                        &text);
  // Starts at half the text height, so the top edge passes through the caption's middle.
  RECT frame{0, text.cy / 2, ClientWidth(), ClientHeight()};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (caption.empty()) return;
  // The caption sits on the frame's top edge, on the box's own background.
  const int labelLeft = Scale().Pixels(8);
  // The gap runs from 8 to 4 design units past the text, and the text is drawn from 10, leaving 2
  // on each side at 96 dpi.
  RECT label{labelLeft, 0, labelLeft + text.cx + Scale().Pixels(4), text.cy};
  clarivex::UniqueBrush background(CreateSolidBrush(Color()));
  FillRect(dc, &label, background.get());
  // Transparent, so only the glyphs are drawn over the filled gap.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOutA(dc, Scale().Pixels(10), 0, caption.c_str(), static_cast<int>(caption.size()));
}

}  // namespace forms
