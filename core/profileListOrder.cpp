#include "core/profileListOrder.h"

#include <QCollator>

#include <algorithm>

namespace profileListOrder {

namespace {

// The run of digits, or of other characters, that starts at `at`.
QStringRef runAt(const QString &text, int at)
{
    const bool digits = text.at(at).isDigit();
    int end = at;
    while (end < text.size() && text.at(end).isDigit() == digits)
        ++end;
    return text.midRef(at, end - at);
}

// Two runs of digits as the numbers they write: < 0, 0 or > 0.
int compareNumbers(const QStringRef &a, const QStringRef &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() - 1 && a.at(i).digitValue() == 0)
        ++i;
    while (j < b.size() - 1 && b.at(j).digitValue() == 0)
        ++j;
    if (a.size() - i != b.size() - j)
        return (a.size() - i) - (b.size() - j);
    for (; i < a.size(); ++i, ++j)
        if (a.at(i).digitValue() != b.at(j).digitValue())
            return a.at(i).digitValue() - b.at(j).digitValue();
    return 0;
}

// Names compared piece by piece: numbers by their value, the text between
// them by the collator, case folded (the system's locale may leave the
// collator without a numeric mode or case folding of its own).
int compareNames(const QCollator &collator, const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        const QStringRef ra = runAt(a, i);
        const QStringRef rb = runAt(b, j);
        const bool numbers = a.at(i).isDigit() && b.at(j).isDigit();
        const int order = numbers ? compareNumbers(ra, rb)
                                  : collator.compare(ra.toString().toCaseFolded(), rb.toString().toCaseFolded());
        if (order != 0)
            return order;
        i += ra.size();
        j += rb.size();
    }
    return (a.size() - i) - (b.size() - j);
}

} // namespace

QList<QPair<QString, QString>> byName(QList<QPair<QString, QString>> profiles)
{
    const QCollator collator;
    std::stable_sort(profiles.begin(), profiles.end(),
                     [&collator](const QPair<QString, QString> &a, const QPair<QString, QString> &b) {
                         const int byName = compareNames(collator, a.second, b.second);
                         if (byName != 0)
                             return byName < 0;
                         return a.first.toLongLong() < b.first.toLongLong();
                     });
    return profiles;
}

QList<QPair<QString, QString>> byName(const QMap<QString, QString> &profiles)
{
    QList<QPair<QString, QString>> pairs;
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it)
        pairs.append(qMakePair(it.key(), it.value()));
    return byName(pairs);
}

} // namespace profileListOrder
