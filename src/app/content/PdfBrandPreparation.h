#pragma once

#include "entity/DocumentModel.h"
#include "entity/PdfBrandModel.h"
#include "server/api/ItemCatalogue.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class PdfBrandPreparationView;
class Repository;

// Readies a brand catalogue for picking items on its pages, each time its card is tapped: loads
// the brand's items, downloads the catalogue when the copy on disk is missing or older than the
// server's, marks the catalogue codes in the parsed copy and stores the result. Every failure is
// shown on the view as the translated error and ends the preparation; files and records already
// written stay.
class PdfBrandPreparation
{
public:
    // `brandFolder` holds the brand catalogues and their parsed copies.
    PdfBrandPreparation(Repository& repository, QString brandFolder, PdfBrandPreparationView& view);

    // The stored catalogue to open in the viewer; none after a failure or when the view was closed.
    QCoro::Task<std::shared_ptr<PdfBrandModel>> prepare(DocumentModel document);

    // The brand's items and groups as the last preparation loaded them from the portal; none
    // before, or when they could not be had.
    const std::optional<ItemCatalogue>& brandItems() const { return m_brandItems; }

private:
    QCoro::Task<> loadBrandItems(const DocumentModel& document);
    QCoro::Task<> downloadCatalogue(const DocumentModel& document, const QString& targetPath);
    QCoro::Task<std::shared_ptr<PdfBrandModel>> parseCatalogue(
        const DocumentModel& document, const QString& name);
    bool downloadNeeded(
        const DocumentModel& document, const QString& downloadPath, const QString& parsedCopyCheckPath) const;

    void openProgress(const QString& messageKey);
    void closeProgress();

    Repository& m_repository;
    QString m_brandFolder;
    PdfBrandPreparationView& m_view;
    std::optional<ItemCatalogue> m_brandItems;
    bool m_progressOpen = false;
};
