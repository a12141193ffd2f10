/*
 * Runs each operation as one keychain job inside a coroutine. makeJob prepares the job, run starts
 * it and suspends until it has finished, and the operation then turns the job's error into a
 * result or an exception. The coroutine owns the job throughout, so error and text can still be
 * read after the wait. Log lines name the key, not the value.
 */
#include "platform/SecureStore.h"

#include "core/LogCategories.h"

#include <QCoroSignal>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

// A job that is deleted through the event loop: it is still delivering its finished signal when
// the awaiting coroutine resumes and ends.
struct DeleteLater
{
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <typename Job> using JobHandle = std::unique_ptr<Job, DeleteLater>;

template <typename Job> JobHandle<Job> makeJob(const QString& service, const QString& key)
{
    JobHandle<Job> job(new Job(service));
    // Keychain jobs delete themselves after finishing by default; that would clash with the
    // handle's ownership and with reading the result afterwards.
    job->setAutoDelete(false);
    job->setKey(key);
    return job;
}

// Holds only a reference: the caller must keep the job alive until this has been awaited.
QCoro::Task<> run(QKeychain::Job& job)
{
    // Listen before starting, in case a job reports its end at once.
    auto finished = qCoro(&job, &QKeychain::Job::finished);
    job.start();
    co_await std::move(finished);
}

SecureStoreError failure(const char* operation, const QString& key, const QKeychain::Job& job)
{
    return SecureStoreError(QStringLiteral("The secure store cannot %1 \"%2\": %3")
                                .arg(QLatin1String(operation), key, job.errorString())
                                .toStdString());
}

} // namespace

SecureStore::SecureStore(QString service)
    : m_service(std::move(service))
{ }

// The key is taken by value so that the coroutine has its own copy after the wait, when the
// caller's string may be gone.
QCoro::Task<std::optional<QString>> SecureStore::read(QString key) const
{
    const auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(*job);
    // A missing entry is an ordinary answer here, so it is told apart before the general error
    // check.
    if (job->error() == QKeychain::EntryNotFound) {
        qCDebug(lcSession).noquote() << "Secure store read" << key << "(nothing stored)";
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError)
        throw failure("read", key, *job);
    qCDebug(lcSession).noquote() << "Secure store read" << key;
    co_return job->textData();
}

QCoro::Task<> SecureStore::write(QString key, QString value) const
{
    const auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(*job);
    if (job->error() != QKeychain::NoError)
        throw failure("write", key, *job);
    qCDebug(lcSession).noquote() << "Secure store write" << key;
}

QCoro::Task<> SecureStore::remove(QString key) const
{
    const auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(*job);
    // A missing entry passes, so removing the same key twice succeeds both times.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw failure("remove", key, *job);
    qCDebug(lcSession).noquote() << "Secure store remove" << key;
}
