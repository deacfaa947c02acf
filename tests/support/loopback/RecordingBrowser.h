#pragma once

#include "Platform/Base/Files.h"
#include "support/core/TestFiles.h"

namespace ravo {

/// Takes the place of the desktop's URL opener for as long as it lives, and notes what it is asked to open.
class RecordingBrowser {
public:
    RecordingBrowser() {
        m_folder.writeScript("xdg-open", "printf '%s\\n' \"$1\" >>\"$(dirname \"$0\")/opened\"");
        qputenv("PATH", m_folder.path().bytes() + ':' + m_formerPath);
    }
    ~RecordingBrowser() { qputenv("PATH", m_formerPath); }

    QStringList opened() const {
        return QString(tryReadFile(m_folder / "opened").value_or("")).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    TemporaryFolder m_folder;
    QByteArray m_formerPath = qgetenv("PATH");
};

} // namespace ravo
