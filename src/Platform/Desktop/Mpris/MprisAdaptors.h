/*
 * Describes to QtDBus what clients see on the player's bus object. Both adaptors are children of
 * that object, and QtDBus reads their meta-objects: the class info names the interface, properties
 * become D-Bus properties, public slots become methods and signals are broadcast. The root adaptor
 * gives fixed answers, while the player adaptor publishes the state last passed to show() and
 * forwards requests to the commands.
 */
#pragma once

#include "Platform/Desktop/Mpris/NowPlayingCenter.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

// The two interfaces of MPRIS. Their member names are the protocol's. Main thread only.

namespace ravo {

// Used both to register the object and as the sender's path of change signals; the two must agree,
// or clients would not connect a change with the player.
inline constexpr char mprisObjectPath[] = "/org/mpris/MediaPlayer2";

class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity CONSTANT)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry CONSTANT)
    Q_PROPERTY(bool CanQuit READ no CONSTANT)
    Q_PROPERTY(bool CanRaise READ no CONSTANT)
    Q_PROPERTY(bool HasTrackList READ no CONSTANT)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none CONSTANT)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none CONSTANT)

public:
    // The object becomes the parent, which is how QtDBus finds the adaptor and what deletes it.
    explicit MprisRootAdaptor(QObject* object) : QDBusAbstractAdaptor(object) {}

public Q_SLOTS:
    // The protocol wants these to exist, and to do nothing where CanRaise and CanQuit are false.
    void Raise() {}
    void Quit() {}

private:
    static QString identity() { return "RavoMusic"; }
    static QString desktopEntry() { return "com.quenlo.ravomusic"; }
    static bool no() { return false; }
    static QStringList none() { return {}; }
};

/// Times are in microseconds.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double Rate READ unity CONSTANT)
    Q_PROPERTY(double MinimumRate READ unity CONSTANT)
    Q_PROPERTY(double MaximumRate READ unity CONSTANT)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(bool CanControl READ yes CONSTANT)
    Q_PROPERTY(bool CanPlay READ yes CONSTANT)
    Q_PROPERTY(bool CanPause READ yes CONSTANT)
    Q_PROPERTY(bool CanSeek READ yes CONSTANT)
    Q_PROPERTY(bool CanGoNext READ yes CONSTANT)
    Q_PROPERTY(bool CanGoPrevious READ yes CONSTANT)

public:
    // The commands are called without a check, and an empty std::function throws when called.
    MprisPlayerAdaptor(QObject* object, RemoteCommands commands);

    /// Each tells the clients when something has changed.
    void show(NowPlayingState state);
    void show(const std::optional<NowPlayingItem>& item, const QString& artworkUrl);
    void show(double volume);

    void announceSeek(double seconds);

public Q_SLOTS:
    // These slots only pass the request on. The published status does not change until the player
    // reports back through show().
    void Play() { m_commands.play(); }
    void Pause() { m_commands.pause(); }
    void PlayPause() { m_commands.togglePlayPause(); }
    void Stop() { m_commands.stop(); }
    void Next() { m_commands.next(); }
    void Previous() { m_commands.previous(); }
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& track, qlonglong position);

Q_SIGNALS:
    void Seeked(qlonglong position);

private:
    // The getters can be private because the code that moc generates for the properties is part of
    // the class.
    QString playbackStatus() const { return m_playbackStatus; }
    QVariantMap metadata() const { return m_metadata; }
    // Asked of the player at each read rather than stored, so no change signal goes out for it;
    // jumps are told through Seeked.
    qlonglong position() const;
    double volume() const { return m_volume; }
    /// A client may ask for any number; the player's volume runs from 0 to 1.
    void setVolume(double volume);
    // Minimum, maximum and current rate are all 1, which tells clients that the speed is fixed.
    static double unity() { return 1; }
    static bool yes() { return true; }

    RemoteCommands m_commands;
    // Stopped and a volume of 1 are also what NowPlayingCenter starts with, so showing those
    // values first announces nothing.
    QString m_playbackStatus = "Stopped";
    QVariantMap m_metadata;
    QDBusObjectPath m_track;
    // In seconds, unlike the times that go over the bus.
    double m_duration = 0;
    double m_volume = 1;
};

} // namespace ravo
