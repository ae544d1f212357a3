/*
 * Defines the four period reports as pairs of a layout and a command, built once in a fixed order
 * that the four accessors index into: the IFTA return's totals page, its line-by-line page, fuel
 * purchases by jurisdiction, and mileage by jurisdiction and unit. The two IFTA reports read only
 * one session's rows of t_calcul and t_res, so computeIfta must have filled them for that session
 * before they run. The other two read ltfuel and ltfukm directly, with values that
 * achatsCarbValues and milEquipValues give in the order of their commands' placeholders.
 * iftaDocument runs both IFTA commands on one connection and paginates them into one document,
 * with the totals page first.
 */
#include "period/iftareports.h"

#include "period/periodinput.h"
#include "period/texts.h"
#include "store/decimal.h"
#include "store/decimalsql.h"
#include "store/schema.h"

namespace period {

using namespace store::report;
using store::ColumnType;

namespace {

// The only parameter of the IFTA reports: the work session whose rows they read.
const std::vector<Parameter> kSession = {{QStringLiteral("Session"), ColumnType::Integer}};

// The layout of one column of the return: its letter, its heading of up to
// three lines with a rule under it, its detail field and, for some, its total.
struct Colonne {
    const char* lettre;
    // Left edges and widths are in the same units as layoutOf's page width, which is 9360 for this
    // report.
    int gaucheLettre;
    std::vector<store::Bilingual> entete;
    int gaucheEntete;
    int largeurEntete;
    // The t_res column, or computed column, that the detail field prints.
    QString champ;
    int gaucheChamp;
    int largeurChamp;
    NumberFormat format = NumberFormat::None;
    // Names one of fuelTaxes' grouping sums; when it is empty, no total prints under the column.
    QString total = {};
    Qt::Alignment alignement = Qt::AlignLeft;
};

constexpr int kLigne = 240;
constexpr int kHautEntete = 288;
// The heading rule sits below three heading lines: 288 + 3 × 240 + 48 = 1056.
constexpr int kRegleEntete = kHautEntete + 3 * kLigne + 48;
constexpr int kHautTotal = 72;
constexpr double kTaillePetite = 7.5;

// The static is built on the first call and shared by fuelTaxes and, through the finished layout,
// by the CSV export's format lookup.
const std::vector<Colonne>& colonnesFuelTaxes()
{
    // The jurisdiction's column holds the longest name with " (surtaxe)"; each
    // figure's column its widest figure and heading.
    static const std::vector<Colonne> colonnes = {
        {"F", 864, {text::kState}, 0, 2880, QStringLiteral("etat"), 0, 2880},
        {"H",
         3208,
         {std::begin(text::kKilometresTravelled), std::end(text::kKilometresTravelled)},
         2880,
         800,
         QStringLiteral("kmparc"),
         2880,
         800,
         NumberFormat::Whole,
         QStringLiteral("Aggregate1")},
        {"I",
         4008,
         {std::begin(text::kTaxableKilometres), std::end(text::kTaxableKilometres)},
         3680,
         800,
         QStringLiteral("kmtaxa"),
         3680,
         800,
         NumberFormat::Whole,
         QStringLiteral("Aggregate2")},
        {"J", 4624, {text::kConsumption}, 4480, 432, QStringLiteral("taux"), 4480, 432, NumberFormat::TwoDecimals},
        {"K",
         5240,
         {std::begin(text::kTaxableFuel), std::end(text::kTaxableFuel)},
         4912,
         800,
         QStringLiteral("fueltx"),
         4912,
         800,
         NumberFormat::Whole,
         QStringLiteral("Aggregate7")},
        {"L",
         6040,
         {std::begin(text::kTaxPaidFuel), std::end(text::kTaxPaidFuel)},
         5712,
         800,
         QStringLiteral("fuelpa"),
         5712,
         800,
         NumberFormat::Whole,
         QStringLiteral("Aggregate8")},
        {"M",
         6840,
         {std::begin(text::kNetTaxable), std::end(text::kNetTaxable)},
         6512,
         800,
         QStringLiteral("sumpar"),
         6512,
         800,
         NumberFormat::Whole,
         QStringLiteral("Aggregate9")},
        {"N",
         7600,
         {std::begin(text::kTaxRate), std::end(text::kTaxRate)},
         7312,
         720,
         QStringLiteral("tauxtx"),
         7312,
         720},
        {"O",
         8624,
         {std::begin(text::kTotalAmount), std::end(text::kTotalAmount)},
         8032,
         1328,
         QStringLiteral("montto"),
         8032,
         1328,
         NumberFormat::Amount,
         QStringLiteral("Aggregate6"),
         Qt::AlignRight},
    };
    return colonnes;
}

// The totals page: a single row of distance, fuel and average consumption over the session's
// t_calcul rows.
Definition fuelTaxesEnt()
{
    // Summed in whole thousandths and millionths as the computation sums them,
    // so the average prints, to two decimals, as the C every line uses.
    const QString distance =
        QStringLiteral("SUM(%1)").arg(store::sql::units(QStringLiteral("kmdist"), store::kThousandths));
    const QString fuel = QStringLiteral("SUM(%1)").arg(store::sql::units(QStringLiteral("kmfuel"), store::kMillionths));
    // Consom divides thousandths of a kilometre by millionths of a litre and scales by 1000,
    // giving km per litre. For example, 1000 km and 250 L give 1,000,000 × 1000 / 250,000,000 =
    // 4.0. NULLIF makes Consom NULL, not a division error, when fuel sums to 0.
    Command command{
        QStringLiteral("RapFuelTaxesEnt"),
        QStringLiteral("SELECT %2 AS Tot_Dist, %3 AS Tot_Fuel, "
                       "CAST(%4 * 1000.0 / NULLIF(%5, 0) AS DOUBLE PRECISION) AS Consom FROM t_calcul WHERE %1 = ?")
            .arg(store::kWorkSession, store::sql::figure(distance, store::kThousandths),
                 store::sql::figure(fuel, store::kMillionths), distance, fuel),
        kSession, std::nullopt};
    std::vector<Control> lignes;
    // The three arrays are parallel, and index i is one printed row.
    const store::Bilingual* libelles[] = {&text::kTotalDistance, &text::kTotalFuel, &text::kAverageConsumption};
    const char* champs[] = {"Tot_Dist", "Tot_Fuel", "Consom"};
    const char* lettres[] = {"C", "D", "E"};
    for (int i = 0; i < 3; ++i) {
        // Rows are 432 apart, at 0, 432 and 864. Each holds its caption, its figure and the
        // return's box letter C, D or E.
        const int top = 432 * i;
        lignes.push_back(label(*libelles[i], 0, 2448).at(top));
        // Only Consom (i == 2) is rounded to two decimals; both totals print with
        // NumberFormat::None.
        lignes.push_back(field(QString::fromLatin1(champs[i]), 2592, 1440)
                             .formatted(i == 2 ? NumberFormat::TwoDecimals : NumberFormat::None)
                             .at(top));
        lignes.push_back(label(QString::fromLatin1(lettres[i]), 4176, 285).at(top));
    }
    // The width 4461 is the letter column's left edge 4176 plus its width 285.
    Layout layout = layoutOf("FuelTaxesEntReport", text::kReturnCaption, command.name, 4461,
                             {section(Band::Detail, lignes)}, false);
    return {layout, command};
}

Definition fuelTaxes()
{
    // Aggregate3 to 5 repeat 7 to 9 and print nowhere; the command gives them
    // all. The total of taxable litres counts the tax lines only: a surtax
    // taxes the same litres again.
    const char* sommes[] = {"kmparc", "kmtaxa", "fueltx", "fuelpa", "sumpar", "montpa", "taxable", "fuelpa", "sumpar"};
    Grouping grouping;
    // Each name is Aggregate(i + 1), from kmparc → Aggregate1 to taxable → Aggregate7.
    // colonnesFuelTaxes' totals refer to these names, so column O's Aggregate6 is the sum of
    // montpa.
    for (int i = 0; i < 9; ++i)
        grouping.sums.push_back({QStringLiteral("Aggregate%1").arg(i + 1), QString::fromLatin1(sommes[i])});
    // ORDER BY rowkey keeps t_res's insertion order, with each tax line followed by its surtax
    // line. taxable repeats fueltx only where kmtaxa is set, and resultLines leaves kmtaxa empty
    // on surtax lines.
    Command command{QStringLiteral("GrandTotal1"),
                    QStringLiteral("SELECT etat, kmparc, kmtaxa, taux, fueltx, fuelpa, sumpar, tauxtx, montpa, "
                                   "montnul, montto, CASE WHEN kmtaxa IS NULL THEN NULL ELSE fueltx END AS taxable "
                                   "FROM t_res WHERE %1 = ? ORDER BY rowkey")
                        .arg(store::kWorkSession),
                    kSession, grouping};

    std::vector<Control> entete, detail, pied;
    for (const Colonne& c : colonnesFuelTaxes()) {
        entete.push_back(label(QString::fromLatin1(c.lettre), c.gaucheLettre, 285));
        // A three-line heading prints at 288, 528 and 768. Shorter headings still get their rule
        // at kRegleEntete, so every column's rule lines up.
        for (int ligne = 0; ligne < int(c.entete.size()); ++ligne)
            entete.push_back(heading(c.entete[size_t(ligne)], c.gaucheEntete, c.largeurEntete)
                                 .sized(kTaillePetite)
                                 .aligned(Qt::AlignHCenter)
                                 .at(kHautEntete + ligne * kLigne));
        entete.push_back(rule(c.gaucheEntete, c.largeurEntete, kRegleEntete));
        detail.push_back(field(c.champ, c.gaucheChamp, c.largeurChamp).formatted(c.format).aligned(c.alignement));
        // The footer rule sits at top 0, so it closes each column just under the last detail line.
        pied.push_back(rule(c.gaucheEntete, c.largeurEntete, 0));
        // Columns F, J and N have no total, so only the rule prints under them.
        if (!c.total.isEmpty())
            pied.push_back(
                field(c.total, c.gaucheChamp, c.largeurChamp).formatted(c.format).aligned(c.alignement).at(kHautTotal));
    }
    // "Total:" prints at 1296, inside the jurisdiction column, which has no total of its own.
    pied.push_back(heading(QStringLiteral("Total:"), 1296, 570).at(kHautTotal));
    // The lines print whole litres while their amounts and the totals keep the
    // exact ones: without this line an auditor adding the column finds a gap.
    pied.push_back(label(text::kLitresRounded, 0, 9360).sized(kTaillePetite).at(kHautTotal + kLigne + 96));
    // The page width 9360 is where the last column ends: O's 8032 + 1328.
    Layout layout =
        layoutOf("FuelTaxesReport", text::kReturnCaption, command.name, 9360,
                 {section(Band::ReportHeader, {title(text::kReturnTitle, 2448, 4455, 15.75),
                                               label(text::kBetweenPeriods, 2448, 1872).at(480),
                                               label(QStringLiteral("%i"), 4320, 2595).at(480), printDate(7776),
                                               label(QStringLiteral("%n"), 0, 9360).aligned(Qt::AlignHCenter).at(720)}),
                  section(Band::GroupHeader, entete), section(Band::Detail, detail), section(Band::GroupFooter, pied)});
    return {layout, command};
}

// Ranges, then the periods as numbers, then the company.
std::vector<Parameter> selectionParameters(const char* premier, const char* second)
{
    std::vector<Parameter> parameters;
    // The placeholders must match the ? order of the command's SQL. For example, ("Equi", "Etat")
    // gives DebutEqui, FinEqui, DebutEtat, FinEtat, DebutPeriode, FinPeriode and Compagnie.
    for (const char* name : {premier, second})
        for (const char* bound : {"Debut", "Fin"})
            parameters.push_back({QString::fromLatin1(bound) + QString::fromLatin1(name), ColumnType::Text});
    parameters.push_back({QStringLiteral("DebutPeriode"), ColumnType::Integer});
    parameters.push_back({QStringLiteral("FinPeriode"), ColumnType::Integer});
    parameters.push_back({QStringLiteral("Compagnie"), ColumnType::Text});
    return parameters;
}

Definition achatsCarb()
{
    // The inner join on elprov = etcode leaves out purchases whose province has no ltetat row.
    // Quantities are summed per invoice within each province, and the grouping declares the
    // province total GrandToalQuant as the sum of TotalQuant.
    Command command{
        QStringLiteral("ComRapAchatsCarb_Grouping"),
        QStringLiteral("SELECT ltfuel.elprov, ltetat.etnome, ltfuel.elfour, ltfuel.elcoeq, ltfuel.elnume, "
                       "ltfuel.elnufa, ltfuel.eldtfa, ltfuel.ellieu, SUM(ltfuel.elquan) AS TotalQuant FROM ltfuel, "
                       "ltetat WHERE (ltfuel.elprov = ltetat.etcode) AND (ltfuel.elcoeq BETWEEN ? AND ?) AND "
                       "(ltfuel.elprov BETWEEN ? AND ?) AND (ltfuel.elperi BETWEEN ? AND ?) AND (ltfuel.elcomp = ?) "
                       "GROUP BY ltfuel.elprov, ltfuel.elfour, ltetat.etnome, ltfuel.elcoeq, ltfuel.elnume, "
                       "ltfuel.elnufa, ltfuel.eldtfa, ltfuel.ellieu ORDER BY ltfuel.elprov, ltetat.etnome, "
                       "ltfuel.elcoeq, ltfuel.eldtfa"),
        selectionParameters("Equi", "Etat"),
        Grouping{{QStringLiteral("elprov"), QStringLiteral("etnome")},
                 {{QStringLiteral("GrandToalQuant"), QStringLiteral("TotalQuant")}}}};
    Layout layout = layoutOf(
        "AchatsCarbReport", text::kPurchasesCaption, command.name, 9216,
        {section(Band::ReportHeader, {title(text::kPurchasesTitle, 2592, 4320, 15.75),
                                      label(QStringLiteral("%i"), 2592, 3168).at(480), printDate(7776)}),
         section(Band::GroupHeader,
                 {field(QStringLiteral("elprov"), 0, 576).bolded(), field(QStringLiteral("etnome"), 576, 3600).bolded(),
                  heading(text::kUnitShort, 0, 576).at(288), heading(text::kSupplier, 720, 1152).at(288),
                  heading(text::kTripSheetNumber, 2016, 1290).at(288), heading(text::kInvoiceDate, 3456, 1290).at(288),
                  heading(text::kInvoiceNumber, 4896, 1290).at(288),
                  heading(text::kPlaceOfPurchase, 6336, 1290).at(288), heading(text::kQuantity, 7776, 1440).at(288),
                  rule(0, 9216, 576)}),
         section(Band::Detail,
                 {field(QStringLiteral("elcoeq"), 0, 720), field(QStringLiteral("elfour"), 720, 1008),
                  field(QStringLiteral("elnume"), 2016, 1440), field(QStringLiteral("eldtfa"), 3456, 1440),
                  field(QStringLiteral("elnufa"), 4896, 1440), field(QStringLiteral("ellieu"), 6336, 1440),
                  field(QStringLiteral("TotalQuant"), 7776, 1440)}),
         section(Band::GroupFooter, {rule(7200, 2016, 0), heading(QStringLiteral("Total:"), 7200, 570).at(48),
                                     field(QStringLiteral("GrandToalQuant"), 7776, 1440).at(48)})});
    return {layout, command};
}

Definition milEquip()
{
    // The sums here are the posted kmdist and kmfuel as stored, with no conversion of gallons,
    // unlike t_calcul. The inner join on etcode leaves out jurisdictions missing from ltetat.
    Command command{QStringLiteral("ComRapMilEquip_Grouping"),
                    QStringLiteral("SELECT kmetat, kmcoeq, SUM(kmdist) AS TotalDistance, SUM(kmfuel) AS TotalFuel, "
                                   "etnome FROM ltfukm, ltetat WHERE (kmetat BETWEEN ? AND ?) AND (kmcoeq BETWEEN ? "
                                   "AND ?) AND (kmperi BETWEEN ? AND ?) AND (etcode = kmetat) AND (kmcomp = ?) GROUP "
                                   "BY kmetat, etnome, kmcoeq ORDER BY kmetat, kmcoeq"),
                    selectionParameters("Etat", "Equi"),
                    Grouping{{QStringLiteral("kmetat"), QStringLiteral("etnome")},
                             {{QStringLiteral("TotalEssence"), QStringLiteral("TotalFuel")},
                              {QStringLiteral("TotalDist"), QStringLiteral("TotalDistance")}}}};
    Layout layout = layoutOf(
        "MilEquipReport", text::kMileageCaption, command.name, 9063,
        {section(Band::ReportHeader, {title(text::kMileageTitle, 1008, 4905, 15.75),
                                      label(QStringLiteral("%i"), 1008, 3456).at(480), printDate(6336)}),
         section(Band::GroupHeader,
                 {field(QStringLiteral("kmetat"), 0, 576).bolded(), field(QStringLiteral("etnome"), 576, 3600).bolded(),
                  heading(text::kUnitHeading, 2016, 1305).at(288), heading(text::kFuel, 3456, 1305).at(288),
                  heading(QStringLiteral("Distance"), 4896, 1305).at(288), rule(0, 6192, 576)}),
         section(Band::Detail,
                 {field(QStringLiteral("kmcoeq"), 2016, 1440), field(QStringLiteral("TotalFuel"), 3456, 1440),
                  field(QStringLiteral("TotalDistance"), 4896, 1440)}),
         section(Band::GroupFooter, {rule(3456, 2736, 0), field(QStringLiteral("TotalEssence"), 3456, 1440).at(48),
                                     field(QStringLiteral("TotalDist"), 4896, 1440).at(48)})});
    return {layout, command};
}

struct Selection {
    int first;
    int last;
};

Selection periodes(const IftaRequest& request)
{
    // The typed periods are checked the same way computeIfta checks them, so these reports refuse
    // the same input as the return. They come back as numbers for the Integer parameters.
    const PeriodRange range = requirePeriodRange(request.firstPeriod, request.lastPeriod, text::kPeriodsMissing);
    return {range.first, range.last};
}

} // namespace

const std::vector<Definition>& periodReports()
{
    // The four accessors below rely on this order, indices 0 to 3.
    static const std::vector<Definition> reports = {fuelTaxesEnt(), fuelTaxes(), achatsCarb(), milEquip()};
    return reports;
}

const Definition& fuelTaxesEntReport() { return periodReports()[0]; }
const Definition& fuelTaxesReport() { return periodReports()[1]; }
const Definition& achatsCarbReport() { return periodReports()[2]; }
const Definition& milEquipReport() { return periodReports()[3]; }

QString titreFuelTaxes(const IftaRequest& request, bool english)
{
    // The return's title shows the periods as typed, not as the numbers they compare as.
    return text::periodRange(request.firstPeriod, request.lastPeriod).in(english);
}

QString titrePeriodes(const IftaRequest& request, bool english)
{
    return text::forPeriodsBetween(request.firstPeriod, request.lastPeriod).in(english);
}

QVariantList achatsCarbValues(const IftaRequest& request)
{
    const Selection p = periodes(request);
    // This order matches selectionParameters("Equi", "Etat"): equipment range, state range,
    // periods, then the trimmed company, as computeIfta trims it.
    return {request.firstEquipment,   request.lastEquipment, request.firstState, request.lastState, p.first, p.last,
            request.company.trimmed()};
}

QVariantList milEquipValues(const IftaRequest& request)
{
    const Selection p = periodes(request);
    // This order matches selectionParameters("Etat", "Equi"): the state range comes before the
    // equipment range, unlike achatsCarbValues.
    return {request.firstState,       request.lastState, request.firstEquipment, request.lastEquipment, p.first, p.last,
            request.company.trimmed()};
}

Document iftaDocument(const store::DbConfig& database, WorkSession session, const IftaRequest& request,
                      const PrintContext& context)
{
    // A connection opened from the configuration, on which both commands read the same session's
    // rows.
    store::Connection connection(database);
    PrintContext titled = context;
    // The title is English only when the print locale's language is English; otherwise it uses the
    // other text.
    titled.title = titreFuelTaxes(request, context.locale.language() == QLocale::English);
    return iftaDocument(run(connection, fuelTaxesEntReport().command, {session}),
                        run(connection, fuelTaxesReport().command, {session}), titled);
}

Document iftaDocument(const Result& totals, const Result& lines, const PrintContext& context)
{
    // The totals page comes first, then the lines, both paginated with the same context and so the
    // same title.
    Document document = paginate(fuelTaxesEntReport().layout, totals, context);
    appendPages(document, paginate(fuelTaxesReport().layout, lines, context));
    return document;
}

void appendPages(Document& document, Document&& more)
{
    // The pages are moved, so the caller's `more` is left holding moved-from pages.
    for (Page& page : more.pages)
        document.pages.push_back(std::move(page));
}

} // namespace period
