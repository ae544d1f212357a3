#include "shell/registercommand.h"

#include "app/profile.h"
#include "period/periodinput.h"
#include "period/posting.h"
#include "period/registrereports.h"
#include "period/worksession.h"
#include "reference/recherches.h"
#include "report/reportpainter.h"
#include "shell/batchsupport.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Arguments {
    period::RegisterRequest request;
    QString part1;
    QString part2;
    bool accept = false;
};

// The arguments after --register; an error text when they do not make a
// register.
std::optional<Arguments> parse(const QStringList& arguments, QString* error)
{
    Arguments parsed;
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const auto value = [&](QString* into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--")))
                return false;
            *into = arguments[++i];
            return true;
        };
        if (arg == QLatin1String("--accept")) {
            parsed.accept = true;
        } else if (arg == QLatin1String("--from")) {
            if (!value(&parsed.request.DebutEqui)) {
                *error = QStringLiteral("--from demande un code d'équipement");
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--to")) {
            if (!value(&parsed.request.FinEqui)) {
                *error = QStringLiteral("--to demande un code d'équipement");
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--pdf")) {
            if (!value(&parsed.part1) || !value(&parsed.part2)) {
                *error = QStringLiteral("--pdf demande deux fichiers : la 1re partie, puis la 2e");
                return std::nullopt;
            }
        } else if (arg.startsWith(QLatin1String("--"))) {
            *error = QStringLiteral("argument inconnu : %1").arg(arg);
            return std::nullopt;
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2) {
        *error = QStringLiteral("--register demande la compagnie et la période, puis --pdf et deux fichiers");
        return std::nullopt;
    }
    if (parsed.part1.isEmpty()) {
        *error = QStringLiteral("--register demande --pdf et deux fichiers : la 1re partie, puis la 2e");
        return std::nullopt;
    }
    parsed.request.Compagnie = positional[0].trimmed().toUpper();
    parsed.request.Peri = positional[1];
    parsed.request.DebutEqui = parsed.request.DebutEqui.toUpper();
    parsed.request.FinEqui = parsed.request.FinEqui.toUpper();
    *error = periodArgumentError(parsed.request.Peri);
    if (error->isEmpty())
        *error = rangeArgumentError(parsed.request.DebutEqui, parsed.request.FinEqui);
    if (!error->isEmpty())
        return std::nullopt;
    return parsed;
}

// Empties the command's work rows however it ends: once it has ended, no one
// reads them.
struct SessionRows {
    store::Connection& connection;
    period::WorkSession session;
    ~SessionRows()
    {
        try {
            period::releaseWorkSession(connection, session);
        } catch (const store::Error&) {
            // Left behind, they are still read by no other program.
        }
    }
};

// Lays out one report of the register and writes it; false, after saying
// why, when the file cannot be written.
bool writePart(store::Connection& connection, const store::report::Definition& report, period::WorkSession session,
               const QString& title, const QString& programFolder, const QString& file, QTextStream& out,
               QTextStream& err)
{
    using namespace store::report;
    const Result result = run(connection, report.command, {session});
    const PrintContext context{title, QDate::currentDate(), QLocale(QLocale::French, QLocale::Canada), programFolder};
    const Document document = paginate(report.layout, result, context);
    QString error;
    if (!writePdf(document, file, &error)) {
        err << error << '\n' << QStringLiteral("Rien n'a été mis à jour.") << '\n';
        return false;
    }
    out << QStringLiteral("%1 : %2 page(s) écrite(s) dans %3")
               .arg(report.layout.name)
               .arg(document.pages.size())
               .arg(QDir::toNativeSeparators(file))
        << '\n';
    return true;
}

int runRegister(const Arguments& arguments, const store::DbConfig& database, const QString& programFolder,
                QTextStream& out, QTextStream& err)
{
    if (!database.isPostgres() && !QFileInfo::exists(database.path)) {
        err << QStringLiteral("La base de données %1 n'existe pas.").arg(database.describe()) << '\n';
        return kRefused;
    }
    const period::WorkSession session = period::newWorkSession();
    try {
        store::Connection connection(database);
        if (!nomCompagnie(connection, arguments.request.Compagnie)) {
            err << QStringLiteral("La compagnie « %1 » n'existe pas.").arg(arguments.request.Compagnie) << '\n';
            return kRefused;
        }
        period::beginWorkSession(connection, session);
        const SessionRows rows{connection, session};
        const period::RegisterSelection selection = period::requestRegister(connection, session, arguments.request);
        if (selection.lines.empty()) {
            err << QStringLiteral("Aucune enveloppe à inscrire au registre %1 %2 (%3 à %4) : rien n'a été écrit ni "
                                  "mis à jour.")
                       .arg(selection.Compagnie)
                       .arg(selection.Peri)
                       .arg(selection.DebutEqui, selection.FinEqui)
                << '\n';
            return kRefused;
        }
        out << QStringLiteral("Registre %1 %2 (%3 à %4) : %5 ligne(s)")
                   .arg(selection.Compagnie)
                   .arg(selection.Peri)
                   .arg(selection.DebutEqui, selection.FinEqui)
                   .arg(selection.lines.size())
            << '\n';
        if (!writePart(connection, period::registreEnv1Report(), session, arguments.request.Peri, programFolder,
                       arguments.part1, out, err) ||
            !writePart(connection, period::registreEnv2Report(), session, QString(), programFolder, arguments.part2,
                       out, err))
            return kRefused;
        if (arguments.accept) {
            if (!backupBeforeCommand(database, programFolder,
                                     QStringLiteral("registre-%1-%2").arg(selection.Compagnie).arg(selection.Peri), out,
                                     err))
                return 1;
            const period::PostingSummary posted =
                period::postRegister(connection, selection, {kSingleProfile, QDateTime::currentDateTime()});
            out << QStringLiteral("Les tables ont été mises a jours : %1 ligne(s) postée(s), %2 achat(s), "
                                  "%3 odomètre(s); registre n° %4 au journal.")
                       .arg(posted.linesPosted)
                       .arg(posted.purchases)
                       .arg(posted.odometers)
                       .arg(posted.journal)
                << '\n';
        } else {
            out << QStringLiteral("Sans --accept, les tables n'ont pas été mises à jours.") << '\n';
        }
        return 0;
    } catch (const period::Refusal& refusal) {
        err << refusal.french() << '\n';
        return kRefused;
    } catch (const store::Error& e) {
        err << QStringLiteral("Le registre n'a pu être fait; rien n'a été mis à jour : %1").arg(e.text()) << '\n';
        return kRefused;
    }
}

} // namespace

BatchCommand registerCommand()
{
    return {QStringLiteral("--register"),
            QStringLiteral("--register COMPAGNIE PERIODE [--from EQUIP --to EQUIP] --pdf PARTIE1.pdf PARTIE2.pdf "
                           "[--accept]"),
            [](const QStringList& arguments, const store::DbConfig& database, const QString& programFolder,
               QTextStream& out, QTextStream& err) {
                QString error;
                const std::optional<Arguments> parsed = parse(arguments, &error);
                if (!parsed) {
                    err << error << '\n';
                    return kWrongCommandLine;
                }
                if (const std::optional<int> refused = refuseOutputs({parsed->part1, parsed->part2}, database, err))
                    return *refused;
                return runRegister(*parsed, database, programFolder, out, err);
            }};
}
