#include "Platform/Views/ToolkitLanguage.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ravo {
namespace {

class ToolkitTranslator final : public QTranslator {
public:
    explicit ToolkitTranslator(const Live<QLocale>& locale)
        : QTranslator(qApp), m_following([this, locale] { switchTo(locale()); }) {}

private:
    void switchTo(const QLocale& locale) {
        const UntrackedScope untracked;
        QCoreApplication::removeTranslator(this);
        if (load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(this);
    }

    Binding m_following;
};

} // namespace

void setToolkitLanguage(Live<QLocale> locale) {
    // Views choose their own direction; Qt would mirror them all for a right-to-left translation.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    new ToolkitTranslator(locale);
}

} // namespace ravo
