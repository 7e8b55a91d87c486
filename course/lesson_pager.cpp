#include "course/lesson_pager.h"

#include "course/content.h"
#include "course/page_frame.h"
#include "course/page_layout.h"
#include "display/display_profile.h"
#include "shell/keys.h"
#include "shell/shared_state.h"
#include "text/gb_text.h"

void draw_lesson_frame()
{
    draw_page_frame(false);
    draw_page_text(90, 318, profile_color(0x10, 0x7E), gb<"<Page up>  向前翻页  <Page Down>  向后翻页  <Esc>  退 出  ">());
}

void draw_lesson_page(const uint8_t* buffer, int page, int label)
{
    fill_area(0, page_left, page_top, page_right, 314);
    draw_page_text(lesson_text_x, lesson_text_y, profile_color(0x01, 0x02), course_page(buffer, page));
    draw_page_label(label);
}

int16_t run_lesson_pager(uint8_t* buffer)
{
    draw_lesson_frame();
    const TopicEntry topic = topic_table[topic_index];
    int p = 0;
    ScreenAction action = ScreenAction::redraw;
    for (;;) {
        if (action == ScreenAction::leave) return 0;
        if (action == ScreenAction::redraw) draw_lesson_page(buffer, topic.first_page + p, p + 1);
        read_key();
        if (!take_paging_key(p, topic.count, action)) action = ScreenAction::wait;
    }
}
