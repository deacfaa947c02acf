#include "RavoKit/Design/Emblems/RavoEmblemArtworkMedia.h"

#include <map>

namespace ravo::RavoEmblemArtworkMedia {
namespace {

using namespace RavoFlatDraw;

/// Two beamed eighth notes.
void drawRavoMusic(QPainter& painter, const RavoEmblemTone& tone) {
    fillPath(painter, roundedRect({37, 29, 5.5, 38}, 2.75), tone.primary());
    fillPath(painter, roundedRect({65, 24, 5.5, 37}, 2.75), tone.primary());
    fillPath(painter, polygon({{37, 29}, {70.5, 22}, {70.5, 31}, {37, 38}}), tone.accent());
    fillEllipse(painter, {24.7, 58.2, 17.6, 17.6}, tone.primary());
    fillEllipse(painter, {52.7, 52.2, 17.6, 17.6}, tone.primary());
}

const std::map<RavoAppIdentity, void (*)(QPainter&, const RavoEmblemTone&)> routines{
    {RavoAppIdentity::ravoMusic, drawRavoMusic},
};

} // namespace

bool draw(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone) {
    const auto routine = routines.find(app);
    if (routine != routines.end())
        routine->second(painter, tone);
    return routine != routines.end();
}

} // namespace ravo::RavoEmblemArtworkMedia
