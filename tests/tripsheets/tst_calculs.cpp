/*
 * Unit tests for the trip-sheet figure helpers: reading and writing numbers under the French and
 * English Canadian locales, working out a line's third figure from the other two, the one-cent
 * tolerance on receipts, quantity and figure bounds, period strings, 16-bit integer reading, date
 * reading and writing, amount colouring and the chained odometer start. Slots that read or write
 * locale-dependent text set QLocale's default first, because it persists from one slot to the
 * next. d() turns decimal text into a store::Decimal for exact comparisons.
 */
#include "tripsheets/bornes.h"
#include "tripsheets/calculs.h"
#include "tripsheets/odometre.h"

#include <QTest>

using namespace tripsheets;

namespace {

const QLocale kFrancais(QLocale::French, QLocale::Canada);
const QLocale kAnglais(QLocale::English, QLocale::Canada);

using store::Decimal;

// Dereferences fromText without a check, so every literal passed here must parse.
Decimal d(const QString& text) { return *Decimal::fromText(text); }

} // namespace

class TestCalculs : public QObject {
    Q_OBJECT
private slots:
    void nombresLusEtEcrits()
    {
        // Either mark is read in either locale; grouping and words are not numbers.
        QLocale::setDefault(kFrancais);
        QCOMPARE(typedNumber("1,25"), std::optional(1.25));
        QCOMPARE(typedNumber("1.25"), std::optional(1.25));
        // Refused: blanks, a space or comma used as grouping, trailing letters, and the words inf
        // and nan.
        for (const char* pasNombre : {"", "  ", "abc", "1 000", "1,000.5", "12a", "inf", "nan"})
            QVERIFY2(!typedNumber(pasNombre), pasNombre);
        // French writes two decimals with a comma and no grouping.
        QCOMPARE(formatMontant(d("125")), QString("125,00"));
        QCOMPARE(formatEntier(d("1234567")), QString("1234567"));

        QLocale::setDefault(kAnglais);
        QCOMPARE(typedNumber("1.25"), std::optional(1.25));
        QCOMPARE(typedNumber("1,25"), std::optional(1.25));
        QCOMPARE(typedNumber(" 120000 "), std::optional(120000.0));
        QCOMPARE(typedNumber("-3"), std::optional(-3.0));
        // Even in English, where the comma groups digits, a comma followed by a dot is refused.
        QVERIFY(!typedNumber("0,202.5"));
        QCOMPARE(formatMontant(d("1234567.891")), QString("1234567.89"));
        // -0.001 rounds to zero and is written with no minus sign.
        QCOMPARE(formatMontant(d("-0.001")), QString("0.00"));
        // 145.145 rounds half up to 145.15.
        QCOMPARE(formatMontant(d("145.145")), QString("145.15"));
        QCOMPARE(formatEntier(d("120350.4")), QString("120350"));
    }

    // The third figure of a line from the two given ("" for the one missing,
    // "none" where none follows).
    void troisiemeChiffre_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("third");
        QTest::newRow("amount") << "CA" << "100" << "1.25" << "" << "125.00";
        // 33.333 × 1.099 = 36.632967, rounded to 36.63.
        QTest::newRow("amount of three decimals") << "CB" << "33.333" << "1.099" << "" << "36.63";
        // Halves of a cent, which binary products and quotients land below.
        QTest::newRow("amount at a half") << "CA" << "100.1" << "1.45" << "" << "145.15";
        // 101.5 × 1.45 = 147.175, rounded up to 147.18.
        QTest::newRow("amount at a half 2") << "CA" << "101.5" << "1.45" << "" << "147.18";
        // -295 × 0.143 = -42.185; the half rounds away from zero to -42.19.
        QTest::newRow("credit") << "CB" << "-295" << "0.143" << "" << "-42.19";
        // With both price and amount given, the amount is recomputed as 125.00 and the given 99 is
        // dropped.
        QTest::newRow("price given both") << "CA" << "100" << "1.25" << "99" << "125.00";
        QTest::newRow("price") << "CA" << "40" << "" << "50" << "1.25";
        // 10.35 ÷ 10 = 1.035, rounded up to 1.04; next, 20.5 ÷ 20 = 1.025 gives 1.03.
        QTest::newRow("price at a half") << "CA" << "10" << "" << "10.35" << "1.04";
        QTest::newRow("price at a half 2") << "CA" << "20" << "" << "20.5" << "1.03";
        // No division by zero: the price stays as it was.
        QTest::newRow("price of no quantity") << "CA" << "0" << "" << "50" << "none";
        QTest::newRow("distance") << "MI" << "120000" << "120350" << "" << "350";
        // 120350.9 − 120000.4 = 350.5, rounded to 351.
        QTest::newRow("distance rounded") << "MI" << "120000.4" << "120350.9" << "" << "351";
        QTest::newRow("end") << "MI" << "120000" << "" << "350" << "120350";
        // Only whole parts are added: 120000 + 350 = 120350.
        QTest::newRow("end of whole parts") << "MI" << "120000.9" << "" << "350.7" << "120350";
        QTest::newRow("nothing to work out") << "CA" << "100" << "" << "" << "none";
    }
    void troisiemeChiffre()
    {
        QFETCH(QString, type);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, amount);
        QFETCH(QString, third);
        // An empty string becomes nullopt, so that figure counts as missing.
        const auto given = [](const QString& t) { return t.isEmpty() ? std::nullopt : Decimal::fromText(t); };
        const LineFigures figures =
            thirdFigure(store::lineTypeFromCode(type), {d(quantity), given(price), given(amount)});
        // The row asks for the price when the price is missing, otherwise the amount; on MI rows
        // the price slot holds the end odometer and the amount slot holds the distance.
        const std::optional<Decimal> worked = price.isEmpty() ? figures.price : figures.amount;
        QCOMPARE(worked ? worked->toString() : QString("none"), third);
        // The given figures must come back unchanged.
        QCOMPARE(figures.quantity, d(quantity));
        if (!price.isEmpty())
            QCOMPARE(*figures.price, d(price));
    }

    // A receipt a cent away from quantity × price is the amount paid.
    void montantPaye()
    {
        QVERIFY(paidAsComputed(d("145.15"), d("145.15")));
        QVERIFY(paidAsComputed(d("145.16"), d("145.15")));
        QVERIFY(paidAsComputed(d("145.14"), d("145.15")));
        // 145.155 lies within one cent of 145.15, so it counts as paid.
        QVERIFY(paidAsComputed(d("145.155"), d("145.15")));
        // Two cents off either way is refused.
        QVERIFY(!paidAsComputed(d("145.17"), d("145.15")));
        QVERIFY(!paidAsComputed(d("145.13"), d("145.15")));
    }

    void limiteQuantiteCA_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("quantite");
        QTest::addColumn<bool>("admise");
        QTest::newRow("CA 1000") << "CA" << 1000.0 << true;
        // 1000.9 is still admitted while 1001 is not.
        QTest::newRow("CA 1000.9") << "CA" << 1000.9 << true;
        QTest::newRow("CA 1001") << "CA" << 1001.0 << false;
        QTest::newRow("CB 5000") << "CB" << 5000.0 << true;
    }
    void limiteQuantiteCA()
    {
        QFETCH(QString, type);
        QFETCH(double, quantite);
        QFETCH(bool, admise);
        QCOMPARE(quantiteAdmise(store::lineTypeFromCode(type), quantite), admise);
    }

    // The bounds of what a truck and a pump give, shared by the screen and the import.
    void bornes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("chiffre");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<bool>("admis");
        // Chiffre goes through the data column as an int and is cast back in bornes.
        const int quantite = int(Chiffre::Quantite), prix = int(Chiffre::Prix), montant = int(Chiffre::Montant);
        QTest::newRow("quantity at bound") << "CB" << quantite << 100000.0 << true;
        QTest::newRow("quantity beyond") << "CB" << quantite << 100000.5 << false;
        // A negative quantity is admitted on CB, as a credit.
        QTest::newRow("credit") << "CB" << quantite << -40.0 << true;
        QTest::newRow("price beyond") << "CA" << prix << 100.01 << false;
        QTest::newRow("amount at bound") << "CA" << montant << 1000000.0 << true;
        // Infinity and NaN are refused whatever the figure.
        QTest::newRow("amount infinite") << "CA" << montant << qInf() << false;
        QTest::newRow("not a number") << "CB" << prix << qQNaN() << false;
        // On MI the price slot is the end odometer, admitted up to 9999999.
        QTest::newRow("odometer at bound") << "MI" << prix << 9999999.0 << true;
        QTest::newRow("odometer beyond") << "MI" << quantite << 10000000.0 << false;
        // On MI the amount slot is the distance, which may not be negative.
        QTest::newRow("distance below zero") << "MI" << montant << -1.0 << false;
        QTest::newRow("distance of a year") << "MI" << montant << 250000.0 << true;
    }
    void bornes()
    {
        QFETCH(QString, type);
        QFETCH(int, chiffre);
        QFETCH(double, valeur);
        QFETCH(bool, admis);
        QCOMPARE(chiffreAdmis(store::lineTypeFromCode(type), Chiffre(chiffre), valeur), admis);
    }

    void periodes()
    {
        // A period is the four-digit year followed by the two-digit month.
        QCOMPARE(periodeDe(QDate(2004, 3, 5)), QString("200403"));
        QCOMPARE(periodeDe(QDate(2004, 11, 30)), QString("200411"));
        for (const char* bonne : {"200403", "200412", "199901"})
            QVERIFY2(periodeValide(bonne), bonne);
        // Refused: the wrong length, month 00 or 13, separators, letters, and a leading space or
        // trailing newline.
        for (const char* mauvaise : {"", "20043", "2004031", "200400", "200413", "2004-3", "abcdef", " 200403", "200403\n"})
            QVERIFY2(!periodeValide(mauvaise), mauvaise);
    }

    void entiers16Bornes()
    {
        QCOMPARE(lireEntier16("0"), std::optional<qint16>(0));
        // 32767 is qint16's largest value; 32768 is refused in the loop below.
        QCOMPARE(lireEntier16("32767"), std::optional<qint16>(32767));
        // Past the column's range is refused, never wrapped to a negative number.
        QCOMPARE(lireEntier16(" 0042 "), std::optional<qint16>(42));
        // A long zero-padded value, a sign, decimals, letters, an exponent and blank text are all
        // refused.
        for (const char* refuse : {"32768", "65537", "999999999", "0000000001234", "-1", "12.5", "12a", "", "1e3"})
            QVERIFY2(!lireEntier16(refuse), refuse);
    }

    void dates()
    {
        QLocale::setDefault(kAnglais);
        // Day comes first; slash, dash or dot separators, two- or four-digit years, year-first
        // order and surrounding spaces are all read.
        QCOMPARE(lireDate("05/03/2004"), std::optional(QDate(2004, 3, 5)));
        QCOMPARE(lireDate("5-3-2004"), std::optional(QDate(2004, 3, 5)));
        QCOMPARE(lireDate("05.03.04"), std::optional(QDate(2004, 3, 5)));
        QCOMPARE(lireDate("2004-03-05"), std::optional(QDate(2004, 3, 5)));
        QCOMPARE(lireDate(" 5/3/04 "), std::optional(QDate(2004, 3, 5)));
        for (const char* refusee : {"31/02/2004", "32/01/2004", "abc", "", "05/03", "05/03/200", "05/03/20045",
                                    "105/03/2004", "05/03/2004x", "05//2004", "\u0665/\u0663/\u0662\u0660\u0660\u0664"})
            QVERIFY2(!lireDate(refusee), refusee);
        // Written day/month/year, with two-digit day and month.
        QCOMPARE(ecrireDateSaisie(QDate(2004, 3, 5)), QString("05/03/2004"));
    }

    void couleurMontant()
    {
        QLocale::setDefault(kFrancais);
        // Amounts below 1 or negative are red, unreadable text is not, and empty text gives no
        // answer.
        QCOMPARE(montantEnRouge("125,00"), std::optional(false));
        QCOMPARE(montantEnRouge("0.99"), std::optional(true));
        QCOMPARE(montantEnRouge("-5"), std::optional(true));
        QCOMPARE(montantEnRouge("abc"), std::optional(false));
        QCOMPARE(montantEnRouge(""), std::optional<bool>());
    }

    void odometreEnChaine()
    {
        // Counts calls to the stored-odometer reader.
        int lectures = 0;
        const auto stocke = [&] {
            ++lectures;
            return 120000.0;
        };
        OdometreDepart odo;
        QCOMPARE(odo.offrir(0, stocke), 120000.0);
        // Row 0's end is typed as 120350.6.
        odo.finSaisie(120350.6, 0);
        // The same row offered again keeps its own start.
        QCOMPARE(odo.offrir(0, stocke), 120000.0);
        // Row 1 is offered the whole part of row 0's end.
        QCOMPARE(odo.offrir(1, stocke), 120350.0);
        // A lower end typed later does not lower the offer.
        odo.finSaisie(100, 2);
        QCOMPARE(odo.offrir(3, stocke), 120350.0);
        // The stored reader was called only once, for the first offer.
        QCOMPARE(lectures, 1);
        odo.reinitialiser();
        // After reinitialiser the reader is called again.
        QCOMPARE(odo.offrir(0, [] { return 0.0; }), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestCalculs)
#include "tst_calculs.moc"
