#include "pc/adapter.h"

#include <cstring>

bool adapter_has_mode(AdapterKind adapter, int mode)
{
    switch (mode) {
    case mode_text: return true;
    case mode_hercules: return adapter == AdapterKind::hercules;
    case mode_ega_hi: return adapter == AdapterKind::ega || adapter == AdapterKind::vga;
    case mode_vga_hi: return adapter == AdapterKind::vga;
    default: return false;
    }
}

namespace {
struct AdapterName {
    AdapterKind kind;
    const char* name;
};
constexpr AdapterName adapter_names[] = {
    {AdapterKind::mda, "mda"},         {AdapterKind::cga, "cga"}, {AdapterKind::hercules, "hercules"},
    {AdapterKind::ega, "ega"},         {AdapterKind::vga, "vga"},
};
}  // namespace

const char* adapter_name(AdapterKind adapter)
{
    for (const AdapterName& a : adapter_names)
        if (a.kind == adapter) return a.name;
    return "?";
}

bool adapter_from_name(const char* name, AdapterKind& adapter)
{
    for (const AdapterName& a : adapter_names) {
        if (std::strcmp(a.name, name) == 0) {
            adapter = a.kind;
            return true;
        }
    }
    return false;
}
