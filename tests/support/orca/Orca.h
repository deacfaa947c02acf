#pragma once

#include "Platform/Base/Clock.h"
#include "support/core/TestFiles.h"

#include <QProcess>
#include <QStringList>

namespace ravo {

/// Orca, the desktop's screen reader, listening on the private desktop with its speech and braille off. It still
/// writes every line that it would say to its debug log ("SPEECH OUTPUT"), and this reads them from there.
///
/// The test needs the display and the accessibility bus (`DESKTOP display atspi`), and Orca's settings live in a
/// folder of its own, so that it starts as it would for a new user and asks nothing. Start it before the program
/// that it is to hear, or at least before what it is to hear happens: like any screen reader, it speaks of what has
/// the focus and of what changes there. Several may run at once, each on its own private desktop. Main thread only.
class Orca {
public:
    /// Whether it writes to its log only of what it hears, or also a line after another from the start, as it does
    /// while it hears much.
    enum class Writing { OfWhatItHears, FromTheStart };

    /// Returns once it listens.
    explicit Orca(Writing writing = Writing::OfWhatItHears);
    ~Orca();
    Orca(const Orca&) = delete;
    Orca& operator=(const Orca&) = delete;

    /// Every line that it has said, in order.
    QStringList spoken() const;
    /// Waits until it says a line that contains the text, and fails the test if it does not in time. Returns the
    /// lines said since the last wait (or since it started) up to that one, or one empty line where it said nothing.
    QStringList awaitSaying(const QString& text, Seconds limit = Seconds(30));
    /// Waits until its log has a line that contains the text, after the line that the last such wait found, and fails
    /// the test if it does not in time. Returns the line. For what it does without a word: with its speech off, it says
    /// nothing of its messages, such as the lines of its flat review.
    QString awaitLogging(const QString& text, Seconds limit = Seconds(30));
    /// Waits until it says that the control it is on turned to the state, such as "checked" or "not selected": the
    /// state alone, or the control again with it. Fails the test if it says the opposite or nothing.
    void awaitTurning(const QString& state);

private:
    TemporaryFolder m_folder;
    QProcess m_process;
    qsizetype m_heard = 0;
    qsizetype m_logged = 0;
};

} // namespace ravo
