#pragma once

// Measuring, and printing a figure beside its goal.

#include <QString>

#include <functional>
#include <optional>

namespace ravo {

double millisecondsFor(const std::function<void()>& work);

/// A line of /proc/<pid>/status in megabytes, such as "VmRSS" or its peak "VmHWM". Process 0 is this one.
double memoryMegabytes(const QString& name, qint64 processId = 0);
/// The processor time that a process has used so far.
double processorSeconds(qint64 processId = 0);

/// The goal is an upper bound.
void printFigure(const QString& name, double measured, const char* unit, std::optional<double> goal = std::nullopt);

} // namespace ravo
