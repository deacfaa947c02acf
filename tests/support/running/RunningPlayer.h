#pragma once

#include "support/player/TestPlayer.h"

#include <QProcess>
#include <QRect>

#include <map>

namespace ravo {

/// The real player in a process of its own, seen and driven from outside as the desktop does.
class RunningPlayer {
public:
    explicit RunningPlayer(const QStringList& arguments = {});
    ~RunningPlayer();

    qint64 processID() const { return m_process.processId(); }
    /// Returns its exit status, or -1 if a signal ended it.
    int awaitExit();
    int endWith(int signalNumber);

    /// "Playing A", as a media-control client sees it.
    static QString nowPlaying();
    static bool comesToPlay(const QString& statusAndTitle);
    /// Waits until the library has loaded.
    void awaitLibrary() const;
    /// Waits until its scan has brought the library to that many tracks, as the suite's tile counts them while
    /// nothing plays: the first tile may come before the scan at launch has read a file that a test then changes.
    void awaitTracks(int count) const;
    /// How far it has got with replacing a file in the folder. None while it is not at that.
    std::optional<std::int64_t> bytesWrittenIn(const FilePath& folder) const;

private:
    QProcess m_process;
};

/// One of the windows on the private display.
struct DesktopWindow {
    QString title;

    bool isShown() const;
    /// Waits for it, and gives it the keyboard.
    void activate() const;
    QRect frame() const;
    void run(const QString& command, const QStringList& arguments = {}) const;
    void click(QPoint position, int button = 1, int count = 1) const;
    /// The pictures that it offers taskbars, by size; each is counted by its pixels that are not transparent.
    std::map<int, int> iconSizes() const;
};

inline const DesktopWindow studioWindow{"by Quenlo"};
inline const DesktopWindow miniBarWindow{"RavoMusic Mini Bar"};
inline const DesktopWindow popoverWindow{"RavoMusic Mini Player"};

void pressKeys(const QString& keys);

} // namespace ravo
