#pragma once

#include "entity/DocumentModel.h"
#include "entity/ItemPdfModel.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// What a search over everything the client holds looks through: every code and name once (a
// code printed in fifty catalogues is tested once per keystroke), the stored items, and the brand
// catalogues with the pages on which each of their codes is printed.
struct SearchCorpus
{
    using TermIndex = std::uint32_t;

    struct Term
    {
        QString code;
        QString name;
        // Lower-case code and name, one line each: what the typed text is looked for in.
        QString haystack;
    };

    // One code of a prepared catalogue with the pages (from 1, ascending, distinct) it is on.
    struct PrintedCode
    {
        TermIndex term = 0;
        std::vector<int> pages;
    };

    struct Catalogue
    {
        // The brand document, kept for preparing it.
        DocumentModel document;
        // The name of its files (the MD5 text of its title).
        QString name;
        QString parsedCopyPath;
        QString findsPath;
        bool prepared = false;
        // In the order of their first find.
        std::vector<PrintedCode> codes;
    };

    std::vector<Term> terms;
    // The stored items, in the store's order.
    std::vector<TermIndex> items;
    std::vector<Catalogue> catalogues;

    // The term of a code and name, added the first time they come.
    TermIndex termOf(const QString& code, const QString& name);
    void addItem(const QString& code, const QString& name);
    // A prepared catalogue (its `codes` made from its finds, in their order) or one not yet
    // prepared (no finds).
    void addCatalogue(Catalogue catalogue, const std::vector<ItemPdfModel>& finds);

private:
    QHash<std::pair<QString, QString>, TermIndex> m_termIndex;
};
