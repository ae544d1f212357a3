#include "tripsheets/lignes.h"
#include "tripsheets/texts.h"

#include <QTest>

using namespace tripsheets;

namespace {

// Types a line on entry `numero` as the screen does: the type goes into the
// line, and a line typed on the last entry appends the placeholder.
void taper(Lignes& lignes, int numero, const QString& type = QStringLiteral("CA"))
{
    const bool derniere = lignes.estDerniere(numero);
    lignes.ligne(numero).entype = type;
    if (derniere)
        lignes.ajouter();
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
    void placeholder()
    {
        Lignes lignes;
        QCOMPARE(lignes.NbLignes(), 1);
        QVERIFY(lignes.estDerniere(1));
        for (int numero = 1; numero <= 3; ++numero)
            taper(lignes, numero);
        taper(lignes, 2, QStringLiteral("MI")); // retyping a line does not append
        QCOMPARE(lignes.NbLignes(), 4);
        verifierPlaceholder(lignes);
        lignes.vider();
        QCOMPARE(lignes.NbLignes(), 1);
        verifierPlaceholder(lignes);
    }

    void dateDeLaLigneAuDessus()
    {
        Lignes lignes;
        taper(lignes, 1);
        taper(lignes, 2);
        QCOMPARE(lignes.dateAuDessus(1), std::optional<QDate>());
        QCOMPARE(lignes.dateAuDessus(2), std::optional<QDate>()); // the line before has no date
        lignes.ligne(2).endtfa = QDate(2004, 3, 2);
        QCOMPARE(lignes.dateAuDessus(3), std::optional(QDate(2004, 3, 2)));
        QCOMPARE(lignes.dateAuDessus(4), std::optional<QDate>()); // past the list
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
        QCOMPARE(lignes.NbLignes(), 3);
        verifierPlaceholder(lignes);
        QVERIFY(!lignes.typeNouveau(1, store::LineType::Fuel));
        QVERIFY(lignes.typeNouveau(1, store::LineType::ReeferFuel));
        QVERIFY(!lignes.typeNouveau(2, store::LineType::Distance));
        QVERIFY(lignes.typeNouveau(3, store::LineType::Distance));
        QVERIFY(!lignes.typeNouveau(4, store::LineType::Fuel)); // past the list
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
            lignes.ajouter();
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
