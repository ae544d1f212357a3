#include "store/linetype.h"

#include <QTest>

using store::LineType;

class TestLineType : public QObject {
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("type"); // -1: no kind
        QTest::newRow("fuel") << "CA" << int(LineType::Fuel);
        QTest::newRow("reefer fuel") << "CB" << int(LineType::ReeferFuel);
        QTest::newRow("distance") << "MI" << int(LineType::Distance);
        // A typed code is trimmed and upper-cased by its reader, never here.
        QTest::newRow("lower case") << "mi" << -1;
        QTest::newRow("blank around") << " CA" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("unknown") << "CC" << -1;
    }
    void codes()
    {
        QFETCH(QString, code);
        QFETCH(int, type);
        const std::optional<LineType> read = store::lineTypeFromCode(code);
        if (type < 0) {
            QVERIFY(!read);
            return;
        }
        QCOMPARE(read, std::optional(LineType(type)));
        QCOMPARE(store::lineTypeCode(*read), code);
    }
};

QTEST_GUILESS_MAIN(TestLineType)
#include "tst_linetype.moc"
