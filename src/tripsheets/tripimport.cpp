#include "tripsheets/tripimport.h"

#include "tripsheets/calculs.h"
#include "tripsheets/enveloppes.h"
#include "store/texts.h"
#include "tripsheets/texts.h"
#include "tripsheets/verificationligne.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

namespace tripsheets {

namespace {

// SQLite's own default.
constexpr int kImportCacheKib = 2000;

enum Column {
    kCompany,
    kUnit,
    kDriver,
    kInputDate,
    kPeriod,
    kType,
    kSupplier,
    kPlace,
    kProvince,
    kInvoice,
    kInvoiceDate,
    kQuantity,
    kPrice,
    kAmount,
    kNumber,
    kColumns
};

bool isHeader(const store::csv::Record& record)
{
    const QString first = record.fields.value(0).trimmed();
    for (const char* name : {"company", "compagnie", "encomp"})
        if (first.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Texts that come back row after row (companies, units, drivers, dates,
// periods, numbers), each held once and named by its rank.
class StringPool {
public:
    int rank(const QString& text)
    {
        const auto it = m_ranks.constFind(text);
        if (it != m_ranks.cend())
            return it.value();
        m_texts.push_back(text);
        return m_ranks.insert(text, int(m_texts.size()) - 1).value();
    }
    const QString& text(int rank) const { return m_texts[size_t(rank)]; }

private:
    QHash<QString, int> m_ranks;
    std::vector<QString> m_texts;
};

// The ranks of a header's fields, in EnteteSaisie's order; -1 for a field
// that takes no part.
struct Ranks {
    std::array<int, 6> r{};
    bool operator==(const Ranks&) const = default;
    friend size_t qHash(const Ranks& ranks, size_t seed) { return qHashRange(ranks.r.begin(), ranks.r.end(), seed); }
};
enum HeaderField { Encomp, Encoeq, Enchau, Ennume, Endate, Enperi };

// What is kept of a trip sheet from its first row to the end of the file.
struct SheetState {
    Ranks first; // its first row's header
    int firstLine = 0;
    int rows = 0; // its rows met so far
    OdometreDepart odometer;
    bool numberGiven = false;
};

// A row that passed, as it is stored.
struct RowRead {
    size_t sheet;
    LigneEnveloppe line;
};

class Import {
public:
    Import(store::Connection& connection, const QString& company, const QDate& today)
        : m_connection(connection), m_lookups(connection), m_company(company.trimmed()), m_today(today)
    {}

    // Every row checked, each bad one told; those that pass are set aside
    // until every row has.
    void check(const store::csv::Record& record, PendingLines& pending);
    bool refused() const { return m_result.refusedRows > 0; }
    bool empty() const { return m_sheets.empty(); }
    // Once every row passed: the numbers given and the rows stored under them.
    void number(PendingLines& pending);
    ImportResult result();

private:
    std::optional<RowRead> read(const store::csv::Record& record, store::Bilingual* reason);
    EnteteSaisie typedHeader(const store::csv::Record& record) const;
    Ranks ranks(const EnteteSaisie& e);
    EnteteSaisie typedFrom(const Ranks& ranks) const;
    // The header of a trip sheet checked, or its fault in *fault; the last one
    // asked is kept, since a trip sheet's rows usually follow one another.
    const Entete& checkedHeader(size_t sheet, store::Bilingual* fault);

    store::Connection& m_connection;
    Lookups m_lookups;
    QString m_company;
    QDate m_today;
    StringPool m_pool;
    QHash<Ranks, size_t> m_byKey;
    std::vector<SheetState> m_sheets;
    bool m_first = true;
    size_t m_last = SIZE_MAX;
    Entete m_header;
    store::Bilingual m_fault;
    ImportResult m_result;
};

EnteteSaisie Import::typedHeader(const store::csv::Record& record) const
{
    const auto field = [&](int c) { return record.fields.value(c).trimmed(); };
    EnteteSaisie e{field(kCompany).toUpper(), field(kUnit),  field(kDriver), field(kNumber),
                   field(kInputDate),         field(kPeriod)};
    if (e.encomp.isEmpty())
        e.encomp = m_company.toUpper();
    if (e.endate.isEmpty())
        e.endate = ecrireDateSaisie(m_today);
    if (e.enperi.isEmpty())
        if (const std::optional<QDate> day = lireDate(e.endate))
            e.enperi = periodeDe(*day);
    return e;
}

Ranks Import::ranks(const EnteteSaisie& e)
{
    return {{m_pool.rank(e.encomp), m_pool.rank(e.encoeq), m_pool.rank(e.enchau), m_pool.rank(e.ennume),
             m_pool.rank(e.endate), m_pool.rank(e.enperi)}};
}

EnteteSaisie Import::typedFrom(const Ranks& ranks) const
{
    const auto t = [&](HeaderField f) { return m_pool.text(ranks.r[f]); };
    return {t(Encomp), t(Encoeq), t(Enchau), t(Ennume), t(Endate), t(Enperi)};
}

const Entete& Import::checkedHeader(size_t sheet, store::Bilingual* fault)
{
    if (sheet != m_last) {
        m_last = sheet;
        m_fault = {};
        const SheetState& s = m_sheets[sheet];
        try {
            m_header = verifierEntete(typedFrom(s.first), m_lookups, !s.numberGiven);
        } catch (const store::Refusal& refusal) {
            m_fault = refusal.texts();
        }
    }
    *fault = m_fault;
    return m_header;
}

// Rows with a number make one trip sheet per company and number; rows
// without one, one per company, unit, driver, input date and period.
std::optional<RowRead> Import::read(const store::csv::Record& record, store::Bilingual* reason)
{
    if (std::exchange(m_first, false) && isHeader(record))
        return std::nullopt;
    if (record.fields.size() != kColumns && record.fields.size() != kColumns - 1) {
        *reason = fieldCount(record.fields.size(), kColumns);
        return std::nullopt;
    }
    const QString given = record.fields.value(kCompany).trimmed().toUpper();
    if (!given.isEmpty() && !m_company.isEmpty() && given != m_company.toUpper()) {
        *reason = companyNotGiven(given, m_company);
        return std::nullopt;
    }
    const EnteteSaisie e = typedHeader(record);
    const Ranks here = ranks(e);
    const bool numberGiven = !e.ennume.isEmpty();
    Ranks key = here;
    if (numberGiven)
        key.r = {here.r[Encomp], -1, -1, here.r[Ennume], -1, -1};
    else
        key.r[Ennume] = -1;
    auto it = m_byKey.constFind(key);
    if (it == m_byKey.cend()) {
        it = m_byKey.insert(key, m_sheets.size());
        m_sheets.push_back({here, record.line, 0, {}, numberGiven});
    }
    const size_t index = it.value();
    SheetState& sheet = m_sheets[index];
    const int row = sheet.rows++;
    const Entete& header = checkedHeader(index, reason);
    if (!reason->isEmpty())
        return std::nullopt;
    for (HeaderField f : {Encoeq, Enchau, Endate, Enperi})
        if (here.r[f] != sheet.first.r[f]) {
            *reason = headerDiffers(e.ennume, sheet.firstLine);
            return std::nullopt;
        }
    const auto field = [&](int c) { return record.fields.value(c); };
    const LigneSaisie typed{field(kType),        field(kSupplier), field(kPlace), field(kProvince), field(kInvoice),
                            field(kInvoiceDate), field(kQuantity), field(kPrice), field(kAmount)};
    try {
        LigneEnveloppe line = verifierLigne(typed, header, m_lookups, sheet.odometer, row);
        if (line.estDistance())
            m_lookups.retenirFin(header.encoeq, line.entaux);
        return RowRead{index, std::move(line)};
    } catch (const store::Refusal& refusal) {
        *reason = refusal.texts();
        return std::nullopt;
    }
}

void Import::check(const store::csv::Record& record, PendingLines& pending)
{
    store::Bilingual reason;
    if (const std::optional<RowRead> row = read(record, &reason)) {
        // After a bad row nothing is stored: the rest is only checked.
        if (!refused())
            pending.add(row->sheet, row->line);
        return;
    }
    if (reason.isEmpty())
        return;
    if (++m_result.refusedRows <= kRefusalsTold)
        m_result.refusals << store::text::onLine(record.line, reason);
}

void Import::number(PendingLines& pending)
{
    std::vector<NumberRequest> requests;
    requests.reserve(m_sheets.size());
    store::Bilingual fault;
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        const Entete& e = checkedHeader(i, &fault);
        requests.push_back({e.encomp, e.ennume, m_sheets[i].numberGiven});
    }
    std::vector<size_t> reused;
    const std::vector<qint16> numbers = numberTripSheets(m_connection, requests, &reused);
    pending.write(numbers.size(), [&](size_t rank) {
        Entete e = checkedHeader(rank, &fault);
        e.ennume = numbers[rank];
        return e;
    });
    for (size_t i = 0; i < numbers.size(); ++i) {
        m_result.tripSheets.push_back({requests[i].encomp, requests[i].numberGiven ? int(requests[i].ennume) : 0,
                                       numbers[i], m_sheets[i].rows,
                                       std::find(reused.begin(), reused.end(), i) != reused.end()});
        m_result.lines += m_sheets[i].rows;
    }
}

ImportResult Import::result() { return std::move(m_result); }

// One reading of the rows; false when it failed, with the reason in error().
class Reading {
public:
    virtual ~Reading() = default;
    virtual bool forEachRow(const std::function<void(const store::csv::Record&)>& row) = 0;
    virtual store::Bilingual error() const = 0;
};

class RecordsReading : public Reading {
public:
    explicit RecordsReading(const std::vector<store::csv::Record>& records) : m_records(records) {}
    bool forEachRow(const std::function<void(const store::csv::Record&)>& row) override
    {
        std::for_each(m_records.begin(), m_records.end(), row);
        return true;
    }
    store::Bilingual error() const override { return {}; }

private:
    const std::vector<store::csv::Record>& m_records;
};

class FileReading : public Reading {
public:
    FileReading(const QString& path, const ImportProgress& progress) : m_path(path), m_progress(progress) {}

    bool forEachRow(const std::function<void(const store::csv::Record&)>& row) override
    {
        store::csv::FileReader reader;
        if (!reader.open(m_path, &m_error))
            return false;
        const QFileInfo before(m_path);
        const qint64 size = before.size();
        qint64 told = -1;
        store::csv::Record record;
        while (reader.next(record)) {
            row(record);
            if (m_progress && reader.bytesRead() != told) {
                told = reader.bytesRead();
                m_progress(told, size);
            }
        }
        if (!reader.error().isEmpty()) {
            m_error = reader.error();
            return false;
        }
        if (reader.faultCount() > 0) {
            m_error = reader.faultText();
            return false;
        }
        // The rows stored are those checked, so only a file written while it
        // was read, its rows then taken from two versions, is refused.
        const QFileInfo after(m_path);
        if (reader.bytesRead() != size || after.size() != size || after.lastModified() != before.lastModified()) {
            m_error = fileChanged(m_path);
            return false;
        }
        if (m_progress)
            m_progress(size, size);
        return true;
    }
    store::Bilingual error() const override { return m_error; }

private:
    QString m_path;
    ImportProgress m_progress;
    store::Bilingual m_error;
};

ImportResult runImport(store::Connection& connection, Reading& reading, const QString& company, const QDate& today,
                       const BeforeWrite& beforeWrite = {})
{
    Import import(connection, company, today);
    // The rows are written once and not read back but by the one statement
    // that stores them: a cache holding every page written grew with the file.
    const store::PageCacheLimit cache(connection, kImportCacheKib);
    PendingLines pending(connection);
    // The check runs within the transaction, so that the rows that pass are
    // set aside as they come and the file is read once.
    store::TransactionGuard transaction(connection);
    if (!reading.forEachRow([&](const store::csv::Record& record) { import.check(record, pending); })) {
        ImportResult refused;
        refused.fileRefused = reading.error();
        return refused;
    }
    if (import.refused() || import.empty())
        return import.result();
    if (beforeWrite && !beforeWrite()) {
        ImportResult stopped;
        stopped.stopped = true;
        return stopped;
    }
    import.number(pending);
    transaction.commit();
    return import.result();
}

} // namespace

ImportResult importTripSheets(store::Connection& connection, const std::vector<store::csv::Record>& records,
                              const QString& company, const QDate& today)
{
    RecordsReading reading(records);
    return runImport(connection, reading, company, today);
}

ImportResult importTripSheetFile(store::Connection& connection, const QString& path, const QString& company,
                                 const QDate& today, const ImportProgress& progress, const BeforeWrite& beforeWrite)
{
    FileReading reading(path, progress);
    return runImport(connection, reading, company, today, beforeWrite);
}

} // namespace tripsheets
