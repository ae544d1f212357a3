#pragma once

#include "store/bilingual.h"
#include "store/database.h"
#include "store/rowinserter.h"
#include "tripsheets/ligneenveloppe.h"

#include <functional>
#include <optional>
#include <vector>

namespace tripsheets {

// A trip sheet in the store is the set of `ltfuen` rows sharing company and
// number; every row repeats the header.
struct CleEnveloppe {
    QString encomp;
    qint16 ennume = 0;
    bool operator==(const CleEnveloppe&) const = default;
};

// The header fields as the clerk typed them.
struct EnteteSaisie {
    QString encomp{};
    QString encoeq{};
    QString enchau{};
    QString ennume{};
    QString endate{};
    QString enperi{};
};

// The header as it is stored.
struct Entete {
    QString encomp;
    qint16 ennume = 0;
    QString encoeq;
    qint16 enchau = 0;
    QDate endate;
    int enperi = 0;
};

// Checks the typed header before anything is written: every field filled, the
// number 1 to 32767, the driver 0 to 32767, a date, a period YYYYMM with a month
// 01 to 12. Throws store::Refusal naming the first field at fault.
Entete lireEntete(const EnteteSaisie& saisie);

// A trip sheet as it was read for a correction: its key and its stored lines.
struct EnveloppeLue {
    CleEnveloppe cle;
    std::vector<LigneEnveloppe> lignes;
};

// A trip sheet being modified that is no longer stored as it was read: the
// register posted it, another window or program deleted it or saved it
// meanwhile. Nothing was written.
class EnveloppeEnConflit : public store::ConflictError {
public:
    enum class Cause { Modifiee, Effacee, Reportee };
    EnveloppeEnConflit(Cause cause, const CleEnveloppe& cle, std::vector<LigneEnveloppe> actuelles);
    Cause cause() const { return m_cause; }
    // The lines now stored (empty when it is gone).
    const std::vector<LigneEnveloppe>& actuelles() const { return m_actuelles; }
    store::Bilingual texte() const;

private:
    Cause m_cause;
    CleEnveloppe m_cle;
    std::vector<LigneEnveloppe> m_actuelles;
};

// Writes a trip sheet in one transaction: the rows it was read with
// (`lue`, for a trip sheet being modified) are deleted and one row is inserted
// per line that has a type, or nothing changes at all.
// A modified trip sheet is first compared, within the transaction, with what
// was read, its lines included: posted, deleted or changed meanwhile, it
// throws EnveloppeEnConflit.
// A new trip sheet whose number the company already holds (another window took
// it, or the company was changed after Ajout) takes the company's next free
// number; the number given is returned. Saves of one company are serialized,
// so two programs saving at once never share a number.
// Throws store::Refusal when a modified trip sheet moves to a company and
// number already stored, store::DbError when the store fails.
qint16 ecrireEnveloppe(store::Connection& connection, const Entete& entete, const std::vector<LigneEnveloppe>& lignes,
                       const std::optional<EnveloppeLue>& lue = std::nullopt);

// Many new trip sheets are written all or nothing, within the caller's
// transaction, in two steps, so that a batch too large to hold whole is
// written as it is read. First their numbers, each trip sheet given by its
// company and the number asked, if any, with the numbering of ecrireEnveloppe:
// a number not given, or one the company already holds, takes the company's
// next free number (the highest held, stored or kept in this batch, plus one).
// Saves of each company are serialized with the screen's. Returns the numbers
// given, in order. Throws store::Refusal when a company runs out of numbers,
// store::DbError when the store fails.
// `reusedBelowBound`, when given, receives the index of each trip sheet that
// took a free number below a company's highest because that one is 32767.
struct NumberRequest {
    QString encomp;
    qint16 ennume = 0;
    bool numberGiven = true;
};
std::vector<qint16> numberTripSheets(store::Connection& connection, const std::vector<NumberRequest>& requests,
                                     std::vector<size_t>* reusedBelowBound = nullptr);

// Then their lines, first set aside as they are checked, before the numbers
// can be given: each under its trip sheet's rank in a table of the
// connection's own, so that memory stays that of one statement's rows.
// Made before the caller's transaction (its tables are the connection's
// and outlive it), then added to and written within it, so that a rollback
// takes the lines away. write() moves every line to ltfuen in one statement,
// in the order they came, each under its rank's header (`header(rank)`, its
// number the one given, asked once for each rank below `tripSheets`).
// Throws store::DbError.
class PendingLines {
public:
    explicit PendingLines(store::Connection& connection);
    ~PendingLines();
    void add(size_t rank, const LigneEnveloppe& line);
    void write(size_t tripSheets, const std::function<Entete(size_t rank)>& header);

private:
    store::Connection& m_connection;
    std::optional<store::RowInserter> m_lines;
};

// The lines of a trip sheet, ordered by type, then quantity (start odometer
// for distance lines). Empty when none is stored. Throws store::DbError.
std::vector<LigneEnveloppe> lireEnveloppe(store::Connection& connection, const CleEnveloppe& cle);

// Deletes every row of a trip sheet; returns how many. Throws store::DbError.
int effacerEnveloppe(store::Connection& connection, const CleEnveloppe& cle);

// Search criteria: the header fields as typed; an empty field takes no part.
using CriteresRecherche = EnteteSaisie;

// The trip sheets with rows meeting every criterion, each once, by number.
// Throws store::Refusal for a driver, number or period that is not a whole
// number or a date that does not read as one; store::DbError when the store fails.
std::vector<CleEnveloppe> rechercherEnveloppes(store::Connection& connection, const CriteresRecherche& criteres);

} // namespace tripsheets
