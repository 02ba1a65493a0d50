// brickmere-save: see README.md.
#include <iostream>

#include "app/save_tool.h"

// Runs one command on the standard streams and exits with its code.
int main(int argc, char** argv)
{
    // Skips the program name: Dispatch reads args[0] as --data-dir or the command.
    return SaveTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
