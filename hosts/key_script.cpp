#include "hosts/key_script.h"

#include <algorithm>
#include <sstream>

namespace {

bool parse_ms(const std::string& text, uint64_t& ms)
{
    if (text.empty() || text.size() > 10) return false;
    ms = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        ms = ms * 10 + static_cast<uint64_t>(c - '0');
    }
    return ms <= 0xFFFFFFFFu;
}

bool starts_with(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

bool parse_key_script(const std::string& text, KeyScript& script, std::string& error)
{
    script = KeyScript{};
    std::istringstream in(text);
    std::string token;
    bool waiting = false;  // a wait: is open and waits for its key
    uint64_t wait_ms = 0;
    while (in >> token) {
        if (starts_with(token, "wait:")) {
            uint64_t ms = 0;
            if (!parse_ms(token.substr(5), ms)) {
                error = "bad wait token \"" + token + "\" (wait:MS, MS in milliseconds)";
                return false;
            }
            wait_ms = std::min<uint64_t>(wait_ms + ms, 0xFFFFFFFFu);
            waiting = true;
        } else if (starts_with(token, "shot:")) {
            if (token.size() == 5) {
                error = "shot token without a file name: \"" + token + "\"";
                return false;
            }
            ScriptStep step;
            step.kind = ScriptStep::shot;
            step.file = token.substr(5);
            script.steps.push_back(step);
        } else if (starts_with(token, "snap:")) {
            const size_t colon = token.find(':', 5);
            uint64_t ms = 0;
            if (colon == std::string::npos || colon + 1 == token.size() ||
                !parse_ms(token.substr(5, colon - 5), ms)) {
                error = "bad snap token \"" + token + "\" (snap:MS:FILE)";
                return false;
            }
            script.snaps.push_back({ms, token.substr(colon + 1)});
        } else {
            ScriptStep step;
            if (!pc_key_for_name(token.c_str(), step.key)) {
                error = "unknown key \"" + token + "\"";
                return false;
            }
            step.name = token;
            step.timed = waiting;
            step.delay_ms = static_cast<uint32_t>(wait_ms);
            script.steps.push_back(step);
            waiting = false;
            wait_ms = 0;
        }
    }
    if (waiting) {
        // A wait with no key after it keeps the run going until its time.
        ScriptStep step;
        step.kind = ScriptStep::hold;
        step.timed = true;
        step.delay_ms = static_cast<uint32_t>(wait_ms);
        script.steps.push_back(step);
    }
    std::stable_sort(script.snaps.begin(), script.snaps.end(),
                     [](const ScriptSnap& a, const ScriptSnap& b) { return a.at_ms < b.at_ms; });
    return true;
}
