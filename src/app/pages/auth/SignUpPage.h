#pragma once

#include "pages/chrome/Page.h"
#include "server/api/CountryModel.h"
#include "ui/kit/DropDownChoice.h"

#include <QCoroTask>
#include <QPointer>
#include <array>
#include <optional>

class AppDropDownSearchSingle;
class AppFormField;
class LoadingView;
class SignUpPayload;

class Repository;

// The request for a new business account: the country list from the server, twelve text fields
// and a country in four cards, all checked at once; the request is sent only when every check
// passes. On success the user is told and sent back to sign-in.
class SignUpPage : public Page
{
    Q_OBJECT

public:
    // The text fields, in the order they are shown and checked.
    enum Field {
        BusinessName,
        LegalRepresentativeName,
        LegalRepresentativeLastName,
        VatCode,
        Address,
        City,
        ZipCode,
        Mobile,
        Telephone,
        Email,
        Password,
        ConfirmPassword,
        FieldCount
    };

    explicit SignUpPage(Repository& repository, QWidget* parent = nullptr);

    // The field's object name, by which tests and assistive tools find it.
    static QString fieldName(Field field);

protected:
    QWidget* build() override;
    void keepState() override;
    void afterFirstFrame() override;

private:
    Repository& m_repository;
    QWidget* buildForm();
    QWidget* buildCard(int firstField, int lastField, bool withCountry);
    AppFormField* buildField(Field field);
    AppDropDownSearchSingle* buildCountryField();
    QList<DropDownChoice> countryChoices() const;
    QCoro::Task<> loadCountries();
    void submit();
    bool validate();
    SignUpPayload payload() const;
    QCoro::Task<> signUp(SignUpPayload payload);
    void setLoading(bool loading) override;
    void setFieldError(Field field, const QString& key);
    void setCountryError(const QString& key);

    // What the page keeps across a rebuild. Errors are translation keys; empty means none.
    struct State
    {
        std::array<QString, FieldCount> texts;
        std::array<QString, FieldCount> errors;
        QString countryError;
        QList<CountryModel> countries;
        std::optional<CountryModel> country;
        bool loading = false;
        bool passwordVisible = false;
        bool confirmationVisible = false;
    };
    State m_state;

    std::array<QPointer<AppFormField>, FieldCount> m_fields;
    QPointer<AppDropDownSearchSingle> m_countryField;
    QPointer<LoadingView> m_body;
};
