#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

class QWidget;

// The file dialog that picks any number of picture files, offering only the formats the client
// can decode here (HEIC too where a decoder plugin is installed).
class PictureFileDialog
{
public:
    // "Pictures (*.jpg *.jpeg *.png ...)": every format QImageReader reads.
    static QString nameFilter();
    // Shows the dialog over `parent` without blocking the event loop; answers the chosen files in
    // the order the dialog gives them, none after cancel.
    static QCoro::Task<QStringList> choose(QWidget* parent);
};
