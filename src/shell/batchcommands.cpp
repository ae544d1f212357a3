#include "shell/commandline.h"

const std::vector<BatchCommand>& batchCommands()
{
    static const std::vector<BatchCommand> commands = {};
    return commands;
}
