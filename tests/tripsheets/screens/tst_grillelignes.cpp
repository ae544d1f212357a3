#include "tripsheets/screens/grillelignes.h"

#include <QTest>

namespace {

// Types a line in `rangee` as the screen does: the type goes into the line,
// and a line typed on the last entry appends the placeholder.
int taper(GrilleLignes& grille, int rangee, const QString& type = QStringLiteral("CA"))
{
    const bool derniere = grille.estDerniere(rangee);
    grille.ligneDeRangee(rangee)->entype = type;
    return derniere ? grille.AjouterEnr(rangee) : rangee + 1;
}

} // namespace

class TestGrilleLignes : public QObject {
    Q_OBJECT
private slots:
    void nouvelleEnveloppe()
    {
        GrilleLignes grille;
        QCOMPARE(grille.PremiereLigne(), 1);
        QCOMPARE(grille.DerniereValeurVS(), 7);
        QCOMPARE(grille.maximumVS(), 7);
        QVERIFY(grille.rangeeActive(0));
        QVERIFY(!grille.rangeeActive(1));
        QCOMPARE(grille.ligneDeRangee(1), nullptr);
        // Scrolling an empty list only remembers the value.
        QVERIFY(!grille.defiler(8));
        QCOMPARE(grille.PremiereLigne(), 1);
    }

    // Steps: a digit types a line in that row, "+" scrolls down one step, "-" up one.
    void typerEtDefiler_data()
    {
        QTest::addColumn<QString>("pas");
        QTest::addColumn<int>("nbLignes");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("maximum");
        QTest::newRow("row 0 enables row 1") << "0" << 2 << 1 << 7;
        QTest::newRow("rows 0 to 5") << "012345" << 7 << 1 << 7;
        QTest::newRow("row 6 lets the bar move") << "0123456" << 8 << 1 << 8;
        QTest::newRow("down one shows 2 to 8") << "0123456+" << 8 << 2 << 8;
        QTest::newRow("down past the end stays") << "0123456++" << 8 << 2 << 8;
        QTest::newRow("down then back up") << "0123456+-" << 8 << 1 << 8;
        QTest::newRow("typing after scrolling") << "0123456+6+6+" << 10 << 4 << 10;
        QTest::newRow("retyping a line does not append") << "01230" << 5 << 1 << 7;
        QTest::newRow("up at the top stays") << "0123456-" << 8 << 1 << 8;
    }
    void typerEtDefiler()
    {
        QFETCH(QString, pas);
        GrilleLignes grille;
        for (const QChar c : pas) {
            if (c == QLatin1Char('+'))
                grille.defiler(grille.DerniereValeurVS() + 1);
            else if (c == QLatin1Char('-'))
                grille.defiler(grille.DerniereValeurVS() - 1);
            else
                taper(grille, c.digitValue());
            QVERIFY(grille.lignes().toutes().back().entype.isEmpty());
            // Row 6 never shows a line past the list.
            QVERIFY(grille.PremiereLigne() + 6 <= grille.maximumVS());
        }
        QTEST(grille.lignes().NbLignes(), "nbLignes");
        QTEST(grille.PremiereLigne(), "premiere");
        QTEST(grille.maximumVS(), "maximum");
        QCOMPARE(grille.DerniereValeurVS(), grille.PremiereLigne() + 6);
    }

    void rangeeSuivanteEtFocus()
    {
        GrilleLignes grille;
        QCOMPARE(grille.AjouterEnr(-1), 0);
        grille.InitialiserVariables();
        QCOMPARE(taper(grille, 0), 1);
        for (int r = 1; r < 6; ++r)
            taper(grille, r);
        QCOMPARE(taper(grille, 6), -1);
        QVERIFY(grille.defiler(8)); // down: focus to row 6
        QVERIFY(!grille.defiler(7));
    }

    // The date comes from the row above, which follows the scrolling; row 0
    // has none to show.
    void dateDeLaRangeeAuDessus()
    {
        GrilleLignes grille;
        for (int r = 0; r < 7; ++r)
            taper(grille, r);
        grille.ligneDeRangee(1)->endtfa = QDate(2004, 3, 2);
        QCOMPARE(grille.dateAuDessus(2), std::optional(QDate(2004, 3, 2)));
        grille.defiler(8); // row 1 now shows line 3, whose line above is line 2
        QCOMPARE(grille.dateAuDessus(1), std::optional(QDate(2004, 3, 2)));
        grille.defiler(9);
        QCOMPARE(grille.dateAuDessus(0), std::optional<QDate>());
        QVERIFY(!grille.typeNouveau(0, store::LineType::Fuel)); // line 3, typed CA
        QVERIFY(grille.typeNouveau(6, store::LineType::Fuel));  // the placeholder
    }

    void enveloppeLue()
    {
        GrilleLignes grille;
        std::vector<tripsheets::LigneEnveloppe> lues(10);
        for (auto& l : lues)
            l.entype = "MI";
        taper(grille, 0);
        grille.remplacer(lues);
        QCOMPARE(grille.lignes().NbLignes(), 11);
        QCOMPARE(grille.maximumVS(), 11);
        QCOMPARE(grille.PremiereLigne(), 1);
        grille.defiler(11);
        QCOMPARE(grille.PremiereLigne(), 5);
        QVERIFY(grille.ligneDeRangee(6)->entype.isEmpty());
        QVERIFY(grille.estDerniere(6));
        grille.remplacer({});
        QCOMPARE(grille.PremiereLigne(), 1);
        QCOMPARE(grille.DerniereValeurVS(), 7);
    }
};

QTEST_GUILESS_MAIN(TestGrilleLignes)
#include "tst_grillelignes.moc"
