#pragma once

#include "operations/common/step_layer.h"

namespace tandoloop {

// The work on one organ. It waits inside the incision scene until that reveals it, and holds its own closing
// layer in the same way.
class OperationLayer : public StepLayer {
 protected:
  explicit OperationLayer(const Setup& setup);

  // Shrinks the content away and zooms the closing layer in.
  void Scene_Replace();

 private:
  Layer* closing_container_;
};

}  // namespace tandoloop
