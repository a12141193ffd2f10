#pragma once

#include "pdf/viewer/PdfPageLayout.h"

// How a PdfViewer shows and handles its document. The defaults suit documents read from top to
// bottom; catalogues turn one page at a time, side by side.
struct PdfViewerSettings
{
    PdfPageArrangement arrangement = PdfPageArrangement::VerticalScroll;
    double minZoom = 1.0;
    double maxZoom = 3.0;
    // A drag that starts on a word selects text; otherwise every drag pans.
    bool textSelection = true;
    // Ctrl+F opens the viewer's own find bar; a page with a search of its own turns it off.
    bool findBar = true;
};
