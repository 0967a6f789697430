/*
 * Copies argv's first argc C strings, program name included, into std::string values.
 */
#include "platform/ProgramArguments.h"

namespace lymn {

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace lymn
