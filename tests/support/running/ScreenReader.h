#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <map>
#include <vector>

// The running player as a screen reader sees it over the accessibility bus. Main thread only.

namespace ravo::ScreenReader {

/// The names of a list's rows in sight, each its cells' names joined by ", "; none while it is not there.
QStringList rows(const QString& list);
/// Reads the name of the first cell of every row of the list, as a reader that reads it all; returns how many rows it
/// read.
int readEveryRow(const QString& list);
/// Reads the name of every cell of every row of the list; returns how many it read.
int readEveryCell(const QString& list);
/// Presses the row that shows the text in one of its cells, as activating it in a screen reader does.
void pressRow(const QString& list, const QString& cellText);
/// Opens the menu of the row that shows the text in one of its cells, as a reader does.
void showMenuOfRow(const QString& list, const QString& cellText);
/// The point of the screen in the middle of the row's second cell, where the pointer clicks it.
QPoint whereIsRow(const QString& list, const QString& cellText);
/// Presses the button of that name in a cell of the row that shows the text in one of its cells.
void pressInRow(const QString& list, const QString& cellText, const QString& button);
/// Toggles the cell of that column in the row that shows the text, as a reader toggles a check box in a table, and
/// fails if it cannot be toggled.
void toggleInRow(const QString& list, const QString& cellText, const QString& column);
/// Sets a field's text as a dictation tool does.
void setText(const QString& field, const QString& text);
/// Moves the focus to the control of that name in sight, as a screen reader does.
void focus(const QString& control);
/// Presses each key ("Tab", "shift+Tab") as a person does and returns, for each, the role and name of the object that
/// the focus went to, as "list item\tName", or "stayed" if it went nowhere.
QStringList focusAfter(const QStringList& keys);
/// What a screen reader learns of each object in sight with the name, one a line: "slider | Its tooltip |
/// focusable focused | 85 0 100 5", with those of its states that are editable, read-only, focusable, focused or
/// checked, and its value, minimum, maximum and step if it has a value.
QStringList describe(const QString& name);
void pressButton(const QString& name);
/// Whether the control of that name in sight lies on the screen inside each object around it, as one that a scroll
/// shows rather than one scrolled away.
bool isInSight(const QString& control);
/// What a field answers when asked for the text at, before and after every offset around its text, one answer a
/// line: "at word-start 3\tabc\t0\t3"; the last is "… no answer" if it stopped answering.
QStringList texts(const QString& field);

/// A row of a list as a reader asks for it by its index.
struct PlacedItem {
    /// Which its first cell gives as its own.
    int place;
    /// Its first cell's.
    QString role;
    /// Its cells' names, joined by ", ".
    QString name;
};

/// A list as a reader asks its table how large it is, with the rows at those indexes.
struct PlacedItems {
    int count;
    int columns;
    std::vector<PlacedItem> items;
};
PlacedItems places(const QString& list, const std::vector<int>& indexes);

/// A reader in a process of its own that goes on running, from the moment it says that it is ready until this goes.
class RunningReader {
public:
    /// Starts the reader with the arguments and returns once it is ready; throws the failure if it never is.
    RunningReader(const QStringList& arguments, const QString& failure);
    ~RunningReader();
    RunningReader(const RunningReader&) = delete;
    RunningReader& operator=(const RunningReader&) = delete;

protected:
    /// Its next line, or an empty one if none comes within the time a test waits for an event.
    QByteArray readLine();

    QProcess m_reader;
};

/// A reader that holds a list and its items at some indexes while the player changes them, and hears what it is told.
class HeldList : public RunningReader {
public:
    HeldList(const QString& list, const std::vector<int>& indexes);

    /// For "list" and each index: "there" and the name, "gone told" or "gone untold".
    std::map<QString, QString> check();
};

/// A reader that hears each notice as it shows, from the moment it is made: a notice shows for seconds, which a reader
/// that looks for it now and then can miss on a busy machine.
class HeardNotices : public RunningReader {
public:
    HeardNotices();

    /// Whether the notice is heard within the time a test waits for an event.
    [[nodiscard]] bool await(const QString& notice);
    /// Every notice heard so far, one a line.
    std::string heard() const { return m_heard.join(u'\n').toStdString(); }

private:
    QStringList m_heard;
};

/// A reader that listens for every key and answers for each some time after it comes, a twentieth of a second by
/// default, as a busy one does, and takes the keys of those names ("KP_8") for itself: the player holds each key for
/// it until then.
class SlowKeys : public RunningReader {
public:
    explicit SlowKeys(std::chrono::milliseconds late = std::chrono::milliseconds(50), const QStringList& own = {});

    /// Whether it has taken a key of one of those names for itself, within the time a test waits for an event.
    [[nodiscard]] bool awaitTaking(const QStringList& keys);
};

/// A reader that counts the player's events of a kind ("object:children-changed:add") from the moment it is made, as
/// a reader that keeps its own picture of the player's objects hears them.
class CountedEvents : public RunningReader {
public:
    explicit CountedEvents(const QString& kind);

    /// How many it has heard since it was made or last asked, once all that the player told before has arrived; -1
    /// if it does not answer.
    int count();
};

} // namespace ravo::ScreenReader
