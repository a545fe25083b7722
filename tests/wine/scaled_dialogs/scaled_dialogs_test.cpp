// The windows of our programs at the screen's density, seen from outside:
// every control and its text grow by the same factor as the system's fonts,
// text fits its control, no two controls overlap and the form holds them all.
// At 96 dpi each control lies exactly where it was designed.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/protocol.h"
#include "common/win_handles.h"
#include "ui_driver.h"

namespace clarivex::uitest {
namespace {

int ScreenDpi() {
  WindowDc screen(nullptr);
  return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

// A design value (pixels at 96 dpi) at the screen's density, worked out here
// on its own terms: halves round away from zero.
int Scaled(int design) { return MulDiv(design, ScreenDpi(), 96); }

struct Control {
  HWND window;
  std::string className;
  std::string text;
  RECT rect;  // in the parent's client area
};

std::vector<Control> VisibleChildren(HWND parent) {
  std::vector<Control> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT r = testing::WindowRect(child);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    children.push_back({child, testing::ClassName(child), TextOf(child), r});
  }
  return children;
}

const Control* FindByText(const std::vector<Control>& controls, const std::string& text) {
  for (const Control& c : controls) {
    if (c.text == text) return &c;
  }
  return nullptr;
}

// The font a control's text is designed in.
struct DesignFont {
  const char* face;
  int height;
};
constexpr DesignFont kFormFont{"Tahoma", -11};

UniqueFont FontAtScreenDensity(const DesignFont& font) {
  return UniqueFont(CreateFontA(Scaled(font.height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, font.face));
}

// The room a single line of text takes in this font, as a label sizes
// itself.
SIZE TextSize(const DesignFont& font, const std::string& text, UINT prefixFlag) {
  WindowDc screen(nullptr);
  const UniqueFont made = FontAtScreenDensity(font);
  SelectedObject selected(screen.get(), made.get());
  RECT r{0, 0, 0, 0};
  DrawTextA(screen.get(), text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | prefixFlag);
  return {r.right, r.bottom};
}

// What a form is expected to look like: its designed client size, a few
// controls at their designed places, the labels that size themselves to
// their text, the fonts that differ from the form's and the controls that
// overlap in the design itself.
struct Placed {
  std::string text;
  POINT parentOrigin;  // where the control's parent lies in the form, design units
  RECT design;         // left, top, width, height relative to the parent
};
struct FormExpectation {
  SIZE clientSize;
  std::vector<Placed> placed;
  std::vector<std::string> selfSizedLabels;
  std::vector<std::pair<std::string, DesignFont>> otherFonts;
  std::vector<std::pair<std::string, std::string>> designedOverlaps;

  DesignFont FontOf(const std::string& text) const {
    for (const auto& [owner, font] : otherFonts) {
      if (owner == text) return font;
    }
    return kFormFont;
  }
  bool OverlapIsDesigned(const std::string& a, const std::string& b) const {
    for (const auto& [x, y] : designedOverlaps) {
      if ((x == a && y == b) || (x == b && y == a)) return true;
    }
    return false;
  }
};

// The room a control needs around its caption besides the text itself.
SIZE CaptionFrame(const Control& c) {
  if (c.className == "TGroupBox") return {Scaled(14), 0};
  if (c.className != "Button") return {0, 0};
  const LONG_PTR type = GetWindowLongPtrA(c.window, GWL_STYLE) & BS_TYPEMASK;
  if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON)
    return {GetSystemMetrics(SM_CXMENUCHECK) + Scaled(4), 0};
  return {4 * GetSystemMetrics(SM_CXEDGE), 2 * GetSystemMetrics(SM_CYEDGE)};
}

UINT PrefixFlag(const Control& c) {
  if (c.className == "Static" && (GetWindowLongPtrA(c.window, GWL_STYLE) & SS_NOPREFIX)) return DT_NOPREFIX;
  return c.className == "TGroupBox" ? DT_NOPREFIX : 0;
}

void ExpectControlsFitTheirText(const std::vector<Control>& controls, const FormExpectation& expected) {
  for (const Control& c : controls) {
    if (c.text.empty() || (c.className != "Static" && c.className != "Button" && c.className != "TGroupBox"))
      continue;
    const SIZE text = TextSize(expected.FontOf(c.text), c.text, PrefixFlag(c));
    const SIZE frame = CaptionFrame(c);
    EXPECT_LE(text.cx + frame.cx, c.rect.right - c.rect.left) << "\"" << c.text << "\" is cut";
    EXPECT_LE(text.cy + frame.cy, c.rect.bottom - c.rect.top) << "\"" << c.text << "\" is cut";
  }
}

void ExpectSiblingsApartAndInside(HWND parent, const std::vector<Control>& controls,
                                  const FormExpectation& expected) {
  RECT client{};
  GetClientRect(parent, &client);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& a = controls[i];
    RECT inside{};
    IntersectRect(&inside, &a.rect, &client);
    EXPECT_TRUE(EqualRect(&inside, &a.rect)) << "\"" << a.text << "\" (" << a.className << ") reaches out of "
                                             << testing::ClassName(parent);
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Control& b = controls[j];
      RECT both{};
      if (IntersectRect(&both, &a.rect, &b.rect) && !expected.OverlapIsDesigned(a.text, b.text)) {
        ADD_FAILURE() << "\"" << a.text << "\" (" << a.className << ") overlaps \"" << b.text << "\" ("
                      << b.className << ")";
      }
    }
  }
}

// Everything the test checks on one shown form.
void ExpectLaidOutAtScreenDensity(HWND form, const FormExpectation& expected) {
  SCOPED_TRACE(std::to_string(ScreenDpi()) + " dpi");
  RECT client{};
  GetClientRect(form, &client);
  EXPECT_EQ(client.right, Scaled(expected.clientSize.cx));
  EXPECT_EQ(client.bottom, Scaled(expected.clientSize.cy));

  const std::vector<Control> controls = VisibleChildren(form);
  ASSERT_FALSE(controls.empty());
  std::vector<Control> all = controls;
  ExpectSiblingsApartAndInside(form, controls, expected);
  for (const Control& c : controls) {
    if (c.className != "TGroupBox") continue;
    const std::vector<Control> inBox = VisibleChildren(c.window);
    ExpectSiblingsApartAndInside(c.window, inBox, expected);
    all.insert(all.end(), inBox.begin(), inBox.end());
  }
  ExpectControlsFitTheirText(all, expected);

  // Placed at the scaled edges of their design, in their form's coordinates.
  for (const Placed& p : expected.placed) {
    const Control* c = FindByText(all, p.text);
    ASSERT_NE(c, nullptr) << p.text;
    const int left = p.parentOrigin.x + p.design.left;
    const int top = p.parentOrigin.y + p.design.top;
    EXPECT_EQ(c->rect.left, Scaled(left) - Scaled(p.parentOrigin.x)) << p.text;
    EXPECT_EQ(c->rect.top, Scaled(top) - Scaled(p.parentOrigin.y)) << p.text;
    EXPECT_EQ(c->rect.right - c->rect.left, Scaled(left + p.design.right) - Scaled(left)) << p.text;
    EXPECT_EQ(c->rect.bottom - c->rect.top, Scaled(top + p.design.bottom) - Scaled(top)) << p.text;
  }

  // A label sized to its text shows the font it was measured in: exactly
  // the size of its text in the scaled font.
  for (const std::string& text : expected.selfSizedLabels) {
    const Control* c = FindByText(all, text);
    ASSERT_NE(c, nullptr) << text;
    const SIZE size = TextSize(expected.FontOf(text), text, DT_NOPREFIX);
    EXPECT_EQ(c->rect.right - c->rect.left, size.cx) << text;
    EXPECT_EQ(c->rect.bottom - c->rect.top, size.cy) << text;
  }
}

class ScaledDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordProperty("dpi", ScreenDpi()); }
  TempFolder folder_;
};

TEST_F(ScaledDialogsTest, SettingsEditorAndItsSaveQuestion) {
  const auto editor = StartProgram("ClarivexConfig.exe", "", folder_.Path());
  const HWND form = WaitForShownForm(*editor, "TForm1");
  ASSERT_NE(form, nullptr);
  const POINT styleBox{8, 216};
  const POINT titleBox{320, 216};
  const POINT neverBox{604, 8};
  FormExpectation expected;
  expected.clientSize = {597 + 216, 430};
  expected.placed = {
      {"Style", {0, 0}, {8, 216, 289, 153}},
      {"Glass with Blur (*)", styleBox, {16, 61, 257, 25}},
      {"Enable Dynamic Lighting", styleBox, {48, 92, 153, 25}},
      {"TitleBar", {0, 0}, {320, 216, 169, 137}},
      {"Set Font...", titleBox, {16, 64, 113, 25}},
      {"Enable Text Glow", titleBox, {16, 104, 121, 25}},
      {"&Save", {0, 0}, {40, 393, 73, 29}},
      {"&Close", {0, 0}, {136, 393, 73, 29}},
      {"Clarivex", {0, 0}, {328, 397, 215, 25}},
      {"&Add", neverBox, {12, 348, 80, 27}},
  };
  expected.selfSizedLabels = {"Lighting Style:", "&Programs kept undecorated:",
                              "Program &name, e.g. notepad.exe:"};
  ExpectLaidOutAtScreenDensity(form, expected);

  // Its question when it is closed with changes not saved.
  const HWND lighting = testing::FindChild(form, "Button", "Enable Dynamic Lighting");
  ASSERT_NE(lighting, nullptr);
  const bool wasChecked = IsChecked(lighting);
  Click(lighting);
  ASSERT_TRUE(testing::PumpUntil([&] { return IsChecked(lighting) != wasChecked; }, 5000));
  PostMessageA(form, WM_CLOSE, 0, 0);
  HWND question = nullptr;
  ASSERT_TRUE(testing::PumpUntil(
      [&] {
        question = testing::FindTopLevel("TSaveQuestion", nullptr, editor->Id());
        return question && IsWindowVisible(question);
      },
      10000));
  FormExpectation asked;
  asked.clientSize = {372, 84};
  asked.placed = {
      {"&Save", {0, 0}, {104, 47, 80, 25}},
      {"Do&n't Save", {0, 0}, {192, 47, 80, 25}},
      {"Cancel", {0, 0}, {280, 47, 80, 25}},
  };
  asked.selfSizedLabels = {"Do you want to save the changes to the settings?"};
  ExpectLaidOutAtScreenDensity(question, asked);
}

TEST_F(ScaledDialogsTest, WelcomeNotice) {
  FakeControlWindow clarivex;
  const auto welcome = StartProgram("clvxwelcome.exe", "start", folder_.Path());
  const HWND form = WaitForShownForm(*welcome, "TForm1");
  ASSERT_NE(form, nullptr);
  const HWND label = FindControls(form, "Static").front();
  ASSERT_TRUE(testing::PumpUntil([&] { return TextOf(label) == "Welcome to Clarivex!"; }, 10000));
  FormExpectation expected;
  expected.clientSize = {382, 100};
  expected.placed = {{"OK", {0, 0}, {144, 43, 89, 33}}};
  expected.selfSizedLabels = {"Welcome to Clarivex!"};
  expected.otherFonts = {{"Welcome to Clarivex!", {"Times New Roman", -19}}};
  ExpectLaidOutAtScreenDensity(form, expected);
}

TEST_F(ScaledDialogsTest, ConverterWindowAndItsAboutBox) {
  const auto converter = StartProgram("pixconv32.exe", "", folder_.Path());
  const HWND form = WaitForShownForm(*converter, "TForm1");
  ASSERT_NE(form, nullptr);
  FormExpectation expected;
  expected.clientSize = {650, 429};
  expected.placed = {
      {"&Convert", {0, 0}, {16, 264, 193, 53}},
      {"&About this tool...", {0, 0}, {519, 351, 123, 41}},
  };
  // The subtitle's line starts within the title's: so it was designed.
  expected.designedOverlaps = {{"PixConvert32", "Convert 32bit PNG format to 32bit BMP format."}};
  ExpectLaidOutAtScreenDensity(form, expected);
  // The credit line, widened to its text, still ends in line with the button
  // above it.
  const std::vector<Control> controls = VisibleChildren(form);
  const Control* credit = FindByText(controls, "Using LIBPNG and ZLIB ");
  const Control* about = FindByText(controls, "&About this tool...");
  ASSERT_TRUE(credit && about);
  EXPECT_EQ(credit->rect.right, about->rect.right);

  // Its About box, shown as a user opens it.
  PostMessageA(about->window, BM_CLICK, 0, 0);
  HWND box = nullptr;
  ASSERT_TRUE(testing::PumpUntil(
      [&] {
        box = testing::FindTopLevel("TForm2", "About", converter->Id());
        return box && IsWindowVisible(box);
      },
      10000));
  FormExpectation aboutBox;
  aboutBox.clientSize = {345, 302};
  aboutBox.placed = {{"OK", {0, 0}, {128, 252, 89, 33}}};
  ExpectLaidOutAtScreenDensity(box, aboutBox);
}

TEST_F(ScaledDialogsTest, QuitDialog) {
  testing::ChildProcess clarivex("\"" + testing::ProgramPath("clarivex.exe") + "\"", testing::ProgramFolder());
  ASSERT_TRUE(clarivex.Started());
  const HWND control = testing::WaitForTopLevel(kControlWindowClass, nullptr, clarivex.Id(), 5000);
  ASSERT_NE(control, nullptr);
  // The control window hides once the start has run; until then the program
  // may be busy starting and answer a click late.
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(control) == FALSE; }, 30000));
  const HWND dialog = testing::FindTopLevel("TForm2", nullptr, clarivex.Id());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(testing::PumpUntil([] { return testing::FirstTrayIcon().has_value(); }, 10000)) << "no tray icon";
  ASSERT_TRUE(testing::ClickTrayIcon());
  ASSERT_TRUE(testing::PumpUntil([&] { return IsWindowVisible(dialog) != FALSE; }, 10000));
  FormExpectation expected;
  expected.clientSize = {594, 199};
  expected.placed = {
      {"Quit", {0, 0}, {24, 152, 57, 41}},
      {"Hide", {0, 0}, {87, 151, 58, 41}},
  };
  ExpectLaidOutAtScreenDensity(dialog, expected);
  PostMessageA(testing::FindChild(dialog, "Button", "Quit"), BM_CLICK, 0, 0);
  EXPECT_TRUE(clarivex.WaitForExit(10000).has_value());
}

// The manifest built into a program file, as the loader reads it.
std::string ManifestOf(const std::string& program) {
  const UniqueModule file(LoadLibraryExA(testing::ProgramPath(program).c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!file) return {};
  HRSRC found = FindResourceA(file.get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  HGLOBAL loaded = found ? LoadResource(file.get(), found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  return bytes ? std::string(static_cast<const char*>(bytes), SizeofResource(file.get(), found)) : std::string();
}

std::string ProgramName(const ::testing::TestParamInfo<const char*>& program) {
  const std::string name = program.param;
  return name.substr(0, name.find('.'));
}

class ProgramManifest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramManifest, DeclaresSystemDpiAwarenessAndKeepsTheVisualStyles) {
  const std::string manifest = ManifestOf(GetParam());
  ASSERT_FALSE(manifest.empty()) << GetParam() << " has no manifest";
  // Vista and later read the awareness from this namespace only; XP skips it.
  EXPECT_NE(manifest.find("<application xmlns=\"urn:schemas-microsoft-com:asm.v3\">"), std::string::npos);
  EXPECT_NE(manifest.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>"),
            std::string::npos);
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramManifest,
                         ::testing::Values("ClarivexConfig.exe", "clvxwelcome.exe", "pixconv32.exe"),
                         ProgramName);

}  // namespace
}  // namespace clarivex::uitest
