// The colour profile: EGA graphics on a VGA-class card, the layout covering
// the whole width.
#include "display/display_profile.h"
#include "display/blitter.h"
#include "display/glyph_pieces.h"
#include "pc/bus.h"
#include "pc/ega.h"

const DisplayProfile display_profile = {
    mode_ega_hi,  // graphics_mode: 640 x 350, sixteen colours
    0,            // x_offset
    15,           // highest_color
    false,        // mono
    AdapterKind::vga,
};

// ---- the glyph blitter: the EGA planes through write mode 2 ----

namespace {

constexpr int ega_mode16_height = mode_height(mode_ega_hi);

// The masked pixels of a screen byte take the background, then the ink
// pixels of the piece take the ink; each write follows a latch read.
void plot_piece(uint16_t offset, uint8_t piece, uint8_t mask, uint8_t background, uint8_t attr)
{
    ega_gc_write(gc_bit_mask, mask);
    (void)mem_read(ega_segment, offset);
    mem_write(ega_segment, offset, background);
    ega_gc_write(gc_bit_mask, piece);
    (void)mem_read(ega_segment, offset);
    mem_write(ega_segment, offset, attr);
}

}  // namespace

void blit_glyph(int16_t x, int16_t y, int16_t width, int16_t rows, TextAttr attr, const uint8_t* bitmap)
{
    if (width < 8 || rows < 1) return;
    const int n = width / 8;
    ega_seq_write(seq_map_mask, 0x0F);
    ega_gc_write(gc_mode, 2);
    const uint8_t background = attr >> 4;
    const GlyphRowSpan span = glyph_row_span(x, n, ega_bytes_per_row);
    const int s = span.shift;
    for (int j = 0; j < rows; ++j) {
        const int yy = y + j;
        if (yy < 0 || yy >= ega_mode16_height) continue;
        const int row = ega_bytes_per_row * yy + span.first_byte;
        const uint8_t* src = bitmap + j * n;
        for (int k = 0; k < n; ++k) {
            const uint8_t b = src[k];
            if (s == 0) {
                if (k >= span.first_piece && k <= span.last_piece)
                    plot_piece(static_cast<uint16_t>(row + k), b, 0xFF, background, attr);
                continue;
            }
            // Each bitmap byte is plotted as its two pieces, the tail onto the next screen byte.
            if (k >= span.first_piece && k <= span.last_piece) {
                const GlyphPiece head = glyph_head(b, s);
                plot_piece(static_cast<uint16_t>(row + k), head.bits, head.mask, background, attr);
            }
            if (k + 1 >= span.first_piece && k + 1 <= span.last_piece) {
                const GlyphPiece tail = glyph_tail(b, s);
                plot_piece(static_cast<uint16_t>(row + k + 1), tail.bits, tail.mask, background, attr);
            }
        }
    }
    ega_gc_write(gc_bit_mask, 0xFF);
    ega_gc_write(gc_enable_set_reset, 0);
    ega_gc_write(gc_mode, 0);
}
