#pragma once

class QThreadPool;

// The threads of long PDF engine work that a page starts beside its viewer: opening documents for
// thumbnails, drawing them, reading a whole catalogue's words (a BackgroundThreadPool).
class PdfEngineThreads
{
public:
    static QThreadPool* instance();
};
