#include "period/postingjournal.h"
#include "shell/batchsupport.h"
#include "shell/postingcommands.h"

#include <QLocale>

namespace {

QString describe(const period::JournalEntry& e, const QLocale& locale)
{
    QString text =
        QStringLiteral("%1  %2  %3  %4 à %5  %6  %7  %8 ligne(s), %9 achat(s), ")
            .arg(e.id)
            .arg(e.company)
            .arg(e.period)
            .arg(e.firstUnit, e.lastUnit, locale.toString(e.postedAt, QStringLiteral("yyyy-MM-dd HH:mm")), e.postedBy)
            .arg(e.lines)
            .arg(e.purchases);
    text += QStringLiteral("%1 litres, %2 km")
                .arg(locale.toString(e.litres, 'f', 2), locale.toString(e.kilometres, 'f', 1));
    if (e.reversedAt)
        text += QStringLiteral("  ANNULÉ le %1 (%2)")
                    .arg(locale.toString(*e.reversedAt, QStringLiteral("yyyy-MM-dd HH:mm")), e.reversedBy);
    return text;
}

int listPostings(const QStringList& arguments, const store::DbConfig& database, const QString&, QTextStream& out,
                 QTextStream& err)
{
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].startsWith(QLatin1String("--")))) {
        err << QStringLiteral("usage : --postings [COMPAGNIE]") << '\n';
        return 2;
    }
    const QString company = arguments.isEmpty() ? QString() : arguments[0].trimmed().toUpper();
    const auto connection = openExistingDatabase(database, err);
    if (!connection)
        return 1;
    try {
        const std::vector<period::JournalEntry> entries = period::readJournal(*connection, company);
        if (entries.empty()) {
            err << (company.isEmpty() ? QStringLiteral("Le journal des registres est vide.")
                                      : QStringLiteral("Aucun registre accepté pour la compagnie %1.").arg(company))
                << '\n';
            return 1;
        }
        const QLocale locale(QLocale::French, QLocale::Canada);
        out << QStringLiteral("N°  Cie  Période  Unités  Accepté le  Profil  Postés") << '\n';
        for (const period::JournalEntry& entry : entries)
            out << describe(entry, locale) << '\n';
        return 0;
    } catch (const store::Error& e) {
        err << e.text() << '\n';
        return 1;
    }
}

} // namespace

BatchCommand postingsCommand()
{
    return {QStringLiteral("--postings"), QStringLiteral("--postings [COMPAGNIE]"), listPostings};
}
