#pragma once

// The search rule as a table: what is written, what is searched for, and
// whether it is found. The rule itself, the window's search and the tool's
// search are each tested on every row, in every kind of element.

#include <QString>
#include <QtTest>

namespace fh::test {

struct SearchRuleCase
{
    const char *name;
    QString written;
    QString searched;
    bool found;
};

inline QList<SearchRuleCase> searchRuleCases()
{
    return {
        {"fix finds FIX", QStringLiteral("FIX"), QStringLiteral("fix"), true},
        {"info finds INFO", QStringLiteral("INFO"), QStringLiteral("info"), true},
        {"fix finds FİX", QStringLiteral("FİX"), QStringLiteral("fix"), true},
        {"fix finds fıx", QStringLiteral("fıx"), QStringLiteral("fix"), true},
        {"istanbul finds ISTANBUL", QStringLiteral("ISTANBUL"), QStringLiteral("istanbul"), true},
        {"istanbul finds İSTANBUL", QStringLiteral("İSTANBUL"), QStringLiteral("istanbul"), true},
        {"ılık finds ILIK", QStringLiteral("ILIK"), QStringLiteral("ılık"), true},
        {"ılık finds ilik", QStringLiteral("ilik"), QStringLiteral("ılık"), true},
        {"şehir finds Şehir", QStringLiteral("Şehir"), QStringLiteral("şehir"), true},
        {"ÇAĞ finds çağ", QStringLiteral("çağ"), QStringLiteral("ÇAĞ"), true},
        {"straße finds STRASSE", QStringLiteral("STRASSE"), QStringLiteral("straße"), true},
        {"οδος finds ΟΔΟΣ", QStringLiteral("ΟΔΟΣ"), QStringLiteral("οδος"), true},
        {"cay does not find çay", QStringLiteral("çay"), QStringLiteral("cay"), false},
        {"abd does not find abc", QStringLiteral("abc"), QStringLiteral("abd"), false},
    };
}

// The columns written, searched and found, one row a case.
inline void addSearchRuleRows()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("found");
    for (const SearchRuleCase &c : searchRuleCases())
        QTest::newRow(c.name) << c.written << c.searched << c.found;
}

} // namespace fh::test
