// Changes a setting of the desktop from a process of its own, as the
// control panel does, and sets it back: each change is announced to every
// top-level window.
//   desktop_settings.exe caption-height N
// Sets the caption height to N pixels and then back to what it was. The
// user's stored window metrics are put back exactly as they were (Wine
// announces a change only when it is stored, and stores pixels where the
// prefix held twips, which would no longer follow a new DPI). Exit code 0
// when both changes were made.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kMetricsKey[] = "Control Panel\\Desktop\\WindowMetrics";

struct StoredValue {
  std::string name;
  DWORD type;
  std::vector<BYTE> data;
};

std::vector<StoredValue> ReadStoredMetrics() {
  std::vector<StoredValue> values;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kMetricsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD nameSize = sizeof name;
    BYTE data[1024];
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    values.push_back({std::string(name, nameSize), type, std::vector<BYTE>(data, data + dataSize)});
  }
  RegCloseKey(key);
  return values;
}

// Puts the stored values back and removes any value that was not there.
void RestoreStoredMetrics(const std::vector<StoredValue>& before) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kMetricsKey, 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return;
  for (const StoredValue& now : ReadStoredMetrics()) {
    bool kept = false;
    for (const StoredValue& was : before) kept |= was.name == now.name;
    if (!kept) RegDeleteValueA(key, now.name.c_str());
  }
  for (const StoredValue& was : before) {
    RegSetValueExA(key, was.name.c_str(), 0, was.type, was.data.data(), static_cast<DWORD>(was.data.size()));
  }
  RegCloseKey(key);
}

bool SetCaptionHeight(NONCLIENTMETRICSA metrics, int height) {
  metrics.iCaptionHeight = height;
  return SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics,
                               SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "caption-height") != 0) return 2;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return 1;
  const std::vector<StoredValue> stored = ReadStoredMetrics();
  const bool changed = SetCaptionHeight(metrics, std::atoi(argv[2]));
  const bool back = SetCaptionHeight(metrics, metrics.iCaptionHeight);
  RestoreStoredMetrics(stored);
  return changed && back ? 0 : 1;
}
