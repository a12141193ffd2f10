#pragma once

#include <QWidget>

class QVBoxLayout;
class Repository;

// A page of the route table. Its look is built from its state by build(), once when the page
// is made and again whenever the language changes, so every text follows the current locale;
// what the user typed is kept across a rebuild through keepState(). afterFirstFrame() runs once,
// after the page has been shown for the first time, for the work a page starts on its own.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(QWidget* parent = nullptr);

    // The one service container of the client.
    static Repository& repository();
    // The text of an error held as a translation key; empty for no error.
    static QString errorText(const QString& key);

protected:
    // Builds the page's content in the current language. Derived constructors call rebuild()
    // once their state is in place.
    virtual QWidget* build() = 0;
    // Copies what the current widgets hold into the page's state before they are replaced.
    virtual void keepState() { }
    virtual void afterFirstFrame() { }

    // Replaces the content with a fresh build().
    void rebuild();

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
    // The locale the content was built in.
    QString m_builtLanguage;
    bool m_firstFrameScheduled = false;
};
