/*
 * Builds the search corpus in two stages. On the calling thread it lists the stored brand
 * documents and works out their file paths; on a worker it then reads the items and each
 * catalogue's finds and fills a new corpus. The catalogue list is moved into the worker's function
 * and the finished corpus is returned as const, so the two threads share no changing data.
 */
#include "content/SearchCorpusLoader.h"

#include "content/BrandCatalogueFiles.h"
#include "content/WorkerStore.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "core/async/WorkerTask.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "pdf/catalogue/CatalogueFindsFile.h"
#include "repository/Repository.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <functional>

namespace {

// The stored brand documents, one per catalogue name (documents sharing a title share files).
std::vector<SearchCorpus::Catalogue> storedCatalogues(
    const Repository& repository, const QString& brandFolder)
{
    std::vector<SearchCorpus::Catalogue> catalogues;
    QSet<QString> names;
    for (const auto& document : repository.documentDatabaseRepository.getDocuments(QStringLiteral("brand"))) {
        try {
            const BrandCatalogueFiles files = BrandCatalogueFiles::of(*document, brandFolder);
            // The first document of a name wins; later ones would lead to the same files and list
            // the same catalogue twice.
            if (names.contains(files.name))
                continue;
            names.insert(files.name);
            // Starts as not prepared: whether its files exist is looked up only on the worker.
            catalogues.push_back(SearchCorpus::Catalogue { .document = *document,
                .name = files.name,
                .parsedCopyPath
                = BrandCatalogueParser::parsedCopyFilePath(brandFolder, files.name, QStringLiteral("pdf")),
                .findsPath = CatalogueFindsFile::pathOf(brandFolder, files.name),
                .prepared = false,
                .codes = {} });
        } catch (const std::exception& error) {
            qCWarning(lcPdf).noquote() << "A brand document is left out of the search:" << error.what();
        }
    }
    return catalogues;
}

} // namespace

SearchCorpusLoader::SearchCorpusLoader(const Repository& repository, QString brandFolder)
    : m_repository(repository)
    , m_brandFolder(std::move(brandFolder))
{ }

QCoro::Task<std::shared_ptr<const SearchCorpus>> SearchCorpusLoader::load() const
{
    std::vector<SearchCorpus::Catalogue> catalogues = storedCatalogues(m_repository, m_brandFolder);
    // Takes the store's scope instead of the repository itself, so that the worker reads through a
    // store of its own. The lambda is mutable because it moves the catalogues on into the corpus.
    std::function<std::shared_ptr<const SearchCorpus>()> reading
        = [store = WorkerStore<ItemDatabaseRepository>(m_repository.itemDatabaseRepository.scope()),
              catalogues = std::move(catalogues)]() mutable {
              auto corpus = std::make_shared<SearchCorpus>();
              for (const auto& item :
                  store.use([](const ItemDatabaseRepository& items) { return items.getItems(); }))
                  corpus->addItem(item->itemCode, item->itemName);
              for (SearchCorpus::Catalogue& catalogue : catalogues) {
                  std::vector<ItemPdfModel> finds;
                  // Both files are needed: the finds say where codes are, the parsed copy is what
                  // they were found in.
                  if (QFileInfo::exists(catalogue.parsedCopyPath) && QFileInfo::exists(catalogue.findsPath)) {
                      try {
                          finds = CatalogueFindsFile::read(catalogue.findsPath);
                          // Set after the read has returned: if reading throws, the catalogue
                          // stays unprepared, the finds stay empty and the loop goes on with the
                          // next one.
                          catalogue.prepared = true;
                      } catch (...) {
                          qCWarning(lcPdf).noquote() << "Reading the finds of a catalogue failed:"
                                                     << describeError(std::current_exception());
                      }
                  }
                  // Reached for unprepared catalogues too, which join the corpus without codes.
                  corpus->addCatalogue(std::move(catalogue), finds);
              }
              return std::shared_ptr<const SearchCorpus>(std::move(corpus));
          };
    co_return co_await runOnWorker(std::move(reading));
}
