#pragma once

#include "pdf/engine/PdfOutlineEntry.h"

#include <QTreeView>
#include <vector>

class QStandardItemModel;

// The document's bookmarks as a tree; a click or Enter on one that leads to a page asks for it.
class PdfOutlinePanel : public QTreeView
{
    Q_OBJECT

public:
    // The role under which each row holds its page index (-1 for none).
    static constexpr int pageIndexRole = Qt::UserRole + 1;

    explicit PdfOutlinePanel(const QString& accessibleName, QWidget* parent = nullptr);

    void setOutline(const std::vector<PdfOutlineEntry>& outline);

Q_SIGNALS:
    void pageRequested(int pageIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestPageOf(const QModelIndex& index);

    QStandardItemModel* m_model;
};
