/*
 * Checks that MajusculesEnSaisie upper-cases a QLineEdit on each change, whether typed or set with
 * setText, and that passing false keeps the caret where it was instead of moving it to the end.
 */
#include "screens/saisie.h"

#include <QLineEdit>
#include <QTest>

class TestSaisie : public QObject {
    Q_OBJECT
private slots:
    // Upper-cased at every change, the caret put at the end or left where it was.
    void upperCase()
    {
        QLineEdit toEnd;
        QLineEdit inPlace;
        MajusculesEnSaisie(&toEnd);
        MajusculesEnSaisie(&inPlace, false);
        for (QLineEdit* edit : {&toEnd, &inPlace}) {
            QTest::keyClicks(edit, "abc");
            edit->setCursorPosition(1);
            QTest::keyClicks(edit, "x");
            QCOMPARE(edit->text(), QString("AXBC"));
        }
        // The 'x' typed at position 1 leaves the caret at 2, while the end of "AXBC" is 4.
        QCOMPARE(toEnd.cursorPosition(), 4);
        QCOMPARE(inPlace.cursorPosition(), 2);
        toEnd.setText(QString::fromUtf8("é1"));
        QCOMPARE(toEnd.text(), QString::fromUtf8("É1"));
    }
};

QTEST_MAIN(TestSaisie)
#include "tst_saisie.moc"
