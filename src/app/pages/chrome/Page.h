#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

class QVBoxLayout;

// A page of the route table. Its look is built from its state by build(), once when the page
// is made and again whenever the language changes, so every text follows the current locale;
// what the user typed is kept across a rebuild through keepState(). afterFirstFrame() runs once,
// after the page has been shown for the first time, for the work a page starts on its own.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(QWidget* parent = nullptr);

    // The text of an error held as a translation key; empty for no error.
    static QString errorText(const QString& key);
    // Runs a store change that a control started; a failure shows its text (errorManagement) in
    // the snack bar of the window holding `context` instead of reaching the event loop. Answers
    // whether the change went through.
    static bool runReportingFailure(QWidget* context, const std::function<void()>& change);
    // What shows a failure of a control in the snack bar of the window holding `context`; once
    // `context` is gone the failure goes to the debug log instead.
    static std::function<void(std::exception_ptr failure)> failureReport(QWidget* context);
    // The text a failure shows as (errorManagement), never empty: a failure without a text of its
    // own reads as the snack bar reads it.
    static QString failureText(std::exception_ptr failure);

    // What a page does with a failed operation once its loading state is off; answers whether the
    // error's text (errorManagement) also shows in the snack bar.
    using FailureHandler = std::function<bool(std::exception_ptr error)>;

    // Runs a server or store operation for the page: the loading state is on while it runs and off
    // after it, a failure shows its text in the snack bar (unless the handler answers otherwise),
    // and once the page is gone nothing of it is touched. Answers the result, or none after a
    // failure or when the page went meanwhile.
    template <typename Result>
    QCoro::Task<std::optional<Result>> runOperation(
        QCoro::Task<Result> operation, FailureHandler onFailure = {});
    // The same for an operation without a result: answers whether it succeeded and the page is
    // still there.
    QCoro::Task<bool> runOperation(QCoro::Task<> operation, FailureHandler onFailure = {});

protected:
    // Builds the page's content in the current language. Derived constructors call rebuild()
    // once their state is in place.
    virtual QWidget* build() = 0;
    // Copies what the current widgets hold into the page's state before they are replaced.
    virtual void keepState() { }
    virtual void afterFirstFrame() { }
    // Shows or ends the page's loading state; runOperation calls it around every operation.
    virtual void setLoading(bool loading) { Q_UNUSED(loading) }

    // Replaces the content with a fresh build().
    void rebuild();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void operationFailed(std::exception_ptr error, const FailureHandler& onFailure);

    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    // The locale the content was built in.
    QString m_builtLanguage;
    bool m_firstFrameScheduled = false;
};

template <typename Result>
QCoro::Task<std::optional<Result>> Page::runOperation(QCoro::Task<Result> operation, FailureHandler onFailure)
{
    QPointer self(this);
    setLoading(true);
    std::exception_ptr error;
    try {
        Result result = co_await std::move(operation);
        if (self) {
            setLoading(false);
            co_return std::optional<Result>(std::move(result));
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (self && error)
        operationFailed(error, onFailure);
    co_return std::nullopt;
}
