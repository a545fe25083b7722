// Painting a glass frame: the strips composed from the skin and pushed as
// per-pixel-alpha windows, the backdrops copied from the screen cache.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cstring>
#include <string>

#include "common/scope_exit.h"
#include "forms/canvas.h"
#include "glass/caption_title.h"
#include "glass/display_density.h"
#include "glass/screen_cache.h"
#include "glass/strip_composer.h"
#include "glass/target_region.h"
#include "glass/vitrio_glass.h"
#include "glass/window_module_path.h"

namespace clarivex {

namespace {

// Set while a strip takes the whole frame along to a moved target: the
// strips drawn anew on the way must not start that again, should the target
// move on meanwhile.
bool CatchingUpWithMove = false;

glass::PixelView PixelsOf(forms::TBitmap* bitmap) { return bitmap ? bitmap->Pixels() : glass::PixelView{}; }

void AddExStyle(HWND window, LONG_PTR bits) {
  const LONG_PTR ex = GetWindowLongPtrA(window, GWL_EXSTYLE);
  if ((ex & bits) != bits) SetWindowLongPtrA(window, GWL_EXSTYLE, ex | bits);
}

// Hands a premultiplied bitmap to a layered window at its new place.
void PushLayered(HWND window, int x, int y, int w, int h, forms::TBitmap& bitmap) {
  POINT destination{x, y};
  SIZE size{w, h};
  POINT source{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UpdateLayeredWindow(window, nullptr, &destination, &size, bitmap.Canvas().Handle(), &source, 0, &blend, ULW_ALPHA);
}

// The canvas font follows the title font, at the target's density (the font
// is sized for the system's); a new GDI font only when it changed.
void UseTitleFont(forms::TCanvas& canvas, const forms::TFont* titleFont, int dpi, int systemDpi) {
  forms::TFont wanted = titleFont ? *titleFont : forms::TFont();
  if (dpi != systemDpi) wanted.SetHeight(MulDiv(wanted.Height(), dpi, systemDpi));
  const LOGFONTA now = canvas.Font.ToLogFont();
  const LOGFONTA next = wanted.ToLogFont();
  if (std::memcmp(&now, &next, sizeof now) != 0) canvas.Font = wanted;
  if (canvas.Font.Color() != RGB(0, 0, 0)) canvas.Font.SetColor(RGB(0, 0, 0));
}

HICON TargetIcon(HWND target) {
  // Asked with a bounded send: a hung target must not hang the painting.
  LRESULT answer = 0;
  auto icon = SendToTargetBounded(target, WM_GETICON, ICON_SMALL, 0, &answer) ? reinterpret_cast<HICON>(answer) : nullptr;
  if (!icon && SendToTargetBounded(target, WM_GETICON, ICON_BIG, 0, &answer)) icon = reinterpret_cast<HICON>(answer);
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(target, GCLP_HICONSM));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(target, GCLP_HICON));
  return icon;
}

// The small icon of the program file that made the window's root owner:
// the file the adoption checked.
HICON ModuleFileIcon(HWND window) {
  const HWND owner = GetAncestor(window, GA_ROOTOWNER);
  wchar_t path[MAX_PATH * 2] = L"";
  if (!GetWindowModulePath(owner ? owner : window, path, static_cast<DWORD>(std::size(path)))) return nullptr;
  HICON small = nullptr;
  if (ExtractIconExW(path, 0, nullptr, &small, 1) == 0) return nullptr;
  return small;
}

void CopyText(char (&to)[kTitleSize], const std::string& from) {
  std::strncpy(to, from.c_str(), sizeof to - 1);
  to[sizeof to - 1] = '\0';
}

}  // namespace

forms::TBitmap* VitrioGlass::SkinImage(int n) const {
  return Resources->SkinImages(Geometry.dpi)[static_cast<std::size_t>(n - 1)];
}

glass::PixelView VitrioGlass::SkinPixels(int n) const {
  return Glass.Image(Active, n, Geometry.dpi, PixelsOf(SkinImage(n)));
}

glass::Placement VitrioGlass::StripRect(int index) const {
  if (index == glass::kCaptionStrip) return CaptionPlaceNow().strip;
  const glass::ScreenRect target{TargetRect.left, TargetRect.top, TargetRect.right, TargetRect.bottom};
  return glass::StripPlacement(index, target, StripLayout[static_cast<std::size_t>(index)]);
}

void VitrioGlass::UpdateStrip(int index, bool redraw) {
  if (!Shown || index < 0 || index >= glass::kStripCount || !Strips[index]) return;
  // A rolled-up target shows its caption alone.
  if (Rolled.rolled && index != glass::kCaptionStrip) return;
  HWND window = Strips[index]->Handle();
  AddExStyle(window, WS_EX_LAYERED);
  // Reports are handled after the target has gone on, so a strip may be
  // drawn (a new title, a button) before the move that preceded it is
  // followed: the whole frame goes along first, and TargetRect stays the
  // place all strips lie at. This strip alone would leave the others
  // behind, and the move's report would find nothing left to follow.
  if (!CatchingUpWithMove) {
    RECT now{};
    GetWindowRect(Target, &now);
    if (!EqualRect(&now, &TargetRect) && now.right - now.left == TargetRect.right - TargetRect.left &&
        now.bottom - now.top == TargetRect.bottom - TargetRect.top) {
      CatchingUpWithMove = true;
      const ScopeExit caughtUp([] { CatchingUpWithMove = false; });
      FollowTargetMove();
    } else {
      TargetRect = now;
    }
  }
  glass::CaptionPlace caption;
  if (index == glass::kCaptionStrip) {
    caption = CaptionPlaceNow();
    CaptionPinned = caption.pinned;
    CaptionClearFrom = caption.clearFromRow;
  }
  const glass::Placement p = index == glass::kCaptionStrip ? caption.strip : StripRect(index);
  SetWindowPos(window, StripAnchor(index), p.left, p.top, p.width, p.height, SWP_NOACTIVATE);
  if (!redraw) return;

  if (!StripBmps[index]) return;
  forms::TBitmap& bitmap = *StripBmps[index];
  const glass::Placement size = glass::StripBitmapSize(index, p.width, p.height);
  if (bitmap.Width() != size.width || bitmap.Height() != size.height) bitmap.SetSize(size.width, size.height);
  glass::ComposeStripTiles(index, bitmap.Pixels(), p.width, p.height, SkinPixels(1), Geometry);
  if (index == glass::kCaptionStrip) {
    // A maximise or restore redraws the caption at once: its button follows.
    Buttons[glass::kMaximiseButton].Restores = IsZoomed(Target) != FALSE;
    DrawCaptionButtons(&bitmap);
    DrawCaptionTitle(Title, Geometry.titleX, &bitmap, Geometry.titleY);
    if (caption.pinned) glass::ClearBelowButtons(bitmap.Pixels(), caption.clearFromRow, ButtonRecords());
  }
  PushLayered(window, p.left, p.top, p.width, p.height, bitmap);
  if (index == glass::kCaptionStrip) ++CaptionDraws;
}

void VitrioGlass::RepaintSideStrip(int index) {
  if (!Shown || index <= glass::kCaptionStrip || index >= glass::kStripCount || !Strips[index] || !StripBmps[index])
    return;
  const glass::Placement p = WindowPlacement(Strips[index].get());
  forms::TBitmap& bitmap = *StripBmps[index];
  const glass::Placement size = glass::StripBitmapSize(index, p.width, p.height);
  if (bitmap.Width() != size.width || bitmap.Height() != size.height) bitmap.SetSize(size.width, size.height);
  glass::ComposeStripTiles(index, bitmap.Pixels(), p.width, p.height, SkinPixels(1), Geometry);
  PushLayered(Strips[index]->Handle(), p.left, p.top, p.width, p.height, bitmap);
}

void VitrioGlass::UpdateBackdrop(int index, bool followTarget) {
  if (!Shown || !Blur || index < 0 || index >= glass::kStripCount || !Backdrops[index]) return;
  if (Rolled.rolled && index != glass::kCaptionStrip) return;
  if (!BackdropBmps[index]) return;
  MyVitrioPanel& backdrop = *Backdrops[index];
  AddExStyle(backdrop.Handle(), WS_EX_LAYERED);
  const glass::Placement b = WindowPlacement(&backdrop);
  forms::TBitmap& bitmap = *BackdropBmps[index];
  bool changed = false;
  if (bitmap.Width() != b.width || bitmap.Height() != b.height + 2) {
    bitmap.SetSize(b.width, b.height + 2);
    changed = true;
  }
  const ScreenCache* cache = Resources->Cache;
  if (cache && cache->CacheBmp && bitmap.Width() > 0) {
    // An unmoved backdrop over cells that no refresh stored anew still
    // holds what the cache holds: comparing it pixel by pixel again on
    // every pass would only find that out slowly.
    const std::uint64_t stamp = cache->RewriteStampOf(b.left, b.top, b.width, b.height);
    if (changed || stamp != BackdropCopied[index] || !(BackdropPainted[index] == b)) {
      changed |= glass::CopyPixelsIfChanged(bitmap.Pixels(), 0, 0, cache->CacheView(), cache->CacheX(b.left),
                                            cache->CacheY(b.top), b.width, b.height);
      BackdropCopied[index] = stamp;
    }
  }
  if (index == glass::kCaptionStrip && followTarget) FollowTargetResize();
  Backdrops[index]->PanelBmp = &bitmap;
  // Every pass refreshes every backdrop; drawing one onto the screen is what
  // costs, so only a backdrop whose picture or place changed is drawn.
  if (changed || !(BackdropPainted[index] == b)) {
    Backdrops[index]->PaintNow();
    BackdropPainted[index] = b;
  }
}

void VitrioGlass::RefreshTitle() {
  GetWindowTextA(Target, Title, kTitleSize - 1);
  UpdateBackdrop(glass::kCaptionStrip);
  UpdateStrip(glass::kCaptionStrip, true);
}

void VitrioGlass::ShowActivity(bool active) {
  Active = active;
  for (int i = 0; i < glass::kButtonCount; ++i) Buttons[i].State = active ? glass::kButtonNormal : glass::kButtonInactive;
  Activity.LookSet();
  UpdateStrip(0, true);
  // Where the inactive glass differs, every strip changes with the caption.
  if (Glass.ChangesWithActivity()) {
    for (int i = 1; i < glass::kStripCount; ++i) RepaintSideStrip(i);
  }
}

void VitrioGlass::DrawCaptionButtons(forms::TBitmap* stripBmp) {
  if (!Shown || !stripBmp) return;
  std::array<glass::CaptionButton, glass::kButtonCount> buttons;
  std::array<glass::PixelView, glass::kButtonCount> sprites;
  for (std::size_t i = 0; i < glass::kButtonCount; ++i) {
    buttons[i] = Buttons[i];
    sprites[i] = Buttons[i].Sprite ? SkinPixels(kButtonSpriteSlot[i]) : glass::PixelView{};
  }
  const int glowing = glass::DrawButtonSprites(stripBmp->Pixels(), buttons, sprites, Active);
  for (std::size_t i = 0; i < glass::kButtonCount; ++i) Buttons[i].StripWidth = buttons[i].StripWidth;
  if (!GlowPanel) return;
  HWND glow = GlowPanel->Handle();

  // Slots 7, 5 and 6: the close, minimise and maximise glows; the extra
  // buttons have the minimise button's size and glow.
  forms::TBitmap* const glows[glass::kButtonCount] = {SkinImage(7), SkinImage(5), SkinImage(6), SkinImage(5),
                                                      SkinImage(5)};
  forms::TBitmap* image = glowing >= 0 ? glows[glowing] : nullptr;
  if (!image || !Strips[0]) {
    // Hiding a hidden window changes nothing but costs a window-manager
    // round under Wine on every redraw of the caption.
    if (IsWindowVisible(glow)) {
      SetWindowPos(glow, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
    return;
  }
  const RECT strip = Strips[0]->BoundsRect();
  const glass::Placement g =
      glass::GlowPlacement(Buttons[glowing], strip.left, strip.top, image->Width(), image->Height(), Geometry);
  // The glow lies over the button it lights: clicks must pass through it to
  // the caption strip below, or the button could never be pressed.
  AddExStyle(glow, WS_EX_LAYERED | WS_EX_TRANSPARENT);
  SetWindowPos(glow, HWND_TOPMOST, g.left, g.top, g.width, g.height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Arrange(false);
  PushLayered(glow, g.left, g.top, g.width, g.height, *image);
  Resources->GlowWindow = glow;
  Resources->HoverStrip = Strips[0]->Handle();
  Resources->HoverTarget = Rolled.rolled ? Target : nullptr;
}

void VitrioGlass::DrawCaptionTitle(const char* text, int x, forms::TBitmap* stripBmp, int y) {
  if (!stripBmp || !text || !TextBmp || !IconImageBmp || !IconWhiteBmp) return;
  const int width = stripBmp->Width();
  const int height = stripBmp->Height();
  forms::TBitmap& textBmp = *TextBmp;
  if (textBmp.Width() != width || textBmp.Height() != height) textBmp.SetSize(width, height);
  if (width <= 0 || height <= 0) return;
  forms::TCanvas& canvas = textBmp.Canvas();
  UseTitleFont(canvas, Resources->TitleFont, TargetDpi, SystemDpi());

  const std::string title(text);
  const int th = canvas.TextHeight(title);
  // A caption pinned over the target shows only what lies above the
  // target's first visible row: the title and icon rise towards the glass's
  // top edge to stay whole.
  const int lift = CaptionPinned ? std::clamp(y + th - CaptionClearFrom, 0, y - Geometry.glassTop) : 0;
  y -= lift;
  const int limit = glass::TitleLimit(ButtonRecords(), width);
  const glass::TitleFit fit =
      glass::FitTitle(title, x, limit, [&canvas](std::string_view s) { return canvas.TextWidth(std::string(s)); },
                      glass::EllipsisOf(GetACP()), Geometry.titleMargin);
  CopyText(ShownTitle, fit.drawn ? fit.shown : std::string());

  const glass::PixelView strip = stripBmp->Pixels();
  if (fit.drawn) {
    glass::DrawTitleGlow(strip, SkinPixels(8), x, y, fit.width, Geometry.titleGlow);
    // Black on white: every pixel the text touches differs from white.
    canvas.BrushClear = false;
    canvas.BrushColor = RGB(255, 255, 255);
    canvas.FillRect(RECT{0, 0, width, height});
    canvas.BrushClear = true;
    canvas.TextOut(x, y, fit.shown);
    glass::CopyTextPixels(strip, textBmp.Pixels(), x, y, fit.width, th);
  }

  HICON icon = TargetIcon(Target);
  forms::TCanvas& white = IconWhiteBmp->Canvas();
  white.BrushClear = false;
  white.BrushColor = RGB(255, 255, 255);
  const int iconSize = Geometry.iconSize;
  white.FillRect(RECT{0, 0, iconSize, iconSize});
  HDC image = IconImageBmp->Canvas().Handle();
  // Another process's icon handle cannot always be drawn from here (under
  // Wine it never can): then the program file's own icon stands in.
  if (!icon || !DrawIconEx(image, 0, 0, icon, iconSize, iconSize, 0, nullptr, DI_MASK)) {
    if (!ModuleIconRead) {
      ModuleIconRead = true;
      ModuleIcon.reset(ModuleFileIcon(Target));
    }
    icon = ModuleIcon.get();
    if (!icon) return;
    DrawIconEx(image, 0, 0, icon, iconSize, iconSize, 0, nullptr, DI_MASK);
  }
  DrawIconEx(image, 0, 0, icon, iconSize, iconSize, 0, nullptr, DI_IMAGE);
  DrawIconEx(white.Handle(), 0, 0, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL | DI_COMPAT);
  glass::CopyIconPixels(strip, IconImageBmp->Pixels(), IconWhiteBmp->Pixels(), Geometry.iconY - lift, Geometry.iconX,
                        iconSize);
}

}  // namespace clarivex
