#include "support/Figures.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Text.h"

#include <ctime>

namespace ravo {

double millisecondsFor(const std::function<void()>& work) {
    const Seconds start = Clock::system().monotonic();
    work();
    return (Clock::system().monotonic() - start).count() * 1000;
}

double memoryMegabytes(const QString& name, qint64 processId) {
    const QString status = readFile(FilePath("/proc") / (processId ? QString::number(processId) : "self") / "status");
    return parseDouble(status.section(name + u':', 1).section("kB", 0, 0).trimmed()).value() / 1024;
}

double processorSeconds(qint64 processId) {
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(pid_t(processId), &clock) != 0 || ::clock_gettime(clock, &time) != 0)
        throw Error("The process is gone.");
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

void printFigure(const QString& name, double measured, const char* unit, std::optional<double> goal) {
    const QString verdict = goal ? formatText("goal {:g}{}", *goal, measured > *goal ? "  MISSED" : "") : QString();
    fmt::print("  {:<58} {:>10.2f} {:<6} {}\n", name, measured, unit, verdict);
    std::fflush(stdout);
}

} // namespace ravo
