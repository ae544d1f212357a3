/*
 * Collects every batch command into one list, built on the first call and kept for the rest of the
 * program's run.
 */
#include "shell/checkcommand.h"
#include "shell/commandline.h"
#include "shell/dashboardcommand.h"
#include "shell/democommand.h"
#include "shell/gpsdistancecommand.h"
#include "shell/gpstripscommand.h"
#include "shell/importratescommand.h"
#include "shell/importtripscommand.h"
#include "shell/periodcommands.h"
#include "shell/postingcommands.h"
#include "shell/registercommand.h"
#include "shell/reprintcommand.h"
#include "shell/returnlistcommand.h"

const std::vector<BatchCommand>& batchCommands()
{
    // A function-local static is initialised once, even with concurrent first callers, so each
    // command factory runs only once. The commands keep the order in which they are written here.
    static const std::vector<BatchCommand> commands = {
        registerCommand(),    iftaCommand(),           purchasesCommand(), mileageCommand(),    importTripsCommand(),
        importRatesCommand(), checkCommand(),          demoCommand(),      returnListCommand(), reprintCommand(),
        postingsCommand(),    exportPostingsCommand(), unpostCommand(),    backupCommand(),     dashboardCommand(),
        gpsDistanceCommand(), gpsTripsCommand(),
    };
    return commands;
}
