#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>
#include <stdexcept>

// A failure of the platform's secure store. Its text names the operation and the key, never the
// value.
class SecureStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Text values kept in the platform's protected per-user store (Credential Manager on Windows,
// the Secret Service on Linux), under one service name for the whole client. Each operation is a
// request to that service; failures raise SecureStoreError.
class SecureStore
{
public:
    explicit SecureStore(QString service = QStringLiteral("veltra"));

    // The value stored under `key`, or nothing when there is none.
    QCoro::Task<std::optional<QString>> read(QString key) const;
    QCoro::Task<> write(QString key, QString value) const;
    // Removing a key that holds nothing is not an error.
    QCoro::Task<> remove(QString key) const;

private:
    QString m_service;
};
