#pragma once

#include "ui/shell/AppRouter.h"

#include <QLocale>
#include <QString>
#include <QWidget>
#include <memory>

class AppFormField;
class QuestionDialog;
class RouterView;

// The client's window as a user sees it, at its working size: the real root view (theme,
// translations in `locale`) over a new router with the real pages registered, so it opens on the
// splash page like a fresh start. The helpers drive it as a
// user would (type into a field, click a control found by its object name) and wait for what
// the user waits for (a page, a dialog, a snack bar).
class PageTestWindow
{
public:
    explicit PageTestWindow(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates));
    ~PageTestWindow();
    PageTestWindow(const PageTestWindow&) = delete;
    PageTestWindow& operator=(const PageTestWindow&) = delete;

    QWidget& window() { return *m_window; }
    // Reports a change of the system's language, as the platform would.
    void changeSystemLocale(const QLocale& locale);
    AppRouter& router() { return *m_router; }

    // The route name of the top page ("SplashRoute", ...), or "page"/"dialog"/"sheet".
    QString topName() const;
    // Waits (generously) until the stack holds exactly the one page `route` and no transition
    // runs; false otherwise.
    bool waitForOnlyPage(const RouteDefinition& route);
    // Waits until no page transition runs.
    bool waitForTransitions() const;
    // Waits until the top entry is a question dialog; null when none came.
    QuestionDialog* waitForDialog();
    // Presses the dialog's button with this caption; false when there is none.
    static bool pressDialogButton(QuestionDialog* dialog, const QString& caption);

    // The widget named `objectName` inside the top page.
    template <typename T> T* find(const QString& objectName) const
    {
        QWidget* top = m_router->top();
        return top ? top->findChild<T*>(objectName) : nullptr;
    }
    AppFormField* field(const QString& objectName) const;
    // Clicks into the field and types `text` key by key.
    void type(const QString& fieldName, const QString& text);
    // Clicks the control in its centre.
    void click(const QString& objectName);

    // The text of the window's snack bar while it is shown, else empty.
    QString snackBarText() const;

private:
    std::shared_ptr<QLocale> m_systemLocale;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<AppRouter> m_router;
    RouterView* m_view;
};
