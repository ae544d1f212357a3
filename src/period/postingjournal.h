#pragma once

#include "period/registre.h"

#include <QDateTime>
#include <optional>

namespace period {

// A posting's number: the rowkey of its row of ltjour.
using JournalId = qint64;

// Who posts or undoes, and when.
struct JournalStamp {
    QString profile;
    QDateTime when;
};

// Within the posting's transaction, before it changes anything: the journal
// row (selection, stamp, the lines and purchases it posts, their litres, US
// gallons turned into litres, and kilometres), the odometer of each unit it
// sets as it is before and as the posting leaves it, each total of ltfukm it
// adds to as it is before (or that the posting creates it), and a copy of every
// line it takes out of ltfuen. Throws store::DbError.
JournalId openJournal(store::Connection& connection, const RegisterSelection& selection, const JournalStamp& stamp);

// One row of the journal.
struct JournalEntry {
    JournalId id = 0;
    QString company;
    int period = 0;
    QString firstUnit;
    QString lastUnit;
    QDateTime postedAt;
    QString postedBy;
    int lines = 0;
    int purchases = 0;
    double litres = 0;
    double kilometres = 0;
    std::optional<QDateTime> reversedAt; // set once the posting is undone
    QString reversedBy;
};

// The journal of a company, or of every company when `company` is empty,
// newest posting first. Throws store::DbError.
std::vector<JournalEntry> readJournal(store::Connection& connection, const QString& company);

// The time stamps the journal stores, to the second.
QString journalTime(const QDateTime& when);

} // namespace period
