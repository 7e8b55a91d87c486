// Writes the three font files of the tutorial from Debian's open bitmap fonts:
//   hz16.dat    every GB2312 character, 16 x 16, from a Unicode-mapped face
//   hz24.dat    every GB2312 character, 24 x 24, from a face indexed by 7-bit GB2312 codes
//   engbase.dat the 128 ASCII glyphs of an 8 x 16 PSF1 console font
// Records are written in code order. The tool fails, naming the characters,
// when a character is missing or its ink cannot fit the cell; a glyph whose
// ink would leave the cell is moved inside it and reported.
//
//   fontgen --hz16 FACE16 --hz24 FACE24 --ascii PSF.gz --out DIR
#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/gb2312.h"

namespace {

struct CellFormat {
    int cell;       // 16 or 24
    int baseline;   // pixel row of the baseline within the cell
};

struct Report {
    std::vector<uint16_t> missing;
    std::vector<uint16_t> too_big;
    std::vector<uint16_t> moved;
};

// Unicode characters the 16-px face lacks, and the ones that stand in for them.
struct Fallback {
    uint32_t wanted, used;
};
constexpr Fallback unicode_fallbacks[] = {
    {0x30FB, 0x00B7},  // katakana middle dot: middle dot
    {0x2015, 0x2014},  // horizontal bar: em dash
};

bool select_strike(FT_Face face, int ppem)
{
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        if (((face->available_sizes[i].y_ppem + 32) >> 6) == ppem) return FT_Select_Size(face, i) == 0;
    }
    return false;
}

void list_codes(const char* what, const std::vector<uint16_t>& codes)
{
    std::fprintf(stderr, "%s (%zu):", what, codes.size());
    for (size_t i = 0; i < codes.size() && i < 200; ++i) std::fprintf(stderr, " %04X", codes[i]);
    if (codes.size() > 200) std::fprintf(stderr, " ...");
    std::fprintf(stderr, "\n");
}

// Draws the loaded glyph into a cell bitmap (rows of cell/8 bytes). False when its ink cannot fit.
bool place_glyph(FT_GlyphSlot slot, const CellFormat& f, uint8_t* cell_bitmap, bool& moved)
{
    const FT_Bitmap& bm = slot->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w > f.cell || h > f.cell) return false;
    const int advance = static_cast<int>(slot->advance.x >> 6);
    int x = slot->bitmap_left + (advance > 0 && advance < f.cell ? (f.cell - advance) / 2 : 0);
    int y = f.baseline - slot->bitmap_top;
    moved = false;
    if (x < 0 || x + w > f.cell) {
        x = x < 0 ? 0 : f.cell - w;
        moved = true;
    }
    if (y < 0 || y + h > f.cell) {
        y = y < 0 ? 0 : f.cell - h;
        moved = true;
    }
    const int row_bytes = f.cell / 8;
    for (int r = 0; r < h; ++r) {
        const uint8_t* src = bm.buffer + r * bm.pitch;
        for (int c = 0; c < w; ++c) {
            if (!(src[c >> 3] & (0x80 >> (c & 7)))) continue;
            const int px = x + c, py = y + r;
            cell_bitmap[py * row_bytes + px / 8] |= static_cast<uint8_t>(0x80 >> (px % 8));
        }
    }
    return true;
}

bool has_ink(const uint8_t* bitmap, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        if (bitmap[i]) return true;
    return false;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// One Chinese font file. glyph_index finds a character's glyph in the face, 0 when missing.
template <typename IndexOf>
bool make_chinese_font(FT_Library lib, const char* source, const CellFormat& f, const std::string& out_path,
                       const std::vector<GbChar>& chars, IndexOf glyph_index)
{
    FT_Face face = nullptr;
    if (FT_New_Face(lib, source, 0, &face) != 0) {
        std::fprintf(stderr, "fontgen: cannot read the font %s\n", source);
        return false;
    }
    if (!select_strike(face, f.cell)) {
        std::fprintf(stderr, "fontgen: %s has no %d-pixel strike\n", source, f.cell);
        FT_Done_Face(face);
        return false;
    }
    const int bitmap_bytes = f.cell * f.cell / 8;
    std::vector<uint8_t> out = {static_cast<uint8_t>(chars.size()), static_cast<uint8_t>(chars.size() >> 8)};
    Report report;
    for (const GbChar& ch : chars) {
        std::vector<uint8_t> cell(bitmap_bytes, 0);
        const FT_UInt index = glyph_index(face, ch);
        bool moved = false;
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
            face->glyph->format != FT_GLYPH_FORMAT_BITMAP || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
            report.missing.push_back(ch.code);
        } else if (!place_glyph(face->glyph, f, cell.data(), moved)) {
            report.too_big.push_back(ch.code);
        } else if (!has_ink(cell.data(), bitmap_bytes) && ch.code != 0xA1A1) {
            report.missing.push_back(ch.code);  // a blank cell where a character should be
        }
        if (moved) report.moved.push_back(ch.code);
        out.push_back(static_cast<uint8_t>(ch.code >> 8));
        out.push_back(static_cast<uint8_t>(ch.code));
        out.insert(out.end(), cell.begin(), cell.end());
    }
    FT_Done_Face(face);
    if (!report.moved.empty()) {
        std::fprintf(stderr, "fontgen: %s: glyphs moved inside the %d-pixel cell ", source, f.cell);
        list_codes("", report.moved);
    }
    bool ok = true;
    if (!report.missing.empty()) {
        std::fprintf(stderr, "fontgen: %s lacks GB2312 characters ", source);
        list_codes("", report.missing);
        ok = false;
    }
    if (!report.too_big.empty()) {
        std::fprintf(stderr, "fontgen: %s: glyphs larger than the %d-pixel cell ", source, f.cell);
        list_codes("", report.too_big);
        ok = false;
    }
    if (ok && !write_file(out_path, out)) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", out_path.c_str());
        ok = false;
    }
    return ok;
}

bool make_ascii_font(const char* source, const std::string& out_path)
{
    gzFile in = gzopen(source, "rb");
    if (!in) {
        std::fprintf(stderr, "fontgen: cannot read the console font %s\n", source);
        return false;
    }
    uint8_t header[4] = {};
    std::vector<uint8_t> glyphs(128 * 16);
    const bool read_ok = gzread(in, header, 4) == 4 && gzread(in, glyphs.data(), 2048) == 2048;
    gzclose(in);
    if (!read_ok || header[0] != 0x36 || header[1] != 0x04 || header[3] != 16) {
        std::fprintf(stderr, "fontgen: %s is not an 8 x 16 PSF1 font\n", source);
        return false;
    }
    if (!write_file(out_path, glyphs)) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", out_path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* hz16 = nullptr;
    const char* hz24 = nullptr;
    const char* ascii = nullptr;
    std::string out_dir;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--hz16")) hz16 = argv[i + 1];
        else if (!std::strcmp(argv[i], "--hz24")) hz24 = argv[i + 1];
        else if (!std::strcmp(argv[i], "--ascii")) ascii = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out")) out_dir = argv[i + 1];
    }
    if (!hz16 || !hz24 || !ascii || out_dir.empty()) {
        std::fprintf(stderr, "usage: fontgen --hz16 FACE16 --hz24 FACE24 --ascii PSF.gz --out DIR\n");
        return 2;
    }
    const std::vector<GbChar> chars = gb2312_chars();
    if (chars.size() != 7445) {
        std::fprintf(stderr, "fontgen: iconv knows %zu GB2312 characters, not 7445\n", chars.size());
        return 1;
    }
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "fontgen: FreeType does not start\n");
        return 1;
    }
    bool ok = make_chinese_font(lib, hz16, {16, 14}, out_dir + "/hz16.dat", chars, [](FT_Face face, const GbChar& ch) {
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        FT_UInt index = FT_Get_Char_Index(face, ch.unicode);
        for (const Fallback& fb : unicode_fallbacks)
            if (index == 0 && fb.wanted == ch.unicode) index = FT_Get_Char_Index(face, fb.used);
        return index;
    });
    ok = make_chinese_font(lib, hz24, {24, 22}, out_dir + "/hz24.dat", chars,
                           [](FT_Face face, const GbChar& ch) {
                               // The face's one charmap holds the 7-bit form of the code: B0A1 is 0x3021.
                               if (face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
                               return FT_Get_Char_Index(face, static_cast<FT_ULong>(ch.code & 0x7F7F));
                           }) &&
         ok;
    FT_Done_FreeType(lib);
    ok = make_ascii_font(ascii, out_dir + "/engbase.dat") && ok;
    return ok ? 0 : 1;
}
