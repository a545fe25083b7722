#include "forms/win_control.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <commctrl.h>

#include "forms/application.h"
#include "forms/image_control.h"

namespace forms {
namespace {

constexpr char kObjectProperty[] = "forms.TWinControl";

// A named callback: a lambda does not convert to the i686 stdcall type.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TComponent(owner), parent_(parent) {
  if (parent_) {
    font_ = parent_->font_;
    scale_ = parent_->scale_;
  }
  font_.OnChange = [this] { ApplyFont(); };
}

TWinControl::~TWinControl() {
  // Owned components (child controls, owned top-level panels) go first, while
  // this window still exists.
  DestroyComponents();
  if (handle_) {
    HWND window = handle_;
    RemovePropA(window, kObjectProperty);
    handle_ = nullptr;
    DestroyWindow(window);
  }
}

TWinControl* TWinControl::FromHandle(HWND window) {
  return window ? static_cast<TWinControl*>(GetPropA(window, kObjectProperty)) : nullptr;
}

void TWinControl::SetHint(const std::string& hint) {
  hint_ = hint;
  if (!hintWindow_) {
    hintWindow_.reset(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                      GetAncestor(handle_, GA_ROOT), nullptr, GetModuleHandleA(nullptr), nullptr));
    if (!hintWindow_) return;
    // Long hints wrap instead of running off the screen.
    SendMessageA(hintWindow_.get(), TTM_SETMAXTIPWIDTH, 0, scale_.Pixels(320));
  }
  // The control and its inner windows (a combo box's edit field) show it.
  std::vector<HWND> windows{handle_};
  EnumChildWindows(handle_, CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    TTTOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetAncestor(window, GA_PARENT);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = const_cast<char*>(hint_.c_str());
    SendMessageA(hintWindow_.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    if (!hint_.empty()) SendMessageA(hintWindow_.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

const char* TWinControl::RegisterOwnClass(const char* className, UINT classStyle) {
  static std::set<std::string> registered;
  if (registered.insert(className).second) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = OwnClassProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    if (!wc.hIcon) wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    wc.lpszClassName = className;
    RegisterClassExA(&wc);
  }
  return className;
}

void TWinControl::CreateHandle(const char* className, const std::string& caption, DWORD style, DWORD exStyle,
                               int left, int top, int width, int height, HWND parentOrOwner) {
  WNDCLASSEXA info{};
  info.cbSize = sizeof info;
  ownClass_ = GetClassInfoExA(GetModuleHandleA(nullptr), className, &info) && info.lpfnWndProc == OwnClassProc;
  HMENU id = nullptr;
  if (style & WS_CHILD) {
    static UINT_PTR nextId = 100;
    id = reinterpret_cast<HMENU>(nextId++);
  }
  handle_ = CreateWindowExA(exStyle, className, caption.c_str(), style, left, top, width, height, parentOrOwner, id,
                            GetModuleHandleA(nullptr), this);
  if (!handle_) throw std::runtime_error(std::string("Cannot create a window of class ") + className);
  SetPropA(handle_, kObjectProperty, this);
  ApplyFont();
}

void TWinControl::CreateChild(const char* className, const std::string& caption, DWORD style, DWORD exStyle,
                              int left, int top, int width, int height) {
  const ScaledRect placed = scale_.ChildBounds(parent_->designOrigin_, {left, top, width, height});
  designOrigin_ = {parent_->designOrigin_.x + left, parent_->designOrigin_.y + top};
  CreateHandle(className, caption, style, exStyle, placed.left, placed.top, placed.width, placed.height,
               parent_->Handle());
}

RECT TWinControl::ChildRect(int left, int top, int width, int height) const {
  const ScaledRect placed = scale_.ChildBounds(designOrigin_, {left, top, width, height});
  return {placed.left, placed.top, placed.left + placed.width, placed.top + placed.height};
}

LRESULT CALLBACK TWinControl::OwnClassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FromHandle(window);
  if (!control && msg == WM_NCCREATE) {
    // The property is set once CreateWindowEx returns; messages before that
    // reach the object through the creation parameter.
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    control = static_cast<TWinControl*>(create->lpCreateParams);
    if (control) {
      control->handle_ = window;
      SetPropA(window, kObjectProperty, control);
    }
  }
  if (!control) return DefWindowProcA(window, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  try {
    control->Dispatch(message);
  } catch (const std::exception& error) {
    Application->HandleException(error);
  }
  if (msg == WM_NCDESTROY) {
    RemovePropA(window, kObjectProperty);
    control->handle_ = nullptr;
  }
  return message.Result;
}

void TWinControl::Dispatch(TMessage& message) { DefaultHandler(message); }

void TWinControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND:
      if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(message.LParam))) {
        child->Notify(HIWORD(message.WParam));
        message.Result = 0;
        return;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT:
      if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(message.LParam))) {
        message.Result = reinterpret_cast<LRESULT>(child->ControlColor(reinterpret_cast<HDC>(message.WParam)));
        return;
      }
      break;
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(message.WParam);
      RECT client;
      GetClientRect(handle_, &client);
      if (!brush_) brush_.reset(CreateSolidBrush(color_));
      FillRect(dc, &client, brush_.get());
      PaintBackground(dc);
      message.Result = 1;
      return;
    }
    default:
      break;
  }
  message.Result = DefWindowProcA(handle_, message.Msg, message.WParam, message.LParam);
}

HBRUSH TWinControl::ControlColor(HDC dc) {
  SetTextColor(dc, font_.Color());
  SetBkColor(dc, parent_ ? parent_->color_ : color_);
  if (!parent_) return GetSysColorBrush(COLOR_BTNFACE);
  if (!parent_->brush_) parent_->brush_.reset(CreateSolidBrush(parent_->color_));
  return parent_->brush_.get();
}

void TWinControl::PaintBackground(HDC dc) {
  for (TComponent* component : Components()) {
    auto* image = dynamic_cast<TImage*>(component);
    if (image && image->Parent() == this) image->PaintOn(dc);
  }
}

HFONT TWinControl::FontHandle() {
  if (scale_.IsIdentity()) return font_.Handle();
  if (!scaledFont_) {
    scaledFont_ = font_;
    scaledFont_->SetHeight(scale_.Pixels(font_.Height()));
  }
  return scaledFont_->Handle();
}

void TWinControl::ApplyFont() {
  // Every change of the font comes here first.
  scaledFont_.reset();
  if (handle_) SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT TWinControl::BoundsRect() const {
  RECT r{};
  GetWindowRect(handle_, &r);
  HWND parentWindow = GetParent(handle_);
  if (parentWindow && (GetWindowLongPtrA(handle_, GWL_STYLE) & WS_CHILD)) {
    MapWindowPoints(HWND_DESKTOP, parentWindow, reinterpret_cast<POINT*>(&r), 2);
  }
  return r;
}

int TWinControl::Width() const {
  const RECT r = BoundsRect();
  return r.right - r.left;
}
int TWinControl::Height() const {
  const RECT r = BoundsRect();
  return r.bottom - r.top;
}
int TWinControl::ClientWidth() const {
  RECT r{};
  GetClientRect(handle_, &r);
  return r.right;
}
int TWinControl::ClientHeight() const {
  RECT r{};
  GetClientRect(handle_, &r);
  return r.bottom;
}

void TWinControl::SetCaption(const std::string& caption) { SetWindowTextA(handle_, caption.c_str()); }

std::string TWinControl::Caption() const {
  const int length = GetWindowTextLengthA(handle_);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(handle_, text.data(), length + 1)));
  return text;
}

void TWinControl::SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }
bool TWinControl::Visible() const { return IsWindowVisible(handle_) != FALSE; }
void TWinControl::SetEnabled(bool enabled) { EnableWindow(handle_, enabled ? TRUE : FALSE); }
bool TWinControl::Enabled() const { return IsWindowEnabled(handle_) != FALSE; }
void TWinControl::Invalidate() { InvalidateRect(handle_, nullptr, TRUE); }

void TWinControl::SetColor(COLORREF color) {
  color_ = color;
  brush_.reset();
  Invalidate();
}

}  // namespace forms
