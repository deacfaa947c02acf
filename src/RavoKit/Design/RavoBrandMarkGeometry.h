#pragma once

#include <QPointF>

#include <array>

/// The three ribbons of the suite's mark, in a square whose y axis points down. Any thread.
namespace ravo::RavoBrandMarkGeometry {

inline constexpr double viewBoxSize = 64;
using Piece = std::array<QPointF, 8>;
// clang-format off
inline constexpr Piece topRightPiece{{{31.95, 3.93}, {46.21, 12.7}, {46.21, 28.72}, {60.73, 37.39},
                                      {49.34, 43.59}, {34.02, 34.57}, {34.07, 18.85}, {20.96, 10.63}}};
inline constexpr Piece leftPiece{{{17.69, 12.39}, {29.83, 19.8}, {29.83, 34.67}, {13.65, 44.25},
                                  {13.71, 59.01}, {1.81, 51.66}, {1.86, 38.05}, {17.69, 28.47}}};
inline constexpr Piece bottomRightPiece{{{31.95, 38.1}, {48.48, 47.98}, {62.19, 40.27}, {62.19, 51.66},
                                         {48.08, 60.07}, {31.9, 50.8}, {16.28, 59.62}, {16.33, 47.27}}};
// clang-format on
inline constexpr std::array allPieces{topRightPiece, leftPiece, bottomRightPiece};

} // namespace ravo::RavoBrandMarkGeometry
