/*
 * Keeps one counted entry per non-plain recipe, each holding painted copies of skin images keyed
 * by (dpi, slot). Use hands out a Lease counted as one user; Drop calls Release, which erases the
 * entry and its copies when the count reaches zero. Image goes to ImageOf, which copies and paints
 * a source once and again only when its pointer or size differs.
 */
#include "glass/glass_variants.h"

namespace clarivex::glass {

GlassVariants::Lease& GlassVariants::Lease::operator=(Lease&& o) noexcept {
  if (this != &o) {
    // Releases this lease's own claim before taking over o's; o's store is nulled so its
    // destructor releases nothing.
    Drop();
    store_ = std::exchange(o.store_, nullptr);
    recipe_ = o.recipe_;
  }
  return *this;
}

void GlassVariants::Lease::Drop() {
  if (store_) store_->Release(recipe_);
  store_ = nullptr;
}

PixelView GlassVariants::Lease::Image(int slot, int dpi, PixelView source) const {
  if (!store_ || recipe_.Plain() || !TakesColour(slot) || source.Empty()) return source;
  return store_->ImageOf(recipe_, slot, dpi, source);
}

GlassVariants::Lease GlassVariants::Use(const GlassRecipe& recipe) {
  Lease lease;
  lease.recipe_ = recipe;
  // Plain glass is the skin itself: nothing to keep.
  if (recipe.Plain()) return lease;
  // operator[] creates the kind with zero users on its first claim; equal recipes share one entry
  // and its copies.
  ++kinds_[recipe].users;
  lease.store_ = this;
  return lease;
}

void GlassVariants::Release(const GlassRecipe& recipe) {
  const auto kind = kinds_.find(recipe);
  if (kind == kinds_.end()) return;
  // Erasing the kind destroys its copies too, so a later Use of the same recipe paints them again.
  if (--kind->second.users <= 0) kinds_.erase(kind);
}

void GlassVariants::Forget() {
  for (auto& kind : kinds_) kind.second.copies.clear();
}

std::size_t GlassVariants::CopiesHeld() const {
  std::size_t n = 0;
  for (const auto& kind : kinds_) n += kind.second.copies.size();
  return n;
}

PixelView GlassVariants::ImageOf(const GlassRecipe& recipe, int slot, int dpi, PixelView source) {
  // A new Copy has a null source, so the check below fails and the copy is made on this first
  // call.
  Copy& copy = kinds_[recipe].copies[{dpi, slot}];
  // A skin loaded anew (another image, or another size) is copied anew.
  if (copy.source != source.data || copy.width != source.width || copy.height != source.height) {
    copy.pixels.Resize(source.width, source.height);
    CopyPixels(copy.pixels.View(), 0, 0, source, 0, 0, source.width, source.height);
    PaintGlass(copy.pixels.View(), recipe);
    copy.source = source.data;
    copy.width = source.width;
    copy.height = source.height;
    ++copiesMade_;
  }
  return copy.pixels.View();
}

void FrameGlass::Use(GlassVariants& store, const FrameLook& look) {
  // The new claims first: a kind the frame keeps is never let go of between.
  GlassVariants::Lease active = store.Use(GlassRecipeFor(look, true, store.PaleInactive()));
  GlassVariants::Lease inactive = store.Use(GlassRecipeFor(look, false, store.PaleInactive()));
  active_ = std::move(active);
  inactive_ = std::move(inactive);
}

}  // namespace clarivex::glass
