// skingen: paints the skin images of the glass frames and writes them as the
// PNG sources that pixconv32 converts.
//   skingen OUTDIR              write every skin image into OUTDIR: the
//                               96-dpi set and the lighting there, each
//                               other density's set in its subfolder
//   skingen --preview OUT.png   write a picture of frames built from them
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "common/skin_sets.h"
#include "preview.h"
#include "skin_pieces.h"

namespace {

// The ten images the frames load, painted for one density.
void write_skin_set(const std::string& dir, int dpi) {
  write_png_rgba(dir + "GlassForm.png", make_glass_form(dpi));
  write_png_rgba(dir + "CloseButton.png", make_button_sprite(ButtonKind::Close, dpi));
  write_png_rgba(dir + "MinButton.png", make_button_sprite(ButtonKind::Minimise, dpi));
  write_png_rgba(dir + "MaxButton.png", make_button_sprite(ButtonKind::Maximise, dpi));
  write_png_rgba(dir + "CloseButtonGlow.png", make_button_glow(ButtonKind::Close, dpi));
  write_png_rgba(dir + "MinButtonGlow.png", make_button_glow(ButtonKind::Minimise, dpi));
  write_png_rgba(dir + "MaxButtonGlow.png", make_button_glow(ButtonKind::Maximise, dpi));
  write_png_rgba(dir + "TextGlow.png", make_text_glow(dpi));
  write_png_rgba(dir + "KeepOnTopButton.png", make_button_sprite(ButtonKind::KeepOnTop, dpi));
  write_png_rgba(dir + "RollUpButton.png", make_button_sprite(ButtonKind::RollUp, dpi));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string(argv[1]) == "--preview") {
      write_preview(argv[2]);
      return 0;
    }
    if (argc != 2) {
      std::fprintf(stderr, "usage: skingen OUTDIR | skingen --preview OUT.png\n");
      return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    for (const int dpi : clarivex::kSkinDpis) {
      const std::string folder = clarivex::SkinSetFolderName(dpi);
      if (!folder.empty()) std::filesystem::create_directories(dir + folder);
      write_skin_set(folder.empty() ? dir : dir + folder + "/", dpi);
    }
    write_png_rgba(dir + "Lighting_0.png", make_lighting(0));
    write_png_rgba(dir + "Lighting_1.png", make_lighting(1));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skingen: %s\n", e.what());
    return 1;
  }
}
