/*
 * Runs the data tool on the program's arguments minus the program name, returning its exit code.
 */
#include <iostream>

#include "platform/ProgramArguments.h"
#include "tools/lymn-data/DataTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args = lymn::programArguments(argc, argv);
    return lymn::tools::runDataTool({args.begin() + 1, args.end()}, std::cout, std::cerr);
}
