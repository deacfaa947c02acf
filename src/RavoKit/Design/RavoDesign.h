#pragma once

// The view kit with the parts of the design system that nearly every view uses. Main thread only.

#include "Platform/Views/Views.h"
#include "RavoKit/Design/RavoGlassComponents.h"
#include "RavoKit/Design/RavoGlassTokens.h"
#include "RavoKit/Design/RavoProductPalette.h"
#include "RavoKit/Localization/RavoText.h"
