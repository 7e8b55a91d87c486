// The files the tutorial reads before it first waits for a key, as preload
// links for the browser page's head: the browser fetches them with the page,
// instead of after the program has started and asked for them. The program
// still names every file it needs; this only lets the line start early.
//
//   page_files OUT.html
#include <cstdio>

#include "shell/data_files.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_files OUT.html\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const char* const* files = tutorial_data_files();
    for (int i = 0; i < tutorial_files_read_before_a_key && files[i]; ++i)
        std::fprintf(out, "<link rel=\"preload\" href=\"data/%s\" as=\"fetch\" crossorigin>\n", files[i]);
    return std::fclose(out) == 0 ? 0 : 1;
}
