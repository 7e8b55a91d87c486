// The monochrome profile: Hercules graphics, the 640-pixel layout centred on
// the 720-pixel screen.
#include "display/display_profile.h"
#include "display/blitter.h"
#include "display/glyph_pieces.h"
#include "pc/bus.h"
#include "pc/hercules.h"

const DisplayProfile display_profile = {
    mode_hercules,  // graphics_mode: 720 x 348, two colours
    40,             // x_offset
    1,              // highest_color
    true,           // mono
    AdapterKind::hercules,
};

// ---- the glyph blitter: the four interleaved banks of Hercules page 0 ----

namespace {
}

void blit_glyph(int16_t x, int16_t y, int16_t width, int16_t rows, TextAttr attr, const uint8_t* bitmap)
{
    if (width < 8 || rows < 1) return;
    const int n = width / 8;
    // Inverse video for every attribute but 1: ink and background swap.
    const uint8_t flip = attr == 1 ? 0x00 : 0xFF;
    const GlyphRowSpan span = glyph_row_span(x, n, hercules_bytes_per_row);
    for (int j = 0; j < rows; ++j) {
        const int yy = y + j;
        if (yy < 0 || yy >= hercules_height) continue;
        const uint32_t row = hercules_offset(0, yy);
        const uint8_t* src = bitmap + j * n;
        for (int k = span.first_piece; k <= span.last_piece; ++k) {
            const GlyphPiece p = glyph_piece(src, n, span.shift, k, flip);
            const uint16_t at = static_cast<uint16_t>(row + span.first_byte + k);
            if (p.mask == 0xFF) {
                mem_write(hercules_segment, at, p.bits);
            } else {
                const uint8_t kept = mem_read(hercules_segment, at) & static_cast<uint8_t>(~p.mask);
                mem_write(hercules_segment, at, kept | (p.bits & p.mask));
            }
        }
    }
}
