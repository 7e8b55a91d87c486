#include "text/fonts.h"

#include "display/display_profile.h"
#include "pc/console.h"
#include "pc/dos_file.h"
#include "pc/dos_memory.h"

ChineseFont hz24_font;
ChineseFont hz16_font;
AsciiFont ascii_font;

namespace {

// Empties a store. The colour build gives the earlier block back, so that
// loading the 16-dot font again does not keep two copies.
void empty_store(ChineseFont& font, bool release)
{
    if (release) dos_free(font.block.data);
    font = ChineseFont{};
}

// Reads bytes into block in chunks of at most font_read_chunk_bytes, each
// behind the previous one. False when the file delivers fewer bytes.
bool read_chunks(int handle, uint8_t* block, uint32_t bytes)
{
    const uint32_t whole = bytes / font_read_chunk_bytes;
    for (uint32_t i = 0; i < whole; ++i) {
        if (dos_read(handle, block + i * font_read_chunk_bytes, font_read_chunk_bytes) !=
            static_cast<int32_t>(font_read_chunk_bytes))
            return false;
    }
    const uint32_t rest = bytes % font_read_chunk_bytes;
    return rest == 0 || dos_read(handle, block + whole * font_read_chunk_bytes, rest) == static_cast<int32_t>(rest);
}

int16_t load_chinese_font(const char* path, uint32_t record_bytes, ChineseFont& font, bool release_earlier)
{
    const int handle = dos_open(path);
    if (handle < 0) {
        console_print("Can't open %s!\n", path);
        empty_store(font, release_earlier);
        return -1;
    }
    uint8_t count_bytes[2] = {0, 0};
    const bool have_count = dos_read(handle, count_bytes, 2) == 2;
    const uint16_t count = have_count ? static_cast<uint16_t>(count_bytes[0] | (count_bytes[1] << 8)) : 0;
    const int32_t length = dos_file_length(handle);
    const uint32_t data_bytes = record_bytes * count;
    if (!have_count || length < 0 || static_cast<uint32_t>(length) != 2 + data_bytes) {
        console_print("%s error\n", path);
        dos_close(handle);
        empty_store(font, release_earlier);
        return -1;
    }
    empty_store(font, release_earlier);
    if (count == 0) {
        dos_close(handle);
        return 0;
    }
    uint8_t* block = dos_alloc_zeroed(data_bytes);
    if (!block) {
        dos_close(handle);
        return 1;
    }
    const bool read_all = read_chunks(handle, block, data_bytes);
    dos_close(handle);
    if (!read_all) {
        // The file shrank under us: treat it as a damaged file.
        dos_free(block);
        console_print("%s error\n", path);
        return -1;
    }
    font.count = count;
    font.block = {block, data_bytes};
    return 0;
}

}  // namespace

int16_t load_ascii_font()
{
    const int handle = dos_open(ascii_font_file);
    if (handle < 0) {
        console_print("Can't open engbase.dat\n");
        return -1;
    }
    uint8_t* glyphs = dos_alloc_zeroed(ascii_font_bytes);
    if (!glyphs) {
        dos_close(handle);
        return 1;
    }
    // No length test: a short file leaves the glyphs it does not reach blank.
    (void)dos_read(handle, glyphs, ascii_font_bytes);
    dos_close(handle);
    ascii_font.glyphs = glyphs;
    return 0;
}

int16_t load_hz24_font(const char* path)
{
    return load_chinese_font(path, hz24_record_bytes, hz24_font, false);
}

int16_t load_hz16_font(const char* path)
{
    return load_chinese_font(path, hz16_record_bytes, hz16_font, !display_profile.mono);
}
