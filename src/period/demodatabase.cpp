/*
 * Builds a fixed sample carrier in a database that has the schema but no carrier yet. reference()
 * writes the company, its user profile, jurisdiction rates, units, drivers, suppliers and code
 * types in one transaction. fillDemo() then generates trip-sheet records for each unit over three
 * months and passes them to the trip-sheet import, so they go through the same checks and
 * numbering as entered sheets. A single Draw generator with a fixed seed drives every random
 * choice, so the output depends on the exact order of the draws. createDemoDatabase wraps this
 * around a new database file and removes the file if a store error escapes.
 */
#include "period/demodatabase.h"

#include "store/csv.h"
#include "store/linetype.h"
#include "store/schemaupgrade.h"
#include "tripsheets/tripimport.h"

#include <QDate>
#include <QFile>
#include <QHash>

namespace period {

namespace {

// Fuel-tax and surtax rates per litre, in Canadian dollars, of the order the
// quarterly matrix gives them.
struct Rate {
    const char* code;
    double tax;
    double surtax;
};
// Only three entries carry a non-zero surtax.
const Rate kRates[] = {
    {"AB", 0.13, 0},   {"BC", 0.2617, 0}, {"MB", 0.14, 0},        {"NB", 0.155, 0},  {"NL", 0.165, 0},
    {"NS", 0.154, 0},  {"ON", 0.143, 0},  {"PE", 0.2025, 0},      {"QC", 0.202, 0},  {"SK", 0.15, 0},
    {"AL", 0.1049, 0}, {"AR", 0.1031, 0}, {"AZ", 0.0941, 0},      {"CA", 0.3102, 0}, {"CO", 0.0742, 0},
    {"CT", 0.1774, 0}, {"DE", 0.0796, 0}, {"FL", 0.1361, 0},      {"GA", 0.1267, 0}, {"IA", 0.1176, 0},
    {"ID", 0.1158, 0}, {"IL", 0.2679, 0}, {"IN", 0.2136, 0.0434}, {"KS", 0.0941, 0}, {"KY", 0.0963, 0.0362},
    {"LA", 0.0724, 0}, {"MA", 0.0869, 0}, {"MD", 0.1665, 0},      {"ME", 0.1129, 0}, {"MI", 0.1701, 0},
    {"MN", 0.1032, 0}, {"MO", 0.0887, 0}, {"MS", 0.0652, 0},      {"MT", 0.1077, 0}, {"NC", 0.1466, 0},
    {"ND", 0.0833, 0}, {"NE", 0.1086, 0}, {"NH", 0.0804, 0},      {"NJ", 0.1774, 0}, {"NM", 0.0760, 0},
    {"NV", 0.0977, 0}, {"NY", 0.1448, 0}, {"OH", 0.1701, 0},      {"OK", 0.0688, 0}, {"OR", 0, 0},
    {"PA", 0.2842, 0}, {"RI", 0.1339, 0}, {"SC", 0.1013, 0},      {"SD", 0.1013, 0}, {"TN", 0.0977, 0},
    {"TX", 0.0724, 0}, {"UT", 0.1321, 0}, {"VA", 0.1086, 0.0290}, {"VT", 0.1122, 0}, {"WA", 0.1788, 0},
    {"WI", 0.1191, 0}, {"WV", 0.1292, 0}, {"WY", 0.0869, 0},
};

struct Unit {
    const char* code;
    // The same codes loadFleet reads: K for kilometres, M for miles, D for no odometer.
    const char* odometer; // K, M or D
    // Written as the unit's odometer reading, eqkmto; the unit without an odometer has 0.
    double reading;
    // A number from kDrivers, stored as text in eqchau; driver 101 has two units.
    int driver;
    const char* make;
};
const Unit kUnits[] = {
    {"T101", "K", 412350, 101, "VOLVO"},     {"T102", "K", 188020, 102, "KENWORTH"},
    {"T201", "M", 264100, 103, "PETERBILT"}, {"T202", "M", 97310, 104, "FREIGHTLINER"},
    {"R301", "D", 0, 101, "INTERNATIONAL"},
};

struct Driver {
    int number;
    const char* name;
};
// Driver 104 is the only one given language "E"; the rest get "F" (see reference()).
const Driver kDrivers[] = {{101, "TREMBLAY, JEAN"}, {102, "GAGNON, MARIE"}, {103, "ROY, PIERRE"}, {104, "SMITH, JOHN"}};

struct Supplier {
    const char* code;
    const char* name;
    // "C" or "U". trip() picks suppliers by index and relies on the first three being "C" and the
    // last two "U".
    const char* country;
};
const Supplier kSuppliers[] = {{"PETRO", "PETRO-CANADA", "C"},
                               {"IRVING", "IRVING OIL", "C"},
                               {"ESSO", "ESSO", "C"},
                               {"PILOT", "PILOT FLYING J", "U"},
                               {"LOVES", "LOVE'S TRAVEL STOPS", "U"}};

// Where fuel is bought in each jurisdiction the routes cross.
const QHash<QString, QString>& places()
{
    // Holds every jurisdiction that appears in kRoutes, so each fuel purchase gets a city; a state
    // missing here would give an empty place.
    static const QHash<QString, QString> map = {
        {"QC", "LEVIS"},      {"ON", "KINGSTON"}, {"NB", "MONCTON"},    {"NS", "TRURO"},       {"NY", "ALBANY"},
        {"PA", "HARRISBURG"}, {"OH", "TOLEDO"},   {"VT", "BURLINGTON"}, {"MA", "SPRINGFIELD"}, {"CT", "HARTFORD"},
        {"MI", "DETROIT"},    {"IN", "GARY"},     {"IL", "CHICAGO"}};
    return map;
}

// Every route starts and ends in QC. A state may appear more than once, and each appearance gives
// its own distance line.
const QStringList kRoutes[] = {
    {"QC", "ON", "QC"},
    {"QC", "NY", "PA", "OH", "PA", "NY", "QC"},
    {"QC", "VT", "MA", "CT", "NY", "QC"},
    {"QC", "ON", "MI", "IN", "IL", "IN", "MI", "ON", "QC"},
    {"QC", "NB", "NS", "NB", "QC"},
};

// The same sample on every run: a small linear congruential generator.
class Draw {
public:
    int between(int low, int high)
    {
        // Multiply-add modulo 2^64 through unsigned overflow; only the 31 bits left after shifting
        // by 33 are used. Bounds are inclusive, so between(60, 520) yields 60 plus a value from 0
        // to 460.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + int((m_state >> 33) % quint64(high - low + 1));
    }

private:
    // A fixed seed: changing it, or adding or removing a draw anywhere, changes the whole sample.
    quint64 m_state = 20260701;
};

// The Canadian states the routes visit; every other state is treated as non-Canadian for fuel
// quantity, price and supplier.
bool canadian(const QString& code) { return QStringList{"QC", "ON", "NB", "NS"}.contains(code); }

void reference(store::Connection& c)
{
    const QString company = QString::fromLatin1(kDemoCompany);
    store::TransactionGuard transaction(c);
    c.exec(QStringLiteral("INSERT INTO ltcomp (cocomp, conom1, coadr1, covill, coprov, copost, cotel1, codevi, cotaux) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {company, QStringLiteral("TRANSPORTS DÉMO INC."), QStringLiteral("1200, BOUL. INDUSTRIEL"),
            QStringLiteral("LÉVIS"), QStringLiteral("QC"), QStringLiteral("G6V 6Z3"), QStringLiteral("418 555-0100"),
            QStringLiteral("C"), 1.37});
    // Points the existing profile "user1" at the company; if no such profile exists, the update
    // changes nothing.
    c.exec(QStringLiteral("UPDATE ltcous SET uscomp = ? WHERE usnom1 = ?"), {company, QStringLiteral("user1")});
    // The rates are updates, so the jurisdiction rows must already be in ltetat from the schema; a
    // code absent there is skipped without error.
    for (const Rate& rate : kRates)
        c.exec(QStringLiteral("UPDATE ltetat SET ettxfc = ?, ettxfa = ? WHERE etcode = ?"),
               {rate.tax, rate.surtax, QString::fromLatin1(rate.code)});
    for (const Unit& u : kUnits)
        c.exec(QStringLiteral("INSERT INTO equipt (eqcode, eqcomp, eqkmto, eqodom, eqmarq, eqanne, eqchau, eqacti) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {QString::fromLatin1(u.code), company, u.reading, QString::fromLatin1(u.odometer),
                QString::fromLatin1(u.make), QStringLiteral("2022"), QString::number(u.driver), QStringLiteral("A")});
    // The driver's number is bound as an int here but stored in the units as text.
    for (const Driver& d : kDrivers)
        c.exec(QStringLiteral("INSERT INTO ltchau (chnume, chnomc, chcomp, chacti, chlang) VALUES (?, ?, ?, ?, ?)"),
               {d.number, QString::fromUtf8(d.name), company, QStringLiteral("A"),
                QString::fromLatin1(d.number == 104 ? "E" : "F")});
    for (const Supplier& s : kSuppliers)
        c.exec(QStringLiteral("INSERT INTO ltfour (frcomp, frcode, frnom1, frdevi, frtaxe) VALUES (?, ?, ?, ?, ?)"),
               {company, QString::fromLatin1(s.code), QString::fromUtf8(s.name), QString::fromLatin1(s.country),
                QStringLiteral("A")});
    struct Code {
        store::LineType type;
        const char* description;
        double price;
    };
    // Three code types, all in group "1"; the distance type has price 0.
    for (const Code& t : {Code{store::LineType::Fuel, "CARBURANT DIESEL", 1.689},
                          Code{store::LineType::ReeferFuel, "CARBURANT GROUPE FRIGO", 1.459},
                          Code{store::LineType::Distance, "MILLAGE", 0}})
        c.exec(QStringLiteral("INSERT INTO ltfuty (tycomp, tygrou, tycode, tydesc, tytaux) VALUES (?, ?, ?, ?, ?)"),
               {company, QStringLiteral("1"), store::lineTypeCode(t.type), QString::fromUtf8(t.description), t.price});
    transaction.commit();
}

// One trip: a distance line per leg of its route, and two fuel purchases on
// the way, enough for about 2.6 km per litre.
void trip(std::vector<store::csv::Record>& records, Draw& draw, const Unit& unit, const QDate& day, int& invoice)
{
    // The draws come in this order: the route, one leg length per state, and then, for each
    // purchase, a state, a litre factor, a price and a supplier. Reordering them changes every
    // later trip.
    const QStringList& route = kRoutes[draw.between(0, int(std::size(kRoutes)) - 1)];
    // Only "M" units convert distances; "K" and "D" units record kilometres.
    const bool miles = QLatin1String(unit.odometer) == QLatin1String("M");
    const QString date = day.toString(QStringLiteral("dd/MM/yyyy"));
    const QString header[5] = {QString::fromLatin1(kDemoCompany), QString::fromLatin1(unit.code),
                               QString::number(unit.driver), date, day.toString(QStringLiteral("yyyyMM"))};
    // Each record holds the five header fields, the line's own nine fields and a trailing empty
    // field. Records are numbered from 1 in the order they are pushed, across all trips.
    const auto line = [&](const QStringList& rest) {
        QStringList fields(std::begin(header), std::end(header));
        fields << rest << QString();
        records.push_back({int(records.size()) + 1, fields});
    };
    const QString mileage = store::lineTypeCode(store::LineType::Distance);
    double km = 0;
    for (const QString& state : route) {
        const int legKm = draw.between(60, 520);
        km += legKm;
        // Truncates: a 300 km leg on a miles unit is recorded as 186.
        const int distance = miles ? int(legKm / 1.609) : legKm;
        line({mileage, {}, {}, state, {}, date, {}, {}, QString::number(distance)});
    }
    for (int k = 0; k < 2; ++k) {
        const QString state = route[draw.between(0, int(route.size()) - 1)];
        const bool canada = canadian(state);
        // Two purchases, each of half the trip's fuel at 2.6 km per litre, varied by ±10 %: a 1300
        // km trip with a factor of 100 gives 1300 / 2.6 / 2 = 250 litres.
        const double litres = km / 2.6 / 2 * draw.between(90, 110) / 100.0;
        // The non-Canadian quantity is the litres divided by 3.785: 250 becomes 66.1 after
        // one-decimal formatting.
        const double quantity = canada ? litres : litres / 3.785;
        // Drawn in hundredths, 155–185 for Canadian states and 360–420 otherwise; only the chosen
        // branch draws, so exactly one value is consumed.
        const QString price = QString::number((canada ? draw.between(155, 185) : draw.between(360, 420)) / 100.0);
        // Canadian purchases pick among the first three suppliers and others among the last two,
        // matching their country codes.
        const Supplier& s = canada ? kSuppliers[draw.between(0, 2)] : kSuppliers[draw.between(3, 4)];
        // The invoice counter is incremented before use, so numbers run from F5001 upward across
        // all units and trips.
        line({store::lineTypeCode(store::LineType::Fuel),
              QString::fromLatin1(s.code),
              places().value(state),
              state,
              QStringLiteral("F%1").arg(++invoice),
              date,
              QString::number(quantity, 'f', 1),
              price,
              {}});
    }
}

} // namespace

DemoSummary fillDemo(store::Connection& connection)
{
    // The reference rows must exist before the import checks the sheets against them.
    reference(connection);
    std::vector<store::csv::Record> records;
    Draw draw;
    int invoice = 5000;
    const QDate start(2026, 7, 1);
    // Units are handled in array order. Each unit's first trip falls 0 to 3 days after start and
    // the next ones every 5 to 9 days, stopping before three months have passed.
    for (const Unit& unit : kUnits)
        for (QDate day = start.addDays(draw.between(0, 3)); day < start.addMonths(3);
             day = day.addDays(draw.between(5, 9)))
            trip(records, draw, unit, day, invoice);
    // All trips go to the import at once. Any refusal rejects the whole sample, with every refusal
    // text joined one per line.
    const tripsheets::ImportResult result =
        tripsheets::importTripSheets(connection, records, QString::fromLatin1(kDemoCompany), start);
    if (!result.refusals.isEmpty())
        throw store::InputError(QStringLiteral("0"), store::joined(result.refusals, QStringLiteral("\n")));
    // The first and last periods are fixed to match the three months from start; the sheet and
    // line counts come from the import.
    return {QString::fromLatin1(kDemoCompany), 202607, 202609, int(result.tripSheets.size()), result.lines};
}

DemoSummary createDemoDatabase(const QString& file)
{
    store::DbConfig database;
    database.path = file;
    // The try also covers opening the connection. Only store::Error removes the file; an exception
    // of any other type leaves the partly built file in place.
    try {
        store::Connection connection(database);
        store::ensureSchema(connection);
        return fillDemo(connection);
    } catch (const store::Error&) {
        QFile::remove(file);
        throw;
    }
}

} // namespace period
