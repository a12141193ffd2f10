/*
 * Builds the page of one news post from its model and starts the actions its controls offer.
 * build() sets a top bar over a scrolling column, and buildContent() stacks the post panel, the
 * social panel and the items button, the last two only when the post has something for them. The
 * controls' callbacks lead to openPicture(), openAddress() and openItems(): the first opens a
 * viewer, the second runs as a detached task, and the third gets a wishlist draft before it opens
 * the items sheet.
 */
#include "pages/news/NewsDetailPage.h"

#include "content/WishlistBook.h"
#include "core/DetachedTask.h"
#include "core/ServiceLocator.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/news/NewsItemPage.h"
#include "pages/news/NewsPicture.h"
#include "pages/news/NewsPictureViewer.h"
#include "pages/news/SocialComponent.h"
#include "pages/news/SocialLinks.h"
#include "platform/UrlLauncher.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/CentredWrapLayout.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/LocaleDates.h"
#include "ui/shell/Translate.h"

#include <QUrl>
#include <stdexcept>

namespace {

constexpr qreal panelRadius = 28;
constexpr int panelInsets = 18;
constexpr int sectionGap = 16;
constexpr int finalGap = 20;
constexpr int socialButtonGap = 12;
constexpr int bodyMaxLines = 100;
constexpr int dateGap = 12;

QMargins uniform(int inset)
{
    return { inset, inset, inset, inset };
}

} // namespace

NewsDetailPage::NewsDetailPage(WishlistBook& book, std::shared_ptr<NewsModel> newsModel, QWidget* parent)
    : Page(parent)
    , m_book(book)
    , m_news(std::move(newsModel))
{
    setObjectName(QStringLiteral("NewsDetailRoute"));
    // Comes last because the widgets are made from m_news, which is dereferenced without a check
    // and so must not be null.
    rebuild();
}

QWidget* NewsDetailPage::build()
{
    auto* column = PageLayout::scrollingColumn(buildContent(), PageLayout::readingWidth);
    auto* background = new AppPageBackground(column, QMargins(16, 8, 16, 0), false, false);
    auto* topBar = new AppTopBar(l10n::tr("newsDetailPage"), AppTopBar::Leading::Back);
    return new PageScaffold(topBar, background, nullptr);
}

QWidget* NewsDetailPage::buildContent()
{
    auto* content = new QWidget;
    auto* layout = PageLayout::tightColumn(content);
    layout->addWidget(buildPostPanel());
    // The gap is added together with its section, so a post without social addresses or items
    // leaves no empty space where they would be.
    if (!socialLinks(*m_news).empty()) {
        layout->addSpacing(sectionGap);
        layout->addWidget(buildSocialPanel());
    }
    if (!m_news->newsItems.empty()) {
        layout->addSpacing(sectionGap);
        auto* items = new AppButton(
            l10n::tr("newsItems"), [this] { openItems(); }, activeTheme().scheme.primary);
        items->setObjectName(QStringLiteral("newsItemsButton"));
        layout->addWidget(items);
    }
    layout->addSpacing(finalGap);
    // The stretch takes the spare height of a tall window, so the sections stay together at the
    // top.
    layout->addStretch(1);
    return content;
}

QWidget* NewsDetailPage::buildPostPanel()
{
    auto* panel = new QWidget;
    auto* layout = PageLayout::tightColumn(panel);
    auto* picture = new NewsPicture(m_news->imageUrl, l10n::tr("newsPictureOpen"), [this] { openPicture(); });
    picture->setObjectName(QStringLiteral("newsPicture"));
    layout->addWidget(picture);

    auto* fields = new QWidget;
    auto* fieldLayout = PageLayout::tightColumn(fields);
    fieldLayout->setContentsMargins(uniform(panelInsets));
    auto* date
        = new ThemedLabel(LocaleDates::longDate(m_news->newsDate.date()), activeTheme().text.bodyMedium);
    date->setObjectName(QStringLiteral("newsDetailDate"));
    date->setAccessibleName(date->text());
    date->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fieldLayout->addWidget(date);
    fieldLayout->addSpacing(dateGap);
    // Read-only rather than disabled: the post's words can be selected and copied.
    auto* title
        = new AppFormField(l10n::tr("newsDetailTitle"), { .icon = AppIcons::title, .readOnly = true });
    title->setObjectName(QStringLiteral("newsDetailTitle"));
    title->setText(m_news->title);
    auto* body = new AppFormField(l10n::tr("newsDetailBody"),
        { .icon = AppIcons::description,
            .keyboardType = KeyboardType::Multiline,
            .readOnly = true,
            .maxLines = bodyMaxLines });
    body->setObjectName(QStringLiteral("newsDetailBody"));
    body->setText(m_news->description);
    fieldLayout->addWidget(title);
    fieldLayout->addWidget(body);
    layout->addWidget(fields);
    // The card itself gets no insets, so the picture can reach its edges; the date and the fields
    // bring their own through fieldLayout.
    return new AppSurfaceCard(panel, QMargins(), panelRadius);
}

QWidget* NewsDetailPage::buildSocialPanel()
{
    auto* panel = new QWidget;
    auto* layout = PageLayout::tightColumn(panel);
    layout->addWidget(new AppSectionIntro(m_news->title, l10n::tr("newsPage"), QStringLiteral("SOCIAL")));
    layout->addSpacing(sectionGap);
    auto* buttons = new CentredWrapLayout(socialButtonGap);
    for (const SocialLink& link : socialLinks(*m_news)) {
        // The callback runs after this loop has ended, when link no longer exists, so the button
        // keeps its own copy of the address.
        const QString address = link.address;
        auto* button = SocialComponent::socialButtonCircle(link.color, link.icon, link.networkName,
            [this, address] { runDetached(openAddress(address), "Opening a social address"); });
        button->setObjectName(QStringLiteral("socialButton"));
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    auto* card = new AppSurfaceCard(panel, uniform(panelInsets), panelRadius);
    card->setObjectName(QStringLiteral("socialPanel"));
    return card;
}

void NewsDetailPage::openPicture()
{
    if (!m_news->imageUrl.isEmpty())
        AppRouter::of(this).showFullScreenDialog(new NewsPictureViewer(m_news->imageUrl));
}

// Nothing is awaited here, but co_return makes the function a coroutine: a throw is then kept in
// the returned task for whoever awaits it, rather than escaping straight into the button's click
// handler.
QCoro::Task<> NewsDetailPage::openAddress(QString address)
{
    if (!ServiceLocator::instance().get<UrlLauncher>().launchUrl(QUrl(address)))
        throw std::runtime_error("Could not launch " + address.toStdString());
    co_return;
}

void NewsDetailPage::openItems()
{
    // Declared outside the lambda, which fills it by reference. When draftForPost() fails, no
    // sheet is opened, since NewsItemPage dereferences the wishlist in its constructor.
    std::shared_ptr<WishlistModel> wishlist;
    if (!runReportingFailure(this, [&] { wishlist = m_book.draftForPost(*m_news); }))
        return;
    // Copies the pointers, not the items, so the sheet works with the post's own item models.
    std::vector<std::shared_ptr<NewsItemModel>> items(m_news->newsItems.begin(), m_news->newsItems.end());
    // The sheet is opened as not dismissible, so leaving it goes through NewsItemPage's own close
    // paths, which check for unsaved quantities.
    AppRouter::of(this).showBottomSheet(new NewsItemPage(items, m_book, wishlist), { .dismissible = false });
}
