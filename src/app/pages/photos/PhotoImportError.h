#pragma once

#include <QString>
#include <stdexcept>

// A picked picture that could not become a photo of the gallery. Its text is the one the snack
// bar shows, in the current language, naming the file.
class PhotoImportError : public std::runtime_error
{
public:
    enum class Reason {
        NotReadable, // no picture the client can decode
        NotCopied, // the copy into the photo folder failed
    };

    PhotoImportError(Reason reason, const QString& fileName, const QString& detail = {});

    Reason reason() const { return m_reason; }
    QString fileName() const { return m_fileName; }
    // The snack bar's text; to be asked on the UI thread, where the translations live.
    QString userText() const;

private:
    Reason m_reason;
    QString m_fileName;
    QString m_detail;
};
