#pragma once

#include "pages/brand/CatalogueFinds.h"

#include <QWidget>
#include <memory>
#include <vector>

class CatalogueFindModel;
class QLineEdit;
class QListView;

// Find in catalogue: a field for a code or part of a name and the list of matching finds under
// it. Enter (in the field it takes the highlighted or first find) or a click chooses a find;
// Down moves from the field into the list; Esc closes the bar.
class CatalogueFindBar : public QWidget
{
    Q_OBJECT

public:
    explicit CatalogueFindBar(CatalogueFinds finds, QWidget* parent = nullptr);

    // Shows the bar with the field focused and its text selected.
    void open();
    void close();
    QLineEdit* field() const { return m_field; }
    QListView* list() const { return m_list; }
    void retranslate();

Q_SIGNALS:
    void findChosen(std::shared_ptr<ItemPdfModel> find);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int row);

    CatalogueFindModel* m_model;
    QLineEdit* m_field;
    QListView* m_list;
};
