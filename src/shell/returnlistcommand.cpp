#include "shell/returnlistcommand.h"

#include "period/filedreturns.h"
#include "period/quarterrates.h"
#include "shell/batchsupport.h"

namespace {

int listReturns(const QStringList& arguments, const store::DbConfig& database, const QString&, QTextStream& out,
                QTextStream& err)
{
    if (arguments.size() > 1) {
        err << QStringLiteral("usage : --returns [COMPAGNIE]") << '\n';
        return 2;
    }
    const auto connection = openExistingDatabase(database, err);
    if (!connection)
        return 1;
    try {
        const std::vector<period::FiledReturn> returns =
            period::filedReturns(*connection, arguments.value(0).trimmed().toUpper());
        if (returns.empty()) {
            err << QStringLiteral("Aucune déclaration n'a été produite.") << '\n';
            return 1;
        }
        for (const period::FiledReturn& filed : returns)
            out << QStringLiteral("%1  %2  %3 à %4  %5  %6")
                       .arg(filed.id)
                       .arg(filed.request.company, filed.request.firstPeriod, filed.request.lastPeriod,
                            period::rateSourceText(filed.rateQuarter, false),
                            filed.filedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" ") +
                                filed.profile)
                << '\n';
        return 0;
    } catch (const store::Error& e) {
        err << e.text() << '\n';
        return 1;
    }
}

} // namespace

BatchCommand returnListCommand()
{
    return {QStringLiteral("--returns"), QStringLiteral("--returns [COMPAGNIE]"), listReturns};
}
