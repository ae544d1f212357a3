/*
 * Holds the program's texts in French and English, and decides which of the two to speak.
 * englishLocale picks the language from the locale variables, and englishEnvironment feeds it the
 * process environment. Inside batchtext, each function or constant gives a store::Bilingual pair.
 * Functions that take values fill them in before returning. Others return a template whose %n
 * places the caller fills. The pairs cover progress labels, the usage line, refusals of a command
 * line, summaries of what a command read or wrote, and captions and prompts of the window; most
 * paths shown to the user go through QDir::toNativeSeparators first.
 */
#include "shell/batchtexts.h"

#include "reference/ratequarter.h"

#include <QDir>

// Only the first of LC_ALL, LC_MESSAGES and LANG that is non-empty decides, which is the order in
// which POSIX lets these variables override one another. Example: LC_ALL empty, LC_MESSAGES
// "fr_CA.UTF-8" and LANG "en_US.UTF-8" gives French, because LANG is never looked at. The test is
// case-sensitive, so "C", "POSIX" or "EN_US" give false, as do three empty values: French is the
// default.
bool englishLocale(const QString& lcAll, const QString& lcMessages, const QString& lang)
{
    // The list keeps the precedence order fixed; it holds pointers, so the three strings are not
    // copied.
    for (const QString* value : {&lcAll, &lcMessages, &lang})
        if (!value->isEmpty())
            return value->startsWith(QLatin1String("en"));
    return false;
}

// qEnvironmentVariable gives an empty string for an unset variable, which englishLocale treats the
// same as one set to nothing.
bool englishEnvironment()
{
    return englishLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                         qEnvironmentVariable("LANG"));
}

namespace batchtext {

// Progress labels that take no value.
const store::Bilingual kBackupProgress{QStringLiteral("Copie de sécurité"), QStringLiteral("Backup")};
const store::Bilingual kRegisterProgress{QStringLiteral("Registre"), QStringLiteral("Register")};
const store::Bilingual kReturnProgress{QStringLiteral("Déclaration IFTA"), QStringLiteral("IFTA return")};
const store::Bilingual kImportProgress{QStringLiteral("Importation"), QStringLiteral("Import")};
// kPercent begins with the colon, so it reads as a suffix after a label, e.g. "Backup: 40%" or
// "Copie de sécurité : 40 %". French puts a space before the colon and before the percent sign;
// English puts neither.
const store::Bilingual kPercent{QStringLiteral(" : %1 %"), QStringLiteral(": %1%")};

// Both languages list the same options; only the placeholder words differ. The --database value is
// either a file or a PostgreSQL address of the shape user@host:port/database.
store::Bilingual usageHead()
{
    return store::Bilingual{
        QStringLiteral("usage: torvataxes [--database FICHIER|postgresql://usager@hote:port/base] [--init] "
                       "[--version] [--help] [--lang en|fr]"),
        QStringLiteral("usage: torvataxes [--database FILE|postgresql://user@host:port/database] [--init] "
                       "[--version] [--help] [--lang en|fr]")};
}

// The option is shown as typed, e.g. "--database needs a value".
store::Bilingual valueNeeded(const QString& option)
{
    return store::Bilingual{QStringLiteral("%1 demande une valeur"), QStringLiteral("%1 needs a value")}.arg(option);
}

// A fixed refusal of a command line that gives both options; it takes no value.
store::Bilingual versionWithInit()
{
    return store::Bilingual{QStringLiteral("--version et --init ne vont pas ensemble"),
                            QStringLiteral("--version and --init do not go together")};
}

// The database name is shown as given, without QDir::toNativeSeparators, unlike the messages about
// files written further down.
store::Bilingual databaseMissing(const QString& database)
{
    return store::Bilingual{QStringLiteral("La base de données %1 n'existe pas."),
                            QStringLiteral("The database %1 does not exist.")}
        .arg(database);
}

// The text sends the user to --init, the option listed in usageHead.
store::Bilingual databaseWithoutTables(const QString& database)
{
    return store::Bilingual{QStringLiteral("La base de données %1 n'a pas les tables du programme (voir --init)."),
                            QStringLiteral("The database %1 does not have the program's tables (see --init).")}
        .arg(database);
}

// Left as a template: %1 is the database, %2 the engine's text. That is the shape the header's
// databaseFailure expects of its `otherwise` argument.
store::Bilingual databaseNotOpened()
{
    return store::Bilingual{QStringLiteral("La base de données %1 ne peut être ouverte : %2"),
                            QStringLiteral("The database %1 cannot be opened: %2")};
}

// Per databaseFailure in the header, this text is told instead of `otherwise` when another program
// holds the database locked.
store::Bilingual databaseBusy(const QString& database)
{
    return store::Bilingual{
        QStringLiteral("La base de données %1 est occupée par un autre programme; réessayez dans un moment."),
        QStringLiteral("The database %1 is in use by another program; try again in a moment.")}
        .arg(database);
}

// French puts the company between « » and English between straight double quotes; notANumber and
// rangeReversed follow the same rule.
store::Bilingual companyMissing(const QString& company)
{
    return store::Bilingual{QStringLiteral("La compagnie « %1 » n'existe pas."),
                            QStringLiteral("The company \"%1\" does not exist.")}
        .arg(company);
}

// The file is shown as the user gave it. The text says outright that nothing was saved, so an
// empty or truncated file does not read like a success.
store::Bilingual nothingToImport(const QString& file)
{
    return store::Bilingual{
        QStringLiteral("Rien à importer : le fichier %1 n'a aucune ligne de données; rien n'a été enregistré."),
        QStringLiteral("Nothing to import: the file %1 has no data row; nothing was saved.")}
        .arg(file);
}

// A fixed text with no placeholder.
store::Bilingual nothingUpdated()
{
    return store::Bilingual{QStringLiteral("Rien n'a été mis à jour."), QStringLiteral("Nothing was updated.")};
}

// The order of the arg calls follows the placeholders: report at %1, page count at %2, path at %3.
// The path goes through QDir::toNativeSeparators, so on Windows "C:/out/r.pdf" is shown as
// "C:\out\r.pdf".
store::Bilingual pagesWritten(const QString& report, qsizetype pages, const QString& file)
{
    return store::Bilingual{QStringLiteral("%1 : %2 page(s) écrite(s) dans %3"),
                            QStringLiteral("%1: %2 page(s) written to %3")}
        .arg(report)
        .arg(pages)
        .arg(QDir::toNativeSeparators(file));
}

// Same shape as pagesWritten, counting rows instead of pages.
store::Bilingual rowsWritten(const QString& what, qsizetype rows, const QString& file)
{
    return store::Bilingual{QStringLiteral("%1 : %2 ligne(s) écrite(s) dans %3"),
                            QStringLiteral("%1: %2 row(s) written to %3")}
        .arg(what)
        .arg(rows)
        .arg(QDir::toNativeSeparators(file));
}

// The path of the copy is shown with native separators.
store::Bilingual backupWritten(const QString& file)
{
    return store::Bilingual{QStringLiteral("Copie de sécurité écrite : %1"), QStringLiteral("Backup written: %1")}.arg(
        QDir::toNativeSeparators(file));
}

// Left as a template with %1 for the reason. The text says nothing was changed, matching
// backupBeforeCommand, which changes nothing when the copy fails.
store::Bilingual backupBeforeFailed()
{
    return store::Bilingual{QStringLiteral("La copie de sécurité n'a pu être faite; rien n'a été changé : %1"),
                            QStringLiteral("The backup could not be made; nothing was changed: %1")};
}

// The argument is shown exactly as typed.
store::Bilingual unknownArgument(const QString& argument)
{
    return store::Bilingual{QStringLiteral("argument inconnu : %1"), QStringLiteral("unknown argument: %1")}.arg(
        argument);
}

// The count is an int, e.g. an option that takes two values gives "... needs 2 value(s)".
store::Bilingual valuesNeeded(const QString& option, int count)
{
    return store::Bilingual{QStringLiteral("%1 demande %2 valeur(s)"), QStringLiteral("%1 needs %2 value(s)")}
        .arg(option)
        .arg(count);
}

// The option is named as typed.
store::Bilingual givenTwice(const QString& option)
{
    return store::Bilingual{QStringLiteral("%1 est donné deux fois"), QStringLiteral("%1 is given twice")}.arg(option);
}

// Unlike most texts here, each language gets its own wording from `values`, so QString::arg fills
// each side by itself. The two-argument form fills %1 and %2 in one pass. Example: ("--quarter",
// {"AAAAQn", "YYYYQn"}) gives "--quarter YYYYQn is needed".
store::Bilingual optionNeeded(const QString& option, const store::Bilingual& values)
{
    return {QStringLiteral("%1 %2 est demandé").arg(option, values.french),
            QStringLiteral("%1 %2 is needed").arg(option, values.english)};
}

// Options are joined with ", "; an empty list leaves nothing after the colon.
store::Bilingual oneOfNeeded(const QStringList& options)
{
    return store::Bilingual{QStringLiteral("il faut au moins une de ces options : %1"),
                            QStringLiteral("at least one of these options is needed: %1")}
        .arg(options.join(QStringLiteral(", ")));
}

// The caller words the missing part in each language. French puts it after "il manque", English
// before "missing".
store::Bilingual argumentsMissing(const QString& french, const QString& english)
{
    return {QStringLiteral("il manque %1").arg(french), QStringLiteral("%1 missing").arg(english)};
}

// Only the first argument in excess is named.
store::Bilingual argumentInExcess(const QString& argument)
{
    return store::Bilingual{QStringLiteral("argument de trop : %1"), QStringLiteral("one argument too many: %1")}.arg(
        argument);
}

// The text states the rule (a whole number above zero); the check itself is not made here.
store::Bilingual notANumber(const QString& text)
{
    return store::Bilingual{QStringLiteral("« %1 » n'est pas un numéro (un nombre entier au-dessus de zéro)"),
                            QStringLiteral("\"%1\" is not a number (a whole number above zero)")}
        .arg(text);
}

// Fixed texts for a wrong or absent value of --lang or --database.
store::Bilingual languageValue()
{
    return store::Bilingual{QStringLiteral("--lang demande en ou fr"), QStringLiteral("--lang needs en or fr")};
}

store::Bilingual databaseValue()
{
    return store::Bilingual{QStringLiteral("--database demande un fichier ou une adresse"),
                            QStringLiteral("--database needs a file or an address")};
}

// A constant template with %1 for the reason. The French says "mis à jour" where the English says
// "posted".
const store::Bilingual kRegisterFailed{QStringLiteral("Le registre n'a pu être fait; rien n'a été mis à jour : %1"),
                                       QStringLiteral("The register could not be made; nothing was posted: %1")};

// The period is written as year and month: AAAAMM in French, YYYYMM in English.
const store::Bilingual kPeriodMissing{QStringLiteral("Il manque une période (AAAAMM)."),
                                      QStringLiteral("A period (YYYYMM) is missing.")};

// Shown when requireCodeRange finds the first code after the last in byte order. Both codes fill
// %1 and %2 in one call, e.g. first "B", last "A" gives "\"B\" comes after \"A\": ...".
store::Bilingual rangeReversed(const QString& first, const QString& last)
{
    return store::Bilingual{QStringLiteral("« %1 » suit « %2 » : le début de l'intervalle doit venir avant sa fin."),
                            QStringLiteral("\"%1\" comes after \"%2\": the start of a range must come before its end.")}
        .arg(first, last);
}

// A fixed text for a command line that uses --amended or --force without --file.
store::Bilingual onlyWithFile()
{
    return {QStringLiteral("--amended et --force ne s'emploient qu'avec --file."),
            QStringLiteral("--amended and --force are only used with --file.")};
}

// --compare-csv alone is refused with this fixed text.
store::Bilingual compareCsvAlone()
{
    return store::Bilingual{QStringLiteral("--compare-csv va avec --compare FICHIER"),
                            QStringLiteral("--compare-csv goes with --compare FILE")};
}

// The company is named without quotes here, unlike companyMissing.
store::Bilingual nothingToCompare(const QString& company)
{
    return store::Bilingual{
        QStringLiteral("Aucune déclaration de %1 n'a été produite pour ces périodes : rien à comparer."),
        QStringLiteral("No return of %1 was filed for these periods: nothing to compare.")}
        .arg(company);
}

// A bare label with no placeholder.
store::Bilingual comparison() { return store::Bilingual{QStringLiteral("Comparaison"), QStringLiteral("Comparison")}; }

// The report name at the head of the text is the same in both languages. The filed return's number
// fills %1, then the page count and the native path.
store::Bilingual comparisonWritten(qint64 filed, qsizetype pages, const QString& file)
{
    return store::Bilingual{
        QStringLiteral("ComparaisonIftaReport : déclaration n° %1 comparée, %2 page(s) écrite(s) dans %3"),
        QStringLiteral("ComparaisonIftaReport: return no. %1 compared, %2 page(s) written to %3")}
        .arg(filed)
        .arg(pages)
        .arg(QDir::toNativeSeparators(file));
}

// The id is a qint64 and is shown as a plain number.
store::Bilingual returnFiled(qint64 id)
{
    return store::Bilingual{QStringLiteral("Déclaration n° %1 produite et conservée."),
                            QStringLiteral("Return no. %1 filed and kept.")}
        .arg(id);
}

// company fills %1 and the period %2. The two dates are strings and fill %3 and %4 in one call.
store::Bilingual nothingToRegister(const QString& company, qint64 period, const QString& from, const QString& to)
{
    return store::Bilingual{
        QStringLiteral("Aucune enveloppe à inscrire au registre %1 %2 (%3 à %4) : rien n'a été écrit ni "
                       "mis à jour."),
        QStringLiteral("No trip sheet to enter in the register %1 %2 (%3 to %4): nothing was written or "
                       "posted.")}
        .arg(company)
        .arg(period)
        .arg(from, to);
}

// The arg calls follow %1 to %5 in order: company, period, the two dates in one call, then the
// line count.
store::Bilingual registerLines(const QString& company, qint64 period, const QString& from, const QString& to,
                               qsizetype lines)
{
    return store::Bilingual{QStringLiteral("Registre %1 %2 (%3 à %4) : %5 ligne(s)"),
                            QStringLiteral("Register %1 %2 (%3 to %4): %5 line(s)")}
        .arg(company)
        .arg(period)
        .arg(from, to)
        .arg(lines);
}

// A fixed text for a run without --accept.
store::Bilingual notPosted()
{
    return store::Bilingual{QStringLiteral("Sans --accept, les tables n'ont pas été mises à jours."),
                            QStringLiteral("Without --accept, the tables were not updated.")};
}

// Four counts, in order: lines posted, purchases, odometers, and the journal number the register
// was given.
store::Bilingual posted(qint64 lines, qint64 purchases, qint64 odometers, qint64 journal)
{
    return store::Bilingual{
        QStringLiteral("Les tables ont été mises a jours : %1 ligne(s) postée(s), %2 achat(s), "
                       "%3 odomètre(s); registre n° %4 au journal."),
        QStringLiteral("The tables were updated: %1 line(s) posted, %2 purchase(s), %3 odometer(s); "
                       "register no. %4 in the journal.")}
        .arg(lines)
        .arg(purchases)
        .arg(odometers)
        .arg(journal);
}

// Each side is filled with its own usage text. The French prefix has a space before the colon.
store::Bilingual usageOf(const QString& french, const QString& english)
{
    return {QStringLiteral("usage : %1").arg(french), QStringLiteral("usage: %1").arg(english)};
}

// The option and the reason are filled in one call, at %1 and %2.
store::Bilingual commandRefused(const QString& option, const QString& reason)
{
    return store::Bilingual{QStringLiteral("%1 : %2"), QStringLiteral("%1: %2")}.arg(option, reason);
}

// Told instead of findingsHeading when there is nothing to list; both take the same values.
store::Bilingual noFindings(const QString& company, qint64 first, qint64 last)
{
    return store::Bilingual{QStringLiteral("%1, périodes %2 à %3 : aucune anomalie."),
                            QStringLiteral("%1, periods %2 to %3: nothing found.")}
        .arg(company)
        .arg(first)
        .arg(last);
}

// Begins with "-- " and ends on a colon, so what follows it reads as that company's list.
store::Bilingual findingsHeading(const QString& company, qint64 first, qint64 last)
{
    return store::Bilingual{QStringLiteral("-- %1, périodes %2 à %3 :"), QStringLiteral("-- %1, periods %2 to %3:")}
        .arg(company)
        .arg(first)
        .arg(last);
}

// Refuses an existing file; the path is shown with native separators.
store::Bilingual demoFileExists(const QString& file)
{
    return store::Bilingual{QStringLiteral("Le fichier %1 existe déjà ; la démonstration demande un nouveau fichier."),
                            QStringLiteral("The file %1 already exists; the demo needs a new file.")}
        .arg(QDir::toNativeSeparators(file));
}

// The text has two lines split by \n. The path and company go in one call, then the two periods
// and the two counts in order.
store::Bilingual demoCreated(const QString& file, const QString& company, qint64 first, qint64 last, qint64 tripSheets,
                             qint64 lines)
{
    return store::Bilingual{
        QStringLiteral(
            "Base de démonstration créée : %1\nCompagnie %2, périodes %3 à %4 : %5 enveloppe(s), %6 ligne(s)."),
        QStringLiteral("Demo database created: %1\nCompany %2, periods %3 to %4: %5 trip sheet(s), %6 line(s).")}
        .arg(QDir::toNativeSeparators(file), company)
        .arg(first)
        .arg(last)
        .arg(tripSheets)
        .arg(lines);
}

// Left as a template with %1 for the reason.
store::Bilingual demoFailed()
{
    return store::Bilingual{QStringLiteral("La base de démonstration n'a pu être créée : %1"),
                            QStringLiteral("The demo database could not be created: %1")};
}

// Periods are numbers, shown as given.
store::Bilingual nothingPosted(const QString& company, qint64 first, qint64 last)
{
    return store::Bilingual{QStringLiteral("Aucune ligne postée pour %1, périodes %2 à %3."),
                            QStringLiteral("No line posted for %1, periods %2 to %3.")}
        .arg(company)
        .arg(first)
        .arg(last);
}

// Here the line count comes first (%1); then company, periods and the native path.
store::Bilingual postedLinesWritten(qsizetype lines, const QString& company, qint64 first, qint64 last,
                                    const QString& file)
{
    return store::Bilingual{QStringLiteral("%1 ligne(s) postée(s) de %2, périodes %3 à %4, écrites dans %5"),
                            QStringLiteral("%1 posted line(s) of %2, periods %3 to %4, written to %5")}
        .arg(lines)
        .arg(company)
        .arg(first)
        .arg(last)
        .arg(QDir::toNativeSeparators(file));
}

// A fixed text for an empty list of returns.
store::Bilingual noReturnFiled()
{
    return store::Bilingual{QStringLiteral("Aucune déclaration n'a été produite."),
                            QStringLiteral("No return was filed.")};
}

// The id fills %1, then the five strings fill %2 to %6 in one call. Columns are separated by two
// spaces. The periods are already text here, unlike the qint64 periods elsewhere.
store::Bilingual filedReturnLine(qint64 id, const QString& company, const QString& first, const QString& last,
                                 const QString& rates, const QString& filed)
{
    return store::Bilingual{QStringLiteral("%1  %2  %3 à %4  %5  %6"), QStringLiteral("%1  %2  %3 to %4  %5  %6")}
        .arg(id)
        .arg(company, first, last, rates, filed);
}

// The id is named in the refusal.
store::Bilingual noSuchReturn(qint64 id)
{
    return store::Bilingual{QStringLiteral("Aucune déclaration n° %1 n'a été produite."),
                            QStringLiteral("No return no. %1 was filed.")}
        .arg(id);
}

// A short label, e.g. "Return no. 7".
store::Bilingual returnNumber(qint64 id)
{
    return store::Bilingual{QStringLiteral("Déclaration n° %1"), QStringLiteral("Return no. %1")}.arg(id);
}

// The arg calls follow the order journal number, company, period, then the count of lines put
// back.
store::Bilingual unposted(qint64 journal, const QString& company, qint64 period, qint64 lines)
{
    return store::Bilingual{
        QStringLiteral("Le registre n° %1 (%2 %3) est annulé : %4 ligne(s) remise(s) dans les enveloppes."),
        QStringLiteral("The register no. %1 (%2 %3) is undone: %4 line(s) put back in the trip sheets.")}
        .arg(journal)
        .arg(company)
        .arg(period)
        .arg(lines);
}

// Nine placeholders are left for the caller. The text ends open on ", ", so what the caller writes
// next continues the same line.
store::Bilingual journalEntry()
{
    return store::Bilingual{QStringLiteral("%1  %2  %3  %4 à %5  %6  %7  %8 ligne(s), %9 achat(s), "),
                            QStringLiteral("%1  %2  %3  %4 to %5  %6  %7  %8 line(s), %9 purchase(s), ")};
}

// The two forms are identical; only the caller's values differ.
store::Bilingual journalQuantities()
{
    return store::Bilingual{QStringLiteral("%1 litres, %2 km"), QStringLiteral("%1 litres, %2 km")};
}

// Starts with two spaces and leaves %1 and %2 for the caller.
store::Bilingual journalUndone()
{
    return store::Bilingual{QStringLiteral("  ANNULÉ le %1 (%2)"), QStringLiteral("  UNDONE on %1 (%2)")};
}

// An empty company chooses the text about the whole journal. Any other value chooses the one that
// names the company.
store::Bilingual journalEmpty(const QString& company)
{
    if (company.isEmpty())
        return store::Bilingual{QStringLiteral("Le journal des registres est vide."),
                                QStringLiteral("The register journal is empty.")};
    return store::Bilingual{QStringLiteral("Aucun registre accepté pour la compagnie %1."),
                            QStringLiteral("No register accepted for the company %1.")}
        .arg(company);
}

// Column titles separated by two spaces, like the parts of journalEntry.
store::Bilingual journalHeading()
{
    return store::Bilingual{QStringLiteral("N°  Cie  Période  Unités  Accepté le  Profil  Postés"),
                            QStringLiteral("No.  Co.  Period  Units  Accepted on  Profile  Posted")};
}

// A placeholder word for a missing rate.
store::Bilingual noRate() { return store::Bilingual{QStringLiteral("(aucun)"), QStringLiteral("(none)")}; }

// The year bounds come from reference::rateimport and are turned into text, so all three values go
// in one call. The example 2026Q3 is part of the text and is not checked against those bounds.
store::Bilingual notAQuarter(const QString& quarter)
{
    return store::Bilingual{QStringLiteral("--quarter : « %1 » n'est pas un trimestre (AAAAQn, par exemple 2026Q3, "
                                           "des années %2 à %3)"),
                            QStringLiteral("--quarter: \"%1\" is not a quarter (YYYYQn, for example 2026Q3, of the "
                                           "years %2 to %3)")}
        .arg(quarter, QString::number(reference::rateimport::kFirstQuarterYear),
             QString::number(reference::rateimport::kLastQuarterYear));
}

// The file is shown as given. The text says no rate changed, so a refused file reads as a whole
// refusal.
store::Bilingual ratesFileRefused(const QString& file)
{
    return store::Bilingual{QStringLiteral("Aucun taux n'a été changé : le fichier %1 est refusé."),
                            QStringLiteral("No rate was changed: the file %1 is refused.")}
        .arg(file);
}

// A template: %1 names the line, then old and new rate, then old and new surtax.
store::Bilingual rateChanged()
{
    return store::Bilingual{QStringLiteral("%1 : taux %2 -> %3, surtaxe %4 -> %5"),
                            QStringLiteral("%1: rate %2 -> %3, surtax %4 -> %5")};
}

// A template with three places, for a line absent from the file whose values stay.
store::Bilingual rateKept()
{
    return store::Bilingual{QStringLiteral("%1 : taux %2, surtaxe %3 gardés (absent du fichier)"),
                            QStringLiteral("%1: rate %2, surtax %3 kept (not in the file)")};
}

// The codes are joined with ", "; an empty list leaves nothing after the colon.
store::Bilingual quarterWithoutRate(const QString& quarter, const QStringList& codes)
{
    return store::Bilingual{QStringLiteral("Sans taux au trimestre %1 (absentes du fichier) : %2"),
                            QStringLiteral("No rate in the quarter %1 (not in the file): %2")}
        .arg(quarter, codes.join(QStringLiteral(", ")));
}

// Counts of jurisdictions read and changed, in that order.
store::Bilingual ratesRead(qint64 read, qint64 changed)
{
    return store::Bilingual{QStringLiteral("%1 juridiction(s) lue(s), %2 changée(s)."),
                            QStringLiteral("%1 jurisdiction(s) read, %2 changed.")}
        .arg(read)
        .arg(changed);
}

// Told when the quarter's rates left the states table as it was.
store::Bilingual quarterRatesKept(const QString& quarter)
{
    return store::Bilingual{QStringLiteral("Taux du trimestre %1 : la table des états n'a pas changé."),
                            QStringLiteral("Rates of the quarter %1: the states table did not change.")}
        .arg(quarter);
}

// The count of refused rows fills %1 and the file as given fills %2.
store::Bilingual tripFileRefused(qsizetype rows, const QString& file)
{
    return store::Bilingual{QStringLiteral("Rien n'a été enregistré : %1 ligne(s) du fichier %2 sont refusées."),
                            QStringLiteral("Nothing was saved: %1 row(s) of the file %2 are refused.")}
        .arg(rows)
        .arg(file);
}

// The number in the text is fixed wording, not a placeholder. %2 is the lowest free number the
// sheet was saved under.
store::Bilingual numberTaken(const QString& company, qint64 number)
{
    return store::Bilingual{
        QStringLiteral("%1 : le numéro 32767 est pris, l'enveloppe est enregistrée sous le plus bas numéro libre, %2"),
        QStringLiteral("%1: the number 32767 is taken, the trip sheet is saved under the lowest free number, %2")}
        .arg(company)
        .arg(number);
}

// The number asked for and the number used are both shown, so the user sees the change.
store::Bilingual numberChanged(const QString& company, qint64 asked, qint64 number)
{
    return store::Bilingual{QStringLiteral("%1 : l'enveloppe %2 existait déjà, enregistrée sous le numéro %3"),
                            QStringLiteral("%1: the trip sheet %2 already existed, saved under the number %3")}
        .arg(company)
        .arg(asked)
        .arg(number);
}

// Line count first, then the number of trip sheets.
store::Bilingual tripsImported(qint64 lines, qint64 tripSheets)
{
    return store::Bilingual{QStringLiteral("%1 ligne(s) enregistrée(s) en %2 enveloppe(s)."),
                            QStringLiteral("%1 line(s) saved in %2 trip sheet(s).")}
        .arg(lines)
        .arg(tripSheets);
}

// Unlike backupBeforeFailed, this text does not say that nothing was changed.
const store::Bilingual kBackupFailed{QStringLiteral("La copie de sécurité n'a pu être faite : %1"),
                                     QStringLiteral("The backup could not be made: %1")};

// A constant template with %1 for the reason.
const store::Bilingual kUnpostFailed{QStringLiteral("Le registre n'a pu être annulé; rien n'a été changé : %1"),
                                     QStringLiteral("The register could not be undone; nothing was changed: %1")};

// A constant template with %1 for the reason; the text says no rate changed.
const store::Bilingual kRatesUnchanged{QStringLiteral("Aucun taux n'a été changé : %1"),
                                       QStringLiteral("No rate was changed: %1")};

// A constant template with %1 for the reason; the text says nothing was saved.
const store::Bilingual kNothingSaved{QStringLiteral("Rien n'a été enregistré : %1"),
                                     QStringLiteral("Nothing was saved: %1")};

// The report name is joined into the template by concatenation, so only %1 is left for the caller.
// French adds a space before the colon.
store::Bilingual reportFailed(const QString& report)
{
    return {report + QStringLiteral(" : %1"), report + QStringLiteral(": %1")};
}

// Known reports are joined with ", " after the unknown name.
store::Bilingual unknownReport(const QString& report, const QStringList& reports)
{
    return store::Bilingual{QStringLiteral("Rapport inconnu : %1. Rapports : %2"),
                            QStringLiteral("Unknown report: %1. Reports: %2")}
        .arg(report, reports.join(QStringLiteral(", ")));
}

// The count is the size of the list. An empty list shows "-" instead of nothing, e.g. "X takes 0
// --param value(s): -"; ["from", "to"] gives "X takes 2 --param value(s): from, to".
store::Bilingual parameterCount(const QString& report, const QStringList& parameters)
{
    return store::Bilingual{QStringLiteral("%1 attend %2 valeur(s) --param : %3"),
                            QStringLiteral("%1 takes %2 --param value(s): %3")}
        .arg(report)
        .arg(parameters.size())
        .arg(parameters.isEmpty() ? QStringLiteral("-") : parameters.join(QStringLiteral(", ")));
}

// Created and Upgraded each return their own text. UpToDate breaks out to the text at the end,
// which also serves any value the switch does not list.
store::Bilingual initialised(store::SchemaResult result, const QString& database)
{
    switch (result) {
    case store::SchemaResult::Created:
        return store::Bilingual{QStringLiteral("Base de données créée : %1"), QStringLiteral("Database created: %1")}
            .arg(database);
    case store::SchemaResult::Upgraded:
        return store::Bilingual{QStringLiteral("Base de données mise à jour : %1"),
                                QStringLiteral("Database upgraded: %1")}
            .arg(database);
    case store::SchemaResult::UpToDate:
        break;
    }
    return store::Bilingual{QStringLiteral("La base de données existe déjà et n'a pas été modifiée : %1"),
                            QStringLiteral("The database exists already and was left as it was: %1")}
        .arg(database);
}

// Left as a template: %1 the database, %2 the reason.
store::Bilingual notInitialised()
{
    return store::Bilingual{QStringLiteral("La base de données %1 ne peut être créée : %2"),
                            QStringLiteral("The database %1 cannot be created: %2")};
}

// The text has three lines. The version and schema fill %1 and %2. engine and database then fill
// %3 and %4 in one call, so the engine is named first and the database follows in parentheses.
store::Bilingual versionLines(const QString& version, int schema, const QString& engine, const QString& database)
{
    return store::Bilingual{QStringLiteral("TORVA-TAXES %1\nSchéma de base de données : %2\nBase de données : %3 (%4)"),
                            QStringLiteral("TORVA-TAXES %1\nDatabase schema: %2\nDatabase: %3 (%4)")}
        .arg(version)
        .arg(schema)
        .arg(engine, database);
}

// A fixed text with no placeholder.
const store::Bilingual kDashboardNotDrawn{QStringLiteral("Le tableau du trimestre n'a pu être dessiné."),
                                          QStringLiteral("The quarter at a glance could not be drawn.")};

// The thing written and the native path fill %1 and %2 in one call.
store::Bilingual writtenTo(const QString& what, const QString& file)
{
    return store::Bilingual{QStringLiteral("%1 : écrit dans %2"), QStringLiteral("%1: written to %2")}.arg(
        what, QDir::toNativeSeparators(file));
}

// Captions begin with spaces, so they can follow other text directly; kReadOnlyCaption does the
// same.
const store::Bilingual kDemoCaption{QStringLiteral("  — base de démonstration"), QStringLiteral("  — demo database")};
const store::Bilingual kOtherDatabaseTitle{QStringLiteral("Ouvrir une autre base"),
                                           QStringLiteral("Open another database")};
// The prompt names the two forms --database accepts in usageHead: a SQLite file or a PostgreSQL
// address.
const store::Bilingual kOtherDatabaseLabel{
    QStringLiteral("Fichier SQLite, ou adresse PostgreSQL (postgresql://usager@serveur:5432/base) :"),
    QStringLiteral("SQLite file, or PostgreSQL address (postgresql://user@server:5432/database):")};

const store::Bilingual kReadOnlyCaption{QStringLiteral("  (lecture seule)"), QStringLiteral("  (read-only)")};

// The text tells the user that looking up and printing still work in a read-only database.
store::Bilingual readOnlyDatabase(const QString& database)
{
    return store::Bilingual{QStringLiteral("La base de données %1 est en lecture seule : vous pouvez consulter et "
                                           "imprimer, mais aucune modification ne pourra être enregistrée."),
                            QStringLiteral("The database %1 is read-only: you can look things up and print, but no "
                                           "change can be saved.")}
        .arg(database);
}

// A database created from the window, named as given.
store::Bilingual databaseCreated(const QString& database)
{
    return store::Bilingual{QStringLiteral("Nouvelle base de données créée : %1"),
                            QStringLiteral("New database created: %1")}
        .arg(database);
}

// A progress label that takes no value.
const store::Bilingual kGpsProgress{QStringLiteral("Distance GPS"), QStringLiteral("GPS distance")};

store::Bilingual mapFormat(const QString& file)
{
    return {QStringLiteral("--map %1 : la carte s'écrit en .png ou en .pdf").arg(file),
            QStringLiteral("--map %1: the map is written as .png or .pdf").arg(file)};
}

store::Bilingual mapWritten(const QString& file)
{
    return {QStringLiteral("--map : carte écrite dans %1").arg(QDir::toNativeSeparators(file)),
            QStringLiteral("--map: map written to %1").arg(QDir::toNativeSeparators(file))};
}

// The date is shown as typed, next to the expected form.
store::Bilingual gpsDateMalformed(const QString& date)
{
    return {QStringLiteral("Date « %1 » invalide : AAAA-MM-JJ attendue").arg(date),
            QStringLiteral("Date \"%1\" is not valid: YYYY-MM-DD expected").arg(date)};
}

// A fixed text listing the two accepted values, km and mi.
store::Bilingual odometerUnitValue()
{
    return {QStringLiteral("--odometer-unit prend km ou mi"), QStringLiteral("--odometer-unit takes km or mi")};
}

// The units and flags are qsizetype counts and the positions a qint64 count, filled in that order.
store::Bilingual gpsDone(qsizetype units, qint64 pings, qsizetype flags)
{
    return store::Bilingual{QStringLiteral("%1 unité(s), %2 position(s), %3 signalement(s)"),
                            QStringLiteral("%1 unit(s), %2 position(s), %3 flag(s)")}
        .arg(units)
        .arg(pings)
        .arg(flags);
}

// The number and line count are turned into text first, so all three values go in one call to %1,
// %2 and %3.
store::Bilingual gpsTripCreated(int number, const QString& unit, qsizetype lines)
{
    return store::Bilingual{QStringLiteral("Enveloppe %1 créée pour l'unité %2 : %3 ligne(s) de distance"),
                            QStringLiteral("Trip sheet %1 created for unit %2: %3 distance line(s)")}
        .arg(QString::number(number), unit, QString::number(lines));
}

// The text asks for the created sheets to be reviewed before the register.
store::Bilingual gpsTripsDone(qsizetype sheets, qsizetype lines)
{
    return store::Bilingual{QStringLiteral("%1 enveloppe(s), %2 ligne(s) créée(s) ; à revoir avant le registre"),
                            QStringLiteral("%1 trip sheet(s), %2 line(s) created; review them before the register")}
        .arg(sheets)
        .arg(lines);
}

} // namespace batchtext
