#pragma once

#include <QString>

// Every text a PdfViewer shows or names its controls with, already translated by its page.
// `findCount` holds %1 (the current match, from 1) and %2 (all matches).
struct PdfViewerTexts
{
    QString pages;
    QString outline;
    QString documentError;
    QString findField;
    QString findPrevious;
    QString findNext;
    QString findClose;
    QString findCount;
    QString findNone;
};
