// Ownership tree of the class library: a component deletes the components it
// owns when it is deleted itself, newest first.
#pragma once

#include <string>
#include <vector>

namespace forms {

class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }

  std::string Name;

 protected:
  // Deletes every owned component now (newest first). Windowed owners call it
  // before their own window goes, so owned windows never outlive it.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

}  // namespace forms
