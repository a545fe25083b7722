// A control with a real window: forms, buttons, labels and panels are all
// windows that UI automation and screen readers can see. Windows of our own
// classes route their messages through the virtual Dispatch; standard
// controls report to their parent, which hands the notification back to the
// control object.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "forms/component.h"
#include "forms/design_scale.h"
#include "forms/font.h"

namespace forms {

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

class TWinControl : public TComponent {
 public:
  TWinControl(TComponent* owner, TWinControl* parent);
  ~TWinControl() override;

  HWND Handle() const { return handle_; }
  TWinControl* Parent() const { return parent_; }
  static TWinControl* FromHandle(HWND window);

  // Bounds relative to the parent's client area (the screen for top-level
  // windows).
  void SetBounds(int left, int top, int width, int height);
  RECT BoundsRect() const;
  int Left() const { return BoundsRect().left; }
  int Top() const { return BoundsRect().top; }
  int Width() const;
  int Height() const;
  int ClientWidth() const;
  int ClientHeight() const;

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetVisible(bool visible);
  bool Visible() const;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void SetEnabled(bool enabled);
  bool Enabled() const;
  void Invalidate();

  // A tooltip shown while the pointer rests on the control; screen readers
  // read it too. Empty: none.
  void SetHint(const std::string& hint);
  std::string Hint() const { return hint_; }

  // The font as designed (heights in 96-dpi pixels).
  TFont& Font() { return font_; }
  // The GDI font the control shows its text in: Font at the form's scale.
  HFONT FontHandle();
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);

  // The form's scale, which its controls share.
  const DesignScale& Scale() const { return scale_; }
  // A child's rectangle, given in design units relative to this control's
  // client area, in pixels of that client area.
  RECT ChildRect(int left, int top, int width, int height) const;

  // Message handling of windows of our own classes; the default handles the
  // library's own needs and leaves the rest to DefWindowProc.
  virtual void Dispatch(TMessage& message);

 protected:
  // Creates the window. For our own classes pass a class registered with
  // RegisterOwnClass, so that the window's messages reach Dispatch.
  void CreateHandle(const char* className, const std::string& caption, DWORD style, DWORD exStyle, int left,
                    int top, int width, int height, HWND parentOrOwner);
  // Creates a child window of the parent from its design rectangle, placed
  // and sized at the form's scale.
  void CreateChild(const char* className, const std::string& caption, DWORD style, DWORD exStyle, int left, int top,
                   int width, int height);
  // Forms set the scale of the screen before they create their window;
  // their controls take it over.
  void SetScale(const DesignScale& scale) { scale_ = scale; }
  // Registers a class whose window procedure routes to Dispatch (once per
  // class name); returns the name.
  static const char* RegisterOwnClass(const char* className, UINT classStyle = CS_DBLCLKS);

  // A standard child control's notification (WM_COMMAND code) and colours.
  virtual void Notify(WORD /*code*/) {}
  virtual HBRUSH ControlColor(HDC dc);
  // Paints what windowless pictures the control shows; called from
  // WM_ERASEBKGND of our own classes after the background is filled.
  virtual void PaintBackground(HDC dc);

  void DefaultHandler(TMessage& message);
  void ApplyFont();

 private:
  static LRESULT CALLBACK OwnClassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  TWinControl* parent_;
  bool ownClass_ = false;
  TFont font_;
  std::optional<TFont> scaledFont_;  // font_ at scale_, made on first use after each change
  DesignScale scale_;
  // Where this control's client area lies in its form's, in design units.
  ScaledPoint designOrigin_;
  COLORREF color_ = GetSysColor(COLOR_BTNFACE);
  clarivex::UniqueBrush brush_;
  std::string hint_;
  clarivex::UniqueWindow hintWindow_;
};

}  // namespace forms
