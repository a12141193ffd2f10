#pragma once

#include <QWidget>

class CatalogueThumbnailModel;
class QListView;
class QStackedWidget;

// The column of page buttons beside the catalogue: a busy indicator while no page is known,
// then one button per page. A click (or Enter on the focused button) asks for that page; the
// current page's button stays scrolled into view.
class CatalogueThumbnailPane : public QWidget
{
    Q_OBJECT

public:
    static constexpr int paneWidth = 132;

    CatalogueThumbnailPane(
        CatalogueThumbnailModel* model, const QString& accessibleName, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    // Whether the busy indicator shows instead of the buttons.
    bool isBusy() const;

Q_SIGNALS:
    void pageRequested(int pageNumber);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showRowsOrBusy();
    void followCurrentPage();

    CatalogueThumbnailModel* m_model;
    QStackedWidget* m_stack;
    QListView* m_list;
};
