#include "shell/commandline.h"
#include "shell/periodcommands.h"
#include "shell/registercommand.h"

const std::vector<BatchCommand>& batchCommands()
{
    static const std::vector<BatchCommand> commands = {
        registerCommand(),
        iftaCommand(),
        purchasesCommand(),
        mileageCommand(),
    };
    return commands;
}
