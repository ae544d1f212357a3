// The grid's cells: typing, entering and leaving them, and the computations
// between quantity, price and amount (start, end and distance on a distance line).
#include "app/appcontext.h"
#include "app/desktop.h"
#include "screens/fieldchecks.h"
#include "screens/saisie.h"
#include "tripsheets/bornes.h"
#include "tripsheets/calculs.h"
#include "tripsheets/consultations.h"
#include "tripsheets/texts.h"
#include "tripsheets/screens/frmenv.h"
#include "tripsheets/screens/texts.h"
#include "tripsheets/verificationcellule.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

// Hint texts for one grid column: one French and English pair for a purchase line and one for a
// distance line. A null pair means that column shows no hint on that kind of line, because
// entrerCellule returns before showing anything.
struct Indices {
    const char* achatFr;
    const char* achatEn;
    const char* distanceFr;
    const char* distanceEn;
};
// The currency cell's hints are French whatever the profile's language.
constexpr Indices kIndices[frmEnv::NbColonnes] = {
    {"Entrez le type de ligne (CA, CB ou MI)", "Enter the type code (CA, CB or MI)",
     "Entrez le type de ligne (CA, CB ou MI)", "Enter the type code (CA, CB or MI)"},
    {"Entrez le fournisseur", "Enter the supplier", nullptr, nullptr},
    {"Entrez le lieu d'achat du carburant", "Enter the purchase place of the fuel", nullptr, nullptr},
    {"Entrez le code de la province", "Enter province/state code", "Entrez le code de la province",
     "Enter province/state code"},
    {"Entrez le numéro de la facture", "Enter invoice number", nullptr, nullptr},
    {"Entrez la date de la facture", "Enter invoice's date", "Entrez la date de la facture", "Enter invoice's date"},
    {"Entrez la quantité de carburant acheté", "Enter the bought fuel quantity", "Entrez l'odomètre début",
     "Enter the odometer at the start"},
    {"Entrez le taux ($)", "Enter the price ($)", "Entrez l'odomètre à la fin", "Enter the odometer at the end"},
    {"Entrez le montant déboursé", "Enter the purchase amount", "Entrez la distance parcourue",
     "Enter trip's distance"},
    {"Entrez la devise utilisée (U/C)", "Entrez la devise utilisée (U/C)", "Entrez l'unité de mesure (M/K)",
     "Entrez l'unité de mesure (M/K)"},
};

// Whether a cell's check refuses: where a file's line is told why, the screen
// beeps over the cell.
template <typename Verification>
bool refuse(Verification verifier)
{
    // Only LigneRefusee is turned into true. Any other exception leaves refuse and reaches the
    // caller, which is why quitterProvince still catches store::Error around its call.
    try {
        verifier();
        return false;
    } catch (const tripsheets::LigneRefusee&) {
        return true;
    }
}

} // namespace

// The row must show a line. ligneDeRangee returns nullptr for a row past the list, and this
// dereferences the result without a check.
tripsheets::LigneEnveloppe& frmEnv::ligne(int rangee) { return *m_grille.ligneDeRangee(rangee); }

int frmEnv::numeroLigne(int rangee) const { return m_grille.PremiereLigne() + rangee; }

// Reads the cell's text as a number and also checks the figure against the line type read from the
// type cell (trimmed and upper-cased). It gives nullopt for text that is not a number and for a
// figure chiffreAdmis refuses.
std::optional<double> frmEnv::nombre(Colonne colonne, int rangee) const
{
    const std::optional<double> valeur = tripsheets::typedNumber(m_cellules[colonne][rangee]->text());
    // A figure no truck or pump can give is refused like one that is not a number.
    const tripsheets::Chiffre chiffre = colonne == Quan   ? tripsheets::Chiffre::Quantite
                                        : colonne == Taux ? tripsheets::Chiffre::Prix
                                                          : tripsheets::Chiffre::Montant;
    if (valeur && !tripsheets::chiffreAdmis(
                      store::lineTypeFromCode(m_cellules[Type][rangee]->text().trimmed().toUpper()), chiffre, *valeur))
        return std::nullopt;
    return valeur;
}

void frmEnv::declarerCellules()
{
    // Wires all seven rows. Each row gets an enter handler on every column and a leave check on
    // every column, with one handler per column.
    for (int r = 0; r < kRangees; ++r) {
        // Letters typed in the type cell come out in upper case where they are typed.
        MajusculesEnSaisie(m_cellules[Type][r], false);
        MajusculesEnSaisie(m_cellules[Prov][r]);
        // The row's cells switch between the purchase and distance layouts as soon as the typed
        // text reads as a known code, before the cell is left. Text that is not a code leaves the
        // layout as it was.
        connect(m_cellules[Type][r], &QLineEdit::textChanged, this, [this, r](const QString& texte) {
            if (const std::optional<store::LineType> type = store::lineTypeFromCode(texte))
                montrerCellules(r, *type == store::LineType::Distance);
        });
        // The amount is recoloured on every change, including text written by the screen itself.
        connect(m_cellules[Mont][r], &QLineEdit::textChanged, this, [this, r] { colorerMontant(r); });
        for (int c = 0; c < NbColonnes; ++c)
            m_fiche.checks->onEnter(m_cellules[c][r], [this, c, r] { entrerCellule(Colonne(c), r); });

        FieldChecks& checks = *m_fiche.checks;
        checks.onValidate(m_cellules[Type][r], [this, r] { return quitterType(r); });
        for (Colonne c : {Four, Lieu, Nufa})
            checks.onValidate(m_cellules[c][r], [this, c, r] { return quitterTexte(c, r); });
        checks.onValidate(m_cellules[Prov][r], [this, r] { return quitterProvince(r); });
        checks.onValidate(m_cellules[Dtfa][r], [this, r] { return quitterDateFacture(r); });
        checks.onValidate(m_cellules[Quan][r], [this, r] { return quitterQuantite(r); });
        checks.onValidate(m_cellules[Taux][r], [this, r] { return quitterPrix(r); });
        checks.onValidate(m_cellules[Mont][r], [this, r] { return quitterMontant(r); });
        // The currency or unit cell takes any text and stores it on the line unchecked.
        checks.onValidate(m_cellules[Devi][r], [this, r] {
            ligne(r).endevi = m_cellules[Devi][r]->text();
            return true;
        });
    }
}

// Runs when a cell gets the focus. It selects the cell's text, except in the province cell, and
// then may send the focus elsewhere. On the type cell it requires a full header. On the other
// cells it requires a type first, skips the supplier on distance lines, sends an empty supplier
// back on purchase lines, and requires a quantity before price or amount. Only after these checks
// is the column's hint shown.
void frmEnv::entrerCellule(Colonne colonne, int rangee)
{
    QLineEdit* cellule = m_cellules[colonne][rangee];
    if (colonne != Prov)
        selectionner(cellule);
    const bool anglais = enAnglais(m_context.state);
    const QString type = m_cellules[Type][rangee]->text();
    // Whether the line is a distance line is taken from the type cell's text as typed, not from
    // the stored line.
    const bool distance = store::lineTypeFromCode(type) == store::LineType::Distance;
    if (colonne == Type) {
        // Every header field except the number must be filled before a type is entered. The focus
        // goes back to the company field.
        for (const QLineEdit* field : m_entete)
            if (field != m_entete[Nume] && field->text().isEmpty()) {
                refuser(tripsheets::enteteIncomplete());
                m_entete[Comp]->setFocus();
                return;
            }
    } else if (type.isEmpty()) {
        // The message is shown and the focus sent back to the type only while enSaisie() holds.
        // Otherwise the cell is simply left without a hint.
        if (enSaisie()) {
            // The currency's column has only ever said it in French.
            message(tripsheetscreentext::typeNul.in(anglais && colonne != Devi), tripsheetscreentext::enveloppes.french);
            m_cellules[Type][rangee]->setFocus();
        }
        return;
    } else if (colonne == Four && distance) {
        m_cellules[Prov][rangee]->setFocus();
        return;
    } else if (colonne == Prov && !distance && m_cellules[Four][rangee]->text().isEmpty()) {
        m_cellules[Four][rangee]->setFocus();
        return;
    } else if (colonne == Taux || colonne == Mont) {
        // Price and amount are computed from the quantity. When exigerQuantite refuses the
        // quantity text, its message is shown and the focus returns to the quantity cell.
        try {
            tripsheets::exigerQuantite(m_cellules[Quan][rangee]->text());
        } catch (const tripsheets::LigneRefusee& refus) {
            message(refus.texts().in(anglais), tripsheetscreentext::enveloppes.french);
            m_cellules[Quan][rangee]->setFocus();
            return;
        }
    }
    const Indices& texte = kIndices[colonne];
    // The hint pair is picked by line kind. Continuing the example of a distance line, column Taux
    // hints at the end odometer instead of the price.
    const char* fr = distance ? texte.distanceFr : texte.achatFr;
    const char* en = distance ? texte.distanceEn : texte.achatEn;
    if (!fr)
        return;
    // The currency or unit hint goes to the message bar in French only. Every other hint is shown
    // in both languages through indice.
    if (colonne == Devi)
        MessageBarre(m_fiche, QString::fromUtf8(fr));
    else
        indice({QString::fromUtf8(fr), QString::fromUtf8(en)});
}

// Validates the type cell when it is left. An empty type is accepted, and a refused code is
// accepted anyway when not in enSaisie. A type that is not new to its line only redraws the titles
// and layout. A new type first checks the list's bound and then sets the line up as a purchase or
// distance line, which may add the placeholder after it.
bool frmEnv::quitterType(int rangee)
{
    const QString type = m_cellules[Type][rangee]->text();
    if (type.isEmpty())
        return true;
    std::optional<store::LineType> kind;
    try {
        kind = tripsheets::verifierType(type);
    } catch (const tripsheets::LigneRefusee& refus) {
        if (!enSaisie())
            return true;
        message(refus.texts().in(enAnglais(m_context.state)), tripsheetscreentext::enveloppes.french);
        return false;
    }
    // The same type left again keeps every other cell of the line as typed.
    if (!m_grille.typeNouveau(rangee, *kind)) {
        const bool distance = *kind == store::LineType::Distance;
        titres(distance);
        montrerCellules(rangee, distance);
        return true;
    }
    // At the list's bound the line would have no placeholder after it: refused,
    // and every line typed stays.
    if (m_grille.estDerniere(rangee) && !lignes().peutAjouter()) {
        refuser(tripsheets::listePleine());
        return false;
    }
    // store::Refusal comes from adding the placeholder at the list's bound. Any other store error
    // is reported as a loading error. Either way the focus stays in the type cell.
    try {
        if (kind == store::LineType::Distance)
            typeDistance(rangee);
        else
            typeAchat(rangee, *kind);
    } catch (const store::Refusal& refus) {
        refuser(refus);
        return false;
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Chargement, error);
        return false;
    }
    return true;
}

// Sets a purchase line up: code, titles, layout, an empty currency, the placeholder when needed,
// the company's default price for the type when one is found, and the date of the row above.
void frmEnv::typeAchat(int rangee, store::LineType type)
{
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    l.entype = store::lineTypeCode(type);
    titres(false);
    montrerCellules(rangee, false);
    // On a purchase line, quitterProvince fills the currency from the province's country.
    m_cellules[Devi][rangee]->clear();
    const bool derniere = m_grille.estDerniere(rangee);
    // The default price is read before the list grows: a failed look-up leaves it as it was.
    const std::optional<double> prix = tripsheets::prixParDefaut(connexion(), m_entete[Comp]->text(), type);
    if (derniere)
        ajouterLigne(rangee);
    // The default price is written both to the cell and to the line's entaux.
    if (prix) {
        m_cellules[Taux][rangee]->setText(store::EcrireNombre(*prix));
        ligne(rangee).entaux = *prix;
    }
    dateDeLaRangeeDessus(rangee);
}

// Sets a distance line up. It takes the header's equipment and its odometer unit, adds the
// placeholder when needed, offers a start odometer, and copies the date of the row above.
void frmEnv::typeDistance(int rangee)
{
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    l.entype = store::lineTypeCode(store::LineType::Distance);
    titres(true);
    montrerCellules(rangee, true);
    const QString equipement = m_entete[Coeq]->text();
    l.encoeq = equipement;
    // A unit no longer stored, or stored without an odometer unit, leaves the
    // unit cell empty for the clerk to type.
    const std::optional<tripsheets::Equipement> unite = tripsheets::equipement(connexion(), equipement);
    const QString code = unite ? unite->unite : QString();
    m_cellules[Devi][rangee]->setText(code);
    l.endevi = code;
    if (m_grille.estDerniere(rangee))
        ajouterLigne(rangee);
    // offrir is given this line's number and a way to read the stored odometer of the header's
    // equipment. A start of 0 means nothing is offered.
    const double depart = m_odo.offrir(
        numeroLigne(rangee), [this, &equipement] { return tripsheets::odometreStocke(connexion(), equipement); });
    QLineEdit* quantite = m_cellules[Quan][rangee];
    // Only an empty or "0" start is replaced, so a start already typed stays. For example, "0"
    // with an offer of 123450 becomes 123450, while "12" stays 12.
    if (depart != 0 && (quantite->text().isEmpty() || quantite->text() == QLatin1String("0"))) {
        quantite->setText(store::EcrireNombre(depart));
        ligne(rangee).enquan = depart;
    }
    dateDeLaRangeeDessus(rangee);
}

void frmEnv::ajouterLigne(int rangee)
{
    // AjouterEnr returns -1 when the typed row was row 6. The placeholder is then off screen, so
    // the scroll bar gets one more step; otherwise the next row is enabled.
    const int suivante = m_grille.AjouterEnr(rangee);
    if (suivante < 0)
        m_VS->setMaximum(m_VS->maximum() + 1);
    else
        RendreEnable(suivante);
}

void frmEnv::dateDeLaRangeeDessus(int rangee)
{
    // dateAuDessus gives nothing on row 0, so rangee - 1 below is a shown row. The cell copies the
    // text above, and the line takes the date from the list.
    const std::optional<QDate> date = m_grille.dateAuDessus(rangee);
    if (!date)
        return;
    m_cellules[Dtfa][rangee]->setText(m_cellules[Dtfa][rangee - 1]->text());
    ligne(rangee).endtfa = *date;
}

bool frmEnv::quitterTexte(Colonne colonne, int rangee)
{
    const QString texte = m_cellules[colonne][rangee]->text();
    // Four and Lieu map to their own kinds; every other column passed here is checked as an
    // invoice number.
    const tripsheets::CelluleLigne cellule = colonne == Four   ? tripsheets::CelluleLigne::Fournisseur
                                             : colonne == Lieu ? tripsheets::CelluleLigne::Lieu
                                                               : tripsheets::CelluleLigne::Facture;
    try {
        tripsheets::verifierTexte(cellule, texte, tripsheets::Naming::Bare);
    } catch (const tripsheets::LigneRefusee& refus) {
        // Outside enSaisie a refused text is still accepted, but it is not stored on the line.
        if (!enSaisie())
            return true;
        message(refus.texts().in(enAnglais(m_context.state)), tripsheetscreentext::enveloppes.french);
        return false;
    }
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    (colonne == Four ? l.enfour : colonne == Lieu ? l.enlieu : l.ennufa) = texte;
    return true;
}

bool frmEnv::quitterProvince(int rangee)
{
    const QString code = m_cellules[Prov][rangee]->text();
    QString pays;
    try {
        // An empty code is not looked up. verifierProvince then gets nullopt as the known country
        // and decides alone.
        const std::optional<QString> connu =
            code.isEmpty() ? std::nullopt : tripsheets::paysJuridiction(connexion(), code);
        // verifierProvince returns the code's country. A refusal only beeps and keeps the focus in
        // the cell.
        if (refuse([&] { pays = tripsheets::verifierProvince(code, connu); })) {
            m_context.desktop.beep();
            return false;
        }
    } catch (const store::Error& error) {
        ErreurOperation(m_fiche, prefixe::Chargement, error);
        return false;
    }
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    // On a distance line the same column holds the odometer unit, so the country is written there
    // only on purchase lines.
    if (!l.estDistance()) {
        m_cellules[Devi][rangee]->setText(pays);
        l.endevi = pays;
    }
    l.enprov = code;
    return true;
}

bool frmEnv::quitterDateFacture(int rangee)
{
    try {
        // Unlike the text cells, a refused date is reported even outside enSaisie.
        ligne(rangee).endtfa = tripsheets::verifierDate(m_cellules[Dtfa][rangee]->text());
    } catch (const tripsheets::LigneRefusee& refus) {
        refuser(refus);
        return false;
    }
    return true;
}

bool frmEnv::quitterQuantite(int rangee)
{
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    const std::optional<double> quantite = nombre(Quan, rangee);
    // The figure is refused with a beep when it is not a number, when chiffreAdmis refuses it, or
    // when verifierQuantiteCA refuses it for the line's type. That check also gets the raw cell
    // text.
    if (!quantite ||
        refuse([&] { tripsheets::verifierQuantiteCA(l.type(), *quantite, m_cellules[Quan][rangee]->text()); })) {
        m_context.desktop.beep();
        return false;
    }
    // The amount is recomputed only when the price also reads as a number. Otherwise it is left as
    // it was.
    if (const std::optional<double> prix = nombre(Taux, rangee))
        ecrireMontant(rangee, *quantite, *prix);
    l.enquan = *quantite;
    return true;
}

bool frmEnv::quitterPrix(int rangee)
{
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    const std::optional<double> prix = nombre(Taux, rangee);
    if (!prix) {
        m_context.desktop.beep();
        return false;
    }
    if (const std::optional<double> quantite = nombre(Quan, rangee)) {
        ecrireMontant(rangee, *quantite, *prix);
        // On a distance line the price column holds the end odometer. m_odo.finSaisie gets the
        // end's partieEntiere with the line number, and only when the start reads as a number.
        if (l.estDistance())
            m_odo.finSaisie(tripsheets::partieEntiere(*prix), numeroLigne(rangee));
    }
    l.entaux = *prix;
    return true;
}

void frmEnv::ecrireMontant(int rangee, double quantite, double prix)
{
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    // thirdFigure gets quantity and price with no amount and returns the amount, which is
    // dereferenced here. A distance is written through formatEntier and a purchase amount through
    // formatMontant.
    const store::Decimal montant =
        *tripsheets::thirdFigure(l.type(), {store::Decimal::fromDouble(quantite), store::Decimal::fromDouble(prix), {}})
             .amount;
    m_cellules[Mont][rangee]->setText(l.estDistance() ? tripsheets::formatEntier(montant)
                                                      : tripsheets::formatMontant(montant));
    l.enmont = montant.toDouble();
}

bool frmEnv::quitterMontant(int rangee)
{
    tripsheets::LigneEnveloppe& l = ligne(rangee);
    const std::optional<double> montant = nombre(Mont, rangee);
    if (!montant) {
        m_context.desktop.beep();
        return false;
    }
    // Tabbing through an amount the screen wrote changes nothing: the price or
    // end it came from keeps every decimal the clerk typed.
    if (!m_cellules[Mont][rangee]->isModified())
        return true;
    const std::optional<double> quantite = nombre(Quan, rangee);
    // The price, or the end on a distance line, is worked back from the quantity and the typed
    // amount. With no readable quantity, only the amount is stored.
    const std::optional<store::Decimal> prix =
        quantite ? tripsheets::thirdFigure(
                       l.type(), {store::Decimal::fromDouble(*quantite), {}, store::Decimal::fromDouble(*montant)})
                       .price
                 : std::nullopt;
    if (prix) {
        m_cellules[Taux][rangee]->setText(l.estDistance() ? tripsheets::formatEntier(*prix)
                                                          : tripsheets::formatMontant(*prix));
        l.entaux = prix->toDouble();
        // The end worked out from the distance is offered to the next distance line as a typed one is.
        if (l.estDistance())
            m_odo.finSaisie(l.entaux, numeroLigne(rangee));
    }
    l.enmont = *montant;
    return true;
}
