#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Utilities/RavoAppIdentity.h"

namespace ravo {

/// An app's emblem in white glass or, as a template, in the inherited colour. Main thread only.
View RavoAppEmblem(RavoAppIdentity app, int size, bool asTemplate = false);

} // namespace ravo
