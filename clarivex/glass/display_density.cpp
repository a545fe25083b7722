/*
 * Asks the system for screen densities and for system metrics at a density, looking up the newer
 * calls by name at run time. The system dpi, the scaling library, each looked-up function and the
 * per-monitor answer are cached in statics on first use, while the monitor list is enumerated anew
 * on every call. DpiOfWindowAt falls back to the system dpi unless per-monitor densities are
 * known.
 */
#include "glass/display_density.h"

#include <windows.h>

#include "common/win_handles.h"

namespace clarivex {

namespace {

// LOAD_LIBRARY_SEARCH_SYSTEM32, which the XP headers lack (XP has no
// shcore.dll to look for either).
constexpr DWORD kSearchSystemFolder = 0x00000800;

// The shell's scaling library of Windows 8.1 and later, loaded from the
// system folder only; null where there is none (Windows XP to 8).
HMODULE ScalingLibrary() {
  // Loaded on first use and held for the rest of the process, so functions looked up from it stay
  // callable.
  static const UniqueModule library(LoadLibraryExA("shcore.dll", nullptr, kSearchSystemFolder));
  return library.get();
}

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  // A null module yields a null function, so callers only need to test the pointer.
  return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// From shellscalingapi.h, which the XP headers lack.
constexpr int kEffectiveDpi = 0;           // MDT_EFFECTIVE_DPI
constexpr int kPerMonitorDpiAware = 2;     // PROCESS_PER_MONITOR_DPI_AWARE
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using GetProcessDpiAwarenessFn = HRESULT(WINAPI*)(HANDLE, int*);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);

GetDpiForMonitorFn DpiForMonitor() {
  static const auto function = Lookup<GetDpiForMonitorFn>(ScalingLibrary(), "GetDpiForMonitor");
  return function;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor whose information cannot be read is skipped; returning TRUE keeps the enumeration
  // going.
  if (!GetMonitorInfoA(monitor, &info)) return TRUE;
  glass::MonitorDensity m;
  m.bounds = {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
  UINT dpiX = 0, dpiY = 0;
  // The vertical value is taken, like LOGPIXELSY in SystemDpi; when the call is missing or fails,
  // m.dpi keeps its default.
  if (const auto dpiFor = DpiForMonitor(); dpiFor && SUCCEEDED(dpiFor(monitor, kEffectiveDpi, &dpiX, &dpiY))) {
    m.dpi = static_cast<int>(dpiY);
  }
  reinterpret_cast<std::vector<glass::MonitorDensity>*>(data)->push_back(m);
  return TRUE;
}

}  // namespace

int SystemDpi() {
  // Read once; a missing screen DC or a non-positive answer falls back to kBaseDpi.
  static const int dpi = [] {
    WindowDc screen(nullptr);
    const int read = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return read > 0 ? read : glass::kBaseDpi;
  }();
  return dpi;
}

bool MonitorDensitiesKnown() {
  static const bool known = [] {
    const auto awareness = Lookup<GetProcessDpiAwarenessFn>(ScalingLibrary(), "GetProcessDpiAwareness");
    int level = 0;
    // Only a per-monitor-aware process is drawn at each monitor's own density, so the monitor
    // values are used only then; being cached, a later change of awareness is not seen.
    return DpiForMonitor() && awareness && SUCCEEDED(awareness(nullptr, &level)) && level == kPerMonitorDpiAware;
  }();
  return known;
}

std::vector<glass::MonitorDensity> MonitorDensities() {
  std::vector<glass::MonitorDensity> monitors;
  // Null DC and clip enumerate every monitor; the vector reaches CollectMonitor through the
  // LPARAM.
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

int DpiOfWindowAt(const glass::ScreenRect& window) {
  if (!MonitorDensitiesKnown()) return SystemDpi();
  return glass::WindowDpi(window, MonitorDensities(), SystemDpi(), true);
}

int SystemMetricAtDpi(int index, int dpi) {
  // At the system dpi the plain call already answers; otherwise user32's per-dpi call is used
  // where it exists, else the system-dpi metric is scaled.
  if (dpi == SystemDpi()) return GetSystemMetrics(index);
  static const auto forDpi =
      Lookup<GetSystemMetricsForDpiFn>(GetModuleHandleA("user32.dll"), "GetSystemMetricsForDpi");
  if (forDpi) return forDpi(index, static_cast<UINT>(dpi));
  return glass::MetricAtDpi(GetSystemMetrics(index), dpi, SystemDpi());
}

}  // namespace clarivex
