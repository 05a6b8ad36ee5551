#pragma once
// A picture: drawn by the program for the screen's device pixel ratio, shown
// at its natural size in a single border, under the other controls, and drawn
// again when the window comes to a screen of another ratio. One that carries
// meaning has a name and a description for screen readers; one without a
// name stays out of their way.
#include <QLabel>

#include "binding.h"

namespace quizcore::window {

class ImageBinding final : public Binding {
 public:
  ImageBinding(const ImageRow& row, QWidget& container, const Delivery& deliver);

  // It has a picture to draw.
  static void Check(const ImageRow& row, RowProblems& problems);

  QWidget* Widget() const override { return image_; }
  QLabel& Picture() const { return *image_; }

 private:
  QLabel* image_;
};

template <>
struct BindingFor<ImageRow> {
  using Type = ImageBinding;
};

}  // namespace quizcore::window
