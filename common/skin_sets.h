// The skin comes in sets, one per density the frames are drawn at. The
// 96-dpi set lies where it always has (the skin folder and the bitmap
// folder themselves); every other set lies in a subfolder of each named for
// its density, "120dpi", "144dpi", "192dpi": the generator writes the PNG
// sources there, the converter the bitmaps, and the main program loads the
// set its frames are drawn at.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/dpi_scale.h"

namespace clarivex {

constexpr int kBaseSkinDpi = kBaseDpi;  // the set in the folders themselves
// 100, 125, 150 and 200 per cent.
constexpr std::array<int, 4> kSkinDpis = {96, 120, 144, 192};

// The subfolder of a set, without separators; empty for the 96-dpi set.
inline std::string SkinSetFolderName(int dpi) {
  return dpi == kBaseSkinDpi ? std::string() : std::to_string(dpi) + "dpi";
}

// The density a subfolder holds a set for ("144dpi" gives 144, any case of
// "dpi"); 0 for any other name.
inline int SkinSetDpiOfFolder(std::string_view name) {
  constexpr std::string_view kSuffix = "dpi";
  if (name.size() <= kSuffix.size() || name.size() > kSuffix.size() + 3) return 0;
  const std::string_view digits = name.substr(0, name.size() - kSuffix.size());
  for (std::size_t i = 0; i < kSuffix.size(); ++i) {
    const char c = name[digits.size() + i];
    if (c != kSuffix[i] && c != kSuffix[i] - 'a' + 'A') return 0;
  }
  int dpi = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    dpi = dpi * 10 + (c - '0');
  }
  return digits.front() == '0' || dpi <= kBaseSkinDpi ? 0 : dpi;
}

// The set to draw a frame with at `wanted` dpi, of the sets at hand (the
// 96-dpi set always is): the one nearest to it, the larger of two equally
// near. A frame between two densities then errs towards the larger glass,
// whose caption band still follows the system's caption height.
inline int SkinDpiFor(int wanted, const std::vector<int>& available) {
  int best = kBaseSkinDpi;
  for (const int dpi : available) {
    const int distance = dpi > wanted ? dpi - wanted : wanted - dpi;
    const int bestDistance = best > wanted ? best - wanted : wanted - best;
    if (distance < bestDistance || (distance == bestDistance && dpi > best)) best = dpi;
  }
  return best;
}

}  // namespace clarivex
