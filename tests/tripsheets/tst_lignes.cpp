#include "tripsheets/lignes.h"
#include "tripsheets/texts.h"

#include <QTest>

using namespace tripsheets;

namespace {

// Types a line in `rangee` as the screen does: the type goes into the line,
// and a line typed on the last entry appends the placeholder.
int taper(Lignes& lignes, int rangee, const QString& type = QStringLiteral("CA"))
{
    const bool derniere = lignes.estDerniere(rangee);
    lignes.ligneDeRangee(rangee)->entype = type;
    return derniere ? lignes.AjouterEnr(rangee) : rangee + 1;
}

void verifierPlaceholder(const Lignes& lignes)
{
    const auto& toutes = lignes.toutes();
    QVERIFY(toutes.back().entype.isEmpty());
    for (size_t i = 0; i + 1 < toutes.size(); ++i)
        QVERIFY(!toutes[i].entype.isEmpty());
}

} // namespace

class TestLignes : public QObject {
    Q_OBJECT
private slots:
    void nouvelleEnveloppe()
    {
        Lignes lignes;
        QCOMPARE(lignes.NbLignes(), 1);
        QCOMPARE(lignes.PremiereLigne(), 1);
        QCOMPARE(lignes.DerniereValeurVS(), 7);
        QCOMPARE(lignes.maximumVS(), 7);
        QVERIFY(lignes.rangeeActive(0));
        QVERIFY(!lignes.rangeeActive(1));
        QCOMPARE(lignes.ligneDeRangee(1), nullptr);
        // Scrolling an empty list only remembers the value.
        QVERIFY(!lignes.defiler(8));
        QCOMPARE(lignes.PremiereLigne(), 1);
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
        Lignes lignes;
        for (const QChar c : pas) {
            if (c == QLatin1Char('+'))
                lignes.defiler(lignes.DerniereValeurVS() + 1);
            else if (c == QLatin1Char('-'))
                lignes.defiler(lignes.DerniereValeurVS() - 1);
            else
                taper(lignes, c.digitValue());
            verifierPlaceholder(lignes);
            // Row 6 never shows a line past the list.
            QVERIFY(lignes.PremiereLigne() + 6 <= lignes.maximumVS());
        }
        QTEST(lignes.NbLignes(), "nbLignes");
        QTEST(lignes.PremiereLigne(), "premiere");
        QTEST(lignes.maximumVS(), "maximum");
        QCOMPARE(lignes.DerniereValeurVS(), lignes.PremiereLigne() + 6);
    }

    void rangeeSuivanteEtFocus()
    {
        Lignes lignes;
        QCOMPARE(lignes.AjouterEnr(-1), 0);
        lignes.InitialiserVariables();
        QCOMPARE(taper(lignes, 0), 1);
        for (int r = 1; r < 6; ++r)
            taper(lignes, r);
        QCOMPARE(taper(lignes, 6), -1);
        QVERIFY(lignes.defiler(8)); // down: focus to row 6
        QVERIFY(!lignes.defiler(7));
    }

    void dateDeLaRangeeAuDessus()
    {
        Lignes lignes;
        taper(lignes, 0);
        taper(lignes, 1);
        QCOMPARE(lignes.dateAuDessus(0), std::optional<QDate>());
        QCOMPARE(lignes.dateAuDessus(1), std::optional<QDate>()); // the line above has no date
        lignes.ligne(2).endtfa = QDate(2004, 3, 2);
        QCOMPARE(lignes.dateAuDessus(2), std::optional(QDate(2004, 3, 2)));
        for (int r = 2; r < 7; ++r)
            taper(lignes, r);
        lignes.defiler(8); // row 1 now shows line 3, whose line above is line 2
        QCOMPARE(lignes.dateAuDessus(1), std::optional(QDate(2004, 3, 2)));
    }

    // A line read back or typed keeps its figures when its type is left as it
    // was; the placeholder and a changed type take the type's defaults.
    void typeNouveau()
    {
        Lignes lignes;
        std::vector<LigneEnveloppe> lues(2);
        lues[0].entype = "CA";
        lues[1].entype = "MI";
        lignes.remplacer(lues);
        QVERIFY(!lignes.typeNouveau(0, store::LineType::Fuel));
        QVERIFY(lignes.typeNouveau(0, store::LineType::ReeferFuel));
        QVERIFY(!lignes.typeNouveau(1, store::LineType::Distance));
        QVERIFY(lignes.typeNouveau(2, store::LineType::Distance));
        QVERIFY(!lignes.typeNouveau(3, store::LineType::Fuel)); // past the list
    }

    void enveloppeLue()
    {
        Lignes lignes;
        std::vector<LigneEnveloppe> lues(10);
        for (auto& l : lues)
            l.entype = "MI";
        lignes.remplacer(lues);
        QCOMPARE(lignes.NbLignes(), 11);
        QCOMPARE(lignes.maximumVS(), 11);
        QCOMPARE(lignes.PremiereLigne(), 1);
        verifierPlaceholder(lignes);
        lignes.defiler(11);
        QCOMPARE(lignes.PremiereLigne(), 5);
        QVERIFY(lignes.ligneDeRangee(6)->entype.isEmpty());
    }

    void borneSansPerte()
    {
        Lignes lignes;
        std::vector<LigneEnveloppe> lues(Lignes::kMaxEntrees - 1);
        for (auto& l : lues)
            l.entype = "CA";
        lignes.remplacer(lues);
        QCOMPARE(lignes.NbLignes(), Lignes::kMaxEntrees);
        QVERIFY(!lignes.peutAjouter());
        // The screen refuses the type of the placeholder with this message; the
        // lines already there all stay.
        try {
            lignes.AjouterEnr(6);
            QFAIL("appended past the bound");
        } catch (const store::Refusal& refus) {
            QVERIFY(refus.french().contains("32766"));
            QVERIFY(refus.english().contains("32766"));
        }
        QCOMPARE(lignes.NbLignes(), Lignes::kMaxEntrees);
        verifierPlaceholder(lignes);
        lues.emplace_back();
        QVERIFY_THROWS_EXCEPTION(store::Refusal, lignes.remplacer(lues));
    }
};

QTEST_GUILESS_MAIN(TestLignes)
#include "tst_lignes.moc"
