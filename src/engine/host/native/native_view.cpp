#include "engine/host/native/native_view.h"

#include "engine/host/native/native_views.h"

namespace kivo {

NativeView::NativeView(NativeViews& views, const Box& box, Layer layer)
    : views_(views), box_(box), node_(views.stage_.newNode()), agent_(views.agent_.child()) {
  node_.setZ(static_cast<double>(layer));
  views_.add(*this);
}

NativeView::~NativeView() {
  // A view that outlives the host finds its node gone, and the list with it.
  if (node_.alive()) views_.forget(*this);
  node_.remove();
}

}  // namespace kivo
