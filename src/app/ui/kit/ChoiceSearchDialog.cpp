/*
 * Shows a modal dialog with a keyword field above a list of choices. Each text change runs
 * filter(), which rebuilds the list from m_choices; Enter in the field or activating a row runs
 * choose(), which stores the chosen position and accepts the dialog. A row number need not equal
 * the position in m_choices once a keyword is set, so each item carries its position as data. The
 * close button rejects without touching m_chosen.
 */
#include "ui/kit/ChoiceSearchDialog.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/ThemedLabel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int positionRole = Qt::UserRole;

// Lets the arrow keys in the keyword field move through the list below it.
class ListNavigation : public QObject
{
public:
    ListNavigation(QListWidget* list, QObject* parent)
        : QObject(parent)
        , m_list(list)
    { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Other keys go on to the field, so typing is unaffected.
        if (key != Qt::Key_Down && key != Qt::Key_Up)
            return false;
        const int step = key == Qt::Key_Down ? 1 : -1;
        // Held inside the list: Down on the last of five rows stays at row 4.
        const int row = qBound(0, m_list->currentRow() + step, m_list->count() - 1);
        m_list->setCurrentRow(row);
        // Swallows the key here; the focus stays in the field, so the user can go on typing.
        return true;
    }

private:
    QListWidget* m_list;
};

} // namespace

ChoiceSearchDialog::ChoiceSearchDialog(const QString& title, const QString& closeLabel,
    const QString& clearLabel, const QList<DropDownChoice>& choices, ChoiceSearch search, QWidget* parent)
    : QDialog(parent)
    , m_choices(choices)
    , m_search(search ? std::move(search) : ChoiceSearch(searchCaptions))
    , m_keyword(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    const VeltraTheme& theme = activeTheme();
    setWindowTitle(title);
    setModal(true);
    resize(theme.dropDown.dialogSize);

    auto* heading = new ThemedLabel(title, theme.dialog.title, this);
    m_keyword->setObjectName(QStringLiteral("keyword"));
    m_keyword->setAccessibleName(title);
    m_keyword->setPlaceholderText(title);
    // Creates the clear action inside the field, so it has to come before the lookup by Qt's
    // internal name; if that name is not found, the label is simply not set.
    m_keyword->setClearButtonEnabled(true);
    // The field's icon buttons are buttons for assistive tools too, each named by its action.
    if (auto* clear = m_keyword->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(clearLabel);
    QAction* searchIcon = m_keyword->addAction(
        IconFont::toQIcon(AppIcons::search, theme.textField.prefixIcon, theme.textField.iconSize),
        QLineEdit::LeadingPosition);
    searchIcon->setText(title);
    // The dialog is the filter's parent and deletes it.
    m_keyword->installEventFilter(new ListNavigation(m_list, this));
    m_list->setObjectName(QStringLiteral("choices"));
    m_list->setAccessibleName(title);
    m_list->setFont(theme.dropDown.selection.font());
    auto* close = new QPushButton(closeLabel, this);
    close->setObjectName(QStringLiteral("close"));
    close->setProperty("veltraRole", QStringLiteral("text"));
    // Push buttons in a dialog are auto-default, so without this Enter in the keyword field could
    // also press close.
    close->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.dialog.padding);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addWidget(m_keyword);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_keyword, &QLineEdit::textChanged, this, &ChoiceSearchDialog::filter);
    connect(m_keyword, &QLineEdit::returnPressed, this, &ChoiceSearchDialog::choose);
    connect(m_list, &QListWidget::itemActivated, this, &ChoiceSearchDialog::choose);
    // An assistive tool selects an item without making it current; the current one follows.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        // Acts on a lone selection that is not yet current, so nothing more happens once the two
        // agree.
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (selected.size() == 1 && selected.front() != m_list->currentItem())
            m_list->setCurrentItem(selected.front());
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // An empty keyword lists every choice, so the dialog opens filled, with the first row current.
    filter(QString());
    m_keyword->setFocus();
}

void ChoiceSearchDialog::filter(const QString& keyword)
{
    m_list->clear();
    const QList<int> positions = keyword.isEmpty() ? QList<int>() : m_search(keyword, m_choices);
    const auto add = [this](int position) {
        // Passing m_list as the parent appends the item, so rows follow the order of the calls.
        auto* item = new QListWidgetItem(m_choices[position].caption, m_list);
        item->setData(positionRole, position);
    };
    if (keyword.isEmpty()) {
        for (int position = 0; position < m_choices.size(); ++position)
            add(position);
    } else {
        // Keeps the order the search returned and drops positions outside m_choices, which would
        // index past its ends.
        for (const int position : positions) {
            if (position >= 0 && position < m_choices.size())
                add(position);
        }
    }
    // With the first row current, Enter picks the first match without any arrow key.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void ChoiceSearchDialog::choose()
{
    // Null when nothing matched; Enter then leaves the dialog open.
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    // Stored before accept(), so it is ready for slots run by the accepted signal. If the matches
    // are positions 2 and 5, choosing row 1 stores 5.
    m_chosen = item->data(positionRole).toInt();
    accept();
}
