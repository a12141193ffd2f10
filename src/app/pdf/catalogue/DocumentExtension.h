#pragma once

#include <QString>

// Whether a document extension that came from the server may become part of a file name: one or
// more ASCII letters and digits, nothing that could reach another folder or file.
bool isPlainDocumentExtension(const QString& extension);
