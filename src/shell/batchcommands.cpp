#include "shell/commandline.h"

BatchCommand importTripsCommand();
BatchCommand importRatesCommand();
BatchCommand checkCommand();
BatchCommand demoCommand();

const std::vector<BatchCommand>& batchCommands()
{
    static const std::vector<BatchCommand> commands = {
        importTripsCommand(),
        importRatesCommand(),
        checkCommand(),
        demoCommand(),
    };
    return commands;
}
