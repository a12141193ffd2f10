/*
 * Keeps the application's default locale in step with the system. The locale is applied once on
 * construction and again at each locale change event that reaches the application object.
 */
#include "ui/shell/SystemLocaleFollower.h"

#include "ui/shell/AppLocalization.h"

#include <QCoreApplication>
#include <QEvent>

QLocale preferredSystemLocale()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // The first interface language wins over the system's regional locale, which serves only when
    // the list is empty.
    return languages.isEmpty() ? system : QLocale(languages.constFirst());
}

SystemLocaleFollower::SystemLocaleFollower(LocaleSource systemLocale, QObject* parent)
    : QObject(parent)
    , m_systemLocale(std::move(systemLocale))
{
    Q_ASSERT_X(QCoreApplication::instance(), "SystemLocaleFollower", "needs the application object");
    apply();
    // The filter sits on the application object so that the default locale has changed before
    // QApplication hands the change on to the widgets.
    QCoreApplication::instance()->installEventFilter(this);
}

SystemLocaleFollower::~SystemLocaleFollower()
{
    // The application object may already be gone when this runs.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool SystemLocaleFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        apply();
    // The event is passed on, not swallowed.
    return QObject::eventFilter(watched, event);
}

void SystemLocaleFollower::apply()
{
    m_current = m_systemLocale();
    QLocale::setDefault(m_current);
    AppLocalization().install(m_current);
    // Listeners are told last, when the new default is already in place.
    Q_EMIT localeApplied(m_current);
}
