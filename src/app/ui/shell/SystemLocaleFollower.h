#pragma once

#include <QLocale>
#include <QObject>
#include <functional>

// The operating system's preferred locale: its first user-interface language.
QLocale preferredSystemLocale();

// Keeps the client's language equal to the system's. It applies the system locale when it is
// made, and again whenever the platform reports a locale change (QEvent::LocaleChange on the
// application object): the default locale follows, the translation tables are reinstalled, and
// Qt's LanguageChange then reaches every open page, hidden ones included, at once.
class SystemLocaleFollower : public QObject
{
    Q_OBJECT

public:
    using LocaleSource = std::function<QLocale()>;

    explicit SystemLocaleFollower(
        LocaleSource systemLocale = preferredSystemLocale, QObject* parent = nullptr);
    ~SystemLocaleFollower() override;

    QLocale currentLocale() const { return m_current; }

Q_SIGNALS:
    void localeApplied(const QLocale& locale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    LocaleSource m_systemLocale;
    QLocale m_current;
};
