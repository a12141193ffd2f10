/*
 * Asks for picture files through a dialog that stays open while a coroutine waits. choose() sets
 * it up with the filter and folder from the other two functions, waits for its finished signal and
 * returns the selection. The parent can take the dialog with it during the wait, so a QPointer
 * watches it.
 */
#include "pages/photos/PictureFileDialog.h"

#include "ui/shell/Translate.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>
#include <chrono>
#include <optional>

QString PictureFileDialog::nameFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format).toLower());
    // Lower-casing can make two format names equal, so duplicates are dropped after it.
    patterns.removeDuplicates();
    return l10n::tr("pictureFiles") + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QString PictureFileDialog::startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QCoro::Task<QStringList> PictureFileDialog::choose(QWidget* parent)
{
    QPointer dialog(new QFileDialog(parent));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(nameFilter());
    dialog->setDirectory(startFolder());
    dialog->setObjectName(QStringLiteral("pictureFileDialog"));
    dialog->open();
    // No time limit; the answer is empty when the dialog goes without finishing.
    const std::optional<int> result
        = co_await qCoro(dialog.data(), &QDialog::finished, std::chrono::milliseconds(-1));
    if (!dialog)
        co_return QStringList();
    const QStringList files = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    // The wait ends on the dialog's own signal, so its deletion is left to the event loop.
    dialog->deleteLater();
    co_return files;
}
