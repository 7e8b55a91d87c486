#pragma once
// The data files the tutorial reads from the current directory, by name.

constexpr const char* hz24_font_file = "hz24.dat";
constexpr const char* hz16_font_file = "hz16.dat";
constexpr const char* title_melody_file = "sound1.dat";
constexpr const char* farewell_melody_file = "sound2.dat";

// Every file the tutorial reads (the fonts, the melodies, the twelve course
// files), ending with nullptr: the host can tell before the start whether the
// program was started where its data is.
const char* const* tutorial_data_files();

// The first of them, read before the program first waits for a key (the
// fonts and the title tune); the farewell tune and the course files are read
// only after a key, so a host that fetches files may start without them.
constexpr int tutorial_files_read_before_a_key = 4;
