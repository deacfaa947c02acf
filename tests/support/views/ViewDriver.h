#pragma once

// Drives views as a user does. Input goes in through the window, so it reaches only what a real pointer or keyboard
// would, and every step waits for the views to catch up. A view that is not there throws, which fails the test.

#include "Platform/Views/CellView.h"
#include "Platform/Views/FileDialogs.h"
#include "Platform/Views/Surface.h"
#include "support/core/Testing.h"

namespace ravo {

/// Shows a window and waits until it is on screen and active.
void showWindow(QWidget& window);
std::unique_ptr<Surface> showView(const View& view, QSize size = {640, 480});

/// The shown views with an object name, in reading order. Sheets and popovers count as inside their window.
std::vector<Element*> findViews(const QWidget& root, const QString& id);
bool hasView(const QWidget& root, const QString& id);
Element& findView(const QWidget& root, const QString& id);
CellView& findCells(const QWidget& root, const QString& id);
/// The first shown control or label that reads as the text.
Element& findText(const QWidget& root, const QString& text);
/// The texts of the shown labels, in reading order.
QStringList shownTexts(const QWidget& root);
/// What a text field or editor holds.
QString typedText(const Element& input);

/// A point of a view, which is first scrolled into sight.
struct Spot {
    Spot(Element& target) : Spot(target, target.rect().center()) {}
    Spot(Element& target, QPoint point) : view(target), position(point) {}

    Element& view;
    QPoint position;
};

/// The middle of a cell or of one of its hit areas.
Spot cellSpot(CellView& cells, int index, const QString& hitArea = {});

void hover(const Spot& spot);
void click(const Spot& spot, Qt::KeyboardModifiers modifiers = {});
void doubleClick(const Spot& spot);
void rightClick(const Spot& spot);
void pressMouse(const Spot& spot);
void releaseMouse(const Spot& spot);
void drag(Element& view, QPoint from, QPoint to);
/// Positive notches turn away from the user.
void turnWheel(const Spot& spot, int notches);

// Keys go to the focused view of the active window or open popup.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void typeText(const QString& text);
/// Clicks an input and types over what it holds.
void replaceText(Element& input, const QString& text);

/// The open menu's titles, with "-" for a separator and "✓ " before a checked item.
QStringList menuTitles();
void chooseMenuItem(const QString& title);

QImage screenshot(QWidget& widget);
/// Saves a PNG into the folder named by RAVO_SCREENSHOTS, if that is set: for looking at what a test sees.
void keepScreenshot(QWidget& widget, const QString& name);

/// Answers the file dialogs for as long as it lives.
class ScriptedFileDialogs {
public:
    explicit ScriptedFileDialogs(std::vector<FilePath> files = {});
    ~ScriptedFileDialogs();

    /// Empty cancels.
    std::vector<FilePath> answer;
    std::vector<FileRequest> requests;

private:
    FileChooser m_replaced;
};

/// Whether a message is the view kit's complaint, such as a symbol without an icon.
bool isViewWarning(const QMessageLogContext& context);

} // namespace ravo
