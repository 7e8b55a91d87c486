#pragma once
// The melody notation, shared by the player and the tune compiler.
#include <cstdint>

enum class MelodyChar : uint8_t {
    note,        // a to g, 1 to 7, A to N, and 0 (a rest): sets the sounding state
    opening,     // ( [ {: a shorter length; clears the sounding state
    closing,     // ) ] }: the whole length again; clears the sounding state
    separator,   // blank, |, CR, LF: clears the sounding state
    end,         // *
    other,       // changes nothing
};

// Pitches in hertz of "a" to "g", "1" to "7", "A" to "N" (do re mi fa sol la ti each).
inline constexpr int16_t low_octave_hz[7] = {131, 147, 165, 175, 196, 220, 247};
inline constexpr int16_t middle_octave_hz[7] = {262, 296, 330, 349, 392, 440, 494};
inline constexpr int16_t high_octaves_hz[14] = {523, 587, 659, 698, 784, 880, 988,
                                                 1047, 1175, 1319, 1397, 1568, 1760, 1976};

constexpr MelodyChar melody_char(uint8_t ch)
{
    if ((ch >= 'a' && ch <= 'g') || (ch >= '0' && ch <= '7') || (ch >= 'A' && ch <= 'N')) return MelodyChar::note;
    if (ch == '(' || ch == '[' || ch == '{') return MelodyChar::opening;
    if (ch == ')' || ch == ']' || ch == '}') return MelodyChar::closing;
    if (ch == ' ' || ch == '|' || ch == '\r' || ch == '\n') return MelodyChar::separator;
    if (ch == '*') return MelodyChar::end;
    return MelodyChar::other;
}

// The pitch of a note character; 0 for the rest "0".
constexpr int16_t note_pitch_hz(uint8_t ch)
{
    if (ch >= 'a' && ch <= 'g') return low_octave_hz[ch - 'a'];
    if (ch >= '1' && ch <= '7') return middle_octave_hz[ch - '1'];
    if (ch >= 'A' && ch <= 'N') return high_octaves_hz[ch - 'A'];
    return 0;
}

// The divider an opening bracket sets: 2, 4 or 8.
constexpr int32_t bracket_divider(uint8_t ch)
{
    return ch == '(' ? 2 : ch == '[' ? 4 : 8;
}

// A note's length in milliseconds under a divider.
constexpr int32_t note_length_ms(int32_t divider)
{
    return 2400 / (4 * divider);
}
