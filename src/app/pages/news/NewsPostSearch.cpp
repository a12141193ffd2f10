/*
 * Matches by plain substring tests: the constructor and find() pass their text through the same
 * folded(), so both sides compare in one form, and the positions found index the list given at
 * construction.
 */
#include "pages/news/NewsPostSearch.h"

#include <QStringList>
#include <algorithm>

NewsPostSearch::NewsPostSearch(const Posts& posts)
{
    m_texts.reserve(posts.size());
    // The line break keeps a word from matching across title and body: "Sun" followed by "day" is
    // not found by "sunday".
    for (const std::shared_ptr<NewsModel>& post : posts)
        m_texts.push_back(folded(post->title + QLatin1Char('\n') + post->description));
}

QString NewsPostSearch::folded(const QString& text)
{
    // Decomposed, a letter and its accent are two characters: dropping the marks leaves the letter.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (character.category() != QChar::Mark_NonSpacing)
            result.append(character.toCaseFolded());
    }
    return result;
}

std::vector<std::size_t> NewsPostSearch::find(const QString& query) const
{
    const QStringList words = folded(query).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < m_texts.size(); ++index) {
        const QString& text = m_texts[index];
        // A blank query leaves no words, and all_of over none is true, so every position is
        // returned.
        if (std::all_of(
                words.begin(), words.end(), [&text](const QString& word) { return text.contains(word); }))
            found.push_back(index);
    }
    return found;
}
