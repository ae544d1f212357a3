#pragma once

#include "store/database.h"
#include "tripsheets/consultations.h"
#include "tripsheets/enveloppes.h"
#include "tripsheets/odometre.h"
#include "tripsheets/texts.h"
#include "tripsheets/verificationcellule.h"

#include <QHash>
#include <optional>

namespace tripsheets {

// The texts of one line's cells, as typed or as read from a file; the
// currency and the odometer unit are never given, they follow from the
// jurisdiction and the equipment.
struct LigneSaisie {
    QString entype;
    QString enfour;
    QString enlieu;
    QString enprov;
    QString ennufa;
    QString endtfa;
    QString enquan;
    QString entaux;
    QString enmont;
};

// The look-ups of the checks, each value asked of the store once: a file of
// many lines names the same few units, drivers and jurisdictions again and
// again. Throws store::DbError when the store fails.
class Lookups {
public:
    explicit Lookups(store::Connection& connection) : m_connection(connection) {}

    bool compagnieConnue(const QString& code);
    bool chauffeurConnu(const QString& numero);
    std::optional<Equipement> equipement(const QString& code);
    std::optional<QString> pays(const QString& juridiction);
    std::optional<double> prixParDefaut(const QString& compagnie, store::LineType type);
    double odometreStocke(const QString& equipement);
    // A distance line checked for a later save ends at `fin`: the next trip
    // sheet of the unit starts from it, as it would once that line is stored.
    void retenirFin(const QString& equipement, double fin);

private:
    store::Connection& m_connection;
    QHash<QString, bool> m_compagnies;
    QHash<QString, bool> m_chauffeurs;
    QHash<QString, std::optional<Equipement>> m_equipements;
    QHash<QString, std::optional<QString>> m_pays;
    QHash<QString, std::optional<double>> m_prix;
    QHash<QString, double> m_odometres;
    QHash<QString, double> m_fins;
};

// The header of a trip sheet checked whole: every field as lireEntete reads
// it, then the company, the unit and the driver known to the store. An empty
// number is allowed when `numeroAttribue` is set: the save gives it one.
// Throws store::Refusal naming the field at fault.
Entete verifierEntete(const EnteteSaisie& saisie, Lookups& lookups, bool numeroAttribue);

// One line checked and completed as the screen does when its cells are left
// one after the other: a type CA, CB or MI; on a purchase the supplier, place
// and invoice filled and within their cells' widths, the quantity a number
// (at most 1000 on a CA line), the price the code type's default when none is
// given, and of quantity, price and amount the missing one worked out (a
// typed amount wins over the default price); on a distance line the start
// the one offered (`odometre`, as the screen offers it) when none is given,
// and of start, end and distance the missing one worked out; a known
// jurisdiction, whose country is a purchase's currency; a date; a distance
// line's unit from its equipment, its end not below its start; a purchase's
// quantity above 0. `rangee` tells lines apart for `odometre`.
// Numbers take a point or a comma as decimal mark; dates are day/month/year
// or yyyy-mm-dd. Throws LigneRefusee naming the first fault and its cell;
// nothing is written.
LigneEnveloppe verifierLigne(const LigneSaisie& saisie, const Entete& entete, Lookups& lookups,
                             OdometreDepart& odometre, int rangee);

} // namespace tripsheets
