#pragma once

#include "content/SearchCorpus.h"

#include <QCoroTask>
#include <QString>
#include <memory>

class Repository;

// Gathers what a search over everything looks through, from what the client holds and without
// the network: the stored items, and the stored brand documents, each a prepared catalogue when
// its parsed copy and its finds are in the brand folder.
class SearchCorpusLoader
{
public:
    SearchCorpusLoader(const Repository& repository, QString brandFolder);

    // Reads the files and the items on a worker. A catalogue whose finds cannot be read counts as
    // not prepared (and is logged); a brand document whose extension names no file is left out.
    QCoro::Task<std::shared_ptr<const SearchCorpus>> load() const;

private:
    const Repository& m_repository;
    QString m_brandFolder;
};
