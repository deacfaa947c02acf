#pragma once

#include "RavoKit/Design/Emblems/RavoEmblemTone.h"
#include "RavoKit/Utilities/RavoAppIdentity.h"

#include <QImage>

/// Turns an app's identity into its emblem. Any thread.
namespace ravo::RavoEmblemRenderer {

/// The painter is in emblem space. False for an app without artwork.
bool drawFlatEmblem(RavoAppIdentity app, QPainter& painter, const RavoEmblemTone& tone);

/// A square bitmap; null for a size that is not from 1 to 16,384.
QImage makeBitmapRep(RavoAppIdentity app, int pixelSize, const RavoEmblemTone& tone = RavoEmblemTone::whiteGlass());

/// In white glass, at least 10 points and 16 pixels, at a scale from 1 to 3. Requests for the same number of pixels
/// share one cached image.
QImage image(RavoAppIdentity app, double pointSize, double scale);

std::optional<QByteArray> pngData(RavoAppIdentity app, int pixelSize);

} // namespace ravo::RavoEmblemRenderer
