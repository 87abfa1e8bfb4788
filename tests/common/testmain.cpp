// The main of the test executables: runs the test class registered under the name given
// first on the command line (see testmain.h), or lists the names.

#include "testmain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace tarvel::testing {
namespace {

// Filled by static initialisers, before main.
std::map<std::string, TestRunner> &registry()
{
    static std::map<std::string, TestRunner> tests;
    return tests;
}

std::string stemOf(const char *path)
{
    std::string name(path);
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool registerTest(const char *sourceFile, TestRunner run)
{
    const std::string name = stemOf(sourceFile);
    if (!registry().emplace(name, run).second) {
        std::fprintf(stderr, "two test classes registered as %s\n", name.c_str());
        std::abort();
    }
    return true;
}

} // namespace tarvel::testing

int main(int argc, char **argv)
{
    const auto &tests = tarvel::testing::registry();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        const bool asked = argc > 1
                           && (std::strcmp(argv[1], "--list") == 0 || std::strcmp(argv[1], "-h") == 0
                               || std::strcmp(argv[1], "--help") == 0);
        std::FILE *out = asked ? stdout : stderr;
        if (argc > 1 && !asked)
            std::fprintf(out, "no test named %s\n", argv[1]);
        std::fprintf(out, "usage: %s TEST [Qt Test options]; TEST is one of:\n", argv[0]);
        for (const auto &entry : tests)
            std::fprintf(out, "  %s\n", entry.first.c_str());
        return asked ? 0 : 2;
    }
    // Qt Test reads its options from what follows the test's name.
    argv[1] = argv[0];
    return test->second(argc - 1, argv + 1);
}
