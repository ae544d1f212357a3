/*
 * Tests the two text conversions the screens rely on: TexteVersValeur turns typed text into a
 * value of a ColumnType under the default QLocale, and ValeurVersTexte turns a value back into
 * text. textToValue runs a table of cases giving the locale, type, text and expected value. An
 * invalid expected value with non-empty text means the text must be refused with InputError number
 * 13. cleanup puts the default locale back to C after each test so none leaks into the next.
 */
#include "store/error.h"
#include "store/textvalues.h"

#include <QDate>
#include <QTest>

class TestTextValues : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void textToValue_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value"); // invalid: refused
        using T = store::ColumnType;
        // Empty text gives an invalid QVariant for every type and is not counted as a refusal.
        QTest::newRow("empty text is no value") << "fr_CA" << int(T::Text) << "" << QVariant();
        QTest::newRow("empty number is no value") << "fr_CA" << int(T::Double) << "" << QVariant();
        QTest::newRow("text as typed") << "fr_CA" << int(T::Text) << " a'b " << QVariant(" a'b ");
        // Either decimal mark is accepted in either locale: fr_CA takes 0.202 and en_CA takes
        // 0,091.
        QTest::newRow("French decimal comma") << "fr_CA" << int(T::Double) << "0,202" << QVariant(0.202);
        QTest::newRow("French accepts a point") << "fr_CA" << int(T::Double) << "0.202" << QVariant(0.202);
        QTest::newRow("English decimal point") << "en_CA" << int(T::Double) << "1234.5" << QVariant(1234.5);
        QTest::newRow("English accepts a comma") << "en_CA" << int(T::Double) << "0,091" << QVariant(0.091);
        // Text holding both marks is refused, so no grouping separator is read in either locale.
        QTest::newRow("two decimal marks") << "fr_CA" << int(T::Double) << "1.234,5" << QVariant();
        QTest::newRow("no infinity") << "en_CA" << int(T::Double) << "inf" << QVariant();
        // Under en_CA, 1,234.5 is refused rather than read as a grouped thousand.
        QTest::newRow("English refuses grouping") << "en_CA" << int(T::Double) << "1,234.5" << QVariant();
        QTest::newRow("English comma in a whole number") << "en_CA" << int(T::Integer) << "4,2" << QVariant();
        QTest::newRow("not a number") << "en_CA" << int(T::Double) << "abc" << QVariant();
        QTest::newRow("whole number") << "fr_CA" << int(T::Integer) << "42" << QVariant(qlonglong(42));
        QTest::newRow("fraction for a whole number") << "fr_CA" << int(T::Integer) << "4,2" << QVariant();
        // Dates are read day first: 05/03/2004 gives day 5, month 3.
        QTest::newRow("date") << "fr_CA" << int(T::Date) << "05/03/2004" << QVariant(QDate(2004, 3, 5));
        // A day that does not exist in its month is refused rather than rolled into the next
        // month.
        QTest::newRow("no such date") << "fr_CA" << int(T::Date) << "31/02/2024" << QVariant();
    }
    void textToValue()
    {
        QFETCH(QString, locale);
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        QLocale::setDefault(QLocale(locale));
        // A case is a refusal only when the expected value is invalid and the text is not empty.
        const bool refused = !value.isValid() && !text.isEmpty();
        try {
            const QVariant result = store::TexteVersValeur(store::ColumnType(type), text);
            // Reaching here on a refusal case fails and prints the value that was wrongly
            // returned.
            QVERIFY2(!refused, qPrintable(result.toString()));
            QCOMPARE(result, value);
        } catch (const store::InputError& error) {
            QVERIFY2(refused, qPrintable(error.description()));
            // Every refusal carries the error number 13.
            QCOMPARE(error.number(), QString("13"));
        }
    }

    void valueToText()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        // Under fr_CA the decimal mark is a comma, and no grouping is added to 12345.5.
        QCOMPARE(store::ValeurVersTexte(QVariant(0.202)), QString("0,202"));
        QCOMPARE(store::ValeurVersTexte(QVariant(12345.5)), QString("12345,5"));
        // Round figures keep their digits: an odometer of 500000, an amount of 1000000.
        QCOMPARE(store::ValeurVersTexte(QVariant(500000.0)), QString("500000"));
        QCOMPARE(store::ValeurVersTexte(QVariant(1000000.0)), QString("1000000"));
        // Small values keep every digit instead of switching to an exponent form.
        QCOMPARE(store::ValeurVersTexte(QVariant(0.0000125)), QString("0,0000125"));
        // Whole numbers print without decimals, dates as dd/MM/yyyy, and an invalid value as a
        // null QString.
        QCOMPARE(store::ValeurVersTexte(QVariant(qlonglong(7))), QString("7"));
        QCOMPARE(store::ValeurVersTexte(QVariant(QDate(2004, 3, 5))), QString("05/03/2004"));
        QCOMPARE(store::ValeurVersTexte(QVariant()), QString());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
        // The same value prints with a point once the default locale is English.
        QCOMPARE(store::ValeurVersTexte(QVariant(0.202)), QString("0.202"));
    }
};

QTEST_GUILESS_MAIN(TestTextValues)
#include "tst_textvalues.moc"
