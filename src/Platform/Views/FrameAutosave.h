#pragma once

#include "Platform/Base/Debouncer.h"

#include <QWidget>

namespace ravo {

/// Keeps a window's frame in the user defaults. The window must outlive it. Main thread only.
class FrameAutosave : public QObject {
public:
    FrameAutosave(QWidget& window, QString name);
    ~FrameAutosave() override { m_save.flush(); }

    std::optional<QRect> savedFrame() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void save() const;

    QWidget& m_window;
    const QString m_name;
    Debouncer m_save;
};

/// Whether some screen shows at least this much of a frame.
bool isReachableOnScreen(const QRect& frame, QSize visiblePart);

} // namespace ravo
