#include "shell/commandline.h"
#include "shell/periodcommands.h"

const std::vector<BatchCommand>& batchCommands()
{
    static const std::vector<BatchCommand> commands = {
        iftaCommand(),
        purchasesCommand(),
        mileageCommand(),
    };
    return commands;
}
