#pragma once

#include <QObject>
#include <QString>

// An editable text owned by a page and edited by a field the page does not own (the question
// dialog's text field): the field starts from the text and writes every edit back, so the page
// reads what was typed once the field is gone.
class TextEditingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using QObject::QObject;

    const QString& text() const { return m_text; }
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged(const QString& text);

private:
    QString m_text;
};
