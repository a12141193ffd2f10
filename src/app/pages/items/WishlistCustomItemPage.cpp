/*
 * Edits one custom row in place and settles on leaving whether the wishlist keeps it. Each field
 * reports to edited(), which puts the text in m_texts and the value in m_row; a rebuilt form is
 * filled from m_texts again. save() and quitWithoutSaving() are the two ways to settle the row:
 * both go through the WishlistBook and set m_settled when that succeeds. From then on
 * hasUnsavedChanges() is false and confirmLeave() lets the page go without a question.
 */
#include "pages/items/WishlistCustomItemPage.h"

#include "content/WishlistBook.h"
#include "core/DetachedTask.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "repository/Repository.h"
#include "store/QueryProperty.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppSectionIntro.h"
#include "ui/kit/UpperCaseFilter.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QUuid>
#include <QVBoxLayout>

namespace {

constexpr int maxWidth = 560;
constexpr int buttonsGap = 12;

// What differs between the fields of the form. A new Field value needs its entry at the same place
// in fieldLooks: the array has FieldCount elements, so a missing last entry would still compile
// and leave null pointers.
struct FieldLook
{
    const char* objectName;
    const char* labelKey;
    TextCapitalization capitalization;
};

// Indexed by WishlistCustomItemPage::Field.
const std::array<FieldLook, WishlistCustomItemPage::FieldCount> fieldLooks { {
    { "customItemCode", "wishlistCustomItemCode", TextCapitalization::Characters },
    { "customItemName", "wishlistCustomItemName", TextCapitalization::Characters },
    { "customItemQuantity", "wishlistCustomItemQuantity", TextCapitalization::None },
} };

bool isBlank(const std::optional<QString>& text)
{
    return !text || text->isEmpty();
}

} // namespace

WishlistCustomItemPage::WishlistCustomItemPage(Repository& repository, WishlistBook& book,
    std::shared_ptr<WishlistModel> wishlist, std::shared_ptr<WishlistItemModel> row, QWidget* parent)
    : Page(parent)
    , m_book(book)
    , m_wishlist(std::move(wishlist))
    , m_row(storedCopyOf(repository, row))
{
    setObjectName(QStringLiteral("WishlistCustomItemRoute"));
    m_texts[Code] = m_row->itemCode.value_or(QString());
    m_texts[Name] = m_row->itemName.value_or(QString());
    m_texts[Quantity] = m_row->itemQuantity ? QString::number(*m_row->itemQuantity) : QStringLiteral("0");
    // Taken before anything can be typed. hasUnsavedChanges() compares with it, so a quantity
    // changed from "0" to "5" and back to "0" is no change.
    m_openingTexts = m_texts;
    rebuild();

    AppShortcuts::install(this, AppShortcut::Close, [this] { goBackFrom(this); });
    AppShortcuts::install(this, AppShortcut::Save, [this] { saveAndClose(); });
}

// Looks the row up by its uuidRow and takes the first hit; a row not stored yet, or a failed read,
// gives back the very object passed in. It is static because the constructor's initializer list
// calls it before the page is complete.
std::shared_ptr<WishlistItemModel> WishlistCustomItemPage::storedCopyOf(
    Repository& repository, const std::shared_ptr<WishlistItemModel>& row)
{
    try {
        const auto stored = repository.itemDatabaseRepository.getWishlistItems(
            QueryProperty<WishlistItemModel>("uuidRow").equals(row->uuidRow.value_or(QString())));
        return stored.empty() ? row : stored.front();
    } catch (...) {
        // The page edits the row it was given; saving it writes it anew.
        qCWarning(lcStore) << "The stored copy of a custom row could not be read:"
                           << describeError(std::current_exception());
        return row;
    }
}

std::shared_ptr<WishlistItemModel> WishlistCustomItemPage::newCustomRow()
{
    auto row = std::make_shared<WishlistItemModel>();
    // storedCopyOf() finds the row by this id once it has been stored.
    row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row->itemCode = QString();
    row->itemName = QString();
    row->itemQuantity = 0;
    row->isCustom = true;
    return row;
}

QString WishlistCustomItemPage::fieldName(Field field)
{
    return QString::fromLatin1(fieldLooks[field].objectName);
}

QWidget* WishlistCustomItemPage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("wishlistCustomItemPage"), AppTopBar::Leading::Back);
    AppIconButton* camera
        = topBar->addIconAction(AppIcons::photoCamera, l10n::tr("camera"), [this] { openGallery(); });
    camera->setObjectName(QStringLiteral("cameraAction"));

    auto* intro = new AppSectionIntro(l10n::tr("wishlistCustomItemPage"),
        l10n::tr("wishlistAddItemsFromList"), QStringLiteral("CUSTOM ITEM"));
    QWidget* body = PageLayout::formPageBody(intro, buildForm(), maxWidth);
    return new PageScaffold(topBar, body, nullptr);
}

// Takes texts from m_texts and errors from m_errors, so a form built again shows what the one
// before it showed. Each callback captures its own `field` by value, as the loop has moved on by
// the time it runs.
QWidget* WishlistCustomItemPage::buildForm()
{
    auto* form = new QWidget;
    auto* layout = PageLayout::tightColumn(form);
    for (int index = 0; index < FieldCount; ++index) {
        const auto field = static_cast<Field>(index);
        const FieldLook& look = fieldLooks[index];
        AppFormField::Options options {
            .errorText = errorText(m_errors[index]),
            .capitalization = look.capitalization,
            .onChanged = [this, field](const QString& text) { edited(field, text); },
        };
        if (field == Quantity)
            options.formatter = WishlistQuantityService::inputFormatters(nullptr);
        else if (field == Code)
            options.formatter = new UpperCaseFilter;
        auto* formField = new AppFormField(l10n::tr(look.labelKey), std::move(options));
        formField->setObjectName(QString::fromLatin1(look.objectName));
        formField->setText(m_texts[index]);
        connect(formField, &AppFormField::submitted, this, [this] { saveAndClose(); });
        layout->addWidget(formField);
        m_fields[index] = formField;
    }
    layout->addSpacing(buttonsGap);
    layout->addWidget(buildButtons());
    return form;
}

QWidget* WishlistCustomItemPage::buildButtons()
{
    auto* buttons = new QWidget;
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(buttonsGap);
    // Cancel leaves as the back button does: with unsaved changes it asks first.
    auto* cancel = new AppButton(
        l10n::tr("alertDialogCancel"), [this] { goBackFrom(this); }, Qt::transparent);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* save = new AppButton(
        l10n::tr("itemSaveButton"), [this] { saveAndClose(); }, activeTheme().scheme.primary);
    save->setObjectName(QStringLiteral("saveButton"));
    save->setToolTip(AppShortcuts::tooltip(l10n::tr("itemSaveButton"), AppShortcut::Save));
    layout->addStretch(1);
    layout->addWidget(cancel);
    layout->addWidget(save);
    return buttons;
}

// Reads the fields back into m_texts, from which buildForm() fills the next form.
void WishlistCustomItemPage::keepState()
{
    for (int index = 0; index < FieldCount; ++index)
        m_texts[index] = m_fields[index]->text();
}

// Keeps a field's text, its error and the row in step at each edit, so save() can check m_row
// alone without reading the fields.
void WishlistCustomItemPage::edited(Field field, const QString& text)
{
    m_texts[field] = text;
    clearSettledErrors(field, text);
    switch (field) {
    case Code:
        m_row->itemCode = text;
        break;
    case Name:
        m_row->itemName = text;
        break;
    case Quantity:
        // The field keeps the text as typed ("0005"); the row holds its number.
        m_row->itemQuantity = WishlistQuantityService::parse(text);
        break;
    case FieldCount:
        break;
    }
}

// When save() has marked code and name for both being empty, typing "A1" as the code clears both
// marks. A quantity has to reach 1 before its own mark goes.
void WishlistCustomItemPage::clearSettledErrors(Field field, const QString& text)
{
    // An error goes as soon as its field is valid again, not at the next save.
    const bool valid
        = field == Quantity ? WishlistQuantityService::parse(text) >= 1 : !text.trimmed().isEmpty();
    if (!valid)
        return;
    // Either a code or a name answers the error both fields show.
    const std::vector<Field> answered
        = field == Quantity ? std::vector { Quantity } : std::vector { Code, Name };
    for (const Field settled : answered) {
        if (!m_errors[settled].isEmpty())
            showError(settled, QString());
    }
}

// A row the camera action stored counts as a change even with its texts untouched, since it lies
// in the store and has to be either saved or discarded.
bool WishlistCustomItemPage::hasUnsavedChanges() const
{
    return !m_settled && (m_storedRow || m_texts != m_openingTexts);
}

// Answers whether the page may close. A request made while the question shows gets false, so only
// the first one acts on the answer; a save or discard that fails gives false too and keeps the
// page open.
QCoro::Task<bool> WishlistCustomItemPage::confirmLeave()
{
    // One question at a time: a second way out while it shows is the same request.
    if (m_settled || m_asking)
        co_return m_settled;
    // The page can be destroyed while the question waits for its answer, after which no member may
    // be touched, m_asking included.
    QPointer self(this);
    m_asking = true;
    const PageDialogs::LeaveAnswer answer = co_await PageDialogs::askLeaveUnsaved(this);
    if (!self)
        co_return false;
    m_asking = false;
    if (answer == PageDialogs::LeaveAnswer::QuitWithoutSaving)
        co_return quitWithoutSaving();
    if (answer == PageDialogs::LeaveAnswer::Save)
        co_return save();
    co_return false;
}

bool WishlistCustomItemPage::quitWithoutSaving()
{
    // The photo files taken meanwhile stay: the upload's clean-up or the gallery removes them.
    m_settled = runReportingFailure(this, [this] { m_book.discardRow(m_wishlist, m_row); });
    return m_settled;
}

// The checks stop at the first that fails: with code and name empty and quantity 0, only the code
// and name are marked. A quantity without a value counts as 0.
bool WishlistCustomItemPage::save()
{
    if (isBlank(m_row->itemCode) && isBlank(m_row->itemName)) {
        showError(Code, QStringLiteral("atLeastOneFieldCustomItem"));
        showError(Name, QStringLiteral("atLeastOneFieldCustomItem"));
        return false;
    }
    if (m_row->itemQuantity.value_or(0) < 1) {
        showError(Quantity, QStringLiteral("fieldMandatory"));
        return false;
    }
    m_settled = runReportingFailure(this, [this] { m_book.addRow(m_wishlist, m_row); });
    return m_settled;
}

void WishlistCustomItemPage::saveAndClose()
{
    // While the leave question shows, a save from the keyboard is ignored: the answer to the
    // question decides.
    if (m_asking || !save())
        return;
    AppRouter& router = AppRouter::of(this);
    // Popping takes whatever page is on top, so it is done only when that is this one.
    if (router.top() == this)
        router.pop();
}

// Stores the key as well as showing it, so that a rebuilt form shows the error again. An empty key
// removes the error.
void WishlistCustomItemPage::showError(Field field, const QString& key)
{
    m_errors[field] = key;
    m_fields[field]->setErrorText(errorText(key));
}

void WishlistCustomItemPage::openGallery()
{
    const bool stored = runReportingFailure(this, [this] { m_book.storeRow(m_wishlist, m_row); });
    if (!stored)
        return;
    // Set only after the row was really stored; from here on leaving asks, even if no text
    // changed.
    m_storedRow = true;
    // The gallery rebuilds the row's photo records when it closes; the save stores them.
    AppRouter::of(this).push(AppRoute(WishlistCustomItemGalleryRouteArgs { .wishlistItemModel = m_row }));
}
