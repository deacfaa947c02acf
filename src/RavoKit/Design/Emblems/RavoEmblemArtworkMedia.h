#pragma once

#include "RavoKit/Design/Emblems/RavoFlatDraw.h"
#include "RavoKit/Utilities/RavoAppIdentity.h"

/// The emblems of the suite's media apps. Any thread.
namespace ravo::RavoEmblemArtworkMedia {

/// False for an app of another family.
bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone);

} // namespace ravo::RavoEmblemArtworkMedia
