// Packing a page into a design with fewer fields.
#include "ui/designchooser/DesignPacking.h"

#include <QTest>

using namespace fh;

Q_DECLARE_METATYPE(std::optional<QList<int>>)

namespace {

// Builds a PackingField from its parts in declaration order: number, visible, empty, position.
PackingField packing(int number, bool visible, bool empty, QPoint position)
{
    return PackingField{number, visible, empty, position};
}

} // namespace

class TestDesignPacking : public QObject
{
    Q_OBJECT

private slots:
    void packFields_data()
    {
        QTest::addColumn<QList<PackingField>>("fields");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<std::optional<QList<int>>>("order");
        // Four squares: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
        const QPoint tl(10, 50), tr(300, 50), bl(10, 300), br(300, 300);
        QTest::newRow("fits: empty fields hidden")
            << QList<PackingField>{packing(1, true, false, tl), packing(2, true, true, tr),
                                   packing(3, true, false, bl), packing(4, true, true, br)}
            << 2 << std::optional<QList<int>>(QList<int>{1, 3});
        // Three visible fields with text against two wanted: no packing is possible, so the
        // expected result is an empty optional.
        QTest::newRow("does not fit")
            << QList<PackingField>{packing(1, true, false, tl), packing(2, true, false, tr),
                                   packing(3, true, false, bl), packing(4, true, true, br)}
            << 2 << std::optional<QList<int>>();
        // Key is left + 10 x top: field 4 at (10,50) gives 510, field 3 at (900,60) gives 1500 and
        // field 1 at (10,300) gives 3010, so the order is 4, 3, 1; empty field 2 is left out.
        QTest::newRow("renumbered by position: left + 10 x top")
            << QList<PackingField>{packing(1, true, false, bl), packing(2, true, true, tr),
                                   packing(3, true, false, QPoint(900, 60)),
                                   packing(4, true, false, tl)}
            << 3 << std::optional<QList<int>>(QList<int>{4, 3, 1});
        QTest::newRow("hidden fields do not count, even with text")
            << QList<PackingField>{packing(1, true, false, tl), packing(2, false, false, tr),
                                   packing(3, false, false, bl)}
            << 1 << std::optional<QList<int>>(QList<int>{1});
        QTest::newRow("equal keys keep field order")
            << QList<PackingField>{packing(2, true, false, tl), packing(1, true, false, tl)} << 2
            << std::optional<QList<int>>(QList<int>{1, 2});
        // Nothing to place still fits: the result is an empty list, not an empty optional.
        QTest::newRow("all empty") << QList<PackingField>{packing(1, true, true, tl)} << 1
                                   << std::optional<QList<int>>(QList<int>{});
    }

    void packFields()
    {
        QFETCH(QList<PackingField>, fields);
        QFETCH(int, wanted);
        QFETCH(std::optional<QList<int>>, order);
        // QCOMPARE on the optionals checks both whether a packing was found and the exact field
        // order.
        QCOMPARE(fh::packFields(fields, wanted), order);
    }
};

QTEST_GUILESS_MAIN(TestDesignPacking)
#include "tst_designpacking.moc"
