#pragma once

#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"
#include "ui/shell/LeaveGuard.h"

#include <QString>
#include <array>
#include <memory>

class AppFormField;
class Repository;
class WishlistBook;

// Where the user describes a row of their own: a code and/or a name and a quantity, and photos
// through the camera action. Every edit goes into the row at once; whether it is kept is decided on
// leaving. Every way out (back button, Escape, Alt+Left, the window closing with edits) asks first:
// quit without saving (the row leaves the store again, its photo files stay), remain, or save (the
// row joins the wishlist and both are stored once the row has a code or a name and a quantity of
// at least 1). Ctrl+S, Enter and the Save button save at once; the Cancel button leaves as the back
// button does. The code is written in capitals as it is typed; an error goes once its field is valid.
class WishlistCustomItemPage : public Page, public LeaveGuard
{
    Q_OBJECT

public:
    enum Field { Code, Name, Quantity, FieldCount };

    WishlistCustomItemPage(Repository& repository, WishlistBook& book,
        std::shared_ptr<WishlistModel> wishlist, std::shared_ptr<WishlistItemModel> row,
        QWidget* parent = nullptr);

    // A new custom row, as the pages that add one make it: a fresh uuidRow, empty code and name,
    // quantity 0, no photos.
    static std::shared_ptr<WishlistItemModel> newCustomRow();
    static QString fieldName(Field field);
    // The row being edited: the stored copy of the given row when there is one.
    const std::shared_ptr<WishlistItemModel>& row() const { return m_row; }

    // The leave question shows, or its answer has not been handled yet.
    bool isAsking() const { return m_asking; }

    bool hasUnsavedChanges() const override;
    QCoro::Task<bool> confirmLeave() override;

protected:
    QWidget* build() override;
    void keepState() override;

private:
    // The stored row with the row's uuidRow, else the row itself.
    static std::shared_ptr<WishlistItemModel> storedCopyOf(
        Repository& repository, const std::shared_ptr<WishlistItemModel>& row);
    QWidget* buildForm();
    // Cancel and Save below the fields.
    QWidget* buildButtons();
    void clearSettledErrors(Field field, const QString& text);
    void edited(Field field, const QString& text);
    void openGallery();
    void saveAndClose();
    // Runs the save checks, showing what fails; stores the row and the wishlist when all pass.
    // Answers whether the row was saved.
    bool save();
    bool quitWithoutSaving();
    void showError(Field field, const QString& key);

    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    std::shared_ptr<WishlistItemModel> m_row;
    std::array<QString, FieldCount> m_texts;
    std::array<QString, FieldCount> m_openingTexts;
    // Translation keys; an error once shown stays until the page closes.
    std::array<QString, FieldCount> m_errors;
    std::array<AppFormField*, FieldCount> m_fields {};
    // The camera action stored the row.
    bool m_storedRow = false;
    // The row was saved or dropped: nothing is left to ask about.
    bool m_settled = false;
    bool m_asking = false;
};
