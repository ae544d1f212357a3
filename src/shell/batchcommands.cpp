#include "shell/commandline.h"
#include "shell/registercommand.h"

const std::vector<BatchCommand>& batchCommands()
{
    static const std::vector<BatchCommand> commands = {
        registerCommand(),
    };
    return commands;
}
