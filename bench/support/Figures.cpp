/*
 * Takes the benchmarks' timings, memory and processor use, and prints each figure as a line.
 * Timings build on one another: one run is timed with the monotonic clock, repeated runs become
 * samples, and a quantile picks the one to report. Processor use is the difference between two
 * readings of a process's CPU clock around a spell of the event loop.
 */
#include "support/Figures.h"

#include "Platform/Base/Files.h"
#include "Platform/Base/Observable.h"
#include "Platform/Base/Text.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <ctime>

namespace ravo {
namespace {

// Process 0 means the caller here, as clock_getcpuclockid() has it. The clock adds up all threads
// of the process.
double processorSeconds(qint64 processId) {
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(pid_t(processId), &clock) != 0 || ::clock_gettime(clock, &time) != 0)
        throw Error("The process is gone.");
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

} // namespace

int benchTrackCount() {
    return int(parseInt(QCoreApplication::arguments().value(1)).value_or(100'000));
}

double millisecondsFor(const std::function<void()>& work) {
    const Seconds start = Clock::system().monotonic();
    work();
    return (Clock::system().monotonic() - start).count() * 1000;
}

double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The position is rounded to the nearest index: 200 samples at 0.99 give 0.99 * 199 = 197.01,
    // so index 197, with two samples ranked above it. There must be at least one sample.
    return samples.at(std::lround(share * double(samples.size() - 1)));
}

double typicalMillisecondsFor(const std::function<void()>& work) {
    std::vector<double> times(5);
    std::ranges::generate(times, [&] { return millisecondsFor(work); });
    return quantile(times, 0.5);
}

double memoryMegabytes(const QString& name, qint64 processId) {
    const QString status = readFile(FilePath("/proc") / (processId ? QString::number(processId) : "self") / "status");
    // Keeps what stands between the name's colon and "kB": a line with 2048 kB gives 2.
    return parseDouble(status.section(name + u':', 1).section("kB", 0, 0).trimmed()).value() / 1024;
}

double percentOfACore(Seconds time, qint64 processId) {
    const double before = processorSeconds(processId);
    runEventLoopFor(time);
    // 0.3 s of processor time in 3 s gives 10. Several busy threads can bring it above 100.
    return (processorSeconds(processId) - before) / time.count() * 100;
}

void runEventLoopFor(Seconds time) {
    QEventLoop loop;
    Timer timer;
    timer.start(time, [&] { loop.exit(); });
    loop.exec();
}

double slowFrameMilliseconds(const std::function<void(int frame)>& change) {
    constexpr int frames = 200;
    std::vector<double> times;
    times.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) {
        times.push_back(millisecondsFor([&] {
            change(frame);
            Binding::runPending();
            QCoreApplication::processEvents();
        }));
    }
    return quantile(times, 0.99);
}

void printFigure(const QString& name, double measured, const char* unit, std::optional<double> goal) {
    const int decimals = measured >= 100 || measured == 0 ? 0 : measured >= 10 ? 1 : 2;
    fmt::print("{}\t{:.{}f}\t{}\t{}\n", name, measured, decimals, unit, goal ? formatText("{:g}", *goal) : QString());
    // Through a pipe, output would otherwise stay buffered, and be lost if a later benchmark
    // aborted.
    std::fflush(stdout);
}

} // namespace ravo
