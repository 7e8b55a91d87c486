// The EGA planes and registers, driven through the bus as the system drives them.
#include <gtest/gtest.h>

#include "pc/bus.h"
#include "pc/ega.h"
#include "pc/video.h"
#include "tests/fake_host.h"

namespace {

constexpr uint16_t seg = 0xA000;

void gc(uint8_t index, uint8_t value)
{
    port_out(ega_gc_index_port, index);
    port_out(ega_gc_data_port, value);
}

void map_mask(uint8_t planes)
{
    port_out(ega_seq_index_port, seq_map_mask);
    port_out(ega_seq_data_port, planes);
}

// Every pixel of row y of the 640-wide screen.
std::vector<int> row_colours(int y, int x0, int x1)
{
    std::vector<int> out;
    for (int x = x0; x <= x1; ++x) out.push_back(ega_pixel(x, y));
    return out;
}

class Ega : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(AdapterKind::ega);
        ASSERT_EQ(video_set_mode(mode_ega_hi), 1);
    }

    // Plots one colour into the masked pixels of a byte the way the glyph blitter
    // does: write mode 2, Bit Mask, a latch read, then the write.
    void plot_mode2(uint16_t offset, uint8_t mask, uint8_t colour)
    {
        gc(gc_bit_mask, mask);
        (void)mem_read(seg, offset);
        mem_write(seg, offset, colour);
    }
};

TEST_F(Ega, WriteMode2WithBitMaskKeepsLatchedNeighbours)
{
    // Paint row 0 light grey, then a 16-pixel box in yellow from x 27, as the
    // glyph blitter does: the pixels beside the box keep their colour.
    gc(gc_mode, 2);
    for (uint16_t b = 0; b < 80; ++b) plot_mode2(b, 0xFF, 7);
    const int s = 27 % 8;  // 3
    plot_mode2(3, static_cast<uint8_t>(0xFF >> s), 14);
    plot_mode2(4, 0xFF, 14);
    plot_mode2(5, static_cast<uint8_t>(0xFF << (8 - s)), 14);
    gc(gc_mode, 0);
    gc(gc_bit_mask, 0xFF);

    EXPECT_EQ(row_colours(0, 24, 26), (std::vector<int>{7, 7, 7}));
    for (int x = 27; x <= 42; ++x) EXPECT_EQ(ega_pixel(x, 0), 14) << "x " << x;
    EXPECT_EQ(row_colours(0, 43, 47), (std::vector<int>{7, 7, 7, 7, 7}));
}

TEST_F(Ega, MapMaskLimitsWritesToTheChosenPlanes)
{
    map_mask(0x05);  // planes 0 and 2
    mem_write(seg, 10, 0xF0);
    EXPECT_EQ(ega_plane_byte(0, 10), 0xF0);
    EXPECT_EQ(ega_plane_byte(1, 10), 0x00);
    EXPECT_EQ(ega_plane_byte(2, 10), 0xF0);
    EXPECT_EQ(ega_plane_byte(3, 10), 0x00);
    EXPECT_EQ(ega_pixel(80, 0), 5);  // offset 10 is x 80 of row 0
    EXPECT_EQ(ega_pixel(84, 0), 0);
}

TEST_F(Ega, WriteMode0SetResetFillsEnabledPlanesAndPassesDataToOthers)
{
    gc(gc_set_reset, 0x0C);         // planes 2 and 3 set
    gc(gc_enable_set_reset, 0x0E);  // planes 1, 2, 3 take Set/Reset; plane 0 takes the data
    mem_write(seg, 0, 0xAA);
    EXPECT_EQ(ega_plane_byte(0, 0), 0xAA);
    EXPECT_EQ(ega_plane_byte(1, 0), 0x00);
    EXPECT_EQ(ega_plane_byte(2, 0), 0xFF);
    EXPECT_EQ(ega_plane_byte(3, 0), 0xFF);
    EXPECT_EQ(ega_pixel(0, 0), 13);
    EXPECT_EQ(ega_pixel(1, 0), 12);
}

TEST_F(Ega, BitMaskInWriteMode0TakesUnmaskedBitsFromLatches)
{
    mem_write(seg, 0, 0xFF);  // all planes 0xFF: colour 15
    gc(gc_set_reset, 0x01);
    gc(gc_enable_set_reset, 0x0F);
    gc(gc_bit_mask, 0x0F);
    (void)mem_read(seg, 0);
    mem_write(seg, 0, 0x00);
    EXPECT_EQ(row_colours(0, 0, 7), (std::vector<int>{15, 15, 15, 15, 1, 1, 1, 1}));
}

TEST_F(Ega, ReadMode0LoadsAllLatchesAndAnswersTheSelectedPlane)
{
    map_mask(0x01);
    mem_write(seg, 7, 0x11);
    map_mask(0x08);
    mem_write(seg, 7, 0x88);
    map_mask(0x0F);
    gc(gc_read_map_select, 3);
    EXPECT_EQ(mem_read(seg, 7), 0x88);
    EXPECT_EQ(ega_latch(0), 0x11);
    EXPECT_EQ(ega_latch(1), 0x00);
    EXPECT_EQ(ega_latch(3), 0x88);
    gc(gc_read_map_select, 0);
    EXPECT_EQ(mem_read(seg, 7), 0x11);
}

TEST_F(Ega, DataRotateFunctionsCombineWithLatches)
{
    struct Case {
        uint8_t function;
        uint8_t expected;
    } cases[] = {{0 << 3, 0x3C}, {1 << 3, 0x30}, {2 << 3, 0xFC}, {3 << 3, 0xCC}};
    for (const Case& c : cases) {
        gc(gc_data_rotate, 0);
        mem_write(seg, 1, 0xF0);
        (void)mem_read(seg, 1);
        gc(gc_data_rotate, c.function);
        mem_write(seg, 1, 0x3C);
        EXPECT_EQ(ega_plane_byte(0, 1), c.expected) << "function " << (c.function >> 3);
    }
    gc(gc_data_rotate, 2);  // rotate right by two, replace
    mem_write(seg, 2, 0x81);
    EXPECT_EQ(ega_plane_byte(0, 2), 0x60);
}

TEST_F(Ega, WritesOutsideTheWindowAndBadRegisterIndexesDoNothing)
{
    gc(40, 0x55);  // no such register
    port_out(ega_seq_index_port, 9);
    port_out(ega_seq_data_port, 0x00);
    EXPECT_EQ(ega_seq_register(seq_map_mask), 0x0F);
    EXPECT_EQ(ega_gc_register(gc_bit_mask), 0xFF);
    // B000 is not EGA memory: nothing changes, and the read answers the open bus.
    mem_write(0xB000, 0, 0xFF);
    EXPECT_EQ(mem_read(0xB000, 0), 0xFF);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(ega_plane_byte(p, 0), 0);
    // The last byte of the window is the last byte of each plane.
    mem_write(0xA000, 0xFFFF, 0x01);
    EXPECT_EQ(ega_plane_byte(0, 0xFFFF), 0x01);
    mem_write(0xAFFF, 0x0010, 0x01);  // linear 0xB0000: past the window
    EXPECT_EQ(mem_read(0xA000, 0), 0x00);
}

TEST(EgaCard, HerculesCardIgnoresEgaPortsAndTextModeMapsNoMemory)
{
    fake_power_on(AdapterKind::hercules);
    EXPECT_EQ(port_in(ega_gc_data_port), 0xFF);
    fake_power_on(AdapterKind::vga);
    mem_write(0xA000, 0, 0xFF);  // text mode: no graphics memory is mapped
    EXPECT_EQ(ega_plane_byte(0, 0), 0);
}

}  // namespace
