#include "shell/screen_items.h"

#include "text/gb_text.h"

ScreenItem screen_items[screen_item_rows];

namespace {

void set_row(int row, const char* text, int16_t x, int16_t y, int16_t size, int16_t repeat, uint8_t color)
{
    screen_items[row] = {text, x, y, size, repeat, color};
}

// A group's end row carries only y = -1.
void set_end_row(int row)
{
    screen_items[row] = ScreenItem{};
    screen_items[row].y = -1;
}

// The twelve figures, as the 学习 and 单元练习 panels list them.
const char* figure_caption(int i)
{
    static const char* const captions[12] = {
        gb<" 比  喻 ">(), gb<" 借  代 ">(), gb<" 比  拟 ">(), gb<" 夸  张 ">(),
        gb<" 对  比 ">(), gb<" 对  偶 ">(), gb<" 排  比 ">(), gb<" 反  复 ">(),
        gb<" 反  语 ">(), gb<" 引  用 ">(), gb<" 设  问 ">(), gb<" 反  问 ">(),
    };
    return captions[i];
}

const char* review_caption(int i)
{
    static const char* const captions[10] = {
        gb<"练习<一>">(), gb<"练习<二>">(), gb<"练习<三>">(), gb<"练习<四>">(), gb<"练习<五>">(),
        gb<"练习<六>">(), gb<"练习<七>">(), gb<"练习<八>">(), gb<"练习<九>">(), gb<"练习<十>">(),
    };
    return captions[i];
}

int16_t panel_y(int i)
{
    return static_cast<int16_t>(80 + 18 * i);
}

}  // namespace

void init_screen_items()
{
    set_row(0, gb<"初中语文教学软件">(), 193, 100, 32, 1, 29);
    set_row(1, gb<"修  辞">(), 250, 200, 48, 2, 30);
    set_row(2, gb<"     作 者  青  石">(), 234, 300, 16, 1, 31);
    set_end_row(3);
    set_row(10, gb<"修 辞">(), 280, 80, 32, 2, 30);
    set_row(11, gb<"  选择最适合表达需要的语言手段，$$$来增强语言的说服力和感染力，提高$$$表达效果。">(), 64, 160, 32, 2,
            30);
    set_end_row(12);
    set_row(20, gb<"初中语文教学软件  修辞 ">(), 188, 18, 24, 1, 30);
    set_row(21, gb<"学    习">(), 30, 50, 16, 1, 112);
    set_row(22, gb<"单元练习">(), 132, 50, 16, 1, 112);
    set_row(23, gb<"综合练习">(), 232, 50, 16, 1, 112);
    set_row(24, gb<"退    出">(), 500, 50, 16, 1, 112);
    set_end_row(25);
    for (int i = 0; i < 12; ++i) set_row(30 + i, figure_caption(i), 30, panel_y(i), 16, 1, 112);
    set_row(42, gb<"综合知识">(), 30, panel_y(12), 16, 1, 112);
    for (int i = 0; i < 12; ++i) set_row(43 + i, figure_caption(i), 132, panel_y(i), 16, 1, 112);
    for (int i = 0; i < 10; ++i) set_row(55 + i, review_caption(i), 232, panel_y(i), 16, 1, 112);
    set_row(65, "RETURN", 500, 80, 16, 1, 112);
}
