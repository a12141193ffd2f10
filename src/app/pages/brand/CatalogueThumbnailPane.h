#pragma once

#include <QVariantAnimation>
#include <QWidget>

class CatalogueThumbnailDelegate;
class CatalogueThumbnailModel;
class QListView;
class QStackedWidget;

// The column of page buttons beside the catalogue: a busy indicator while no page is known,
// then one button per page. A click (or Enter on the focused button) asks for that page; the
// current page's button stays scrolled into view. The busy rings of pages still rendering turn
// while one of them is in view.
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
    // Whether the rings of the pages in view are turning.
    bool isTurningRings() const { return m_rings.state() == QAbstractAnimation::Running; }
    const CatalogueThumbnailDelegate* delegate() const { return m_delegate; }

Q_SIGNALS:
    void pageRequested(int pageNumber);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showRowsOrBusy();
    void followCurrentPage();
    void ringPainted();
    void turnRings(const QVariant& phase);

    CatalogueThumbnailModel* m_model;
    QStackedWidget* m_stack;
    QListView* m_list;
    CatalogueThumbnailDelegate* m_delegate;
    QVariantAnimation m_rings;
    // Whether a ring was drawn since the last turn: the turning stops after a frame without one.
    bool m_ringSeen = false;
};
