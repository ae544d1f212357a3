/*
 * Turns a typed trip-sheet header or line into its stored form and refuses it at the first fault.
 * verifierLigne checks the type, province and invoice date. It then hands purchases to achat and
 * distance lines to distance, which fill in the figures left out, and ends with verifierBornes on
 * the whole line. Lookups answers each question about the store through one cache per kind of
 * value. OdometreDepart carries the odometer from row to row: it offers each row its start and
 * records its end.
 */
#include "tripsheets/verificationligne.h"

#include "reference/recherches.h"
#include "tripsheets/bornes.h"
#include "tripsheets/calculs.h"
#include "tripsheets/texts.h"

namespace tripsheets {

namespace {

using store::Decimal;

// A typed figure once its bounds are checked: beyond them a double has more
// digits than an exact figure holds.
std::optional<Decimal> exact(const std::optional<double>& figure)
{
    return figure ? std::optional(Decimal::fromDouble(*figure)) : std::nullopt;
}

template <typename T, typename F>
T& memoire(QHash<QString, T>& cache, const QString& cle, F lire)
{
    // Misses are cached too, so a key whose lookup gave nullopt or false is not asked of the store
    // again; the reference returned points into the hash, which retenirFin writes through.
    auto it = cache.find(cle);
    if (it == cache.end())
        it = cache.insert(cle, lire());
    return it.value();
}

void achat(LigneEnveloppe& l, store::LineType type, const LigneSaisie& s, const Entete& entete, Lookups& lookups)
{
    // Texts are checked as typed and stored trimmed, and each refusal names its cell.
    verifierTexte(CelluleLigne::Fournisseur, s.enfour, Naming::Named);
    verifierTexte(CelluleLigne::Lieu, s.enlieu, Naming::Named);
    verifierTexte(CelluleLigne::Facture, s.ennufa, Naming::Named);
    l.enfour = s.enfour.trimmed();
    l.enlieu = s.enlieu.trimmed();
    l.ennufa = s.ennufa.trimmed();
    // exigerQuantite rules out a blank quantity, so lireChiffre either returns a value or throws,
    // and the dereferences below always have a value.
    exigerQuantite(s.enquan);
    const std::optional<double> quantite = lireChiffre(CelluleLigne::Quantite, type, s.enquan);
    if (*quantite <= 0)
        throw LigneRefusee(CelluleLigne::Quantite, quantiteNonPositive(s.enquan.trimmed()));
    verifierQuantiteCA(type, *quantite, s.enquan);
    std::optional<double> prix = lireChiffre(CelluleLigne::Taux, type, s.entaux);
    const std::optional<double> montant = lireChiffre(CelluleLigne::Montant, type, s.enmont);
    // Nothing is worked out from a figure no pump could give.
    verifierChiffre(type, Chiffre::Quantite, *quantite);
    if (prix)
        verifierChiffre(type, Chiffre::Prix, *prix);
    if (montant)
        verifierChiffre(type, Chiffre::Montant, *montant);
    const Decimal q = Decimal::fromDouble(*quantite);
    std::optional<Decimal> price = exact(prix);
    const std::optional<Decimal> amount = exact(montant);
    // As on the screen, the amount is the quantity times the price, to the cent.
    if (price && amount) {
        const Decimal computed = *thirdFigure(type, {q, price, {}}).amount;
        if (!paidAsComputed(*amount, computed))
            throw LigneRefusee(CelluleLigne::Montant, montantPasProduit(formatMontant(*amount), formatMontant(computed)));
        // The receipt's amount is what was paid: its price follows it, as on
        // the screen when the amount is typed.
        if (store::roundCents(*amount) != computed)
            price.reset();
    }
    // The price comes from the first source that has one: typed, derived from the amount, then the
    // company's default for this type; with none the line is refused on the price cell.
    if (!price && amount)
        price = thirdFigure(type, {q, {}, amount}).price;
    if (!price)
        price = exact(lookups.prixParDefaut(entete.encomp, type));
    if (!price)
        throw LigneRefusee(CelluleLigne::Taux, aucunPrix(l.entype));
    l.enquan = *quantite;
    l.entaux = price->toDouble();
    l.enmont = montant ? *montant : thirdFigure(type, {q, price, {}}).amount->toDouble();
}

void distance(LigneEnveloppe& l, const LigneSaisie& s, const Entete& entete, Lookups& lookups,
              OdometreDepart& odometre, int rangee)
{
    // A distance line needs its unit's measure; a unit that is unknown or has none refuses the
    // line on the type cell.
    const std::optional<Equipement> unite = lookups.equipement(entete.encoeq);
    if (!unite || unite->unite.isEmpty())
        throw LigneRefusee(CelluleLigne::Type, sansUniteOdometre(entete.encoeq));
    l.endevi = unite->unite;
    const store::LineType type = store::LineType::Distance;
    std::optional<double> depart = lireChiffre(CelluleLigne::Quantite, type, s.enquan);
    const std::optional<double> fin = lireChiffre(CelluleLigne::Taux, type, s.entaux);
    const std::optional<double> parcouru = lireChiffre(CelluleLigne::Montant, type, s.enmont);
    // The stored odometer is passed as a callback, leaving to offrir whether this row needs it.
    const double offert = odometre.offrir(rangee, [&] { return lookups.odometreStocke(entete.encoeq); });
    // Only a start left empty takes the offer: 0 is the start of a new unit
    // or of a replaced odometer.
    if (!depart)
        depart = offert;
    // At least one of end and distance must be typed; with only the distance, thirdFigure fills in
    // the end from the start.
    if (!fin && !parcouru)
        throw LigneRefusee(CelluleLigne::Taux, finOuDistanceRequise());
    // Nothing is worked out from a figure no odometer could give.
    verifierChiffre(type, Chiffre::Quantite, *depart);
    if (fin)
        verifierChiffre(type, Chiffre::Prix, *fin);
    // An end below the start is told as such, not as the negative distance it makes.
    if (fin && Decimal::fromDouble(*fin) < Decimal::fromDouble(*depart))
        throw LigneRefusee(CelluleLigne::Taux, finSousDepart(formatEntier(Decimal::fromDouble(*fin)),
                                                             formatEntier(Decimal::fromDouble(*depart))));
    if (parcouru)
        verifierChiffre(type, Chiffre::Montant, *parcouru);
    // E.g. start 1000, end empty, distance 250: thirdFigure supplies the end, then the distance is
    // computed again from start and end and must equal 250 exactly, with no cent tolerance as for
    // a purchase amount.
    LineFigures figures{Decimal::fromDouble(*depart), exact(fin), exact(parcouru)};
    if (!figures.price)
        figures = thirdFigure(type, figures);
    const Decimal calculee = *thirdFigure(type, {figures.quantity, figures.price, {}}).amount;
    if (figures.amount && *figures.amount != calculee)
        throw LigneRefusee(CelluleLigne::Montant,
                           distancePasDifference(formatEntier(*figures.amount), formatEntier(calculee)));
    // A negative computed distance is refused on the end cell, quoting end and start as the
    // typed-end check does.
    if (calculee < Decimal())
        throw LigneRefusee(CelluleLigne::Taux,
                           finSousDepart(formatEntier(*figures.price), formatEntier(figures.quantity)));
    l.enquan = *depart;
    l.entaux = figures.price->toDouble();
    l.enmont = calculee.toDouble();
    // finSaisie is reached only once every check has passed, so a refused row records no end.
    odometre.finSaisie(l.entaux, rangee);
}

} // namespace

bool Lookups::compagnieConnue(const QString& code)
{
    return memoire(m_compagnies, code, [&] { return reference::nomCompagnie(m_connection, code).has_value(); });
}

bool Lookups::chauffeurConnu(const QString& numero)
{
    return memoire(m_chauffeurs, numero, [&] { return nomChauffeur(m_connection, numero).has_value(); });
}

std::optional<Equipement> Lookups::equipement(const QString& code)
{
    return memoire(m_equipements, code, [&] { return tripsheets::equipement(m_connection, code); });
}

std::optional<QString> Lookups::pays(const QString& juridiction)
{
    return memoire(m_pays, juridiction, [&] { return paysJuridiction(m_connection, juridiction); });
}

std::optional<double> Lookups::prixParDefaut(const QString& compagnie, store::LineType type)
{
    // Company and type code are joined with the 0x1f character into one cache key, so each pair is
    // read from the store once.
    return memoire(m_prix, compagnie + QLatin1Char('\x1f') + store::lineTypeCode(type),
                   [&] { return tripsheets::prixParDefaut(m_connection, compagnie, type); });
}

double Lookups::odometreStocke(const QString& equipement)
{
    const double stocke =
        memoire(m_odometres, equipement, [&] { return tripsheets::odometreStocke(m_connection, equipement); });
    const auto fin = m_fins.constFind(equipement);
    // The stored reading is raised to the highest end given to retenirFin, e.g. stored 5000 and a
    // retained end of 5300 give 5300.
    return fin == m_fins.cend() ? stocke : std::max(stocke, fin.value());
}

void Lookups::retenirFin(const QString& equipement, double fin)
{
    // The first end retained for a unit is inserted as it is; later ones can only raise it.
    double& plusHaut = memoire(m_fins, equipement, [&] { return fin; });
    plusHaut = std::max(plusHaut, fin);
}

Entete verifierEntete(const EnteteSaisie& saisie, Lookups& lookups, bool numeroAttribue)
{
    EnteteSaisie complete = saisie;
    // The number is given at save time; any valid one stands in for the checks.
    if (numeroAttribue && complete.ennume.trimmed().isEmpty())
        complete.ennume = QStringLiteral("1");
    const Entete entete = lireEntete(complete);
    // Company, unit and driver are checked in that order, and the first that fails gives the
    // refusal.
    if (!lookups.compagnieConnue(entete.encomp))
        throw store::Refusal(compagnieInconnue(entete.encomp));
    if (!lookups.equipement(entete.encoeq))
        throw store::Refusal(equipementInconnu(entete.encoeq));
    // The driver is checked on the typed text, trimmed, not on what lireEntete returned.
    if (!lookups.chauffeurConnu(saisie.enchau.trimmed()))
        throw store::Refusal(chauffeurInconnu(saisie.enchau.trimmed()));
    return entete;
}

LigneEnveloppe verifierLigne(const LigneSaisie& saisie, const Entete& entete, Lookups& lookups,
                             OdometreDepart& odometre, int rangee)
{
    LigneEnveloppe l;
    const store::LineType type = verifierType(saisie.entype.trimmed().toUpper());
    l.entype = store::lineTypeCode(type);
    l.enprov = saisie.enprov.trimmed().toUpper();
    // An empty province skips the lookup and is refused as unknown, with an empty code in the
    // text.
    const QString pays = verifierProvince(l.enprov, l.enprov.isEmpty() ? std::nullopt : lookups.pays(l.enprov));
    l.endtfa = verifierDate(saisie.endtfa);
    if (type == store::LineType::Distance) {
        distance(l, saisie, entete, lookups, odometre, rangee);
    } else {
        achat(l, type, saisie, entete, lookups);
        // A purchase stores its province's country in endevi, where a distance line stores its
        // unit's measure.
        l.endevi = pays;
    }
    // verifierBornes runs last, on the finished line, so it sees derived figures as well as typed
    // ones.
    verifierBornes(l);
    return l;
}

} // namespace tripsheets
