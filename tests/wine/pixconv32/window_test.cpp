// pixconv32 with its window: the controls a user (or a screen reader) finds,
// a conversion run by "&Convert" with its log, and the About box.
#include <gtest/gtest.h>

#include "program_folder_copy.h"
#include "wine_test_support.h"

namespace {

using clarivex::testing::ChildProcess;
using clarivex::testing::ClassName;
using clarivex::testing::FindChild;
using clarivex::testing::PumpUntil;
using clarivex::testing::WaitForTopLevel;
using clarivex::testing::WindowText;

constexpr DWORD kTimeoutMs = 60000;

// Read through the wide message: Wine hands another process's list box text
// over as UTF-16 even to the ANSI call.
std::vector<std::string> ListBoxLines(HWND list) {
  std::vector<std::string> lines;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[1024] = {};
    if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= 1024) break;
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    char narrow[2048] = {};
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    lines.push_back(narrow);
  }
  return lines;
}

// An edit control keeps its own text: ask it rather than read the caption.
std::string EditText(HWND edit) {
  char text[1024] = {};
  SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// The child of that class whose client-relative left edge is left.
HWND ChildAt(HWND form, const char* className, int left) {
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r = clarivex::testing::WindowRect(child);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&r), 2);
    if (_stricmp(ClassName(child).c_str(), className) == 0 && r.left == left) return child;
  }
  return nullptr;
}

class ConverterWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    PngPicture picture;
    picture.data = {255, 128, 1, 128};
    folder.WritePng("a.png", picture);
    // Started in its own folder, which the directory list then shows.
    converter = std::make_unique<ChildProcess>(CommandLine(folder, ""), folder.Path(), SW_SHOWNORMAL);
    form = WaitForTopLevel("TForm1", "PixConvert32  - PNG to BMP32 Converter", converter->Id(), kTimeoutMs);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(form) != FALSE; }, kTimeoutMs));
  }

  void TearDown() override {
    if (form) PostMessageA(form, WM_CLOSE, 0, 0);
    if (converter) {
      EXPECT_EQ(converter->WaitForExit(kTimeoutMs), 0u);
    }
  }

  ProgramFolder folder;
  std::unique_ptr<ChildProcess> converter;
  HWND form = nullptr;
};

TEST_F(ConverterWindow, ShowsItsControlsAsRealWindows) {
  RECT client{};
  GetClientRect(form, &client);
  EXPECT_EQ(client.right, 650);
  EXPECT_EQ(client.bottom, 429);
  EXPECT_FALSE(GetWindowLongPtrA(form, GWL_EXSTYLE) & WS_EX_LAYERED) << "the window must be opaque";
  for (const char* caption : {"&Convert", "&About this tool..."}) {
    EXPECT_NE(FindChild(form, "Button", caption), nullptr) << caption;
  }
  for (const char* caption :
       {"PixConvert32", "Convert 32bit PNG format to 32bit BMP format.", "Using LIBPNG and ZLIB "}) {
    EXPECT_NE(FindChild(form, "Static", caption), nullptr) << caption;
  }
  EXPECT_NE(ChildAt(form, "ComboBox", 1), nullptr);
  HWND directories = ChildAt(form, "ListBox", 1);
  ASSERT_NE(directories, nullptr);
  // The chain down to the program folder ends with the folder's own name.
  const std::vector<std::string> lines = ListBoxLines(directories);
  const std::string leaf = folder.Path().substr(folder.Path().find_last_of('\\') + 1);
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.size() >= leaf.size() && l.substr(l.size() - leaf.size()) == leaf; }),
            lines.end());
}

TEST_F(ConverterWindow, ConvertWritesBesideThePngAndLogsFullPaths) {
  HWND convert = FindChild(form, "Button", "&Convert");
  ASSERT_NE(convert, nullptr);
  PostMessageA(convert, BM_CLICK, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(folder / "a.BMP"); }, kTimeoutMs));
  HWND log = ChildAt(form, "ListBox", 263);
  ASSERT_NE(log, nullptr);
  std::vector<std::string> lines;
  PumpUntil([&] { return (lines = ListBoxLines(log)).size() >= 2; }, kTimeoutMs);
  EXPECT_EQ(lines, (std::vector<std::string>{"Convert a.png", "      to " + folder.Path() + "\\a.BMP - OK."}));
  EXPECT_EQ(read_bytes(folder / "a.BMP").size(), 54u + 4);

  // A second run clears the log first.
  PostMessageA(convert, BM_CLICK, 0, 0);
  clarivex::testing::PumpFor(500);
  EXPECT_EQ(ListBoxLines(log).size(), 2u);
}

TEST_F(ConverterWindow, AFailedWriteShowsTheErrorLeavesNoFileAndKeepsTheWindow) {
  // A folder where the bitmap should go: the file cannot replace it.
  folder.MakeFolder("a.BMP");
  PostMessageA(FindChild(form, "Button", "&Convert"), BM_CLICK, 0, 0);
  HWND box = clarivex::testing::WaitForMessageBox(converter->Id(), kTimeoutMs);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(clarivex::testing::MessageBoxText(box).rfind("Cannot create file", 0), 0u)
      << clarivex::testing::MessageBoxText(box);
  clarivex::testing::AnswerMessageBox(box);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, kTimeoutMs));
  EXPECT_TRUE(converter->Running());
  EXPECT_TRUE(IsWindowVisible(form));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a.BMP"));
  EXPECT_EQ(folder.Names(""), (std::vector<std::string>{"a.BMP", "a.png", "pixconv32.exe"}))
      << "no temporary file may stay behind";
}

// From the keyboard: the window is usable without a mouse, and Escape
// closes it (xdotool types on the X display as a keyboard would).
TEST_F(ConverterWindow, EscapeClosesTheWindow) {
  SetForegroundWindow(form);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == form; }, kTimeoutMs));
  clarivex::testing::RunXdotool("key Escape");
  EXPECT_TRUE(converter->WaitForExit(kTimeoutMs).has_value()) << "Escape left the window open";
  form = nullptr;
}

TEST_F(ConverterWindow, AboutBoxShowsItsTextAndCloses) {
  PostMessageA(FindChild(form, "Button", "&About this tool..."), BM_CLICK, 0, 0);
  HWND about = WaitForTopLevel("TForm2", "About", converter->Id(), kTimeoutMs);
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(about) != FALSE; }, kTimeoutMs));
  EXPECT_FALSE(IsWindowEnabled(form)) << "the About box is modal";
  HWND memo = nullptr;
  for (HWND child = GetWindow(about, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (_stricmp(ClassName(child).c_str(), "Edit") == 0) memo = child;
  }
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(EditText(memo),
            "PixConvert32   Version 2.0  (2007.7)\r\n\r\nConvert 32-Bit PNG files to 32-Bit BMP files.");
  PostMessageA(FindChild(about, "Button", "OK"), BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(about); }, kTimeoutMs));
  EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(form) != FALSE; }, kTimeoutMs));
}

}  // namespace
