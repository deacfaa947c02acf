#pragma once

// The whole view kit; docs/views.md shows how to use it. Main thread only.

#include "Platform/Views/Animation.h"
#include "Platform/Views/Button.h"
#include "Platform/Views/Canvas.h"
#include "Platform/Views/Cells.h"
#include "Platform/Views/Choices.h"
#include "Platform/Views/Containers.h"
#include "Platform/Views/Label.h"
#include "Platform/Views/Scroll.h"
#include "Platform/Views/Slider.h"
#include "Platform/Views/TextInput.h"
