#pragma once

// The emblems of the suite's apps, by family. Each `draw` is false for an app of another family. Any thread.

#include "RavoKit/Design/Emblems/EmblemPen.h"

namespace ravo {

namespace RavoEmblemArtworkMedia {
bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone);
}

namespace RavoEmblemArtworkProductivity {
bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone);
}

namespace RavoEmblemArtworkSystemNet {
bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone);
}

} // namespace ravo
