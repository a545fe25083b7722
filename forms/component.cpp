/*
 * Keeps the owner links both ways: construction adds to the owner's list, and destruction removes
 * from it.
 */
#include "forms/component.h"

#include <algorithm>

namespace forms {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Owned components are deleted while this object is still whole; each one erases itself from
  // components_, which ends the loop.
  DestroyComponents();
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TComponent::DestroyComponents() {
  // Each deletion removes itself from the list.
  while (!components_.empty()) delete components_.back();
}

}  // namespace forms
