#include "fuzz/fuzz_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

std::string fuzz_dir()
{
    static const std::string dir = [] {
        char tmpl[] = "/tmp/rhetoric-fuzz-XXXXXX";
        const char* made = mkdtemp(tmpl);
        if (!made || chdir(made) != 0) std::abort();
        return std::string(made);
    }();
    return dir;
}

void fuzz_write(const std::string& name, const std::string& bytes)
{
    FILE* f = std::fopen((fuzz_dir() + "/" + name).c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}
