#pragma once
// UTF-8 text to GB2312 and back, for the course tools.
#include <string>

#include "tools/fault_text.h"

// One UTF-8 line to GB2312, appended to out; false at a character it cannot
// hold, named in what.
bool utf8_to_gb(const std::string& line, std::string& out, FaultText& what);

// GB2312 text to UTF-8; bytes that are no GB2312 character pass as they are.
std::string gb_to_utf8(const std::string& gb);
