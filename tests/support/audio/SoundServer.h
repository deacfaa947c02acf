#pragma once

#include <QProcess>
#include <QTemporaryFile>

#include <span>
#include <vector>

// The PipeWire server of the private desktop, handled with its own tools.

namespace ravo {

/// Adds a virtual stereo output and waits until it is there. `properties` are in PipeWire's notation.
void createOutput(const QString& name, const QString& properties = {});
void removeOutput(const QString& name);

void setServerSetting(const QString& key, int value);
int serverSetting(const QString& key);

/// Ends the server and waits until it is gone.
void killSoundServer();

/// A new server in place of the killed one, with the output "dac", for as long as this lives. Without its session
/// manager, the output is there but nothing names it the default or leads a stream to it.
class RestartedSoundServer {
public:
    enum class Manager { wirePlumber, none };
    explicit RestartedSoundServer(Manager manager = Manager::wirePlumber);
    ~RestartedSoundServer();

private:
    QProcess m_server;
    QProcess m_sessionManager;
};

/// Listens to what an output plays, in stereo. It is listening by the time it has been made.
class OutputRecorder {
public:
    OutputRecorder(const QString& output, int sampleRate);
    ~OutputRecorder();

    /// From the first sample that was not silence.
    std::span<const float> heard();

private:
    QTemporaryFile m_recording;
    QProcess m_process;
    std::vector<float> m_samples;
};

} // namespace ravo
