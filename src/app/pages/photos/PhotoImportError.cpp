/*
 * Gives an import failure two texts: an untranslated one for what(), made at construction, and a
 * translated one that userText() builds when asked.
 */
#include "pages/photos/PhotoImportError.h"

#include "ui/shell/Translate.h"

#include <QFileInfo>

namespace {

std::string describe(PhotoImportError::Reason reason, const QString& fileName, const QString& detail)
{
    const QString text = reason == PhotoImportError::Reason::NotReadable
        ? QStringLiteral("not a readable picture: %1").arg(fileName)
        : QStringLiteral("could not copy %1: %2").arg(fileName, detail);
    return text.toStdString();
}

} // namespace

PhotoImportError::PhotoImportError(Reason reason, const QString& fileName, const QString& detail)
    : std::runtime_error(describe(reason, fileName, detail))
    , m_reason(reason)
    , m_fileName(fileName)
    , m_detail(detail)
{ }

QString PhotoImportError::userText() const
{
    // The stored name may be a whole path; the user sees just its last part.
    const QString shownName = QFileInfo(m_fileName).fileName();
    if (m_reason == Reason::NotReadable)
        return l10n::tr("photoNotReadable").arg(shownName);
    // One arg() call fills both places together, so a "%2" inside a file name is not taken for a
    // placeholder.
    return l10n::tr("photoNotCopied").arg(shownName, m_detail);
}
