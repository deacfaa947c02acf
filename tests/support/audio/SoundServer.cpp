/*
 * Drives a private PipeWire server through its command-line tools, for tests that change outputs
 * and settings, end the server or record an output. Adding or removing an output and ending the
 * server return once the change can be seen, and throw if it does not come in time. Functions that
 * change the server first register a step, run before the next case, that ends the server named in
 * the ID file, if it still runs, and starts a fresh one.
 */
#include "support/audio/SoundServer.h"

#include "Platform/Audio/OutputDevices.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/ReplaceFile.h"
#include "Platform/Base/Text.h"
#include "support/core/TestFiles.h"
#include "support/core/Testing.h"

#include <csignal>

namespace ravo {

namespace {

void await(const char* what, const std::function<bool()>& condition) {
    if (!eventually(condition))
        throw Error(formatText("Gave up waiting for {}.", what));
}

std::optional<OutputDevice> findOutput(const QString& name) {
    for (const OutputDevice& output : listOutputs()) {
        if (output.properties.value("node.name") == name)
            return output;
    }
    return std::nullopt;
}

void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

FilePath serverIDFile() {
    return FilePath(qgetenv("XDG_RUNTIME_DIR")) / "pipewire.pid";
}

/// Starts a server and its session manager as the private desktop does, with the output "dac" as the default.
/// They end with this process.
void startServerAsTheDesktopDid() {
    // Static, so that the processes outlive this call.
    static std::vector<std::unique_ptr<QProcess>> started;
    const auto start = [](const QString& program) {
        auto& process = *started.emplace_back(std::make_unique<QProcess>());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        // setpriv asks the kernel to kill the program when its parent ends and then becomes that
        // program, so the process ID returned is the server's own.
        process.start("setpriv", {"--pdeathsig", "KILL", program});
        return process.processId();
    };
    replaceFile(serverIDFile(), QByteArray::number(start("pipewire")));
    await("the server", [] { return forcedSampleRate().has_value(); });
    start("wireplumber");
    createOutput("dac", R"(node.description="Studio DAC" device.bus=usb)");
    await("a default output", [] { return findOutput("dac").value().isDefault; });
}

/// The cases of a process share its desktop's server: the next one gets a server as the desktop first had it.
void restoreTheServerBeforeTheNextCase() {
    restoreBeforeNextCase("the sound server", [] {
        // Signal 0 only asks whether the process exists. If the case has ended the server already,
        // killSoundServer() would throw, so it is skipped.
        if (const int processID = readFile(serverIDFile()).trimmed().toInt(); processID > 0 && kill(processID, 0) == 0)
            killSoundServer();
        startServerAsTheDesktopDid();
    });
}

} // namespace

void createOutput(const QString& name, const QString& properties) {
    restoreTheServerBeforeTheNextCase();
    // Doubled braces come out as single ones, so the tool gets one object that ends with the given
    // name and properties. The linger property keeps the node after pw-cli has disconnected.
    runTool("pw-cli",
        {"create-node", "adapter",
            formatText("{{ factory.name=support.null-audio-sink media.class=Audio/Sink object.linger=true "
                       "audio.position=[FL FR] node.name={} {} }}",
                name, properties)});
    await("the output", [&] { return findOutput(name).has_value(); });
}

void removeOutput(const QString& name) {
    restoreTheServerBeforeTheNextCase();
    runTool("pw-cli", {"destroy", QString::number(findOutput(name).value().id)});
    await("the output to go", [&] { return !findOutput(name); });
}

void setServerSetting(const QString& key, int value) {
    restoreTheServerBeforeTheNextCase();
    runTool("pw-metadata", {"-n", "settings", "0", key, QString::number(value)});
}

int serverSetting(const QString& key) {
    const QString answer = runTool("pw-metadata", {"-n", "settings", "0", key});
    // Takes what stands between value:' and the next quote, so value:'48000' gives 48000. An
    // answer without it gives 0.
    return answer.section("value:'", 1).section(u'\'', 0, 0).toInt();
}

void killSoundServer() {
    restoreTheServerBeforeTheNextCase();
    const int processId = readFile(serverIDFile()).trimmed().toInt();
    // An ID of 0 or less is refused, because kill() would take it for a group of processes.
    if (processId <= 0 || kill(processId, SIGKILL) != 0)
        throw Error("The private desktop has no sound server.");
    await("the server to end", [] { return !forcedSampleRate(); });
}

RestartedSoundServer::RestartedSoundServer(Manager manager) {
    restoreTheServerBeforeTheNextCase();
    // This server's ID is not written to the file, so killSoundServer() does not reach it; the
    // destructor ends it.
    m_server.start("setpriv", {"--pdeathsig", "KILL", "pipewire"});
    await("the server", [] { return forcedSampleRate().has_value(); });
    if (manager == Manager::none) {
        createOutput("dac");
        return;
    }
    m_sessionManager.start("setpriv", {"--pdeathsig", "KILL", "wireplumber"});
    createOutput("dac");
    await("a default output", [] { return findOutput("dac").value().isDefault; });
}

RestartedSoundServer::~RestartedSoundServer() {
    end(m_sessionManager);
    end(m_server);
}

OutputRecorder::OutputRecorder(const QString& output, int sampleRate) {
    // A pipe holds one large cycle at most, and the recorder drops the next while the test is busy elsewhere.
    if (!m_recording.open())
        throw Error("There is no file to record to.");
    // The recorder writes to the file by its name, while heard() reads through this object's own
    // handle and position.
    m_process.setStandardOutputFile(m_recording.fileName());
    m_process.start("pw-record",
        {"--target", output, "-P", "{ stream.capture.sink=true node.dont-reconnect=true }", "--rate",
            QString::number(sampleRate), "--channels", "2", "--format", "f32", "-"});
    await("the recorder", [this] { return m_recording.size() > 0; });
}

OutputRecorder::~OutputRecorder() {
    end(m_process);
}

// Each call adds what has arrived since the last one and returns everything so far. The span
// points into m_samples, which the next call may move.
std::span<const float> OutputRecorder::heard() {
    constexpr qint64 sampleBytes = sizeof(float);
    // Only whole samples are read: of 10 new bytes it takes 8 and leaves 2 for the next call, so
    // the position stays on a sample boundary.
    const QByteArray bytes = m_recording.read((m_recording.size() - m_recording.pos()) / sampleBytes * sampleBytes);
    for (qsizetype offset = 0; offset < bytes.size(); offset += sampleBytes) {
        float sample = 0;
        std::memcpy(&sample, bytes.constData() + offset, sizeof sample);
        if (sample != 0 || !m_samples.empty())
            m_samples.push_back(sample);
    }
    return m_samples;
}

} // namespace ravo
