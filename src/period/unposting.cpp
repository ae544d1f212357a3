/*
 * Undoes a posting journal entry. verify refuses when undoing would clash with what happened
 * since. unpostRegister then restores the trip-sheet lines from ltfuhi, rolls back the ltfukm
 * totals, deletes the purchases, puts the odometers back and marks the journal row, all inside one
 * transaction guard. The journal rowkey links every table: hijour, jkjour, jejour and eljour each
 * hold it.
 */
#include "period/unposting.h"

#include "period/filedreturns.h"
#include "period/periodinput.h"
#include "period/texts.h"
#include "store/dialect.h"
#include "store/schema.h"

namespace period {

namespace {

UnpostSummary verify(store::Connection& connection, JournalId journal)
{
    QSqlQuery entry =
        connection.exec(QStringLiteral("SELECT jocomp, joperi, joannu FROM ltjour WHERE %1 = ?%2")
                            .arg(store::kRowKey, store::dialect::lockRowsClause(connection.config().isPostgres())),
                        {journal});
    if (!entry.next())
        throw text::noPosting(journal);
    // joannu is set only by the last step of unpostRegister, so a filled value means the posting
    // was already undone.
    if (!entry.value(2).isNull())
        throw text::postingUndone(journal);
    const UnpostSummary summary{entry.value(0).toString(), entry.value(1).toInt(), 0};

    // Lowest key of a later posting of the same company that still stands: with 10, 12 undone and
    // 15, undoing 10 is refused and names 15.
    const QVariant later = connection.scalar(
        QStringLiteral("SELECT MIN(%1) FROM ltjour WHERE jocomp = ? AND %1 > ? AND joannu IS NULL").arg(store::kRowKey),
        {summary.company, journal});
    if (!later.isNull())
        throw text::laterPosting(journal, later.toLongLong(), summary.company);
    // A filed return stands as filed: a posting it includes stays. One made
    // after it (a late trip sheet) is not part of it and may go.
    if (const std::optional<int> filed = returnIncluding(connection, summary.company, summary.period, journal))
        throw text::postingFiled(journal, summary.company, summary.period, *filed);

    // A unit whose odometer no longer reads the posting's after-reading jekmap, or reads nothing,
    // would lose its later reading when the Odometers step writes jekmav back.
    const QVariant unit = connection.scalar(
        QStringLiteral("SELECT MIN(j.jecoeq) FROM ltjoeq j JOIN equipt e ON e.eqcode = j.jecoeq WHERE j.jejour = ? "
                       "AND (e.eqkmto IS NULL OR e.eqkmto <> j.jekmap)"),
        {journal});
    if (!unit.isNull())
        throw text::odometerChanged(journal, unit.toString());
    // A kept trip-sheet number that is back in ltfuen for the same company would be entered twice
    // by a restore.
    const QVariant taken =
        connection.scalar(QStringLiteral("SELECT MIN(h.ennume) FROM ltfuhi h WHERE h.hijour = ? AND EXISTS "
                                         "(SELECT 1 FROM ltfuen f WHERE f.encomp = h.encomp AND f.ennume = h.ennume)"),
                          {journal});
    if (!taken.isNull())
        throw text::tripSheetEntered(journal, taken.toInt(), summary.company);
    return summary;
}

int restoreLines(store::Connection& connection, JournalId journal)
{
    const QStringList columns = store::findTable(QStringLiteral("ltfuen"))->columnNames();
    const QString list = columns.join(QStringLiteral(", "));
    // Prefixes every column with h.: columns a, b give the list a, b and fromKept h.a, h.b, so
    // ltfuhi must carry ltfuen's column names.
    const QString fromKept = QStringLiteral("h.") + columns.join(QStringLiteral(", h."));
    // A rowkey taken since by a new line (SQLite gives the highest key plus
    // one again) leaves the engine to give the line another.
    std::vector<qint64> moved;
    // Collects the ltfuhi keys of the lines whose former key, hirkey, is now occupied in ltfuen.
    QSqlQuery taken = connection.exec(QStringLiteral("SELECT h.%1 FROM ltfuhi h WHERE h.hijour = ? AND EXISTS "
                                                     "(SELECT 1 FROM ltfuen f WHERE f.%1 = h.hirkey)")
                                          .arg(store::kRowKey),
                                      {journal});
    while (taken.next())
        moved.push_back(taken.value(0).toLongLong());
    // Lines whose former key is free go back under it; the rowkey is named first here because
    // columnNames leaves it out.
    int restored = connection
                       .exec(QStringLiteral("INSERT INTO ltfuen (%1, %2) SELECT h.hirkey, %3 FROM ltfuhi h "
                                            "WHERE h.hijour = ? AND NOT EXISTS "
                                            "(SELECT 1 FROM ltfuen f WHERE f.%1 = h.hirkey) ORDER BY h.hirkey")
                                 .arg(store::kRowKey, list, fromKept),
                             {journal})
                       .numRowsAffected();
    // Each displaced line is inserted without a rowkey, so the engine gives it a new one; the
    // counts of both inserts are added together.
    for (const qint64 kept : moved)
        restored += connection
                        .exec(QStringLiteral("INSERT INTO ltfuen (%1) SELECT %2 FROM ltfuhi h WHERE h.%3 = ?")
                                  .arg(list, fromKept, store::kRowKey),
                              {kept})
                        .numRowsAffected();
    return restored;
}

void restoreTotals(store::Connection& connection, JournalId journal, const QString& company)
{
    // Matches an ltfukm row to the posting's record of it by unit, state and period; jknouv 1
    // marks a row the posting created, 0 a row it changed.
    const QString sameRow = QStringLiteral("FROM ltjokm j WHERE j.jkjour = ? AND j.jkcoeq = ltfukm.kmcoeq "
                                           "AND j.jketat = ltfukm.kmetat AND j.jkperi = ltfukm.kmperi");
    connection.exec(
        QStringLiteral("DELETE FROM ltfukm WHERE kmcomp = ? AND EXISTS (SELECT 1 %1 AND j.jknouv = 1)").arg(sameRow),
        {company, journal});
    // Placeholders bind in text order: journal for each of the three subqueries, then company,
    // then journal for EXISTS.
    connection.exec(QStringLiteral("UPDATE ltfukm SET kmfuel = (SELECT j.jkfuel %1), kmdist = (SELECT j.jkdist %1) "
                                   "WHERE kmcomp = ? AND EXISTS (SELECT 1 %1 AND j.jknouv = 0)")
                        .arg(sameRow),
                    {journal, journal, company, journal});
}

} // namespace

// Runs the same checks outside any transaction and drops the summary.
void checkUnpost(store::Connection& connection, JournalId journal) { verify(connection, journal); }

UnpostSummary unpostRegister(store::Connection& connection, JournalId journal, const JournalStamp& stamp,
                             const std::function<void(UnpostStep)>& beforeStep)
{
    const auto step = [&](UnpostStep s) {
        if (beforeStep)
            beforeStep(s);
    };
    store::TransactionGuard transaction(connection);
    step(UnpostStep::Verify);
    UnpostSummary summary = verify(connection, journal);
    step(UnpostStep::Lines);
    summary.linesRestored = restoreLines(connection, journal);
    step(UnpostStep::Totals);
    restoreTotals(connection, journal, summary.company);
    step(UnpostStep::Purchases);
    connection.exec(QStringLiteral("DELETE FROM ltfuel WHERE eljour = ?"), {journal});
    step(UnpostStep::Odometers);
    // The IN filter keeps units outside the posting from being set to the subquery's NULL.
    connection.exec(QStringLiteral("UPDATE equipt SET eqkmto = (SELECT j.jekmav FROM ltjoeq j WHERE j.jejour = ? "
                                   "AND j.jecoeq = equipt.eqcode) "
                                   "WHERE eqcode IN (SELECT jecoeq FROM ltjoeq WHERE jejour = ?)"),
                    {journal, journal});
    step(UnpostStep::Journal);
    // Written last; once committed, verify refuses this journal as already undone.
    connection.exec(QStringLiteral("UPDATE ltjour SET joannu = ?, jousan = ? WHERE %1 = ?").arg(store::kRowKey),
                    {journalTime(stamp.when), stamp.profile, journal});
    transaction.commit();
    return summary;
}

} // namespace period
