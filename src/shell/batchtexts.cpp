#include "shell/batchtexts.h"

#include <QDir>

bool englishLocale(const QString& lcAll, const QString& lcMessages, const QString& lang)
{
    for (const QString* value : {&lcAll, &lcMessages, &lang})
        if (!value->isEmpty())
            return value->startsWith(QLatin1String("en"));
    return false;
}

bool englishEnvironment()
{
    return englishLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                         qEnvironmentVariable("LANG"));
}

namespace batchtext {

namespace {

QString says(bool english, const QString& french, const QString& inEnglish) { return english ? inEnglish : french; }

} // namespace

const store::Bilingual kBackupProgress{QStringLiteral("Copie de sécurité"), QStringLiteral("Backup")};
const store::Bilingual kRegisterProgress{QStringLiteral("Registre"), QStringLiteral("Register")};
const store::Bilingual kReturnProgress{QStringLiteral("Déclaration IFTA"), QStringLiteral("IFTA return")};
const store::Bilingual kImportProgress{QStringLiteral("Importation"), QStringLiteral("Import")};

QString usageHead(bool english)
{
    return says(english,
                QStringLiteral("usage: torvataxes [--database FICHIER|postgresql://usager@hote:port/base] [--init] "
                               "[--version] [--help] [--lang en|fr]\n"
                               "       torvataxes --report RAPPORT [--pdf FICHIER] [--csv FICHIER] "
                               "[--param VALEUR ...] [--title TITRE] [--database ...] [--lang en|fr]"),
                QStringLiteral("usage: torvataxes [--database FILE|postgresql://user@host:port/database] [--init] "
                               "[--version] [--help] [--lang en|fr]\n"
                               "       torvataxes --report REPORT [--pdf FILE] [--csv FILE] [--param VALUE ...] "
                               "[--title TITLE] [--database ...] [--lang en|fr]"));
}

QString onlyWithDatabase(bool english, const QString& option)
{
    return says(english, QStringLiteral("%1 ne va qu'avec --database"), QStringLiteral("%1 goes only with --database"))
        .arg(option);
}

QString valueNeeded(bool english, const QString& option)
{
    return says(english, QStringLiteral("%1 demande une valeur"), QStringLiteral("%1 needs a value")).arg(option);
}

QString versionWithInit(bool english)
{
    return says(english, QStringLiteral("--version et --init ne vont pas ensemble"),
                QStringLiteral("--version and --init do not go together"));
}

QString reportWithVersionOrInit(bool english)
{
    return says(english, QStringLiteral("--report ne va pas avec --version ni --init"),
                QStringLiteral("--report goes neither with --version nor with --init"));
}

QString reportOutputs(bool english)
{
    return says(english, QStringLiteral("--report va avec --pdf, --csv ou les deux"),
                QStringLiteral("--report goes with --pdf, --csv or both"));
}

QString databaseMissing(bool english, const QString& database)
{
    return says(english, QStringLiteral("La base de données %1 n'existe pas."),
                QStringLiteral("The database %1 does not exist."))
        .arg(database);
}

QString databaseWithoutTables(bool english, const QString& database)
{
    return says(english, QStringLiteral("La base de données %1 n'a pas les tables du programme (voir --init)."),
                QStringLiteral("The database %1 does not have the program's tables (see --init)."))
        .arg(database);
}

QString databaseNotOpened(bool english)
{
    return says(english, QStringLiteral("La base de données %1 ne peut être ouverte : %2"),
                QStringLiteral("The database %1 cannot be opened: %2"));
}

QString databaseBusy(bool english, const QString& database)
{
    return says(english,
                QStringLiteral("La base de données %1 est occupée par un autre programme; réessayez dans un moment."),
                QStringLiteral("The database %1 is in use by another program; try again in a moment."))
        .arg(database);
}

QString companyMissing(bool english, const QString& company)
{
    return says(english, QStringLiteral("La compagnie « %1 » n'existe pas."),
                QStringLiteral("The company \"%1\" does not exist."))
        .arg(company);
}

QString nothingToImport(bool english, const QString& file)
{
    return says(english,
                QStringLiteral("Rien à importer : le fichier %1 n'a aucune ligne de données; rien n'a été enregistré."),
                QStringLiteral("Nothing to import: the file %1 has no data row; nothing was saved."))
        .arg(file);
}

QString nothingUpdated(bool english)
{
    return says(english, QStringLiteral("Rien n'a été mis à jour."), QStringLiteral("Nothing was updated."));
}

QString pagesWritten(bool english, const QString& report, qsizetype pages, const QString& file)
{
    return says(english, QStringLiteral("%1 : %2 page(s) écrite(s) dans %3"),
                QStringLiteral("%1: %2 page(s) written to %3"))
        .arg(report)
        .arg(pages)
        .arg(QDir::toNativeSeparators(file));
}

QString rowsWritten(bool english, const QString& what, qsizetype rows, const QString& file)
{
    return says(english, QStringLiteral("%1 : %2 ligne(s) écrite(s) dans %3"),
                QStringLiteral("%1: %2 row(s) written to %3"))
        .arg(what)
        .arg(rows)
        .arg(QDir::toNativeSeparators(file));
}

QString backupWritten(bool english, const QString& file)
{
    return says(english, QStringLiteral("Copie de sécurité écrite : %1"), QStringLiteral("Backup written: %1"))
        .arg(QDir::toNativeSeparators(file));
}

QString backupFailed(bool english)
{
    return says(english, QStringLiteral("La copie de sécurité n'a pu être faite : %1"),
                QStringLiteral("The backup could not be made: %1"));
}

QString backupBeforeFailed(bool english)
{
    return says(english, QStringLiteral("La copie de sécurité n'a pu être faite; rien n'a été changé : %1"),
                QStringLiteral("The backup could not be made; nothing was changed: %1"));
}

QString unknownArgument(bool english, const QString& argument)
{
    return says(english, QStringLiteral("argument inconnu : %1"), QStringLiteral("unknown argument: %1")).arg(argument);
}

QString valuesNeeded(bool english, const QString& option, int count)
{
    return says(english, QStringLiteral("%1 demande %2 valeur(s)"), QStringLiteral("%1 needs %2 value(s)"))
        .arg(option)
        .arg(count);
}

QString languageValue(bool english)
{
    return says(english, QStringLiteral("--lang demande en ou fr"), QStringLiteral("--lang needs en or fr"));
}

QString databaseValue(bool english)
{
    return says(english, QStringLiteral("--database demande un fichier ou une adresse"),
                QStringLiteral("--database needs a file or an address"));
}

const store::Bilingual kRegisterFailed{QStringLiteral("Le registre n'a pu être fait; rien n'a été mis à jour : %1"),
                                QStringLiteral("The register could not be made; nothing was posted: %1")};

QString rangeReversed(bool english, const QString& first, const QString& last)
{
    return says(english, QStringLiteral("« %1 » suit « %2 » : le début de l'intervalle doit venir avant sa fin."),
                QStringLiteral("\"%1\" comes after \"%2\": the start of a range must come before its end."))
        .arg(first, last);
}

QString periodPositionals(bool english)
{
    return says(english, QStringLiteral("il faut la compagnie, la première et la dernière période (AAAAMM)"),
                QStringLiteral("the company, the first and the last period (YYYYMM) are needed"));
}

QString pdfNeeded(bool english)
{
    return says(english, QStringLiteral("--pdf FICHIER est demandé"), QStringLiteral("--pdf FILE is needed"));
}

QString pdfOrCsvNeeded(bool english)
{
    return says(english, QStringLiteral("--pdf FICHIER, --csv FICHIER ou les deux sont demandés"),
                QStringLiteral("--pdf FILE, --csv FILE or both are needed"));
}

QString compareCsvAlone(bool english)
{
    return says(english, QStringLiteral("--compare-csv va avec --compare FICHIER"),
                QStringLiteral("--compare-csv goes with --compare FILE"));
}

QString nothingToCompare(bool english, const QString& company)
{
    return says(english, QStringLiteral("Aucune déclaration de %1 n'a été produite pour ces périodes : rien à comparer."),
                QStringLiteral("No return of %1 was filed for these periods: nothing to compare."))
        .arg(company);
}

QString comparison(bool english)
{
    return says(english, QStringLiteral("Comparaison"), QStringLiteral("Comparison"));
}

QString comparisonWritten(bool english, qint64 filed, qsizetype pages, const QString& file)
{
    return says(english,
                QStringLiteral("ComparaisonIftaReport : déclaration n° %1 comparée, %2 page(s) écrite(s) dans %3"),
                QStringLiteral("ComparaisonIftaReport: return no. %1 compared, %2 page(s) written to %3"))
        .arg(filed)
        .arg(pages)
        .arg(QDir::toNativeSeparators(file));
}

QString returnFiled(bool english, qint64 id)
{
    return says(english, QStringLiteral("Déclaration n° %1 produite et conservée."),
                QStringLiteral("Return no. %1 filed and kept."))
        .arg(id);
}

QString unitNeeded(bool english, const QString& option)
{
    return says(english, QStringLiteral("%1 demande un code d'équipement"), QStringLiteral("%1 needs a unit code"))
        .arg(option);
}

QString registerPositionals(bool english)
{
    return says(english, QStringLiteral("--register demande la compagnie et la période, puis --pdf et deux fichiers"),
                QStringLiteral("--register needs the company and the period, then --pdf and two files"));
}

QString registerPdfs(bool english)
{
    return says(english, QStringLiteral("--pdf demande deux fichiers : la 1re partie, puis la 2e"),
                QStringLiteral("--pdf needs two files: the first part, then the second"));
}

QString registerWithoutPdfs(bool english)
{
    return says(english, QStringLiteral("--register demande --pdf et deux fichiers : la 1re partie, puis la 2e"),
                QStringLiteral("--register needs --pdf and two files: the first part, then the second"));
}

QString nothingToRegister(bool english, const QString& company, qint64 period, const QString& from, const QString& to)
{
    return says(english,
                QStringLiteral("Aucune enveloppe à inscrire au registre %1 %2 (%3 à %4) : rien n'a été écrit ni "
                               "mis à jour."),
                QStringLiteral("No trip sheet to enter in the register %1 %2 (%3 to %4): nothing was written or "
                               "posted."))
        .arg(company)
        .arg(period)
        .arg(from, to);
}

QString registerLines(bool english, const QString& company, qint64 period, const QString& from, const QString& to,
                      qsizetype lines)
{
    return says(english, QStringLiteral("Registre %1 %2 (%3 à %4) : %5 ligne(s)"),
                QStringLiteral("Register %1 %2 (%3 to %4): %5 line(s)"))
        .arg(company)
        .arg(period)
        .arg(from, to)
        .arg(lines);
}

QString notPosted(bool english)
{
    return says(english, QStringLiteral("Sans --accept, les tables n'ont pas été mises à jours."),
                QStringLiteral("Without --accept, the tables were not updated."));
}

QString posted(bool english, qint64 lines, qint64 purchases, qint64 odometers, qint64 journal)
{
    return says(english,
                QStringLiteral("Les tables ont été mises a jours : %1 ligne(s) postée(s), %2 achat(s), "
                               "%3 odomètre(s); registre n° %4 au journal."),
                QStringLiteral("The tables were updated: %1 line(s) posted, %2 purchase(s), %3 odometer(s); "
                               "register no. %4 in the journal."))
        .arg(lines)
        .arg(purchases)
        .arg(odometers)
        .arg(journal);
}

QString usageOf(bool english, const store::Bilingual& usage)
{
    return says(english, QStringLiteral("usage : %1"),
                QStringLiteral("usage: %1"))
        .arg(usage.in(english));
}

QString periodMalformed(bool english, const QString& period)
{
    return says(english, QStringLiteral("Période « %1 » : six chiffres, l'année puis le mois (01 à 12)"),
                QStringLiteral("Period \"%1\": six digits, the year then the month (01 to 12)"))
        .arg(period);
}

QString periodsReversed(bool english, qint64 first, qint64 last)
{
    return says(english, QStringLiteral("La période de début %1 suit la période de fin %2"),
                QStringLiteral("The first period %1 comes after the last period %2"))
        .arg(first)
        .arg(last);
}

QString noFindings(bool english, const QString& company, qint64 first, qint64 last)
{
    return says(english, QStringLiteral("%1, périodes %2 à %3 : aucune anomalie."),
                QStringLiteral("%1, periods %2 to %3: nothing found."))
        .arg(company)
        .arg(first)
        .arg(last);
}

QString findingsHeading(bool english, const QString& company, qint64 first, qint64 last)
{
    return says(english, QStringLiteral("-- %1, périodes %2 à %3 :"),
                QStringLiteral("-- %1, periods %2 to %3:"))
        .arg(company)
        .arg(first)
        .arg(last);
}

QString demoFileExists(bool english, const QString& file)
{
    return says(english, QStringLiteral("Le fichier %1 existe déjà ; la démonstration demande un nouveau fichier."),
                QStringLiteral("The file %1 already exists; the demo needs a new file."))
        .arg(QDir::toNativeSeparators(file));
}

QString demoCreated(bool english, const QString& file, const QString& company, qint64 first, qint64 last, qint64 tripSheets, qint64 lines)
{
    return says(english, QStringLiteral("Base de démonstration créée : %1\nCompagnie %2, périodes %3 à %4 : %5 enveloppe(s), %6 ligne(s)."),
                QStringLiteral("Demo database created: %1\nCompany %2, periods %3 to %4: %5 trip sheet(s), %6 line(s)."))
        .arg(QDir::toNativeSeparators(file), company)
        .arg(first)
        .arg(last)
        .arg(tripSheets)
        .arg(lines);
}

QString demoFailed(bool english)
{
    return says(english, QStringLiteral("La base de démonstration n'a pu être créée : %1"),
                QStringLiteral("The demo database could not be created: %1"));
}

QString periodsMalformed(bool english, const QString& first, const QString& last)
{
    return says(english, QStringLiteral("Périodes « %1 » à « %2 » : six chiffres, l'année puis le mois, la première d'abord"),
                QStringLiteral("Periods \"%1\" to \"%2\": six digits, the year then the month, the first one first"))
        .arg(first, last);
}

QString outputIsDatabase(bool english, const QString& file)
{
    return says(english, QStringLiteral("Le fichier %1 est la base de données; il n'est pas remplacé."),
                QStringLiteral("The file %1 is the database; it is not replaced."))
        .arg(QDir::toNativeSeparators(file));
}

QString nothingPosted(bool english, const QString& company, qint64 first, qint64 last)
{
    return says(english, QStringLiteral("Aucune ligne postée pour %1, périodes %2 à %3."),
                QStringLiteral("No line posted for %1, periods %2 to %3."))
        .arg(company)
        .arg(first)
        .arg(last);
}

QString fileNotWritten(bool english, const QString& file)
{
    return says(english, QStringLiteral("Le fichier %1 n'a pu être écrit."),
                QStringLiteral("The file %1 could not be written."))
        .arg(QDir::toNativeSeparators(file));
}

QString postedLinesWritten(bool english, qsizetype lines, const QString& company, qint64 first, qint64 last, const QString& file)
{
    return says(english, QStringLiteral("%1 ligne(s) postée(s) de %2, périodes %3 à %4, écrites dans %5"),
                QStringLiteral("%1 posted line(s) of %2, periods %3 to %4, written to %5"))
        .arg(lines)
        .arg(company)
        .arg(first)
        .arg(last)
        .arg(QDir::toNativeSeparators(file));
}

QString noReturnFiled(bool english)
{
    return says(english, QStringLiteral("Aucune déclaration n'a été produite."),
                QStringLiteral("No return was filed."));
}

QString filedReturnLine(bool english, qint64 id, const QString& company, const QString& first, const QString& last, const QString& rates, const QString& filed)
{
    return says(english, QStringLiteral("%1  %2  %3 à %4  %5  %6"),
                QStringLiteral("%1  %2  %3 to %4  %5  %6"))
        .arg(id)
        .arg(company, first, last, rates, filed);
}

QString noSuchReturn(bool english, qint64 id)
{
    return says(english, QStringLiteral("Aucune déclaration n° %1 n'a été produite."),
                QStringLiteral("No return no. %1 was filed."))
        .arg(id);
}

QString returnNumber(bool english, qint64 id)
{
    return says(english, QStringLiteral("Déclaration n° %1"),
                QStringLiteral("Return no. %1"))
        .arg(id);
}

QString unposted(bool english, qint64 journal, const QString& company, qint64 period, qint64 lines)
{
    return says(english, QStringLiteral("Le registre n° %1 (%2 %3) est annulé : %4 ligne(s) remise(s) dans les enveloppes."),
                QStringLiteral("The register no. %1 (%2 %3) is undone: %4 line(s) put back in the trip sheets."))
        .arg(journal)
        .arg(company)
        .arg(period)
        .arg(lines);
}

QString journalEntry(bool english)
{
    return says(english, QStringLiteral("%1  %2  %3  %4 à %5  %6  %7  %8 ligne(s), %9 achat(s), "),
                QStringLiteral("%1  %2  %3  %4 to %5  %6  %7  %8 line(s), %9 purchase(s), "));
}

QString journalQuantities(bool english)
{
    return says(english, QStringLiteral("%1 litres, %2 km"),
                QStringLiteral("%1 litres, %2 km"));
}

QString journalUndone(bool english)
{
    return says(english, QStringLiteral("  ANNULÉ le %1 (%2)"),
                QStringLiteral("  UNDONE on %1 (%2)"));
}

QString journalEmpty(bool english, const QString& company)
{
    if (company.isEmpty())
        return says(english, QStringLiteral("Le journal des registres est vide."),
                    QStringLiteral("The register journal is empty."));
    return says(english, QStringLiteral("Aucun registre accepté pour la compagnie %1."),
                QStringLiteral("No register accepted for the company %1."))
        .arg(company);
}

QString journalHeading(bool english)
{
    return says(english, QStringLiteral("N°  Cie  Période  Unités  Accepté le  Profil  Postés"),
                QStringLiteral("No.  Co.  Period  Units  Accepted on  Profile  Posted"));
}

QString noRate(bool english)
{
    return says(english, QStringLiteral("(aucun)"),
                QStringLiteral("(none)"));
}

QString notAQuarter(bool english, const QString& quarter)
{
    return says(english, QStringLiteral("--quarter : « %1 » n'est pas un trimestre (AAAAQn, par exemple 2026Q3)"),
                QStringLiteral("--quarter: \"%1\" is not a quarter (YYYYQn, for example 2026Q3)"))
        .arg(quarter);
}

QString ratesFileRefused(bool english, const QString& file)
{
    return says(english, QStringLiteral("Aucun taux n'a été changé : le fichier %1 est refusé."),
                QStringLiteral("No rate was changed: the file %1 is refused."))
        .arg(file);
}

QString rateChanged(bool english)
{
    return says(english, QStringLiteral("%1 : taux %2 -> %3, surtaxe %4 -> %5"),
                QStringLiteral("%1: rate %2 -> %3, surtax %4 -> %5"));
}

QString ratesRead(bool english, qint64 read, qint64 changed)
{
    return says(english, QStringLiteral("%1 juridiction(s) lue(s), %2 changée(s)."),
                QStringLiteral("%1 jurisdiction(s) read, %2 changed."))
        .arg(read)
        .arg(changed);
}

QString quarterRatesKept(bool english, const QString& quarter)
{
    return says(english, QStringLiteral("Taux du trimestre %1 : la table des états n'a pas changé."),
                QStringLiteral("Rates of the quarter %1: the states table did not change."))
        .arg(quarter);
}

QString tripFileRefused(bool english, qsizetype rows, const QString& file)
{
    return says(english, QStringLiteral("Rien n'a été enregistré : %1 ligne(s) du fichier %2 sont refusées."),
                QStringLiteral("Nothing was saved: %1 row(s) of the file %2 are refused."))
        .arg(rows)
        .arg(file);
}

QString numberTaken(bool english, const QString& company, qint64 number)
{
    return says(english, QStringLiteral("%1 : le numéro 32767 est pris, l'enveloppe est enregistrée sous le plus bas numéro libre, %2"),
                QStringLiteral("%1: the number 32767 is taken, the trip sheet is saved under the lowest free number, %2"))
        .arg(company)
        .arg(number);
}

QString numberChanged(bool english, const QString& company, qint64 asked, qint64 number)
{
    return says(english, QStringLiteral("%1 : l'enveloppe %2 existait déjà, enregistrée sous le numéro %3"),
                QStringLiteral("%1: the trip sheet %2 already existed, saved under the number %3"))
        .arg(company)
        .arg(asked)
        .arg(number);
}

QString tripsImported(bool english, qint64 lines, qint64 tripSheets)
{
    return says(english, QStringLiteral("%1 ligne(s) enregistrée(s) en %2 enveloppe(s)."),
                QStringLiteral("%1 line(s) saved in %2 trip sheet(s)."))
        .arg(lines)
        .arg(tripSheets);
}

const store::Bilingual kBackupFailed{QStringLiteral("La copie de sécurité n'a pu être faite : %1"),
    QStringLiteral("The backup could not be made: %1")};

const store::Bilingual kUnpostFailed{QStringLiteral("Le registre n'a pu être annulé; rien n'a été changé : %1"),
    QStringLiteral("The register could not be undone; nothing was changed: %1")};

const store::Bilingual kRatesUnchanged{QStringLiteral("Aucun taux n'a été changé : %1"),
    QStringLiteral("No rate was changed: %1")};

const store::Bilingual kNothingSaved{QStringLiteral("Rien n'a été enregistré : %1"),
    QStringLiteral("Nothing was saved: %1")};

} // namespace batchtext
