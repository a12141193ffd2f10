#pragma once

#include "ui/kit/AppCardFace.h"
#include "ui/kit/CardGridDelegate.h"

#include <QAbstractListModel>
#include <QListView>
#include <vector>

class PictureCardDelegate;

// One card of a card grid view: its title, the address of its picture, and what it says beside.
struct PictureCard
{
    QString title;
    QString imageUrl;
    QString caption {}; // a short line above the title: a post's date
    QString tag {}; // a word in the top corner: a document's kind

    bool operator==(const PictureCard&) const = default;
};

// The cards of a card grid view, in their order. The title is the display text; the accessible
// text says the title, the caption and the tag.
class PictureCardModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int imageUrlRole = Qt::UserRole;
    static constexpr int captionRole = Qt::UserRole + 1;
    static constexpr int tagRole = Qt::UserRole + 2;

    explicit PictureCardModel(QObject* parent = nullptr);

    void setCards(std::vector<PictureCard> cards);
    // Adds cards after the last: the cards shown keep their places, and the view its position.
    void appendCards(std::vector<PictureCard> cards);
    int count() const { return int(m_cards.size()); }
    const PictureCard& card(int row) const { return m_cards[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<PictureCard> m_cards;
};

// A grid of picture cards that paints only the cards in sight, so that it opens and scrolls in
// the same time whatever the number of cards: the tiles follow a card grid rule, each painted
// like AppCard, its picture asked of the shared NetworkImageCache when the card first shows. A
// click, Enter or Space on a card opens it (opened()); the arrow keys move between cards, and the
// last card keeps the focus at the grid's end.
class CardGridView : public QListView
{
    Q_OBJECT

public:
    explicit CardGridView(const CardGridDelegate& rule, QWidget* parent = nullptr);

    PictureCardModel& cards() { return m_cards; }
    int cardCount() const { return m_cards.rowCount(); }
    // The box of the card at `row` in the viewport's coordinates.
    QRect cardRect(int row) const;
    CardGridGeometry geometry() const { return m_geometry; }
    // Where the picture of the card at `row` is: a card not yet in sight has not asked for it.
    AppCardFace::Picture pictureState(int row) const;

    const CardGridDelegate& rule() const { return m_rule; }
    void setRule(const CardGridDelegate& rule);

    // Opens the card at `row`, as a click on it does.
    void open(int row) { Q_EMIT opened(row); }

Q_SIGNALS:
    void opened(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyRule();

    CardGridDelegate m_rule;
    CardGridGeometry m_geometry;
    PictureCardModel m_cards;
    PictureCardDelegate* m_delegate;
};
