#pragma once

// Every kind of widget that a layout can hold.

#include "engine/ui/widgets/bar_view.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/group.h"
#include "engine/ui/widgets/picture_widgets.h"
#include "engine/ui/widgets/plain_widgets.h"
#include "engine/ui/widgets/switch.h"
