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
    // Where the dialog opens: the user's pictures folder, or the home folder where there is none
    // (never the process's working folder, which is rarely where the user keeps photos).
    static QString startFolder();
    // Shows the dialog over `parent` without blocking the event loop; answers the chosen files in
    // the order the dialog gives them, none after cancel.
    static QCoro::Task<QStringList> choose(QWidget* parent);
};
