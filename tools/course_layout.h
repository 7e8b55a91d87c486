#pragma once
// The layout checks of the course compiler: a page walked as the renderer
// moves its pen at size 16, against the box the pager or the runner gives it.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "course/page_layout.h"
#include "tools/course_source.h"

// The 8-pixel cells (y, x / 8) that a page's part after '~' draws glyphs in.
using Cells = std::set<std::pair<int, int>>;

// Reports the first glyph of a GB2312 page outside the box, with the source
// line it stands on (line_starts: where each source line begins in the page).
// Collects the cells of the part after '~'.
void check_layout(const std::string& page, const std::vector<size_t>& line_starts, const SourcePage& src, int page_no,
                  const TextBox& box, std::vector<SourceFault>& faults, Cells& after_jump);

// The box of a page of a topic, by its role, as the pager and the runner lay it out.
TextBox page_box(const TopicEntry& t, SourcePage::Role role);
