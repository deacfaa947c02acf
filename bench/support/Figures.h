#pragma once

// Measuring, and reporting a figure with its goal to scripts/bench.

#include "Platform/Base/Clock.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace ravo {

/// The program's first argument, or 100,000.
int benchTrackCount();

double millisecondsFor(const std::function<void()>& work);
/// The sample that this share of the others does not exceed: 0.5 gives the median.
double quantile(std::vector<double> samples, double share);
/// The median of five runs.
double typicalMillisecondsFor(const std::function<void()>& work);

/// A line of /proc/<pid>/status in megabytes, such as "VmRSS" or its peak "VmHWM". Process 0 is this one.
double memoryMegabytes(const QString& name, qint64 processId = 0);
/// Runs the event loop for that long, and tells how much of one core the process used meanwhile.
double percentOfACore(Seconds time, qint64 processId = 0);
void runEventLoopFor(Seconds time);

/// Makes a few hundred frames and gives the time that 99 in 100 of them stay within.
double slowFrameMilliseconds(const std::function<void(int frame)>& change);

/// Name, value, unit and goal, with tabs between them. The goal is an upper bound.
void printFigure(const QString& name, double measured, const char* unit, std::optional<double> goal = std::nullopt);

} // namespace ravo
