// The coloured copies of the skin that frames paint from. The tint, the pale
// inactive look and the glass opacity are worked into copies of the skin
// images once, when a frame first asks for a kind of glass at a density,
// never on a painting pass; a copy lives as long as some frame uses its kind
// of glass. Portable: the skin images come in as pixel views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "glass/glass_tint.h"
#include "glass/pixel_view.h"

namespace clarivex::glass {

class GlassVariants {
 public:
  GlassVariants() = default;
  GlassVariants(const GlassVariants&) = delete;
  GlassVariants& operator=(const GlassVariants&) = delete;

  // Whether skin slot n (1 to 10) takes the colour: the glass sheet (every
  // strip is tiled from it), the five button sprites (2 to 4, 9 and 10) and
  // the title glow, which all carry the caption's glass beneath their own
  // picture (a copy left as drawn would show a patch of other glass around a
  // button or behind the title). The button glows (slots 5 to 7) are light
  // over the glass, drawn in windows of their own, and keep their colour.
  static bool TakesColour(int slot) { return (slot >= 1 && slot <= 4) || (slot >= 8 && slot <= 10); }

  // The switch for the paler look of inactive frames (on by default).
  void SetPaleInactive(bool pale) { paleInactive_ = pale; }
  bool PaleInactive() const { return paleInactive_; }

  // A frame's claim on one kind of glass. Copies are kept while a claim on
  // their kind exists.
  class Lease {
   public:
    Lease() = default;
    ~Lease() { Drop(); }
    Lease(Lease&& o) noexcept : store_(std::exchange(o.store_, nullptr)), recipe_(o.recipe_) {}
    Lease& operator=(Lease&& o) noexcept;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    const GlassRecipe& Recipe() const { return recipe_; }
    // Skin image `slot` (its pixels at the frame's density, `dpi`) in this
    // kind of glass: `source` itself for plain glass or a slot that keeps its
    // colour, else the copy, made on the first call.
    PixelView Image(int slot, int dpi, PixelView source) const;

   private:
    friend class GlassVariants;
    void Drop();
    GlassVariants* store_ = nullptr;
    GlassRecipe recipe_;
  };

  Lease Use(const GlassRecipe& recipe);

  // The skin images changed: every copy is made again when next asked for.
  void Forget();

  // What is held, for tests and benchmarks.
  std::size_t KindsHeld() const { return kinds_.size(); }
  std::size_t CopiesHeld() const;
  // Copies made since the start.
  std::uint64_t CopiesMade() const { return copiesMade_; }

 private:
  struct Copy {
    const std::uint8_t* source = nullptr;  // the image it was made from
    int width = 0, height = 0;
    PixelBuffer pixels;
  };
  struct Kind {
    int users = 0;
    std::map<std::pair<int, int>, Copy> copies;  // by (dpi, slot)
  };
  PixelView ImageOf(const GlassRecipe& recipe, int slot, int dpi, PixelView source);
  void Release(const GlassRecipe& recipe);

  std::map<GlassRecipe, Kind> kinds_;
  bool paleInactive_ = true;
  std::uint64_t copiesMade_ = 0;
};

// The two kinds of glass one frame shows: while its window is active and
// while it is not.
class FrameGlass {
 public:
  // Claims the glass of this look from the store (and lets go of what the
  // frame showed before).
  void Use(GlassVariants& store, const FrameLook& look);
  PixelView Image(bool active, int slot, int dpi, PixelView source) const {
    return (active ? active_ : inactive_).Image(slot, dpi, source);
  }
  // Whether the frame's glass changes with its activity.
  bool ChangesWithActivity() const { return active_.Recipe() != inactive_.Recipe(); }

 private:
  GlassVariants::Lease active_;
  GlassVariants::Lease inactive_;
};

}  // namespace clarivex::glass
